#pragma once
#include "core/tasks.h"
#include "core/world.h"

// The row timer task: starts a rise when it is due and nothing else holds the field; then the
// column, 1 to 7, that the timer balloon starts from, else 0.
int32_t row_timer_step(FieldState& field, TaskTable& tasks, GameSurfaces& surfaces, Draws draws, int32_t score);
// Fills and draws the incoming row 0 with seven random balloons, smaller as the score grows.
void new_row(FieldState& field, TaskTable& tasks, GameSurfaces& surfaces, Draws draws, int32_t score);
// The rise task: the field moves up 11 pixels a frame; the third frame shifts the grid.
StepThen rise_task_step(FieldState& field, ItemState& items, PlayState& play, TaskTable& tasks, GameSurfaces& surfaces);
