#include "game/compose.h"

#include <algorithm>
#include <limits>

#include "core/platform.h"
#include "core/random.h"
#include "core/rounding.h"
#include "core/sound.h"
#include "core/tasks.h"
#include "field/overlays.h"
#include "game/surfaces.h"
#include "gfx/score_panel.h"
#include "gfx/sheet.h"
#include "items/gauge.h"
#include "items/item_interlude.h"
#include "sky/flyers.h"

namespace {
void copy_to_back(GameSurfaces& surfaces, const Surface& src, Rect src_rect, int32_t x, int32_t y, Copy copy) {
    blt_fast(surfaces.back, x, y, src, src_rect, copy);
}

// The panel part of the sheet, all but the sky window, which the sky covers next.
void draw_panel_around_sky(GameSurfaces& surfaces) {
    constexpr int32_t sky_right = sky_left + sky_width, sky_bottom = sky_top + sky_height;
    for (Rect part : {Rect{0, 0, play_width, sky_top}, Rect{0, sky_top, sky_left, sky_bottom},
                      Rect{sky_right, sky_top, play_width, sky_bottom}, Rect{0, sky_bottom, play_width, play_height}})
        copy_to_back(surfaces, surfaces.sprites, part, part.left, part.top, Copy::opaque);
}

// A sign centred in the sky.
void draw_sign(GameSurfaces& surfaces, Rect sign) {
    int32_t x = round_half_even(sky_left + (sky_width - sign.width()) / 2.0);
    int32_t y = round_half_even(sky_top + (sky_height - sign.height()) / 2.0);
    copy_to_back(surfaces, surfaces.sprites, sign, x, y, Copy::keyed);
}

void draw_danger_warning(GameWorld& w) {
    copy_to_back(w.surfaces, w.surfaces.sprites, w.compose.alert_blink <= 1 ? sheet::danger_unlit : sheet::danger_lit,
                 sheet::danger_place.left, sheet::danger_place.top, Copy::keyed);
    w.compose.alert_blink = (w.compose.alert_blink + 1) % 4;
    if (w.compose.alert_timer == 0) play_sound(w.sound_out(), Sound::alert);
    w.compose.alert_timer = (w.compose.alert_timer + 1) % 61;
}

bool row_9_holds_a_balloon(const FieldState& field) {
    for (int c = 1; c <= 7; ++c)
        if (field.grid[9][c] != cell_empty) return true;
    return false;
}

// The string balloon jumps to a new phase once in every four calls.
constexpr int32_t sway_calls_per_jump = 4;
void sway_step(GameWorld& w) {
    int32_t& step = w.compose.string_balloon.step;
    if (step == 0) w.compose.string_balloon.phase += draw_below(w.draws(), 10) == 0 ? 100 : 50;
    step = (step + 1) % sway_calls_per_jump;
}
int32_t sway_quiet_frames(const ComposeState& compose) {
    return (sway_calls_per_jump - compose.string_balloon.step) % sway_calls_per_jump;
}

// The pause picture, and the result picture of a score the sign does not crown, hang it.
bool string_balloon_shown(const LaunchState& launch, const GameOverState& over, const PlayState& play) {
    return play.paused == 1 || (over.over_mode == OverMode::finished && launch.score < 1'000'000);
}

// Where the string balloon hangs in this frame, on surfaces.back.
Point string_balloon_place(const ComposeState& compose, double sway_scale) {
    int32_t offset = sway_offset(compose.string_balloon.phase, sway_scale);
    return {sky_left + compose.string_balloon.x + offset * compose.string_balloon.sway_dir,
            sky_top + compose.string_balloon.y};
}

void launch_celebration_balloon(GameWorld& w) {
    Flyer f;
    f.flyer_x = 33 * (1 + draw_below(w.draws(), 7)) - 33;
    int32_t colour = draw_below(w.draws(), 5);
    f.sway_dir = draw_below(w.draws(), 100) % 2 == 0 ? 1 : -1;
    f.flyer_y = 330;  // just below the sky
    f.flyer_code = 10 * colour + 3;
    f.flying = 1;
    add_flyer(w.sky, f);
    switch_task(w.tasks, Task::flight, true);
}

void draw_pause_picture(GameWorld& w) {
    draw_sign(w.surfaces, sheet::word_pause);
    sway_step(w);
    Point p = string_balloon_place(w.compose, 2000);
    restore_if_lost(w);
    draw_line(w.surfaces.back, p.x + 16, p.y + 32, 105, 233);
    int32_t c = w.compose.string_balloon.code / 10;
    copy_to_back(w.surfaces, w.surfaces.sprites, sheet::cell_balloon(c, 3), p.x, p.y, Copy::keyed);
}

void draw_result_picture(GameWorld& w) {
    bool title = w.launch.score >= 2'000'000;
    draw_sign(w.surfaces, title ? sheet::title : sheet::word_game_over);
    if (w.launch.score < 1'000'000) {
        sway_step(w);
        Point p = string_balloon_place(w.compose, 500);
        restore_if_lost(w);
        draw_line(w.surfaces.back, p.x + 4, p.y, 70, 237);
        int32_t c = w.compose.string_balloon.code / 10;
        copy_to_back(w.surfaces, w.surfaces.sprites, sheet::drooping_balloon(c), p.x, p.y, Copy::keyed);
    } else if (w.launch.score >= 3'000'000) {
        int32_t n = 1 + draw_below(w.draws(), 20);
        if (n == 7 || n == 17) launch_celebration_balloon(w);
    }
}

}  // namespace

