#pragma once
#include "core/world.h"

// Gas past the full cylinder is lost; the gauge sets off towards what is left.
void cap_gas(ItemState& items, TaskTable& tasks);
// The gauge task: the gauge follows gas one unit per frame.
void gauge_step(ItemState& items, TaskTable& tasks, SoundOut sound);
