#pragma once
#include "core/tasks.h"
#include "core/world.h"

// Task 2: the row timer; starts a rise when it is due and nothing else holds the field.
void row_timer_step(GameWorld& w);
// Fills and draws the incoming row 0 with seven random balloons.
void new_row(GameWorld& w);
// Task 3: the field moves up 11 pixels a frame; the third frame shifts the grid.
StepThen rise_task_step(GameWorld& w);
