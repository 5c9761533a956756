#pragma once
// GameWorld: the one record of game state. Every field starts at zero, empty or without
// content; arrays are indexed as the game counts them, mostly from 1 (index 0 unused).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/keys.h"
#include "core/null_platform.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/surface.h"
#include "core/task_table.h"

struct Platform;

constexpr int32_t cell_empty = 50;
constexpr int32_t item_mark_freeze = 295;
constexpr int32_t item_mark_fill = 326;
constexpr int32_t item_mark_refill = 357;
constexpr int32_t bonus_mark = 999;

// A full balloon of one of the five colours: 3, 13, 23, 33 or 43.
constexpr bool is_full(int32_t code) { return code >= 3 && code <= 43 && code % 10 == 3; }

// Item 1, 2 or 3 for an item mark; 0 for anything else.
constexpr int32_t item_kind(int32_t mark) {
    switch (mark) {
        case item_mark_freeze: return 1;
        case item_mark_fill: return 2;
        case item_mark_refill: return 3;
        default: return 0;
    }
}

struct Flyer {
    int32_t flyer_x = 0, flyer_y = 0, sway_phase = 0, sway_dir = 0, flyer_code = 0, sway_begun = 0, flying = 0;
};

struct BurstRecord {  // a balloon of the game-over sequence
    int32_t column = 0, row = 0, code = 0;
};

// Derived from stopped, paused and game_over whenever a caller needs it; none until then.
enum class GameState : int32_t { none, idle, playing, paused, ending };

// The game-over sequence: full balloons collected, burst one by one, the field slid away, and
// the result picture shown until the next game.
enum class OverMode : int32_t { collect, bursting, sliding, finished };

// The balloon on a string that sways in the pause and result pictures.
struct StringBalloon {
    int32_t x = 0, y = 0;  // in the sky, at rest
    int32_t phase = 0;     // the sway's angle, in radians
    int32_t sway_dir = 0;  // -1 or 1
    int32_t code = 0;      // the cell code whose colour it has
    int32_t step = 0;      // calls since its last jump, 0..3
    bool operator==(const StringBalloon&) const = default;
};

// The game's pictures: the screen's, the back buffer each frame is composed in, the field's and
// the sky's layers, and the sprite sheet as the game draws from it and as it was loaded.
struct GameSurfaces {
    Surface primary, back, field, sky, sky_clean, sprites;
    Surface sheet_picture;      // the sprite sheet as loaded; a restore copies it in again
    bool colour_marks = false;  // our option: the balloons on sprites carry marks of their colour
    bool graphics_ready = false;
};

// item_active while the refill item's gas climbs into the cylinder.
constexpr int32_t item_refilling = 4;

// The world's parts, each changed by the subsystem named beside it; a routine that needs only a
// few of them takes those, not the world.

// The field and its rows (field/): the cells, the cursor, the rows that come in and rise, and
// the inflation and fall of balloons.
struct FieldState {
    // [row 0..11][column 0..8]; rows count upwards
    int32_t grid[12][9] = {};
    int32_t item_grid[12][8] = {};  // columns 1..7
    int32_t sign_grid[12][8] = {};
    int32_t redraw_whole = 0;

    int32_t cursor_col = 0, cursor_row = 0;

    // Row supply and rise
    int32_t row_timer = 0, row_interval = 0, rise_step = 0, cursor_rides = 0, cursor_lift = 0, item_quota = 0;
    int32_t item_balloons = 0;           // item balloons on the field
    int32_t launched_by_colour[6] = {};  // 1..5: launched since the last item balloon came

    // Inflation and release
    int32_t inflate_step = 0, nozzle_visible = 0, released_code = 0, fall_pending = 0, check_pending = 0, fall_busy = 0;
    int32_t fall_offset[8] = {};
};

// Groups, launches and the score (field/groups, field/launch): what the last group check found,
// the launch blink, the running game's numbers and the record.
struct LaunchState {
    // Group detection: [row 1..10][column 1..7]
    int32_t chain_count = 0, launch_found = 0;
    int32_t launch_marks[11][8] = {};
    int32_t grid_snapshot[11][8] = {};
    int32_t launch_points = 0, launch_balloons = 0, bonus_items = 0;
    int32_t item_new[4] = {};
    int32_t item_got = 0;
    int32_t item_icon_blink = 0;

    // Launch blink and scoring
    int32_t launch_blink = 0, score = 0, score_capped = 0;
    int32_t balloons_flown[6] = {};
    int32_t fly_max = 0, fly_max_new = 0;

