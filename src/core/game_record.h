#pragma once
// What decides a game besides the rules: the state it starts from, the player's inputs at their
// frames and the clock readings its random draws take. Played through the frame loop again, a
// record gives the same game frame for frame.
#include <cstdint>
#include <vector>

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

struct GameRecord {
    GameStart start;
    std::vector<RecordedInput> inputs;   // in the order they came
    std::vector<uint32_t> draw_clocks;   // every reading, in order
    GameResult result;
    bool operator==(const GameRecord&) const = default;
};

// The game's tape: off, recording the game in play, or playing a record back.
struct GameTape {
    enum class Mode : uint8_t { off, recording, replaying } mode = Mode::off;
    GameRecord record;
    uint32_t frame = 0;            // frames of the game run so far
    size_t next_input = 0, next_clock = 0;  // replaying: what comes next
    bool ran_out = false;          // replaying: a draw found no reading left, so the game differs
    bool finished = false;         // the recorded or replayed game has ended
    GameResult ended_with;         // how it ended
    int32_t keys_down = 0, keys_pressed = 0;  // recording: the keys as the last frame left them
};
