#include "field/launch.h"

#include "core/tasks.h"
#include "field/grid.h"

namespace {

void draw_blink_phase(const LaunchState& launch, GameSurfaces& surfaces) {
    // Even phases show the launched cells empty, odd ones the balloons as they were.
    bool empty = launch.launch_blink % 2 == 0;
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            if (launch.launch_marks[r][c] != 1) continue;
            draw_cell(surfaces, c, r, empty ? cell_empty : launch.grid_snapshot[r][c]);
        }
}

}  // namespace

bool launch_blink_step(LaunchState& launch, TaskTable& tasks, GameSurfaces& surfaces) {
    tasks[Task::launch_blink].period = 6;
    draw_blink_phase(launch, surfaces);
    if (launch.launch_blink >= 6) return true;
    launch.launch_blink += 1;
    return false;
}