    // The record
    int32_t best_score = 0, best_balloons = 0, best_fly_max = 0;
};

// The sky (sky/): the clouds, the timer balloon and the balloons that fly.
struct SkyState {
    Cloud clouds[6];  // slots 1..5
    int32_t timer_balloon_x = 0, timer_balloon_frame = 0;

    // Flyers: records 1..flyer_count at [0..flyer_count-1]; one all-zero record when empty
    std::vector<Flyer> flyers;
    int32_t flyer_count = 0, flyer_low = 0, flight_phase = 0;
};

// Gas, the gauge and the items (items/).
struct ItemState {
    int32_t gas = 0, gauge_gas = 0, gauge_dir = 0;

    int32_t item_stock[4] = {};
    int32_t item_active = 0;  // none, the item 1..3 whose picture shows, or item_refilling
    int32_t item_anim = 0;
    Rect dest_rect;
    int32_t freeze_active = 0, countdown = 0, countdown_blink = 0, fill_colour = 0, fill_done = 0, fill_step = 0,
            item_blink = 0;
};

// The panel (game/panel, gfx/score_panel): the sound switch, the score display's turns and
// blinks, and the two buttons a game may start with pressed.
struct PanelState {
    bool menu_sound_checked = false;  // the sound switch, which the game heeds

    int32_t show_best = 0, score_toggle = 0, last_launch_points = 0, points_blink = 0, badge_phase = 0,
            badge_divider = 0;

    bool stop_looks_pressed = false, switch_looks_pressed = false;
};

// The arrow keys' repeat and the held Enter (game/keyboard).
struct KeyboardState {
    int32_t held_left = 0, held_right = 0, held_up = 0, held_down = 0;
    int32_t repeat_tick_left = 0, repeat_tick_right = 0, repeat_tick_up = 0, repeat_tick_down = 0;
    int32_t repeat_delay_left = 0, repeat_delay_right = 0, repeat_delay_up = 0, repeat_delay_down = 0;
    int32_t repeat_steps_left = 0, repeat_steps_right = 0, repeat_steps_up = 0, repeat_steps_down = 0;
    int32_t enter_latched = 0;
};

// The game-over sequence (game/game_over).
struct GameOverState {
    OverMode over_mode = OverMode::collect;
    int32_t over_step = 0, over_count = 0, over_index = 0, over_released = 0;
    std::vector<BurstRecord> over_list;  // records 1..N at [0..N-1]
    BurstRecord over_pipe[4];            // slots 1..3
};

// What the frame's composition keeps between frames (game/compose): the danger warning's blink
// and the balloon on a string of the pause and result pictures.
struct ComposeState {
    StringBalloon string_balloon;
    int32_t alert_blink = 0, alert_timer = 0;
};

// Whether a game runs, is paused or is over (game/game_states).
struct PlayState {
    int32_t stopped = 0, paused = 0, game_over = 0;
    GameState game_state = GameState::none;
};

// The main window's two timers, counted on the machine's clock.
struct ButtonTimers {
    std::array<std::optional<uint32_t>, 2> ends;  // by Timer: when it runs out
    void start(Timer timer, uint32_t now) { ends[size_t(timer)] = now + button_timer_ms; }
    bool running(Timer timer) const { return ends[size_t(timer)].has_value(); }
    std::optional<uint32_t> first_end() const {
        std::optional<uint32_t> first;
        for (const auto& end : ends)
            if (end && (!first || int32_t(*end - *first) < 0)) first = end;  // across the clock's wrap
        return first;
    }
};

struct GameWorld {
    Platform* platform = &null_platform();
    Random random;
    GameTape tape;
    GameKeys keys{};
    TaskTable tasks;
    GameSurfaces surfaces;

    int32_t quit_requested = 0;
    ButtonTimers timers;

    PlayState play;
    FieldState field;
    LaunchState launch;
    SkyState sky;
    ItemState items;
    PanelState panel;
    KeyboardState keyboard;
    GameOverState over;
    ComposeState compose;

    Draws draws() { return {random, tape, platform}; }
    SoundOut sound_out() const { return {panel, platform}; }
};

// A number of the world by its part and name, for tables of numbers.
template <auto part, auto number>
int32_t& in_part(GameWorld& w) {
    return w.*part.*number;
}

// An item's picture shows in the sky, and the play tasks wait for it.
inline bool item_picture_showing(const ItemState& items) { return items.item_active >= 1 && items.item_active <= 3; }
