#pragma once
#include "core/world.h"

// Four clouds placed once at start-up; the fifth slot starts free.
void seed_clouds(GameWorld& w);
// Task 1: the sky redrawn with its drifting clouds and, in a running game, the timer balloon.
void sky_step(GameWorld& w);
