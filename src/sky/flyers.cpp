#include "sky/flyers.h"

#include <algorithm>
#include <span>

#include "core/random.h"
#include "core/rounding.h"
#include "core/tasks.h"
#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
constexpr int32_t sky_right = sky_left + sky_width, sky_bottom = sky_top + sky_height;
constexpr int32_t balloon_size = 33;

void move_flyer(int32_t flight_phase, Draws draws, Flyer& f) {
    if (flight_phase == 1) {
        if (f.sway_begun == 0) {
            f.sway_phase += 50;
            f.sway_begun = 1;
        } else {
            f.sway_phase += draw_below(draws, 10) == 0 ? 100 : 50;
        }
    }
    int32_t r = draw_below(draws, 10);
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

FlightNews flight_step(SkyState& sky, TaskTable& tasks, bool frozen, Draws draws) {
    sky.flight_phase = 1 - sky.flight_phase;
    if (!frozen)
        for (Flyer& flyer : std::span(sky.flyers).first(size_t(sky.flyer_count)))
            if (flyer.flying == 1) move_flyer(sky.flight_phase, draws, flyer);

    // A balloon is kept until its top is 33 pixels above the sky, its last row just gone; the
    // others keep their order.
    const auto flying = sky.flyers.begin(),
               gone = std::remove_if(flying, flying + sky.flyer_count, [](const Flyer& f) { return f.flyer_y < -32; });
    const auto kept = int32_t(gone - flying);
    FlightNews news{kept < sky.flyer_low, kept == 0};
    sky.flyer_count = kept;
    if (news.fewer_than_ever) sky.flyer_low = kept;
    if (news.none_left) {
        sky.flyers.assign(1, Flyer{});  // the table never has zero records
        switch_task(tasks, Task::flight, false);
        return news;
    }
    sky.flyers.resize(size_t(kept));
    return news;
}

void draw_flyers(const SkyState& sky, ItemState& items, GameSurfaces& surfaces) {
    if (hidden_by_freeze_blink(items)) return;
    for (const Flyer& flyer : std::span(sky.flyers).first(size_t(sky.flyer_count)))
        if (flyer.flying == 1) draw_flyer(items, surfaces, flyer);
}

void add_flyer(SkyState& sky, const Flyer& flyer) {
    sky.flyer_count += 1;
    sky.flyers.resize(size_t(sky.flyer_count));
    sky.flyers.back() = flyer;
}

void launch_flyers(SkyState& sky, const LaunchState& launch, Draws draws) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 10; r >= 1; --r) {
            if (launch.launch_marks[r][c] != 1) continue;
            int32_t v = draw_below(draws, 100);
            const Point on_sky = cell_on_play_area({c, r});  // the balloon takes off from its cell
            add_flyer(sky, Flyer{.flyer_x = on_sky.x - sky_left,
                                 .flyer_y = on_sky.y - sky_top,
                                 .sway_dir = v % 2 == 0 ? 1 : -1,
                                 .flyer_code = launch.grid_snapshot[r][c]});
        }
}
