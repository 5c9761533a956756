#include "items/item_effects.h"

#include "core/sound.h"
#include "core/surface.h"
#include "core/tasks.h"
#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
// Item k flashes k times per cycle, at phases 1, 4 and 7.
bool flashes_white(int32_t kind, int32_t phase) { return phase % 3 == 1 && phase / 3 < kind; }

// One pass inflates every balloon of the fill colour in rows 1..10 by a stage;
// true while some of them are still below full.
bool inflate_fill_colour(FieldState& field, const ItemState& items) {
    bool more = false;
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            int32_t& code = field.grid[r][c];
            // An empty cell (50) reads as colour 5; a fill of colour 5 must still find nothing.
            if (code == cell_empty || code / 10 != items.fill_colour || code % 10 > 2) continue;
            code += 1;
            if (code % 10 <= 2) more = true;
        }
    return more;
}
}  // namespace

void item_blink_step(const FieldState& field, ItemState& items, GameSurfaces& surfaces) {
    items.item_blink = items.item_blink <= 59 ? items.item_blink + 1 : 0;
    draw_item_blink(field, items, surfaces);
}

void draw_item_blink(const FieldState& field, const ItemState& items, GameSurfaces& surfaces) {
    for (int32_t c = 1; c <= 7; ++c) {
        // Above a gap the balloons are sliding down; the flash goes with them.
        int32_t b = 0;
        for (int32_t r = 0; r <= 10; ++r) {
            int32_t code = field.grid[r][c];
            if (code == cell_empty) b = field.fall_offset[c];
            int32_t kind = item_kind(field.item_grid[r][c]);
            if (kind == 0) continue;
            int32_t stage = code % 10;
            Rect src = flashes_white(kind, items.item_blink) ? sheet::silhouette(stage) : sheet::cell_sprite(code);
            const Point at = cell_origin({c, r});
            blt_fast(surfaces.field, at.x, at.y + b, surfaces.sprites, src, Copy::keyed);
        }
    }
}

void freeze_step(ItemState& items, TaskTable& tasks, SoundOut sound) {
    items.countdown += 1;
    if (items.countdown <= 14) {
        play_sound(sound, Sound::countdown);
    } else if (items.countdown <= 19) {
        play_sound(sound, Sound::time_limit);
    } else {
        items.freeze_active = 0;
        items.countdown = 0;
        items.countdown_blink = 0;
        switch_task(tasks, Task::freeze, false);
    }
}

StepThen colour_fill_step(ItemState& items, FieldState& field, TaskTable& tasks, SoundOut sound) {
    // The frame after the last pass ends the fill and looks for groups.
    if (items.fill_done == 1) {
        items.fill_done = 0;
        switch_task(tasks, Task::colour_fill, false);
        return StepThen::look_for_groups;
    }
    items.fill_step += 1;
    if (items.fill_step == 0) play_sound(sound, Sound::gas);
    if (items.fill_step != 12) return StepThen::nothing;
    items.fill_step = -1;
    if (!inflate_fill_colour(field, items)) items.fill_done = 1;
    play_sound(sound, Sound::expansion);
    field.redraw_whole = 1;
    return StepThen::redraw_field;
}
