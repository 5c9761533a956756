#pragma once
#include "core/world.h"

// Task 8: the gauge follows gas one unit per frame.
void gauge_step(GameWorld& w);
