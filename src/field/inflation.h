#pragma once
#include "core/tasks.h"
#include "core/world.h"

// The inflation task: gas through the hose, then the balloon grows a stage or bursts.
StepThen inflate_task_step(FieldState& field, ItemState& items, TaskTable& tasks, GameSurfaces& surfaces,
                           SoundOut sound);
// The fall task: columns close their gaps, 3 pixels a frame.
StepThen fall_task_step(FieldState& field, GameSurfaces& surfaces, TaskTable& tasks);
void settle_columns(FieldState& field, GameSurfaces& surfaces);
// After a restore has drawn the grid afresh: the columns in the middle of a fall move down
// as far as the fall had brought them, so that they still land on their cells.
void redraw_falling_columns(const FieldState& field, GameSurfaces& surfaces);

// Where a bursting balloon of colour k at cell (c, r) shows on surfaces.field: stage 1 the whole
// balloon, 2 splitting, 3 the scattered pieces.
struct BurstPicture {
    Rect src;
    int32_t x, y;
};
BurstPicture burst_picture(int32_t stage, int32_t k, int32_t c, int32_t r);
