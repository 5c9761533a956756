#pragma once
#include "core/world.h"

// Start-up after the media exist: clouds, an empty grid, the sky task, the idle state.
void enter_idle_at_start_up(GameWorld& w);

// One frame without its window events and its sleep: lost test, keys, tasks, composition
// (drawn and shown only when `seen`).
void run_frame(GameWorld& w, bool seen = true);

// The program's only loop; returns once a quit was requested.
void frame_loop(GameWorld& w);
