#include "field/overlays.h"

#include "core/tasks.h"

namespace {
constexpr Rect shadow_bottom{407, 332, 422, 342}, shadow_right{407, 291, 422, 331};
constexpr Rect cylinder{218, 187, 248, 230};
constexpr Rect item_sign{265, 383, 324, 416};
constexpr Rect bonus_bon{374, 390, 422, 407}, bonus_us{407, 373, 436, 390}, bonus_get{266, 400, 323, 416};
constexpr Rect icon_flash{398, 133, 429, 164};

void keyed(GameWorld& w, Rect source, int32_t x, int32_t y) {
    blt_fast(w.surf_back, x, y, w.surf_sprites, source, Copy::keyed);
}

Rect hose_frame(int32_t k) {
    if (k == 11) return Rect{198, 187, 218, 230};
    return Rect{17 + 20 * k, 144, 37 + 20 * k, 187};
}

// The shadow falls on the panel wall where the cylinder overhangs the field.
void draw_cylinder(GameWorld& w, int32_t c, int32_t r) {
    int32_t lift = w.cursor_lift;
    if (c == 7)
        keyed(w, shadow_right, 33 * c + 13, 404 - 33 * r - lift);
    else if (r == 1)
        keyed(w, shadow_bottom, 33 * c + 13, 434 - 33 * r - lift);
    keyed(w, cylinder, 33 * c - 3, 401 - 33 * r - lift);
}

void draw_hose(GameWorld& w, int32_t c, int32_t r, int32_t frame) {
    if (frame >= 0 && frame <= 11) keyed(w, hose_frame(frame), 33 * c - 3, 401 - 33 * r - w.cursor_lift);
}

// A balloon of the fill colour that the fill has still to make full.
bool fill_target(const GameWorld& w, int32_t code) {
    return code != cell_empty && code / 10 == w.fill_colour && code % 10 <= 2;
}
}  // namespace

void draw_cursor(GameWorld& w) {
    int32_t c = w.cursor_col, r = w.cursor_row;
    draw_cylinder(w, c, r);
    if (!task_on(w, Task::colour_fill)) {
        if (w.nozzle_visible == 1) draw_hose(w, c, r, w.inflate_step);
        return;
    }
    if (fill_target(w, w.grid[r][c])) draw_hose(w, c, r, w.fill_step);
    // The fill colour's cylinders blink in step with the fill.
    if (w.fill_step < 0 || w.fill_step > 10 || w.fill_step % 2 != 0) return;
    for (int32_t col = 1; col <= 7; ++col)
        for (int32_t row = 1; row <= 10; ++row)
            if (fill_target(w, w.grid[row][col])) {
                draw_cylinder(w, col, row);
                draw_hose(w, col, row, w.fill_step);
            }
}

void draw_launch_marks(GameWorld& w) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            if (w.launch_marks[r][c] != 1) continue;
            int32_t sign = w.sign_grid[r][c];
            if (item_kind(sign) != 0) {
                keyed(w, item_sign, 33 * c - 29, 401 - 33 * r);
            } else if (sign == bonus_mark) {
                // The 77-pixel sign is pushed back inside the play area at the outer columns.
                int32_t b = c == 1 ? 0 : c == 7 ? 188 : 33 * c - 38;
                keyed(w, bonus_bon, b, 401 - 33 * r);
                keyed(w, bonus_us, b + 48, 401 - 33 * r);
                keyed(w, bonus_get, b + 10, 418 - 33 * r);
            }
        }
    for (int32_t i = 1; i <= 3; ++i) {
        if (w.item_new[i] == 0) continue;
        Rect lit{405, 167 + 31 * i, 436, 198 + 31 * i};
        keyed(w, w.item_icon_blink <= 1 ? lit : icon_flash, 39 * i - 22, 414);
    }
    w.item_icon_blink = (w.item_icon_blink + 1) % 4;
}
