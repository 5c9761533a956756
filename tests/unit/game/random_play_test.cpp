// Random play through the real frame loop: keys, buttons and menu items in random order, items
// put in stock now and then, lost screens, the colour marks on and off, over many games. After every frame the game
// must still make sense. The short run belongs to every test run; a long one is asked for with
//     KORVANE_RANDOM_PLAY_FRAMES=1000000 [KORVANE_RANDOM_PLAY_SEED=n]
// (see the README for the sanitizer build that runs it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "core/tasks.h"
#include "field/grid.h"
#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "game/replay.h"
#include "game/surfaces.h"
#include "gfx/sheet.h"
#include "items/item_stock.h"
#include "sheet_world.h"

namespace {
constexpr int32_t score_cap = 9'999'900;

long env_number(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

bool valid_code(int32_t code) { return code == cell_empty || (code >= 0 && code <= 43 && code % 10 <= 3); }

// A task that runs, or will run again once the pause or the item's interlude is over.
bool task_pending(const GameWorld& w, Task t) {
    return task_on(w.tasks, t) || task_held_for_item(w.tasks, w.items, t) ||
           (w.play.paused == 1 && w.tasks[t].on_when_paused);
}

// The field surface shows the grid unless a rise, a burst, a fall or a launch blink is under way.
bool field_at_rest(const GameWorld& w) {
    if (w.play.stopped != 0 || w.field.rise_step != 0) return false;
    if (w.field.inflate_step >= 12 && w.field.inflate_step <= 15) return false;
    for (Task t : {Task::rise, Task::fall, Task::launch_blink})
        if (task_pending(w, t)) return false;
    return true;
}

// Top-left and bottom-right pixel of the sprite that should show at cell (c, r). The empty
// cell is plain black, so any part of it will do: a fall repeats its top strip downwards.
bool cell_shows(const GameWorld& w, int c, int r, Rect sprite) {
    int32_t x = 33 * c - 33, y = 363 - 33 * r;
    SheetPoint top_left = sheet_point(w.surfaces.field.pixel(x, y)),
               bottom_right = sheet_point(w.surfaces.field.pixel(x + 32, y + 32));
    if (sprite == sheet::cell_sprite(cell_empty)) return inside(top_left, sprite) && inside(bottom_right, sprite);
    return top_left == SheetPoint{sprite.left, sprite.top} &&
           bottom_right == SheetPoint{sprite.right - 1, sprite.bottom - 1};
}

std::string broken_rule(const GameWorld& w) {
    std::ostringstream why;
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 8; ++c) {
            int32_t code = w.field.grid[r][c];
            bool edge = c == 0 || c == 8;
            if (edge ? code != cell_empty : !valid_code(code))
                why << "cell (" << c << "," << r << ") holds " << code << "; ";
        }
    if (w.items.gas < 0 || w.items.gas > 100) why << "gas " << w.items.gas << "; ";
    if (w.items.gauge_gas < 0 || w.items.gauge_gas > 100) why << "gauge " << w.items.gauge_gas << "; ";
    for (int32_t score : {w.launch.score, w.launch.best_score})
        if (score < 0 || score > score_cap || score % 100 != 0) why << "score " << score << "; ";
    for (int i = 1; i <= 3; ++i)
        if (w.items.item_stock[i] < 0 || w.items.item_stock[i] > 3)
            why << "item " << i << " stock " << w.items.item_stock[i] << "; ";
    bool flying = false;
    for (int32_t i = 0; i < w.sky.flyer_count; ++i) flying = flying || w.sky.flyers[size_t(i)].flying == 1;
    if (flying && !task_pending(w, Task::flight)) why << "the flyers hang in the sky; ";
    if (task_on(w.tasks, Task::flight) && w.sky.flyer_count == 0) why << "the flight runs without flyers; ";
    if (w.play.stopped == 0) {
        if (w.field.cursor_col < 1 || w.field.cursor_col > 7 || w.field.cursor_row < 1 || w.field.cursor_row > 10)
            why << "cursor at (" << w.field.cursor_col << "," << w.field.cursor_row << "); ";
        int32_t marks = 0;
        for (int r = 0; r <= 11; ++r)
            for (int c = 1; c <= 7; ++c) {
                int32_t mark = w.field.item_grid[r][c];
                if (mark == 0) continue;
                marks += 1;
                if (item_kind(mark) == 0 || w.field.grid[r][c] == cell_empty)
                    why << "item mark " << mark << " on cell " << w.field.grid[r][c] << " at (" << c << "," << r
                        << "); ";
            }
        if (marks != w.field.item_balloons) why << marks << " item marks, counted " << w.field.item_balloons << "; ";
    }
    if (field_at_rest(w))
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 7; ++c) {
                int32_t code = w.field.grid[r][c];
                int32_t stage = code % 10;
                // An item balloon may be in its white flash.
                bool white = item_kind(w.field.item_grid[r][c]) != 0 &&
                             cell_shows(w, c, r, Rect{397, 33 * stage, 430, 33 * stage + 33});
                if (!white && !cell_shows(w, c, r, sheet::cell_sprite(code)))
                    why << "cell (" << c << "," << r << ") holds " << code << " but shows "
                        << sheet_point(w.surfaces.field.pixel(33 * c - 33, 363 - 33 * r)) << " to "
                        << sheet_point(w.surfaces.field.pixel(33 * c - 1, 395 - 33 * r)) << "; ";
            }
    return why.str();
}

