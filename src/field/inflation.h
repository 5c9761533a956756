#pragma once
#include "core/world.h"

// Task 4: gas through the hose, then the balloon grows a stage or bursts.
void inflate_task_step(GameWorld& w);
// Task 5: columns close their gaps, 3 pixels a frame.
void fall_task_step(GameWorld& w);
void settle_columns(GameWorld& w);
