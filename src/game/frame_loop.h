#pragma once
#include "core/world.h"

// Start-up after the media exist: clouds, an empty grid, the sky task, the idle state.
void enter_idle_at_start_up(GameWorld& w);
// A world of its own (a replay's) made ready as the program's: its surfaces from the sheet, with
// the colour marks it is given, then the start-up.
void start_up_world(GameWorld& w, Surface sheet);

// One frame without its window events and its sleep: lost test, keys, tasks, composition
// (drawn and shown only when `seen`).
void run_frame(GameWorld& w, bool seen = true);

// The program's loop; returns once a quit was requested.
void frame_loop(GameWorld& w);

// What the watcher of a replay asks for: its speed in frames a frame's time, a pause, the end.
struct WatchControls {
    int32_t speed = 1;
    bool paused = false;
    bool ended = false;
};
constexpr int32_t max_watch_speed = 8;

// Plays the replay started in `w` at the watcher's speed until the watcher ends it; the result
// picture stays once the game is over. The window's events are handled between frames.
void watch_loop(GameWorld& w, const WatchControls& controls);

