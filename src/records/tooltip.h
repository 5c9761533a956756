#pragma once
// A panel tooltip in the player's language; the gas tooltip keeps its number.
#include <string>
#include <string_view>

std::string translated_tooltip(std::string_view tip);
