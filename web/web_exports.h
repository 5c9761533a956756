#pragma once
// What the page calls in the module, and the bytes it hands over to it.
#include <cstdint>
#include <string>

#define KORVANE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// The bytes the page wrote through korvane_input, for the export it calls next.
std::string& page_input();
