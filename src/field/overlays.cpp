#include "field/overlays.h"

#include "core/tasks.h"
#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {

void keyed(GameSurfaces& surfaces, Rect source, int32_t x, int32_t y) {
    blt_fast(surfaces.back, x, y, surfaces.sprites, source, Copy::keyed);
}

// The shadow falls on the panel wall where the cylinder overhangs the field.
// The cylinder stands 13 pixels into its cell, as high as the cell, and rises with a rising row.
Point cylinder_at(const FieldState& field, int32_t c, int32_t r) {
    const Point cell = cell_on_play_area({c, r});
    return {cell.x + 13, cell.y - field.cursor_lift};
}

void draw_cylinder(const FieldState& field, GameSurfaces& surfaces, int32_t c, int32_t r) {
    const Point at = cylinder_at(field, c, r);
    if (c == 7) keyed(surfaces, sheet::shadow_right, at.x + 16, at.y + 3);
    else if (r == 1) keyed(surfaces, sheet::shadow_bottom, at.x + 16, at.y + 33);
    keyed(surfaces, sheet::cylinder, at.x, at.y);
}

void draw_hose(const FieldState& field, GameSurfaces& surfaces, int32_t c, int32_t r, int32_t frame) {
    const Point at = cylinder_at(field, c, r);
    if (frame >= 0 && frame <= 11) keyed(surfaces, sheet::hose_frame(frame), at.x, at.y);
}

// A balloon of the fill colour that the fill has still to make full.
bool fill_target(const ItemState& items, int32_t code) {
    return code != cell_empty && code / 10 == items.fill_colour && code % 10 <= 2;
}
}  // namespace

void draw_cursor(const FieldState& field, const ItemState& items, const TaskTable& tasks, GameSurfaces& surfaces) {
    int32_t c = field.cursor_col, r = field.cursor_row;
    draw_cylinder(field, surfaces, c, r);
    if (!task_on(tasks, Task::colour_fill)) {
        if (field.nozzle_visible == 1) draw_hose(field, surfaces, c, r, field.inflate_step);
        return;
    }
    if (fill_target(items, field.grid[r][c])) draw_hose(field, surfaces, c, r, items.fill_step);
    // The fill colour's cylinders blink in step with the fill.
    if (items.fill_step < 0 || items.fill_step > 10 || items.fill_step % 2 != 0) return;
    for (int32_t col = 1; col <= 7; ++col)
        for (int32_t row = 1; row <= 10; ++row)
            if (fill_target(items, field.grid[row][col])) {
                draw_cylinder(field, surfaces, col, row);
                draw_hose(field, surfaces, col, row, items.fill_step);
            }
}

void draw_launch_marks(const FieldState& field, LaunchState& launch, GameSurfaces& surfaces) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            if (launch.launch_marks[r][c] != 1) continue;
            int32_t sign = field.sign_grid[r][c];
            const Point cell = cell_on_play_area({c, r});
            if (item_kind(sign) != 0) {
                keyed(surfaces, sheet::item_sign, cell.x - 13, cell.y);
            } else if (sign == bonus_mark) {
                // The 77-pixel sign is pushed back inside the play area at the outer columns.
                int32_t b = c == 1 ? 0 : c == 7 ? 188 : cell.x - 22;
                keyed(surfaces, sheet::word_bon, b, cell.y);
                keyed(surfaces, sheet::word_us, b + 48, cell.y);
                keyed(surfaces, sheet::word_get, b + 10, cell.y + 17);
            }
        }
    for (int32_t i = 1; i <= 3; ++i) {
        if (launch.item_new[i] == 0) continue;
        keyed(surfaces, launch.item_icon_blink <= 1 ? sheet::item_lit(i) : sheet::flash_square, 39 * i - 22, 414);
    }
    launch.item_icon_blink = (launch.item_icon_blink + 1) % 4;
}
