#pragma once
#include "core/world.h"

constexpr int32_t score_cap = 9'999'900;  // the score stops there

// The launch blink task: the launched cells blink seven times; true at the seventh, when the
// launch is to be booked.
bool launch_blink_step(LaunchState& launch, TaskTable& tasks, GameSurfaces& surfaces);
