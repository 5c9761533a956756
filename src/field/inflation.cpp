#include "field/inflation.h"

#include "gfx/layout.h"
#include "gfx/sheet.h"

#include <algorithm>

#include "core/sound.h"
#include "core/tasks.h"
#include "field/grid.h"

namespace {
constexpr int32_t burst_wait_frames = 5;  // the whole balloon shows this long before it splits
constexpr int32_t fall_pixels = 3;
constexpr int32_t fall_landing_offset = 30;  // the last 3 pixels of a row

// Gas goes only from a cylinder that has some; a burst may empty it but not below 0.
void spend_gas(ItemState& items, TaskTable& tasks, int32_t units) {
    if (items.gas < 1) return;
    items.gas = std::max(items.gas - units, 0);
    if (items.gas != items.gauge_gas) switch_task(tasks, Task::gauge, true);
}

void draw_code_at_cursor(const FieldState& field, GameSurfaces& surfaces, int32_t code) {
    draw_cell(surfaces, field.cursor_col, field.cursor_row, code);
}

void redraw_around_cursor(FieldState& field, GameSurfaces& surfaces) {
    field.redraw_whole = 0;
    redraw_cells(field, surfaces);
}

void draw_burst(const FieldState& field, GameSurfaces& surfaces, int32_t stage) {
    BurstPicture p = burst_picture(stage, (field.released_code - 3) / 10, field.cursor_col, field.cursor_row);
    blt_fast(surfaces.field, p.x, p.y, surfaces.sprites, p.src, stage < 3 ? Copy::opaque : Copy::keyed);
}

void grow_or_release(FieldState& field, ItemState& items, TaskTable& tasks, GameSurfaces& surfaces, SoundOut sound) {
    int32_t& cell = field.grid[field.cursor_row][field.cursor_col];
    if (!is_full(cell)) {
        play_sound(sound, Sound::expansion);
        draw_code_at_cursor(field, surfaces, cell + 1);
        cell += 1;
        field.inflate_step = 16;
        spend_gas(items, tasks, 1);
        return;
    }
    field.released_code = cell;
    cell = cell_empty;
    // A released item balloon loses its item; its sign stays but is never shown.
    int32_t& item = field.item_grid[field.cursor_row][field.cursor_col];
    if (item != 0) {
        item = 0;
        field.item_balloons -= 1;
        if (field.item_balloons == 0) {
            items.item_blink = 0;
            switch_task(tasks, Task::item_blink, false);
        }
    }
    field.fall_pending = 1;
    draw_burst(field, surfaces, 1);
    tasks[Task::inflation].period = burst_wait_frames;
}

StepThen end_inflation(FieldState& field, TaskTable& tasks) {
    field.inflate_step = -1;
    switch_task(tasks, Task::inflation, false);
    if (field.fall_pending == 1) {
        // A check owed by a rise stays owed: the fall runs its own check when it ends.
        switch_task(tasks, Task::fall, true);
        field.fall_pending = 0;
    } else if (is_full(field.grid[field.cursor_row][field.cursor_col]) || field.check_pending == 1) {
        field.check_pending = 0;
        return StepThen::look_for_groups;
    }
    return StepThen::nothing;
}

int32_t lowest_gap(const FieldState& field, int c) {
    for (int r = 1; r <= 10; ++r)
        if (field.grid[r][c] == cell_empty) return r;
    return 0;
}

bool balloon_above(const FieldState& field, int c, int gap) {
    for (int r = gap + 1; r <= 10; ++r)
        if (field.grid[r][c] != cell_empty) return true;
    return false;
}

void close_gap(FieldState& field, int c, int gap) {
    for (int r = gap; r <= 10; ++r) {
        field.grid[r][c] = field.grid[r + 1][c];
        field.item_grid[r][c] = field.item_grid[r + 1][c];
        field.sign_grid[r][c] = field.sign_grid[r + 1][c];
    }
}
}  // namespace

StepThen inflate_task_step(FieldState& field, ItemState& items, TaskTable& tasks, GameSurfaces& surfaces,
                           SoundOut sound) {
    field.inflate_step += 1;
    if (field.inflate_step == 12) field.nozzle_visible = 0;
    switch (field.inflate_step) {
        case 0: field.nozzle_visible = 1; break;
        case 12: grow_or_release(field, items, tasks, surfaces, sound); break;
        case 13:
            play_sound(sound, Sound::pan);
            redraw_around_cursor(field, surfaces);
            draw_burst(field, surfaces, 2);
            tasks[Task::inflation].period = 1;
            break;
        case 14:
            redraw_around_cursor(field, surfaces);
            draw_burst(field, surfaces, 3);
            break;
        case 15:
            redraw_around_cursor(field, surfaces);
            field.inflate_step = 17;
            spend_gas(items, tasks, 3);
            break;
        default: break;  // 1..11: the hose shows the gas flowing; 16: the inflated balloon rests a frame
    }
    return field.inflate_step == 17 ? end_inflation(field, tasks) : StepThen::nothing;
}

StepThen fall_task_step(FieldState& field, GameSurfaces& surfaces, TaskTable& tasks) {
    settle_columns(field, surfaces);
    if (field.fall_busy != 0) return StepThen::nothing;
    switch_task(tasks, Task::fall, false);
    return StepThen::look_for_groups;
}

void settle_columns(FieldState& field, GameSurfaces& surfaces) {
    field.fall_busy = 0;
    for (int c = 1; c <= 7; ++c) {
        // Only the lowest gap moves; a second gap in the column waits for it to close.
        int gap = lowest_gap(field, c);
        if (gap == 0 || !balloon_above(field, c, gap)) continue;
        field.fall_busy += 1;
        int32_t o = field.fall_offset[c];
        // Everything above the gap, up to the top of the surface, moves down at once.
        const int32_t x = cell_origin({c, gap}).x, gap_top = cell_origin({c, gap}).y;
        blt_fast(surfaces.field, x, o + fall_pixels, surfaces.field, Rect{x, o, x + cell_size, o + gap_top},
                 Copy::opaque);
        if (o == fall_landing_offset) {
            field.fall_offset[c] = 0;
            close_gap(field, c, gap);
        } else {
            field.fall_offset[c] = o + fall_pixels;
        }
    }
}

void redraw_falling_columns(const FieldState& field, GameSurfaces& surfaces) {
    for (int c = 1; c <= 7; ++c) {
        int32_t o = field.fall_offset[c];
        int gap = lowest_gap(field, c);
        if (o == 0 || gap == 0) continue;
        const Point gap_cell = cell_origin({c, gap});
        blt_fast(surfaces.field, gap_cell.x, o, surfaces.field, Rect{gap_cell.x, 0, gap_cell.x + cell_size, gap_cell.y},
                 Copy::opaque);
    }
}

// Stages 1 and 2 cover the cell and the lowest 4 pixels of the cell above; stage 3
// spreads 5 pixels past every side and is cut at the surface's left and right edges.
BurstPicture burst_picture(int32_t stage, int32_t k, int32_t c, int32_t r) {
    const Point cell = cell_origin({c, r});
    if (stage < 3) return {stage == 1 ? sheet::burst_whole(k) : sheet::burst_split(k), cell.x, cell.y - 4};
    BurstPicture pieces{sheet::burst_pieces(k), cell.x - 5, cell.y - 5};
    if (c == 1) {
        pieces.src.left += 5;
        pieces.x = 0;
    }
    if (c == 7) pieces.src.right -= 5;
    return pieces;
}
