#include "field/rows.h"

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

int32_t row_timer_step(FieldState& field, TaskTable& tasks, GameSurfaces& surfaces, Draws draws, int32_t score) {
    if (field.row_timer != field.row_interval) {
        field.row_timer += 1;
        return 0;
    }
    // A due row waits for a fall, a launch blink or a colour fill to end.
    if (task_on(tasks, Task::fall) || task_on(tasks, Task::launch_blink) || task_on(tasks, Task::colour_fill)) return 0;
    switch_task(tasks, Task::row_timer, false);
    new_row(field, tasks, surfaces, draws, score);
    // A balloon on row 10 cannot ride: it goes to the overflow row and the game ends.
    if (task_on(tasks, Task::inflation) && field.cursor_row <= 9) field.cursor_rides = 1;
    switch_task(tasks, Task::rise, true);
    field.row_timer = 0;
    return 1 + draw_below(draws, 7);
}

void new_row(FieldState& field, TaskTable& tasks, GameSurfaces& surfaces, Draws draws, int32_t score) {
    for (int c = 1; c <= 7; ++c) {
        int32_t colour = draw_below(draws, 10) % 5;
        field.item_grid[0][c] = field.sign_grid[0][c] = 0;
        if (field.launched_by_colour[colour + 1] >= field.item_quota) {
            int32_t mark = item_by_draw[draw_below(draws, 10)];
            field.item_grid[0][c] = field.sign_grid[0][c] = mark;
            field.item_balloons += 1;
            // Every colour counts again from 0, so a row carries one item balloon at most.
            for (int k = 1; k <= 5; ++k) field.launched_by_colour[k] = 0;
        }
        field.grid[0][c] = 10 * colour + stage_by_draw[score_band(score)][draw_below(draws, 10)];
    }
    for (int c = 1; c <= 7; ++c) draw_cell(surfaces, c, 0, field.grid[0][c]);
    if (field.item_balloons != 0) switch_task(tasks, Task::item_blink, true);
}

StepThen rise_task_step(FieldState& field, ItemState& items, PlayState& play, TaskTable& tasks,
                        GameSurfaces& surfaces) {
    field.rise_step += 1;
    if (field.cursor_rides == 1) field.cursor_lift = cursor_lift_per_step * field.rise_step;
    if (field.rise_step != 3) return StepThen::nothing;

    switch_task(tasks, Task::rise, false);
    field.rise_step = 0;
    shift_rows_up(field);
    if (field.cursor_rides == 1) {
        field.cursor_row += 1;
        field.cursor_rides = 0;
        field.cursor_lift = 0;
    }
    field.redraw_whole = 1;
    redraw_cells(field, surfaces);
    if (items.gas <= 99) {
        items.gas += 1;
        if (items.gas != items.gauge_gas) switch_task(tasks, Task::gauge, true);
    }
    if (overflow_row_taken(field)) {
        lose_game(tasks, items, play);
        return StepThen::nothing;
    }
    // An inflation in progress owes the check and runs it when it ends.
    if (!task_on(tasks, Task::inflation)) return StepThen::look_for_groups;
    field.check_pending = 1;
    return StepThen::nothing;
}