std::string field_text(const GameWorld& w) {
    std::ostringstream out;
    for (int r = 11; r >= 0; --r) {
        for (int c = 1; c <= 7; ++c) out << ' ' << w.field.grid[r][c] << (w.field.item_grid[r][c] != 0 ? "*" : " ");
        out << '\n';
    }
    out << "tasks";
    for (Task t : every_task) out << ' ' << w.tasks[t].on;
    out << " | inflate_step " << w.field.inflate_step << " item_active " << w.items.item_active << " cursor "
        << w.field.cursor_col << "," << w.field.cursor_row << " stopped/paused/over " << w.play.stopped << w.play.paused
        << w.play.game_over;
    return out.str();
}

struct Player {
    explicit Player(uint32_t seed) : rng(seed) {}
    std::mt19937 rng;
    bool down[key_count] = {};

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    int32_t number(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng); }

    // How often a key changes between up and down in a frame.
    static double toggle_chance(Key key, bool is_down) {
        switch (key) {
            case key_space: return 0.2;
            case key_enter: return is_down ? 0.3 : 0.01;
            case key_v:
            case key_b:
            case key_n: return is_down ? 0.3 : 0.01;
            default: return is_down ? 0.25 : 0.05;
        }
    }

    // Every other game is played by the rules alone, so that its record must replay it.
    bool pokes_items = false;
    std::string tooltip;  // as the window would show it

    void act(GameWorld& w) {
        for (int k = 0; k < key_count; ++k) {
            if (!chance(toggle_chance(Key(k), down[k]))) continue;
            down[k] = !down[k];
            down[k] ? key_went_down(w.keys, Key(k)) : key_went_up(w.keys, Key(k));
        }
        if (pokes_items && w.play.stopped == 0 && chance(1.0 / 250)) {
            int32_t k = number(1, 3);
            if (w.items.item_stock[k] < 3) w.items.item_stock[k] += 1;
            draw_item_stock(w.surfaces, w.items.item_stock);
        }
        // The buttons of the panel, and now and then the same actions from the menu.
        bool idle = w.play.stopped == 1 && w.play.game_over == 0;
        if (idle && chance(1.0 / 40)) {
            pokes_items = !pokes_items;
            chance(0.5) ? take_command(w, Command::panel_down, 100, 469) : take_command(w, Command::menu_start);
        }
        if (chance(1.0 / 600))
            chance(0.5) ? take_command(w, Command::panel_down, 220, 469) : take_command(w, Command::menu_pause);
        if (w.play.paused == 1 && chance(1.0 / 20)) take_command(w, Command::panel_down, 220, 469);
        if (chance(1.0 / 3000))
            chance(0.5) ? take_command(w, Command::panel_down, 40, 469) : take_command(w, Command::menu_stop);
        if (chance(1.0 / 100)) take_command(w, Command::stop_raised);
        if (chance(1.0 / 200)) take_command(w, Command::panel_down, 40, 49);  // the score switch
        if (chance(1.0 / 200)) take_command(w, Command::panel_up, 40, 49);
        if (chance(1.0 / 200)) take_command(w, Command::repaint);
        if (chance(1.0 / 20)) panel_mouse_move(w.items, w.panel, w.play, number(0, 264), number(0, 489), tooltip);
        if (chance(1.0 / 700)) w.surfaces.primary.lost = true;
        if (chance(1.0 / 2000)) set_colour_marks(w, !w.surfaces.colour_marks);  // the option, mostly in play
    }
};

struct Result {
    long frames = 0, games = 0, replayed = 0;
    std::string failure;
};

Result random_play(uint32_t seed, long frames) {
    StartedWorld started(seed * 7919u);
    GameWorld& w = started.w;
    TestPlatform& platform = started.platform;

    Player player(seed);
    Result result;
    set_colour_marks(w, true);
    platform.on_events = [&] {
        if (result.frames > 0) {
            std::string why = broken_rule(w);
            if (!why.empty()) {
                result.failure = "seed " + std::to_string(seed) + ", frame " + std::to_string(result.frames) + ": " +
                                 why + "\n" + field_text(w);
                w.quit_requested = 1;
                return;
            }
        }
        if (auto record = take_finished_record(w.tape); record && !player.pokes_items) {
            if (replay_unseen(*record) != record->result) {
                result.failure = "seed " + std::to_string(seed) + ", frame " + std::to_string(result.frames) +
                                 ": the record of the game that ended does not replay it";
                w.quit_requested = 1;
                return;
            }
            result.replayed += 1;
        }
        platform.sounds.clear();
        if (result.frames == frames) {
            w.quit_requested = 1;
            return;
        }
        int32_t stopped_before = w.play.stopped;
        player.act(w);
        if (stopped_before == 1 && w.play.stopped == 0) result.games += 1;
        result.frames += 1;
        if (result.frames % 100'000 == 0)  // a long run tells how far it has come
            std::cout << "random play: " << result.frames << " frames, " << result.games << " games so far"
                      << std::endl;
    };
    FrameLoop(w).run();
    return result;
}
}  // namespace

TEST(RandomPlay, NoInputOrderBreaksTheGame) {
    const long frames = env_number("KORVANE_RANDOM_PLAY_FRAMES", 8'000);
    const auto seed = uint32_t(env_number("KORVANE_RANDOM_PLAY_SEED", 1));
    Result r = random_play(seed, frames);
    EXPECT_EQ(r.failure, "");
    EXPECT_GE(r.games, 1 + frames / 5'000) << "too few games were played to mean much";
    EXPECT_GE(r.replayed, r.games / 4) << "too few games were replayed";
    std::cout << "random play: " << r.frames << " frames, " << r.games << " games (" << r.replayed
              << " replayed), seed " << seed << (r.failure.empty() ? ", no rule broken" : ", a rule broken") << '\n';
}
