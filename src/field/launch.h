#pragma once
#include "core/world.h"

constexpr int32_t score_cap = 9'999'900;  // the score stops there

// The launch blink task: the launched cells blink seven times, then the launch is booked.
void launch_blink_step(GameWorld& w);
