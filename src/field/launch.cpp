#include "field/launch.h"

#include "core/tasks.h"
#include "field/grid.h"

namespace {

void draw_blink_phase(GameWorld& w) {
    // Even phases show the launched cells empty, odd ones the balloons as they were.
    bool empty = w.launch_blink % 2 == 0;
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            if (w.launch_marks[r][c] != 1) continue;
            w.cell_args[1] = c;
            w.cell_args[2] = r;
            w.cell_args[3] = empty ? cell_empty : w.grid_snapshot[r][c];
            draw_cell(w);
        }
}

void lose_at_cap(GameWorld& w) {
    w.score = score_cap;
    w.score_capped = 1;
    lose_game(w);
}

void book_launch(GameWorld& w) {
    w.launch_blink = 0;
    w.item_got = 0;
    w.item_icon_blink = 0;

    w.score += w.launch_points;
    if (w.score > score_cap) lose_at_cap(w);  // landing exactly on the cap plays on
    w.balloons_flown[0] += w.launch_balloons;
    if (w.flyer_count > w.fly_max) {
        w.fly_max = w.flyer_count;
        w.fly_max_new = 1;
    }
    // The record follows the running game, so even a capped game can hold it.
    if (w.score > w.best_score) {
        w.best_score = w.score;
        w.best_balloons = w.balloons_flown[0];
        w.best_fly_max = w.fly_max;
    }
    w.show_best = 0;
    w.last_launch_points = w.launch_points;

    for (int32_t i = 0; i < w.flyer_count; ++i) w.flyers[size_t(i)].flying = 1;
    w.flyer_low = w.flyer_count;
    w.points_blink = 0;

    w.tasks[Task::launch_blink].period = 1;
    switch_task(w, Task::launch_blink, false);
    if (w.score_capped == 0) switch_task(w, Task::fall, true);
    switch_task(w, Task::flight, true);
}
}  // namespace

void launch_blink_step(GameWorld& w) {
    w.tasks[Task::launch_blink].period = 6;
    draw_blink_phase(w);
    if (w.launch_blink < 6) {
        w.launch_blink += 1;
        return;
    }
    book_launch(w);
}
