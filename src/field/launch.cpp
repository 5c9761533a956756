#include "field/launch.h"

#include "core/tasks.h"
#include "field/grid.h"

namespace {

void draw_blink_phase(FieldState& field, const LaunchState& launch, GameSurfaces& surfaces) {
    // Even phases show the launched cells empty, odd ones the balloons as they were.
    bool empty = launch.launch_blink % 2 == 0;
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            if (launch.launch_marks[r][c] != 1) continue;
            field.cell_args[1] = c;
            field.cell_args[2] = r;
            field.cell_args[3] = empty ? cell_empty : launch.grid_snapshot[r][c];
            draw_cell(field, surfaces);
        }
}

void lose_at_cap(GameWorld& w) {
    w.launch.score = score_cap;
    w.launch.score_capped = 1;
    lose_game(w.tasks, w.items, w.play);
}

void book_launch(GameWorld& w) {
    w.launch.launch_blink = 0;
    w.launch.item_got = 0;
    w.launch.item_icon_blink = 0;

    w.launch.score += w.launch.launch_points;
    if (w.launch.score > score_cap) lose_at_cap(w);  // landing exactly on the cap plays on
    w.launch.balloons_flown[0] += w.launch.launch_balloons;
    if (w.sky.flyer_count > w.launch.fly_max) {
        w.launch.fly_max = w.sky.flyer_count;
        w.launch.fly_max_new = 1;
    }
    // The record follows the running game, so even a capped game can hold it.
    if (w.launch.score > w.launch.best_score) {
        w.launch.best_score = w.launch.score;
        w.launch.best_balloons = w.launch.balloons_flown[0];
        w.launch.best_fly_max = w.launch.fly_max;
    }
    w.panel.show_best = 0;
    w.panel.last_launch_points = w.launch.launch_points;

    for (int32_t i = 0; i < w.sky.flyer_count; ++i) w.sky.flyers[size_t(i)].flying = 1;
    w.sky.flyer_low = w.sky.flyer_count;
    w.panel.points_blink = 0;

    w.tasks[Task::launch_blink].period = 1;
    switch_task(w.tasks, Task::launch_blink, false);
    if (w.launch.score_capped == 0) switch_task(w.tasks, Task::fall, true);
    switch_task(w.tasks, Task::flight, true);
}
}  // namespace

void launch_blink_step(GameWorld& w) {
    w.tasks[Task::launch_blink].period = 6;
    draw_blink_phase(w.field, w.launch, w.surfaces);
    if (w.launch.launch_blink < 6) {
        w.launch.launch_blink += 1;
        return;
    }
    book_launch(w);
}
