#include "gfx/score_panel.h"

#include <limits>
#include <string>

#include "core/rounding.h"
#include "core/surface.h"
#include "core/tasks.h"
#include "gfx/sheet.h"

namespace {
using DigitPicture = Rect (*)(int32_t digit);

struct Row {
    int32_t top, places;
};
constexpr Row score_row{7, 7}, second_row{37, 4};

// Digits left to right from x, `step` pixels apart.
void draw_digits(GameSurfaces& surfaces, const std::string& digits, int32_t x, int32_t step, int32_t y,
                 DigitPicture picture) {
    for (char c : digits) {
        blt_fast(surfaces.back, x, y, surfaces.sprites, picture(c - '0'), Copy::keyed);
        x += step;
    }
}

// Units in place 1 at the right; a longer number runs on to the left over the panel.
void draw_in_row(GameSurfaces& surfaces, Row row, const std::string& digits, DigitPicture picture) {
    draw_digits(surfaces, digits, 251 - 22 * int32_t(digits.size()), 22, row.top, picture);
}

constexpr int32_t frames_per_half = 40;  // the second row alternates every second

void draw_rows(const LaunchState& launch, PanelState& panel, GameSurfaces& surfaces) {
    bool flown_half = panel.score_toggle < frames_per_half;
    panel.score_toggle = (panel.score_toggle + 1) % (2 * frames_per_half);
    if (panel.show_best == 0) {
        // The panel's own white balloons show 0 in the places left free.
        draw_in_row(surfaces, score_row, std::to_string(launch.score), sheet::digit_balloon_blue);
        draw_in_row(surfaces, second_row, std::to_string(flown_half ? launch.balloons_flown[0] : launch.fly_max),
                    sheet::digit_balloon_blue);
        return;
    }
    for (Row row : {score_row, second_row})
        draw_in_row(surfaces, row, std::string(size_t(row.places), '0'), sheet::digit_balloon_red);
    draw_in_row(surfaces, score_row, std::to_string(launch.best_score), sheet::digit_balloon_red);
    draw_in_row(surfaces, second_row, std::to_string(flown_half ? launch.best_balloons : launch.best_fly_max),
                sheet::digit_balloon_red);
}

void draw_badge(PanelState& panel, GameSurfaces& surfaces, const LaunchState& launch, int32_t flyer_low) {
    int64_t angle = int64_t(panel.badge_phase) * 100;
    int32_t x = 101 + (flyer_low > 16 ? sway_offset(angle, 2000) : 0);  // circles only above 16 flyers
    int32_t y = 35 + sway_offset_cos(angle, 2000);
    Rect shadow = sheet::navy_balloon;
    if (y + 1 >= 39) shadow.bottom = 236 - (y + 1);  // the shadow stops at the top of the sky
    blt_fast(surfaces.back, x + 1, y + 1, surfaces.sprites, shadow, Copy::keyed);
    blt_fast(surfaces.back, x, y, surfaces.sprites, sheet::badge_balloon, Copy::keyed);

    std::string digits = std::to_string(flyer_low);
    constexpr int32_t indent[] = {0, 13, 8, 3};  // by the number of digits
    int32_t start = x + (digits.size() <= 3 ? indent[digits.size()] : 0);
    draw_digits(surfaces, digits, start, 9, y + 8,
                launch.fly_max_new == 1 ? sheet::small_digit_red : sheet::small_digit_blue);

    if (panel.badge_divider == 0) {
        panel.badge_phase = panel.badge_phase == std::numeric_limits<int32_t>::max() ? 0 : panel.badge_phase + 1;
        panel.badge_divider = 1;
    } else {
        panel.badge_divider = (panel.badge_divider + 1) % 4;
    }
}

// "+" and the digits, centred in the sky over the field.
void draw_points(GameSurfaces& surfaces, int32_t points) {
    std::string digits = std::to_string(points);
    int32_t x0 = round_half_even(17 + (231 - 16 * (int32_t(digits.size()) + 1)) / 2.0);
    int32_t y = round_half_even(71 + 309 / 2.0);
    blt_fast(surfaces.back, x0, y, surfaces.sprites, sheet::large_plus, Copy::keyed);
    draw_digits(surfaces, digits, x0 + 16, 16, y, sheet::large_digit);
}

void draw_launch_points(PanelState& panel, GameSurfaces& surfaces, const LaunchState& launch, const TaskTable& tasks) {
    if (task_on(tasks, Task::launch_blink)) {  // steady while the group blinks
        draw_points(surfaces, launch.launch_points);
        return;
    }
    if (panel.points_blink > 41) return;
    if (panel.points_blink % 4 <= 1) draw_points(surfaces, panel.last_launch_points);
    panel.points_blink += 1;
}
}  // namespace

void draw_score_panel(PanelState& panel, GameSurfaces& surfaces, const LaunchState& launch, const TaskTable& tasks,
                      const PlayState& play, int32_t flyer_low) {
    draw_rows(launch, panel, surfaces);
    if (play.stopped == 0 && task_on(tasks, Task::flight)) draw_badge(panel, surfaces, launch, flyer_low);
    if (play.stopped + play.paused == 0) draw_launch_points(panel, surfaces, launch, tasks);
}

int32_t score_rows_quiet_frames(const LaunchState& launch, const PanelState& panel) {
    const bool halves_alike =
        panel.show_best == 0 ? launch.balloons_flown[0] == launch.fly_max : launch.best_balloons == launch.best_fly_max;
    if (halves_alike) return std::numeric_limits<int32_t>::max();
    return (frames_per_half - panel.score_toggle % frames_per_half) % frames_per_half;
}
