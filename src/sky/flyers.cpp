#include "sky/flyers.h"


#include "core/random.h"
#include "core/rounding.h"
#include "core/tasks.h"
#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
constexpr int32_t sky_right = sky_left + sky_width, sky_bottom = sky_top + sky_height;
constexpr int32_t balloon_size = 33;


void move_flyer(GameWorld& w, Flyer& f) {
    if (w.sky.flight_phase == 1) {
        if (f.sway_begun == 0) {
            f.sway_phase += 50;
            f.sway_begun = 1;
        } else {
            f.sway_phase += draw_below(w.random, w.tape, w.platform, 10) == 0 ? 100 : 50;
        }
    }
    int32_t r = draw_below(w.random, w.tape, w.platform, 10);
    if (r != 0 && r != 5) f.flyer_y -= 1;  // four steps in five rise a pixel
}

// Hidden for frames 0-1 and 6-7 of each 41-frame cycle; the phase moves only when drawn.
bool hidden_by_freeze_blink(ItemState& items) {
    if (items.freeze_active != 1 || items.countdown < 15) return false;
    int32_t phase = items.countdown_blink;
    items.countdown_blink = phase == 40 ? 0 : phase + 1;
    return phase <= 1 || phase == 6 || phase == 7;
}

void draw_flyer(const ItemState& items, GameSurfaces& surfaces, const Flyer& f) {
    int32_t x = sky_left + f.flyer_x + sway_offset(f.sway_phase, 2000) * f.sway_dir;
    int32_t y = sky_top + f.flyer_y;
    Rect src = items.freeze_active == 1 ? sheet::grey_balloon : sheet::cell_sprite(f.flyer_code);
    if (x < sky_left) {
        src.left += sky_left - x;
        x = sky_left;
    } else if (x + balloon_size > sky_right) {
        src.right = src.left + sky_right - x;
    }
    if (y < sky_top) {
        src.top += sky_top - y;
        y = sky_top;
    } else if (y + balloon_size > sky_bottom) {
        src.bottom = src.top + sky_bottom - y;
    }
    blt_fast(surfaces.back, x, y, surfaces.sprites, src, Copy::keyed);
}
}  // namespace

void flight_step(GameWorld& w) {
    w.sky.flight_phase = 1 - w.sky.flight_phase;
    if (w.items.freeze_active == 0)
        for (int32_t i = 0; i < w.sky.flyer_count; ++i)
            if (w.sky.flyers[i].flying == 1) move_flyer(w, w.sky.flyers[i]);

    // A balloon is kept until its top is 33 pixels above the sky, its last row just gone.
    w.sky.flyers_tmp.resize(size_t(w.sky.flyer_count));
    int32_t kept = 0;
    for (int32_t i = 0; i < w.sky.flyer_count; ++i)
        if (w.sky.flyers[i].flyer_y >= -32) w.sky.flyers_tmp[kept++] = w.sky.flyers[i];

    w.sky.flyer_count = kept;
    if (kept < w.sky.flyer_low) {
        w.sky.flyer_low = kept;
        w.launch.fly_max_new = 0;
    }
    if (kept == 0) {
        w.sky.flyers.assign(1, Flyer{});  // the table never has zero records
        w.panel.badge_phase = 0;
        switch_task(w.tasks, Task::flight, false);
        return;
    }
    w.sky.flyers.assign(w.sky.flyers_tmp.begin(), w.sky.flyers_tmp.begin() + kept);
}

void draw_flyers(const SkyState& sky, ItemState& items, GameSurfaces& surfaces) {
    if (hidden_by_freeze_blink(items)) return;
    for (int32_t i = 0; i < sky.flyer_count; ++i)
        if (sky.flyers[i].flying == 1) draw_flyer(items, surfaces, sky.flyers[i]);
}

void add_flyer(SkyState& sky, const Flyer& flyer) {
    sky.flyer_count += 1;
    sky.flyers.resize(size_t(sky.flyer_count));
    sky.flyers.back() = flyer;
}

void launch_flyers(GameWorld& w) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 10; r >= 1; --r) {
            if (w.launch.launch_marks[r][c] != 1) continue;
            int32_t v = draw_below(w.random, w.tape, w.platform, 100);
            add_flyer(w.sky, Flyer{.flyer_x = 33 * c - 33,
                                    .flyer_y = 330 - 33 * r,
                                    .sway_dir = v % 2 == 0 ? 1 : -1,
                                    .flyer_code = w.launch.grid_snapshot[r][c]});
        }
}
