#include "game/replay.h"

#include "core/platform.h"
#include "core/tasks.h"
#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "gfx/layout.h"
#include "gfx/panel_look.h"
#include "sky/sky.h"

const std::array<CarriedNumber, 15> carried_numbers{{
    {&GameStart::gauge_gas, in_part<&GameWorld::items, &ItemState::gauge_gas>, 0, 100},
    {&GameStart::gauge_dir, in_part<&GameWorld::items, &ItemState::gauge_dir>, -1, 1},
    {&GameStart::flight_phase, in_part<&GameWorld::sky, &SkyState::flight_phase>, 0, 1},
    {&GameStart::flyer_low, in_part<&GameWorld::sky, &SkyState::flyer_low>, 0, most_balloons},
    {&GameStart::fly_max_new, in_part<&GameWorld::launch, &LaunchState::fly_max_new>, 0, 1},
    {&GameStart::item_active, in_part<&GameWorld::items, &ItemState::item_active>, 0, item_refilling},
    {&GameStart::item_blink, in_part<&GameWorld::items, &ItemState::item_blink>, 0, 60},
    {&GameStart::enter_latched, in_part<&GameWorld::keyboard, &KeyboardState::enter_latched>, 0, 1},
    {&GameStart::score_toggle, in_part<&GameWorld::panel, &PanelState::score_toggle>, 0, 79},
    {&GameStart::badge_divider, in_part<&GameWorld::panel, &PanelState::badge_divider>, 0, 3},
    {&GameStart::alert_blink, in_part<&GameWorld::compose, &ComposeState::alert_blink>, 0, 3},
    {&GameStart::alert_timer, in_part<&GameWorld::compose, &ComposeState::alert_timer>, 0, 60},
    {&GameStart::best_score, in_part<&GameWorld::launch, &LaunchState::best_score>, 0, score_cap},
    {&GameStart::best_balloons, in_part<&GameWorld::launch, &LaunchState::best_balloons>, 0, 1 << 30},
    {&GameStart::best_fly_max, in_part<&GameWorld::launch, &LaunchState::best_fly_max>, 0, most_balloons},
}};

namespace {
using Mode = GameTape::Mode;

int32_t key_bits(const GameKeys& keys, bool KeyBits::* bit) {
    int32_t bits = 0;
    for (size_t key = 0; key < key_count; ++key)
        if (keys[key].*bit) bits |= 1 << key;
    return bits;
}

void set_keys(GameKeys& keys, int32_t down, int32_t pressed) {
    for (size_t key = 0; key < key_count; ++key) {
        KeyBits& bits = keys[key];
        bits.down = (down >> key & 1) != 0;
        bits.pressed_since = (pressed >> key & 1) != 0;
        bits.held_by = bits.down ? held_by_keyboard : 0;
    }
}

GameStart start_of(GameWorld& w) {
    GameStart s;
    s.random_state = w.random.state;
    for (int i = 1; i <= 5; ++i) s.clouds[i] = w.sky.clouds[i];
    s.sky_counter = w.tasks[Task::sky].counter;
    for (const CarriedNumber& n : carried_numbers) s.*n.start = n.world(w);
    s.stop_looks_pressed = w.panel.stop_looks_pressed;
    s.switch_looks_pressed = w.panel.switch_looks_pressed;
    return s;
}

void begin_at(GameWorld& w, const GameStart& s) {
    w.random.state = s.random_state;
    for (int i = 1; i <= 5; ++i) w.sky.clouds[i] = s.clouds[i];
    redraw_idle_sky(w.surfaces, w.sky.clouds);
    w.tasks[Task::sky].counter = s.sky_counter;
    for (const CarriedNumber& n : carried_numbers) n.world(w) = s.*n.start;
    w.panel.stop_looks_pressed = s.stop_looks_pressed;
    w.panel.switch_looks_pressed = s.switch_looks_pressed;
    using namespace button;
    paint_panel(w.surfaces, s.stop_looks_pressed ? stop_pressed : stop_raised, stop_x, row_y);
    paint_panel(w.surfaces, s.switch_looks_pressed ? switch_pressed : switch_raised, switch_x, switch_y);
}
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
        const int32_t down = key_bits(w.keys, &KeyBits::down), pressed = key_bits(w.keys, &KeyBits::pressed_since);
        if (down != tape.keys_down || pressed != tape.keys_pressed)
            tape.record.moves.add_input(
                {.frame = tape.frame, .kind = RecordedInput::Kind::keys, .x = down, .y = pressed});
    }
    while (tape.mode == Mode::replaying) {
        const auto in = tape.player.input_at(tape.record.moves, tape.frame);
        if (!in) break;
        if (in->kind == RecordedInput::Kind::keys) set_keys(w.keys, in->x, in->y);
        else take_command(w, in->command, in->x, in->y);
    }
}

void end_tape_frame(GameTape& tape, const GameKeys& keys) {
    if (tape.mode == Mode::off) return;
    tape.keys_down = key_bits(keys, &KeyBits::down);
    tape.keys_pressed = key_bits(keys, &KeyBits::pressed_since);
    if (++tape.frame < max_recorded_frames) return;
    tape = GameTape{};  // too long to keep, or a replay that never ends
}

void record_command(GameTape& tape, Command command, int32_t x, int32_t y) {
    if (tape.mode != Mode::recording) return;
    tape.record.moves.add_input(
        {.frame = tape.frame, .kind = RecordedInput::Kind::command, .command = command, .x = x, .y = y});
}

void end_of_game_on_tape(const LaunchState& launch, GameTape& tape) {
    if (tape.mode == Mode::off) return;
    tape.ended_with = GameResult{launch.score, launch.balloons_flown[0], launch.fly_max, tape.frame};
    if (tape.mode == Mode::recording) tape.record.result = tape.ended_with;
    tape.finished = true;
    tape.mode = Mode::off;
}

std::optional<GameRecord> take_finished_record(GameTape& tape) {
    if (!tape.finished) return std::nullopt;
    tape.finished = false;
    return std::move(tape.record);
}

void start_replay(GameWorld& w, GameRecord record) {
    begin_at(w, record.start);
    w.tape = GameTape{};
    w.tape.mode = Mode::replaying;
    w.tape.record = std::move(record);
    start_new_game(w);
}

bool replay_ended(const GameTape& tape) { return tape.finished; }

bool replay_matches(const GameTape& tape) {
    return tape.finished && !tape.ran_out && !tape.clock_impossible && tape.ended_with == tape.record.result;
}

std::optional<GameResult> replay_unseen(GameRecord record, ReplayFailure* failure) {
    GameWorld w;  // on the null machine: nothing is shown and no time passes
    start_up_world(w, make_surface(sheet_width, sheet_height));
    const uint32_t last_frame = record.result.frames;
    start_replay(w, std::move(record));
    for (uint32_t frame = 0; frame <= last_frame && !w.tape.finished && !w.tape.clock_impossible; ++frame)
        run_frame(w, false);
    const ReplayFailure why = w.tape.clock_impossible ? ReplayFailure::impossible_clock
                              : w.tape.ran_out        ? ReplayFailure::readings_ran_out
                              : !w.tape.finished      ? ReplayFailure::not_ended
                                                      : ReplayFailure::none;
    if (failure) *failure = why;
    if (why != ReplayFailure::none) return std::nullopt;
    return w.tape.ended_with;
}
