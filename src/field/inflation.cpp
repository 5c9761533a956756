#include "field/inflation.h"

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
void spend_gas(GameWorld& w, int32_t units) {
    if (w.items.gas < 1) return;
    w.items.gas = std::max(w.items.gas - units, 0);
    if (w.items.gas != w.items.gauge_gas) switch_task(w, Task::gauge, true);
}

void draw_code_at_cursor(GameWorld& w, int32_t code) {
    w.field.cell_args[1] = w.field.cursor_col;
    w.field.cell_args[2] = w.field.cursor_row;
    w.field.cell_args[3] = code;
    draw_cell(w);
}

void redraw_around_cursor(GameWorld& w) {
    w.field.redraw_whole = 0;
    redraw_cells(w);
}

void draw_burst(GameWorld& w, int32_t stage) {
    BurstPicture p = burst_picture(stage, (w.field.released_code - 3) / 10, w.field.cursor_col, w.field.cursor_row);
    blt_fast(w.surfaces.field, p.x, p.y, w.surfaces.sprites, p.src, stage < 3 ? Copy::opaque : Copy::keyed);
}

void grow_or_release(GameWorld& w) {
    int32_t& cell = w.field.grid[w.field.cursor_row][w.field.cursor_col];
    if (!is_full(cell)) {
        play_sound(w, "EXPANSION");
        draw_code_at_cursor(w, cell + 1);
        cell += 1;
        w.field.inflate_step = 16;
        spend_gas(w, 1);
        return;
    }
    w.field.released_code = cell;
    cell = cell_empty;
    // A released item balloon loses its item; its sign stays but is never shown.
    int32_t& item = w.field.item_grid[w.field.cursor_row][w.field.cursor_col];
    if (item != 0) {
        item = 0;
        w.field.item_balloons -= 1;
        if (w.field.item_balloons == 0) {
            w.items.item_blink = 0;
            switch_task(w, Task::item_blink, false);
        }
    }
    w.field.fall_pending = 1;
    draw_burst(w, 1);
    w.tasks[Task::inflation].period = burst_wait_frames;
}

StepThen end_inflation(GameWorld& w) {
    w.field.inflate_step = -1;
    switch_task(w, Task::inflation, false);
    if (w.field.fall_pending == 1) {
        // A check owed by a rise stays owed: the fall runs its own check when it ends.
        switch_task(w, Task::fall, true);
        w.field.fall_pending = 0;
    } else if (is_full(w.field.grid[w.field.cursor_row][w.field.cursor_col]) || w.field.check_pending == 1) {
        w.field.check_pending = 0;
        return StepThen::look_for_groups;
    }
    return StepThen::nothing;
}

int32_t lowest_gap(const GameWorld& w, int c) {
    for (int r = 1; r <= 10; ++r)
        if (w.field.grid[r][c] == cell_empty) return r;
    return 0;
}

bool balloon_above(const GameWorld& w, int c, int gap) {
    for (int r = gap + 1; r <= 10; ++r)
        if (w.field.grid[r][c] != cell_empty) return true;
    return false;
}

void close_gap(GameWorld& w, int c, int gap) {
    for (int r = gap; r <= 10; ++r) {
        w.field.grid[r][c] = w.field.grid[r + 1][c];
        w.field.item_grid[r][c] = w.field.item_grid[r + 1][c];
        w.field.sign_grid[r][c] = w.field.sign_grid[r + 1][c];
    }
}
}  // namespace

StepThen inflate_task_step(GameWorld& w) {
    w.field.inflate_step += 1;
    if (w.field.inflate_step == 12) w.field.nozzle_visible = 0;
    switch (w.field.inflate_step) {
        case 0:
            w.field.nozzle_visible = 1;
            break;
        case 12:
            grow_or_release(w);
            break;
        case 13:
            play_sound(w, "PAN");
            redraw_around_cursor(w);
            draw_burst(w, 2);
            w.tasks[Task::inflation].period = 1;
            break;
        case 14:
            redraw_around_cursor(w);
            draw_burst(w, 3);
            break;
        case 15:
            redraw_around_cursor(w);
            w.field.inflate_step = 17;
            spend_gas(w, 3);
            break;
        default:
            break;  // 1..11: the hose shows the gas flowing; 16: the inflated balloon rests a frame
    }
    return w.field.inflate_step == 17 ? end_inflation(w) : StepThen::nothing;
}

StepThen fall_task_step(GameWorld& w) {
    settle_columns(w);
    if (w.field.fall_busy != 0) return StepThen::nothing;
    switch_task(w, Task::fall, false);
    return StepThen::look_for_groups;
}

void settle_columns(GameWorld& w) {
    w.field.fall_busy = 0;
    for (int c = 1; c <= 7; ++c) {
        // Only the lowest gap moves; a second gap in the column waits for it to close.
        int gap = lowest_gap(w, c);
        if (gap == 0 || !balloon_above(w, c, gap)) continue;
        w.field.fall_busy += 1;
        int32_t o = w.field.fall_offset[c];
        // Everything above the gap, up to the top of the surface, moves down at once.
        blt_fast(w.surfaces.field, 33 * c - 33, o + fall_pixels, w.surfaces.field,
                                 Rect{33 * c - 33, o, 33 * c, o + 363 - 33 * gap}, Copy::opaque);
        if (o == fall_landing_offset) {
            w.field.fall_offset[c] = 0;
            close_gap(w, c, gap);
        } else {
            w.field.fall_offset[c] = o + fall_pixels;
        }
    }
}

void redraw_falling_columns(GameWorld& w) {
    for (int c = 1; c <= 7; ++c) {
        int32_t o = w.field.fall_offset[c];
        int gap = lowest_gap(w, c);
        if (o == 0 || gap == 0) continue;
        blt_fast(w.surfaces.field, 33 * c - 33, o, w.surfaces.field, Rect{33 * c - 33, 0, 33 * c, 363 - 33 * gap},
                                 Copy::opaque);
    }
}

// Stages 1 and 2 cover the cell and the lowest 4 pixels of the cell above; stage 3
// spreads 5 pixels past every side and is cut at the surface's left and right edges.
BurstPicture burst_picture(int32_t stage, int32_t k, int32_t c, int32_t r) {
    if (stage < 3) return {stage == 1 ? sheet::burst_whole(k) : sheet::burst_split(k), 33 * c - 33, 359 - 33 * r};
    BurstPicture pieces{sheet::burst_pieces(k), 33 * c - 38, 358 - 33 * r};
    if (c == 1) {
        pieces.src.left += 5;
        pieces.x = 0;
    }
    if (c == 7) pieces.src.right -= 5;
    return pieces;
}
