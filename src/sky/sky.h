#pragma once
#include "core/world.h"

// Four clouds placed once at start-up; the fifth slot starts free.
// Whether a cloud is one the sky can make: a free slot, or a cloud of one of the ten lanes within
// reach of the sky (a record read from a file is checked by it).
bool cloud_the_sky_makes(const Cloud& cloud);
void seed_clouds(SkyState& sky, Draws draws);
// The sky task: the sky redrawn with its drifting clouds and, in a running game, the timer balloon.
void sky_step(SkyState& sky, GameSurfaces& surfaces, Draws draws, const FieldState& field, bool game_runs);
// The sky as a step with no game running left it, with the clouds where they are now: a replayed
// game starts from it.
void redraw_idle_sky(GameSurfaces& surfaces, const Cloud (&clouds)[6]);
