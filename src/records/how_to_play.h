#pragma once
// The rules at hand, as every front end shows them: how to start and the keys as the player bound
// them, the rules, and the parts of the screen, as rich text in the player's language.
#include <array>
#include <string>
#include <vector>

#include "records/key_bindings.h"

// The name of each action's key, as the front end names keys.
using ActionKeyNames = std::array<std::string, action_count>;

std::string how_to_play_title();
std::string how_to_play_rules_tab();
std::string how_to_play_screen_tab();
std::string how_to_play_close();
// `pause_key`: the name of the Pause key, which pauses besides the chosen key.
std::string how_to_play_start(const ActionKeyNames& keys, const std::string& pause_key);
std::string how_to_play_rules();
// The parts of the screen, in the order of their numbers on the picture; and as a numbered list.
std::vector<std::string> how_to_play_screen_parts();
std::string how_to_play_screen_list();
