#include "sky/sky.h"

#include <algorithm>
#include <iterator>

#include "core/random.h"
#include "core/rounding.h"
#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
constexpr int32_t free_slot = 999;

void fill_slot(Cloud& cloud, int32_t lane) {
    cloud.cloud_lane = 25 * lane - 75;
    cloud.cloud_speed = lane == 7 ? 2 : 1;
    bool big = lane == 4 || lane == 5;
    cloud.cloud_dy = big ? 17 : 22;
    const Rect& picture = big ? sheet::big_cloud : sheet::small_cloud;
    cloud.cloud_src_left = picture.left;
    cloud.cloud_src_top = picture.top;
    cloud.cloud_height = picture.height();
}

// Pictures reaching past the sky are cut before the copy; a copy cut to nothing is not issued.
void copy_into_sky(GameSurfaces& surfaces, Rect src, int32_t x, int32_t y) {
    if (x < 0) {
        src.left -= x;
        x = 0;
    }
    if (x + src.width() > sky_width) src.right -= x + src.width() - sky_width;
    if (y < 0) {
        src.top -= y;
        y = 0;
    }
    if (y + src.height() > sky_height) src.bottom -= y + src.height() - sky_height;
    if (src.width() <= 0 || src.height() <= 0) return;
    blt_fast(surfaces.sky, x, y, surfaces.sprites, src, Copy::keyed);
}

void draw_cloud(GameSurfaces& surfaces, const Cloud& cloud) {
    Rect src{cloud.cloud_src_left, cloud.cloud_src_top, cloud.cloud_src_left + sky_width,
             cloud.cloud_src_top + cloud.cloud_height};
    copy_into_sky(surfaces, src, cloud.cloud_x, cloud.cloud_lane + cloud.cloud_dy);
}

// Whether the cloud is still in the sky, to be drawn where it moved to.
bool drift_cloud(Draws draws, Cloud& cloud) {
    if (cloud.cloud_x == free_slot) {
        constexpr int32_t new_cloud_draws[] = {0, 1, 12, 23, 34, 45, 56, 67, 78, 89};  // one chance in ten
        const int32_t draw = draw_below(draws, 100);
        if (std::find(std::begin(new_cloud_draws), std::end(new_cloud_draws), draw) == std::end(new_cloud_draws))
            return false;
        cloud.cloud_x = sky_width;
        fill_slot(cloud, draw_below(draws, 10));
    }
    if (cloud.cloud_x <= -sky_width) {
        cloud.cloud_x = free_slot;
        return false;
    }
    cloud.cloud_x -= cloud.cloud_speed;
    return true;
}

void draw_timer_balloon(const FieldState& field, SkyState& sky, GameSurfaces& surfaces) {
    int32_t sway = sway_offset(int64_t(field.row_timer) * 100, 2000);
    sky.timer_balloon_frame = sky.timer_balloon_frame % 8 + 1;
    int32_t x = sky.timer_balloon_x + sway;
    copy_into_sky(surfaces, sheet::timer_balloon, x - 17, 330 - 3 * field.row_timer);
    copy_into_sky(surfaces, sheet::stopwatch_hand(sky.timer_balloon_frame), x - 3, 342 - 3 * field.row_timer);
}
}  // namespace

bool cloud_the_sky_makes(const Cloud& cloud) {
    // Seeded clouds may start far to either side; a freed slot keeps the rest of its last cloud.
    constexpr int32_t reach = 1000;
    const bool free = cloud.cloud_x == free_slot;
    if (!free && (cloud.cloud_x < -reach || cloud.cloud_x > reach)) return false;
    if (free && cloud == Cloud{.cloud_x = free_slot}) return true;  // never filled
    for (int32_t lane = 0; lane <= 9; ++lane) {
        Cloud made{.cloud_x = cloud.cloud_x};
        fill_slot(made, lane);
        if (made == cloud) return true;
    }
    return false;
}

void seed_clouds(SkyState& sky, Draws draws) {
    int32_t s = 0;  // each cloud starts from where the one before it started
    for (int k = 1; k <= 4; ++k) {
        int32_t lane = draw_below(draws, 10);
        for (int b = 0; b < 8; ++b) s += (1 << b) * (draw_below(draws, 10) % 2);
        s -= 100;
        sky.clouds[k].cloud_x = s;
        fill_slot(sky.clouds[k], lane);
    }
    sky.clouds[5].cloud_x = free_slot;
}

// The sky is drawn as a frame of its own: only where the clouds and the timer balloon moved
// is it wiped and drawn again.
void sky_step(SkyState& sky, GameSurfaces& surfaces, Draws draws, const FieldState& field, bool game_runs) {
    begin_frame(surfaces.sky);
    blt_fast(surfaces.sky, 0, 0, surfaces.sky_clean, Rect{0, 0, sky_width, sky_height}, Copy::opaque);
    for (int k = 1; k <= 5; ++k)
        if (drift_cloud(draws, sky.clouds[k])) draw_cloud(surfaces, sky.clouds[k]);
    if (game_runs) draw_timer_balloon(field, sky, surfaces);
    end_frame(surfaces.sky);
}

void redraw_idle_sky(GameSurfaces& surfaces, const Cloud (&clouds)[6]) {
    begin_frame(surfaces.sky);
    blt_fast(surfaces.sky, 0, 0, surfaces.sky_clean, Rect{0, 0, sky_width, sky_height}, Copy::opaque);
    for (int k = 1; k <= 5; ++k)
        if (clouds[k].cloud_x != free_slot) draw_cloud(surfaces, clouds[k]);
    end_frame(surfaces.sky);
}
