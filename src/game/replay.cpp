#include "game/replay.h"

#include "core/platform.h"
#include "core/tasks.h"
#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "game/surfaces.h"
#include "gfx/layout.h"
#include "gfx/panel_look.h"
#include "sky/sky.h"

namespace {
using Mode = GameTape::Mode;

int32_t key_bits(const GameWorld& w, bool KeyBits::*bit) {
    int32_t bits = 0;
    for (int key = 0; key < key_count; ++key)
        if (w.keys[key].*bit) bits |= 1 << key;
    return bits;
}

void set_keys(GameWorld& w, int32_t down, int32_t pressed) {
    for (int key = 0; key < key_count; ++key) {
        KeyBits& bits = w.keys[key];
        bits.down = (down >> key & 1) != 0;
        bits.pressed_since = (pressed >> key & 1) != 0;
        bits.held_by = bits.down ? held_by_keyboard : 0;
    }
}

GameStart start_of(const GameWorld& w) {
    GameStart s;
    s.random_state = w.random.state;
    for (int i = 1; i <= 5; ++i) s.clouds[i] = w.clouds[i];
    s.sky_counter = w.tasks[Task::sky].counter;
    s.gauge_gas = w.gauge_gas;
    s.gauge_dir = w.gauge_dir;
    s.flight_phase = w.flight_phase;
    s.flyer_low = w.flyer_low;
    s.fly_max_new = w.fly_max_new;
    s.item_active = w.item_active;
    s.item_blink = w.item_blink;
    s.enter_latched = w.enter_latched;
    s.score_toggle = w.score_toggle;
    s.badge_divider = w.badge_divider;
    s.alert_blink = w.alert_blink;
    s.alert_timer = w.alert_timer;
    s.best_score = w.best_score;
    s.best_balloons = w.best_balloons;
    s.best_fly_max = w.best_fly_max;
    s.stop_looks_pressed = w.stop_looks_pressed;
    s.switch_looks_pressed = w.switch_looks_pressed;
    return s;
}

void begin_at(GameWorld& w, const GameStart& s) {
    w.random.state = s.random_state;
    for (int i = 1; i <= 5; ++i) w.clouds[i] = s.clouds[i];
    redraw_idle_sky(w);
    w.tasks[Task::sky].counter = s.sky_counter;
    w.gauge_gas = s.gauge_gas;
    w.gauge_dir = s.gauge_dir;
    w.flight_phase = s.flight_phase;
    w.flyer_low = s.flyer_low;
    w.fly_max_new = s.fly_max_new;
    w.item_active = s.item_active;
    w.item_blink = s.item_blink;
    w.enter_latched = s.enter_latched;
    w.score_toggle = s.score_toggle;
    w.badge_divider = s.badge_divider;
    w.alert_blink = s.alert_blink;
    w.alert_timer = s.alert_timer;
    w.best_score = s.best_score;
    w.best_balloons = s.best_balloons;
    w.best_fly_max = s.best_fly_max;
    w.stop_looks_pressed = s.stop_looks_pressed;
    w.switch_looks_pressed = s.switch_looks_pressed;
    using namespace button;
    paint_panel(w, s.stop_looks_pressed ? stop_pressed : stop_raised, stop_x, row_y);
    paint_panel(w, s.switch_looks_pressed ? switch_pressed : switch_raised, switch_x, switch_y);
}

// Frames are run unseen, so nothing is shown and no time passes.
struct UnseenPlatform : Platform {
    uint32_t clock_ms() override { return 0; }
    void sleep_ms(uint32_t) override {}
    void deliver_events() override {}
    void play_buffer(int) override {}
    void present(const Surface&, RowSpan) override {}
    void start_timer(Timer) override {}
    bool picture_seen() override { return false; }
};
}  // namespace

void begin_recording(GameWorld& w) {
    if (w.tape.mode == Mode::replaying) return;
    w.tape = GameTape{};
    w.tape.mode = Mode::recording;
    w.tape.record.start = start_of(w);
}

void take_frame_inputs(GameWorld& w) {
    GameTape& tape = w.tape;
    if (tape.mode == Mode::recording) {
        const int32_t down = key_bits(w, &KeyBits::down), pressed = key_bits(w, &KeyBits::pressed_since);
        if (down != tape.keys_down || pressed != tape.keys_pressed)
            tape.record.inputs.push_back({.frame = tape.frame, .kind = RecordedInput::Kind::keys, .x = down, .y = pressed});
    }
    while (tape.mode == Mode::replaying && tape.next_input < tape.record.inputs.size() &&
           tape.record.inputs[tape.next_input].frame == tape.frame) {
        const RecordedInput& in = tape.record.inputs[tape.next_input++];
        if (in.kind == RecordedInput::Kind::keys)
            set_keys(w, in.x, in.y);
        else
            take_command(w, in.command, in.x, in.y);
    }
}

void end_tape_frame(GameWorld& w) {
    GameTape& tape = w.tape;
    if (tape.mode == Mode::off) return;
    tape.keys_down = key_bits(w, &KeyBits::down);
    tape.keys_pressed = key_bits(w, &KeyBits::pressed_since);
    if (++tape.frame < max_recorded_frames) return;
    tape = GameTape{};  // too long to keep, or a replay that never ends
}

void record_command(GameWorld& w, Command command, int32_t x, int32_t y) {
    GameTape& tape = w.tape;
    if (tape.mode != Mode::recording) return;
    tape.record.inputs.push_back(
        {.frame = tape.frame, .kind = RecordedInput::Kind::command, .command = command, .x = x, .y = y});
}

void end_of_game_on_tape(GameWorld& w) {
    GameTape& tape = w.tape;
    if (tape.mode == Mode::off) return;
    tape.ended_with = GameResult{w.score, w.balloons_flown[0], w.fly_max, tape.frame};
    if (tape.mode == Mode::recording) tape.record.result = tape.ended_with;
    tape.finished = true;
    tape.mode = Mode::off;
}

std::optional<GameRecord> take_finished_record(GameWorld& w) {
    if (!w.tape.finished) return std::nullopt;
    w.tape.finished = false;
    return std::move(w.tape.record);
}

void start_replay(GameWorld& w, const GameRecord& record) {
    begin_at(w, record.start);
    w.tape = GameTape{};
    w.tape.mode = Mode::replaying;
    w.tape.record = record;
    start_new_game(w);
}

bool replay_ended(const GameWorld& w) { return w.tape.finished; }

bool replay_matches(const GameWorld& w) {
    return w.tape.finished && !w.tape.ran_out && w.tape.ended_with == w.tape.record.result;
}

std::optional<GameResult> replay_unseen(const GameRecord& record) {
    UnseenPlatform platform;
    GameWorld w;
    w.platform = &platform;
    w.sheet_picture = make_surface(sheet_width, sheet_height);
    create_surfaces(w);
    w.graphics_ready = true;
    enter_idle_at_start_up(w);
    start_replay(w, record);
    for (uint32_t frame = 0; frame <= record.result.frames && !w.tape.finished; ++frame) run_frame(w, false);
    if (!w.tape.finished || w.tape.ran_out) return std::nullopt;
    return w.tape.ended_with;
}
