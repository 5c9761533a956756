#include "game/game_states.h"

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

void switch_menus(Platform* platform, MenuChange change) { platform->menus_changed(change); }

bool game_runs_or_paused(const PlayState& play) {
    return play.game_state == GameState::playing || play.game_state == GameState::paused;
}

void reset_keyboard_repeat(KeyboardState& keyboard) {
    for (int32_t* held : {&keyboard.held_left, &keyboard.held_right, &keyboard.held_up, &keyboard.held_down}) *held = 0;
    for (int32_t* steps : {&keyboard.repeat_steps_left, &keyboard.repeat_steps_right, &keyboard.repeat_steps_up,
                           &keyboard.repeat_steps_down})
        *steps = 0;
    for (int32_t* tick : {&keyboard.repeat_tick_left, &keyboard.repeat_tick_right, &keyboard.repeat_tick_up,
                          &keyboard.repeat_tick_down})
        *tick = 0;
    for (int32_t* delay : {&keyboard.repeat_delay_left, &keyboard.repeat_delay_right, &keyboard.repeat_delay_up,
                           &keyboard.repeat_delay_down})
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
    w.launch.launch_points = w.launch.launch_balloons = w.panel.last_launch_points = w.launch.score = w.launch.fly_max =
        0;
    w.panel.show_best = w.launch.score_capped = 0;
}

void clear_field(FieldState& field, ItemState& items, LaunchState& launch) {
    for (auto& row : field.grid)
        for (int32_t& cell : row) cell = cell_empty;
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 7; ++c) field.item_grid[r][c] = field.sign_grid[r][c] = 0;
    for (int c = 1; c <= 7; ++c) field.fall_offset[c] = 0;
    field.item_balloons = 0;
    for (int i = 0; i <= 5; ++i) field.launched_by_colour[i] = launch.balloons_flown[i] = 0;
    for (int i = 1; i <= 3; ++i) items.item_stock[i] = launch.item_new[i] = 0;
}

void set_up_tasks(TaskTable& tasks, const ItemState& items) {
    for (Task t : every_task) {
        tasks[t].period = period_of(t);
        if (t == Task::sky) continue;  // its count runs on from start-up
        tasks[t].counter = 0;
        if (t != Task::gauge) switch_task(tasks, t, t == Task::row_timer);
    }
    // The gauge climbs to the full cylinder from wherever it stood.
    if (items.gauge_gas != 100) switch_task(tasks, Task::gauge, true);
}

void apply_pause(GameWorld& w) {
    play_sound(w.sound_out(), Sound::click);
    if (w.play.paused == 1) {
        switch_menus(w.platform, MenuChange::paused);
        suspend_tasks(w.tasks);
        paint_panel(w.surfaces, pause_pressed, pause_x, row_y);
    } else {
        switch_menus(w.platform, MenuChange::resumed);
        resume_tasks(w.tasks);
        paint_panel(w.surfaces, pause_available, pause_x, row_y);
    }
}

void stop_game(GameWorld& w) {
    // Resume first, so the suspended flags come back before they are cleared.
    if (w.play.paused == 1) {
        w.play.paused = 0;
        apply_pause(w);
    }
    clear_play_tasks(w.tasks, w.items);
    w.play.stopped = 1;
    return_to_idle(w);
    show_result_picture(w.over, w.compose);
    switch_task(w.tasks, Task::game_over, true);
    w.timers.start(Timer::stop_button, w.platform->clock_ms());
}
}  // namespace

void press_stop_button(PanelState& panel, Platform* platform, GameSurfaces& surfaces) {
    play_sound({panel, platform}, Sound::click);
    paint_panel(surfaces, stop_pressed, stop_x, row_y);
    panel.stop_looks_pressed = true;
}

void update_game_state(PlayState& play) {
    switch (play.stopped + play.paused + play.game_over) {
        case 0: play.game_state = GameState::playing; break;
        case 1: play.game_state = play.stopped == 1 ? GameState::idle : GameState::paused; break;
        case 2: play.game_state = GameState::ending; break;
        default: break;
    }
}

void start_new_game(GameWorld& w) {
    begin_recording(w);
    play_sound(w.sound_out(), Sound::click);
    switch_menus(w.platform, MenuChange::game_started);
    reset_keyboard_repeat(w.keyboard);
    w.field.cursor_col = 7;
    w.field.cursor_row = 1;
    w.field.cursor_rides = w.field.cursor_lift = 0;
    reset_play_values(w);
    w.sky.flyers.assign(1, Flyer{});
    clear_field(w.field, w.items, w.launch);

    int32_t column = 1 + draw_below(w.draws(), 7);
    w.sky.timer_balloon_x = 33 * column - 16;
    w.compose.string_balloon.x = 69;
    w.compose.string_balloon.y = 80;
    w.compose.string_balloon.phase = 0;
    w.compose.string_balloon.sway_dir = -1;
    w.compose.string_balloon.step = 0;
    int32_t d = draw_below(w.draws(), 10);
    w.compose.string_balloon.code = 10 * (d % 5) + 3;  // a full balloon in the pause picture

    set_up_tasks(w.tasks, w.items);
    w.field.redraw_whole = 1;
    redraw_cells(w.field, w.surfaces);
    draw_item_stock(w.surfaces, w.items.item_stock);  // the stock is empty: three unlit icons
    paint_panel(w.surfaces, start_pressed, start_x, row_y);
    paint_panel(w.surfaces, pause_available, pause_x, row_y);
    w.play.stopped = 0;
}

void return_to_idle(GameWorld& w) {
    end_of_game_on_tape(w.launch, w.tape);
    play_sound(w.sound_out(), Sound::click);
    w.play.game_over = 0;
    w.panel.show_best = 0;
    switch_menus(w.platform, MenuChange::game_ended);
    paint_panel(w.surfaces, start_raised, start_x, row_y);
    paint_panel(w.surfaces, pause_dim, pause_x, row_y);
}

void show_result_picture(GameOverState& over, ComposeState& compose) {
    // The balloon of the result picture hangs below the sign; its colour stays.
    compose.string_balloon.x = 49;
    compose.string_balloon.y = 217;
    compose.string_balloon.phase = 0;
    compose.string_balloon.sway_dir = -1;
    compose.string_balloon.step = 0;
    over.over_mode = OverMode::finished;
}

void on_menu_start(GameWorld& w) {
    update_game_state(w.play);
    if (w.play.game_state == GameState::idle) start_new_game(w);
}

void on_menu_pause(GameWorld& w) {
    update_game_state(w.play);
    if (!game_runs_or_paused(w.play)) return;
    w.play.paused = w.play.game_state == GameState::playing ? 1 : 0;
    apply_pause(w);
}

void on_menu_stop(GameWorld& w) {
    update_game_state(w.play);
    press_stop_button(w.panel, w.platform, w.surfaces);
    if (game_runs_or_paused(w.play)) {
        stop_game(w);
    } else if (w.play.game_state == GameState::ending) {
        // Nothing to stop while the lost game plays out, but the button still springs back.
        w.timers.start(Timer::stop_button, w.platform->clock_ms());
    }
}
