#pragma once
#include "core/world.h"

// Task 6: the launched cells blink seven times, then the launch is booked.
void launch_blink_step(GameWorld& w);
