#pragma once
#include "core/tasks.h"
#include "core/world.h"

// The row timer task: starts a rise when it is due and nothing else holds the field.
void row_timer_step(GameWorld& w);
// Fills and draws the incoming row 0 with seven random balloons.
void new_row(GameWorld& w);
// The rise task: the field moves up 11 pixels a frame; the third frame shifts the grid.
StepThen rise_task_step(GameWorld& w);
