#include "game/game_states.h"

#include <cmath>

#include "core/platform.h"
#include "core/sound.h"
#include "core/tasks.h"
#include "field/grid.h"
#include "game/replay.h"
#include "items/item_stock.h"

namespace {
using namespace button;

constexpr int32_t period_of(Task t) {
    switch (t) {
        case Task::sky:
        case Task::row_timer: return 4;
        case Task::flight:
        case Task::item_blink:
        case Task::item_interlude: return 2;
        case Task::freeze: return 40;
        default: return 1;
    }
}

bool game_runs_or_paused(const GameWorld& w) { return w.game_state == GameState::playing || w.game_state == GameState::paused; }

void reset_keyboard_repeat(GameWorld& w) {
    for (int32_t* held : {&w.keyboard.held_left, &w.keyboard.held_right, &w.keyboard.held_up, &w.keyboard.held_down}) *held = 0;
    for (int32_t* steps : {&w.keyboard.repeat_steps_left, &w.keyboard.repeat_steps_right, &w.keyboard.repeat_steps_up, &w.keyboard.repeat_steps_down})
        *steps = 0;
    for (int32_t* tick : {&w.keyboard.repeat_tick_left, &w.keyboard.repeat_tick_right, &w.keyboard.repeat_tick_up, &w.keyboard.repeat_tick_down})
        *tick = 0;
    for (int32_t* delay : {&w.keyboard.repeat_delay_left, &w.keyboard.repeat_delay_right, &w.keyboard.repeat_delay_up, &w.keyboard.repeat_delay_down})
        *delay = 1;
}

void reset_play_values(GameWorld& w) {
    w.launch.chain_count = 0;
    w.field.row_timer = 80;
    w.field.fall_busy = 0;
    w.field.row_interval = 120;
    w.field.rise_step = 0;
    w.sky.timer_balloon_frame = 8;
    w.field.check_pending = 0;
    w.launch.launch_blink = 0;
    w.field.fall_pending = 0;
    w.sky.flyer_count = 0;
    w.field.nozzle_visible = 0;
    w.field.inflate_step = -1;
    w.items.gas = 100;
    w.over.over_step = 0;
    w.over.over_mode = OverMode::collect;
    w.launch.item_icon_blink = 0;
    w.field.item_quota = 16;
    w.launch.item_got = 0;
    w.items.item_anim = 0;
    w.panel.badge_phase = 0;
    w.items.freeze_active = 0;
    w.items.countdown = 0;
    w.items.countdown_blink = 0;
    w.items.fill_done = 0;
    w.items.fill_step = -1;
    w.panel.points_blink = 42;
    w.launch.launch_points = w.launch.launch_balloons = w.panel.last_launch_points = w.launch.score = w.launch.fly_max = 0;
    w.panel.show_best = w.launch.score_capped = 0;
}

void clear_field(GameWorld& w) {
    for (auto& row : w.field.grid)
        for (int32_t& cell : row) cell = cell_empty;
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 7; ++c) w.field.item_grid[r][c] = w.field.sign_grid[r][c] = 0;
    for (int c = 1; c <= 7; ++c) w.field.fall_offset[c] = 0;
    w.field.item_balloons = 0;
    for (int i = 0; i <= 5; ++i) w.field.launched_by_colour[i] = w.launch.balloons_flown[i] = 0;
    for (int i = 1; i <= 3; ++i) w.items.item_stock[i] = w.launch.item_new[i] = 0;
}

void set_up_tasks(GameWorld& w) {
    for (Task t : every_task) {
        w.tasks[t].period = period_of(t);
        if (t == Task::sky) continue;  // its count runs on from start-up
        w.tasks[t].counter = 0;
        if (t != Task::gauge) switch_task(w, t, t == Task::row_timer);
    }
    // The gauge climbs to the full cylinder from wherever it stood.
    if (w.items.gauge_gas != 100) switch_task(w, Task::gauge, true);
}
}  // namespace

void press_stop_button(GameWorld& w) {
    play_sound(w, "CLICK");
    paint_panel(w.surfaces, stop_pressed, stop_x, row_y);
    w.panel.stop_looks_pressed = true;
}

