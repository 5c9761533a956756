#pragma once
// What decides a game besides the rules: the state it starts from, the player's inputs at their
// frames and the clock readings its random draws take. Played through the frame loop again, a
// record gives the same game frame for frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Cloud {
    int32_t cloud_x = 0, cloud_lane = 0, cloud_dy = 0, cloud_speed = 0, cloud_src_left = 0, cloud_src_top = 0,
            cloud_height = 0;
    bool operator==(const Cloud&) const = default;
};

// What a game takes over from before it began, as the start leaves it: the sky runs on, the gauge
// climbs from where it stood, the flyers' sway, a refill and the item blink go on from where they
// were, Enter may be held, the score panel turns on, two buttons may still look pressed, and the
// record it may beat.
struct GameStart {
    uint64_t random_state = 0;
    Cloud clouds[6];  // slots 1..5
    int32_t sky_counter = 0;
    int32_t gauge_gas = 0, gauge_dir = 0;
    int32_t flight_phase = 0, flyer_low = 0, fly_max_new = 0, item_active = 0, item_blink = 0, enter_latched = 0;
    int32_t score_toggle = 0, badge_divider = 0, alert_blink = 0, alert_timer = 0;
    int32_t best_score = 0, best_balloons = 0, best_fly_max = 0;
    bool stop_looks_pressed = false, switch_looks_pressed = false;
    bool operator==(const GameStart&) const = default;
};

// Everything the player and the window do to a game besides its nine keys: the Game menu, the
// panel, the Stop button raised by its timer, and a picture the window asks for again (composed
// out of turn, it moves the picture's counters and may draw).
enum class Command : uint8_t { menu_start, menu_pause, menu_stop, panel_down, panel_up, stop_raised, repaint };
// The commands that carry a point of the panel.
constexpr bool panel_command(Command c) { return c == Command::panel_down || c == Command::panel_up; }

struct RecordedInput {
    uint32_t frame = 0;  // frames of the game run before it
    enum class Kind : uint8_t { keys, command } kind = Kind::keys;
    Command command = Command::menu_start;
    // keys: the nine keys' down bits in x and their pressed-since bits in y, key i at bit i;
    // panel clicks: the point in play-area pixels.
    int32_t x = 0, y = 0;
    bool operator==(const RecordedInput&) const = default;
};

// How the game ended: what --verify compares.
struct GameResult {
    int32_t score = 0, balloons = 0, fly_max = 0;
    uint32_t frames = 0;
    bool operator==(const GameResult&) const = default;
};

// A game's inputs and clock readings, packed as its file keeps them: an input in a byte or a
// few (its wait and kind, the keys as the change from the keys before), the readings as runs
// of one step. A day of play, or the largest file, stays small in memory.
class RecordedMoves {
public:
    void add_input(const RecordedInput& input);
    void add_clock(uint32_t clock) { add_clock_run(clock - last_clock_, 1); }
    // `length` readings, each `step` milliseconds after the one before (the first after the
    // last reading, or after 0).
    void add_clock_run(uint32_t step, uint64_t length);

    uint64_t input_count() const { return input_count_; }
    uint64_t clock_count() const { return clock_count_; }
    const std::string& packed_inputs() const { return inputs_; }
    const std::string& packed_clocks() const { return clocks_; }
    bool operator==(const RecordedMoves& other) const {
        return inputs_ == other.inputs_ && clocks_ == other.clocks_ && input_count_ == other.input_count_ &&
               clock_count_ == other.clock_count_;
    }

private:
    std::string inputs_, clocks_;
    uint64_t input_count_ = 0, clock_count_ = 0;
    uint32_t last_frame_ = 0;  // the next input's wait is counted from here
    int32_t last_keys_ = 0;    // and its keys from these, interleaved
    uint32_t last_clock_ = 0, run_step_ = 0;
    uint64_t run_length_ = 0;
    size_t run_at_ = 0;  // where the last run starts in clocks_, which it ends
};

// An input read from its packed form, checked only for what the packing can hold: its kind,
// and keys the game has. `frame` and `keys` carry the state from one input to the next.
struct PackedInputState {
    uint32_t frame = 0;
    int32_t keys = 0;
};
class PackedReader;
RecordedInput read_packed_input(PackedReader& in, PackedInputState& state);

// Reads the moves back in order, as the replayed game comes to them: where it stands in them.
class MovesPlayer {
public:
    // The next input when it comes at this frame.
    std::optional<RecordedInput> input_at(const RecordedMoves& moves, uint32_t frame);
    // The next reading; nothing when none is left.
    std::optional<uint32_t> next_clock(const RecordedMoves& moves);

private:
    size_t input_at_ = 0, clock_at_ = 0;  // bytes read
    uint64_t inputs_read_ = 0, clocks_read_ = 0;
    PackedInputState state_;
    std::optional<RecordedInput> waiting_;  // read, but for a later frame
    uint32_t clock_ = 0, run_step_ = 0;
    uint64_t run_left_ = 0;
};

// The course of a replayed game's readings, against which the next is checked: the frames of
// the first and the last, the milliseconds from the first to the last, and to the first of the
// last one's frame.
struct ClockCourse {
    bool begun = false;
    uint32_t last = 0, first_frame = 0, frame = 0;
    uint64_t since_first = 0, frame_began = 0;
};

struct GameRecord {
    GameStart start;
    RecordedMoves moves;
    GameResult result;
    bool operator==(const GameRecord&) const = default;
};

// The game's tape: off, recording the game in play, or playing a record back.
struct GameTape {
    enum class Mode : uint8_t { off, recording, replaying } mode = Mode::off;
    GameRecord record;
    MovesPlayer player;                       // replaying: the record's moves as they come
    uint32_t frame = 0;                       // frames of the game run so far
    bool ran_out = false;                     // replaying: a draw found no reading left, so the game differs
    ClockCourse clock_course;                 // replaying: the readings so far
    bool clock_impossible = false;            // replaying: a reading that no run of the real loop gives
    bool finished = false;                    // the recorded or replayed game has ended
    GameResult ended_with;                    // how it ended
    int32_t keys_down = 0, keys_pressed = 0;  // recording: the keys as the last frame left them
};