void compose_frame(GameWorld& w, bool seen) {
    if (!w.surfaces.graphics_ready) return;
    // The frame is drawn at its end, and not at all when it is the frame before once more: at
    // rest only the clouds move, one frame in four.
    begin_frame(w.surfaces.back);
    draw_panel_around_sky(w.surfaces);
    copy_to_back(w.surfaces, w.surfaces.sky, Rect{0, 0, sky_width, sky_height}, sky_left, sky_top, Copy::opaque);
    if (w.sky.flyer_count != 0 && w.play.paused == 0) draw_flyers(w.sky, w.items, w.surfaces);  // behind the field
    int32_t hidden = w.play.stopped + w.play.paused + w.play.game_over;  // 0 in play, 2 in the game-over sequence
    if (hidden == 0 || hidden == 2) {
        int32_t top = 33 + 11 * w.field.rise_step;  // the window slides down the field as a row rises
        copy_to_back(w.surfaces, w.surfaces.field, Rect{0, top, sky_width, top + sky_height}, sky_left, sky_top,
                     Copy::keyed);
    }
    bool running = w.play.stopped + w.play.paused == 0;
    if (running) draw_cursor(w.field, w.items, w.tasks, w.surfaces);
    draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
    draw_gauge(w.surfaces, w.items.gauge_gas);
    if (running && row_9_holds_a_balloon(w.field)) draw_danger_warning(w);  // only row 9 is looked at
    if (w.launch.item_got == 1) draw_launch_marks(w.field, w.launch, w.surfaces);
    if (item_picture_showing(w.items)) draw_item_picture(w.items, w.surfaces);
    if (w.play.paused == 1) draw_pause_picture(w);
    if (w.over.over_mode == OverMode::finished) draw_result_picture(w);
    RowSpan changed;
    if (seen) {
        end_frame(w.surfaces.back);
        copy_frame(w.surfaces.primary, w.surfaces.back, changed);
    } else {
        discard_frame(w.surfaces.back);  // the counters above moved on all the same
    }
    w.platform->present(w.surfaces.primary, changed);
}

int32_t quiet_frames_ahead(const GameWorld& w) {
    const bool at_rest = w.play.stopped + w.play.paused != 0 && w.play.game_over == 0;
    if (!at_rest || task_on(w.tasks, Task::flight) ||
        (task_on(w.tasks, Task::game_over) && w.over.over_mode != OverMode::finished))
        return 0;
    for (Task t : every_task)
        if (t != Task::sky && t != Task::game_over && task_on(w.tasks, t)) return 0;
    if (w.over.over_mode == OverMode::finished && w.launch.score >= 3'000'000)
        return 0;  // a celebration balloon may rise in any frame
    // The frame that counts the sky's step to its period draws the clouds on.
    const TaskEntry& sky = w.tasks[Task::sky];
    int32_t quiet = sky.on ? sky.period - sky.counter - 1 : std::numeric_limits<int32_t>::max();
    quiet = std::min(quiet, score_rows_quiet_frames(w.launch, w.panel));
    if (string_balloon_shown(w.launch, w.over, w.play)) quiet = std::min(quiet, sway_quiet_frames(w.compose));
    return std::max(quiet, 0);
}
