#pragma once
#include <string_view>

struct PanelState;
struct Platform;

// The thirteen sounds in load order; the file of each is WAVE/<name>.wav.
constexpr std::string_view sound_names[13] = {"CLICK",  "GAS",       "EXPANSION", "PAN",     "PAN2",
                                              "COMPLETE", "ITEMGET", "ITEM",      "COUNTDOWN", "TIMELIMIT",
                                              "GASGAGE", "ALERT",    "GAMEOVER"};

// Plays one sound by its exact name, only while the SE menu item bears its check mark.
void play_sound(const PanelState& panel, Platform* platform, std::string_view name);
