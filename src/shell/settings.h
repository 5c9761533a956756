#pragma once
#include <optional>

#include "core/world.h"
#include "shell/best_ten.h"
#include "shell/key_bindings.h"

// What the player chose for the window, the sound and the keys, and the best ten games, kept
// in sections of their own beside the design's keys.
struct Preferences {
    int32_t scale = 0;  // play-area pixels are scale x scale screen pixels, 1 to 4; 0: not chosen yet
    bool full_screen = false;
    std::optional<std::pair<int32_t, int32_t>> position;  // the window frame's last top-left corner
    bool pause_when_inactive = true;  // a game pauses when the player turns to another program
    int32_t volume = 100;             // of the sounds, in percent; off is still the design's switch
    bool colour_marks = false;        // every balloon carries a mark of its colour
    KeyBindings keys = default_bindings();
    BestTen best_ten = {};  // not a choice, but kept the same way
    bool operator==(const Preferences&) const = default;
};
constexpr int32_t max_scale = 4;
constexpr int32_t volume_steps[] = {100, 75, 50, 25};

// Korvane.ini beside the program (or the player's own copy): the SE check mark and the record,
// and the preferences when asked for. A write without preferences keeps those in the file.
void read_settings(GameWorld& w, Preferences* preferences = nullptr);
void write_settings(GameWorld& w, const Preferences* preferences = nullptr);
