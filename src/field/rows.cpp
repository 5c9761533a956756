#include "field/rows.h"


#include "core/tasks.h"
#include "core/random.h"
#include "core/tasks.h"
#include "field/grid.h"

namespace {
constexpr int32_t cursor_lift_per_step = 11;

// Stage of a new balloon by a draw of 0..9; higher scores bring smaller balloons.
constexpr int32_t stage_by_draw[3][10] = {
    {3, 2, 1, 0, 3, 2, 1, 3, 3, 3},  // score below 3,000,000
    {3, 2, 1, 0, 3, 2, 1, 3, 2, 1},  // 3,000,000 to 5,999,900
    {3, 2, 1, 0, 3, 2, 1, 0, 2, 1},  // 6,000,000 and above
};

// Item 1 and item 2 two draws in five each, item 3 one in five.
constexpr int32_t item_by_draw[10] = {item_mark_refill, item_mark_freeze, item_mark_fill, item_mark_freeze,
                                      item_mark_fill,   item_mark_freeze, item_mark_fill, item_mark_freeze,
                                      item_mark_fill,   item_mark_refill};


int score_band(int32_t score) { return score < 3000000 ? 0 : score < 6000000 ? 1 : 2; }

void shift_rows_up(FieldState& field) {
    for (int r = 10; r >= 0; --r)
        for (int c = 1; c <= 7; ++c) {
            field.grid[r + 1][c] = field.grid[r][c];
            field.item_grid[r + 1][c] = field.item_grid[r][c];
            field.sign_grid[r + 1][c] = field.sign_grid[r][c];
        }
    // Row 0 keeps a copy of the row that moved up, but its items now belong to row 1 alone.
    for (int c = 1; c <= 7; ++c) field.item_grid[0][c] = 0;
}

bool overflow_row_taken(const FieldState& field) {
    for (int c = 1; c <= 7; ++c)
        if (field.grid[11][c] != cell_empty) return true;
    return false;
}

}  // namespace

void row_timer_step(GameWorld& w) {
    if (w.field.row_timer != w.field.row_interval) {
        w.field.row_timer += 1;
        return;
    }
    // A due row waits for a fall, a launch blink or a colour fill to end.
    if (task_on(w.tasks, Task::fall) || task_on(w.tasks, Task::launch_blink) || task_on(w.tasks, Task::colour_fill)) return;
    switch_task(w.tasks, Task::row_timer, false);
    new_row(w);
    // A balloon on row 10 cannot ride: it goes to the overflow row and the game ends.
    if (task_on(w.tasks, Task::inflation) && w.field.cursor_row <= 9) w.field.cursor_rides = 1;
    switch_task(w.tasks, Task::rise, true);
    w.field.row_timer = 0;
    int32_t column = 1 + draw_below(w.random, w.tape, w.platform, 7);
    w.sky.timer_balloon_x = 33 * column - 16;
}

void new_row(GameWorld& w) {
    for (int c = 1; c <= 7; ++c) {
        int32_t colour = draw_below(w.random, w.tape, w.platform, 10) % 5;
        w.field.item_grid[0][c] = w.field.sign_grid[0][c] = 0;
        if (w.field.launched_by_colour[colour + 1] >= w.field.item_quota) {
            int32_t mark = item_by_draw[draw_below(w.random, w.tape, w.platform, 10)];
            w.field.item_grid[0][c] = w.field.sign_grid[0][c] = mark;
            w.field.item_balloons += 1;
            // Every colour counts again from 0, so a row carries one item balloon at most.
            for (int k = 1; k <= 5; ++k) w.field.launched_by_colour[k] = 0;
        }
        w.field.grid[0][c] = 10 * colour + stage_by_draw[score_band(w.launch.score)][draw_below(w.random, w.tape, w.platform, 10)];
    }
    for (int c = 1; c <= 7; ++c) {
        w.field.cell_args[1] = c;
        w.field.cell_args[2] = 0;
        w.field.cell_args[3] = w.field.grid[0][c];
        draw_cell(w.field, w.surfaces);
    }
    if (w.field.item_balloons != 0) switch_task(w.tasks, Task::item_blink, true);
}

StepThen rise_task_step(GameWorld& w) {
    w.field.rise_step += 1;
    if (w.field.cursor_rides == 1) w.field.cursor_lift = cursor_lift_per_step * w.field.rise_step;
    if (w.field.rise_step != 3) return StepThen::nothing;

    switch_task(w.tasks, Task::rise, false);
    w.field.rise_step = 0;
    shift_rows_up(w.field);
    if (w.field.cursor_rides == 1) {
        w.field.cursor_row += 1;
        w.field.cursor_rides = 0;
        w.field.cursor_lift = 0;
    }
    w.field.redraw_whole = 1;
    redraw_cells(w.field, w.surfaces);
    if (w.items.gas <= 99) {
        w.items.gas += 1;
        if (w.items.gas != w.items.gauge_gas) switch_task(w.tasks, Task::gauge, true);
    }
    if (overflow_row_taken(w.field)) {
        lose_game(w.tasks, w.items, w.play);
        return StepThen::nothing;
    }
    // An inflation in progress owes the check and runs it when it ends.
    if (!task_on(w.tasks, Task::inflation)) return StepThen::look_for_groups;
    w.field.check_pending = 1;
    return StepThen::nothing;
}