void update_game_state(GameWorld& w) {
    switch (w.stopped + w.paused + w.game_over) {
        case 0: w.game_state = GameState::playing; break;
        case 1: w.game_state = w.stopped == 1 ? GameState::idle : GameState::paused; break;
        case 2: w.game_state = GameState::ending; break;
        default: break;
    }
}

void start_new_game(GameWorld& w) {
    begin_recording(w);
    play_sound(w, "CLICK");
    w.panel.menu_start_enabled = false;
    w.panel.menu_pause_enabled = true;
    w.panel.menu_stop_enabled = true;
    reset_keyboard_repeat(w);
    w.field.cursor_col = 7;
    w.field.cursor_row = 1;
    w.field.cursor_rides = w.field.cursor_lift = 0;
    reset_play_values(w);
    w.sky.flyers.assign(1, Flyer{});
    w.sky.flyers_tmp.assign(1, Flyer{});
    clear_field(w);

    int32_t column = 1 + int32_t(std::floor(7 * random_draw(w)));
    w.sky.timer_balloon_x = 33 * column - 16;
    w.compose.string_balloon.x = 69;
    w.compose.string_balloon.y = 80;
    w.compose.string_balloon.phase = 0;
    w.compose.string_balloon.sway_dir = -1;
    w.compose.string_balloon.step = 0;
    int32_t d = int32_t(std::floor(10 * random_draw(w)));
    w.compose.string_balloon.code = 10 * (d % 5) + 3;  // a full balloon in the pause picture

    set_up_tasks(w);
    w.field.redraw_whole = 1;
    redraw_cells(w);
    draw_item_stock(w.surfaces, w.items.item_stock);  // the stock is empty: three unlit icons
    paint_panel(w.surfaces, start_pressed, start_x, row_y);
    paint_panel(w.surfaces, pause_available, pause_x, row_y);
    w.stopped = 0;
}

void apply_pause(GameWorld& w) {
    play_sound(w, "CLICK");
    if (w.paused == 1) {
        w.panel.menu_pause_checked = true;
        suspend_tasks(w);
        paint_panel(w.surfaces, pause_pressed, pause_x, row_y);
    } else {
        w.panel.menu_pause_checked = false;
        resume_tasks(w);
        paint_panel(w.surfaces, pause_available, pause_x, row_y);
    }
}

void return_to_idle(GameWorld& w) {
    end_of_game_on_tape(w);
    play_sound(w, "CLICK");
    w.game_over = 0;
    w.panel.show_best = 0;
    w.panel.menu_start_enabled = true;
    w.panel.menu_pause_enabled = false;
    w.panel.menu_stop_enabled = false;
    paint_panel(w.surfaces, start_raised, start_x, row_y);
    paint_panel(w.surfaces, pause_dim, pause_x, row_y);
}

void show_result_picture(GameWorld& w) {
    // The balloon of the result picture hangs below the sign; its colour stays.
    w.compose.string_balloon.x = 49;
    w.compose.string_balloon.y = 217;
    w.compose.string_balloon.phase = 0;
    w.compose.string_balloon.sway_dir = -1;
    w.compose.string_balloon.step = 0;
    w.over.over_mode = OverMode::finished;
}

void stop_game(GameWorld& w) {
    // Resume first, so the suspended flags come back before they are cleared.
    if (w.paused == 1) {
        w.paused = 0;
        apply_pause(w);
    }
    clear_play_tasks(w);
    w.stopped = 1;
    return_to_idle(w);
    show_result_picture(w);
    switch_task(w, Task::game_over, true);
    w.platform->start_timer(Timer::stop_button);
}

void on_menu_start(GameWorld& w) {
    update_game_state(w);
    if (w.game_state == GameState::idle) start_new_game(w);
}

void on_menu_pause(GameWorld& w) {
    update_game_state(w);
    if (!game_runs_or_paused(w)) return;
    w.paused = w.game_state == GameState::playing ? 1 : 0;
    apply_pause(w);
}

void on_menu_stop(GameWorld& w) {
    update_game_state(w);
    press_stop_button(w);
    if (game_runs_or_paused(w)) {
        stop_game(w);
    } else if (w.game_state == GameState::ending) {
        // Nothing to stop while the lost game plays out, but the button still springs back.
        w.platform->start_timer(Timer::stop_button);
    }
}
