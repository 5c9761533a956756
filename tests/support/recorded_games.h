#pragma once
// Whole games played by random hands through the real frame loop, each kept on the tape.
#include <functional>
#include <random>

#include "core/world.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "game/replay.h"
#include "test_platform.h"

// A player's hands as the window passes them on: keys up and down, the panel's buttons and
// the score switch, the Game menu, the Stop button raised again.
inline void random_hands(GameWorld& w, std::mt19937& rng, bool down[key_count]) {
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    for (int k = 0; k < key_count; ++k)
        if (chance(down[k] ? 0.25 : (k == key_space ? 0.2 : 0.04))) {
            down[k] = !down[k];
            down[k] ? key_went_down(w.keys, Key(k)) : key_went_up(w.keys, Key(k));
        }
    if (w.play.stopped == 1 && w.play.game_over == 0 && chance(1.0 / 30))
        chance(0.5) ? take_command(w, Command::panel_down, 100, 469) : take_command(w, Command::menu_start);
    if (chance(1.0 / 500))
        chance(0.5) ? take_command(w, Command::panel_down, 220, 469) : take_command(w, Command::menu_pause);
    if (w.play.paused == 1 && chance(1.0 / 15)) take_command(w, Command::panel_down, 220, 469);
    if (chance(1.0 / 2500))
        chance(0.5) ? take_command(w, Command::panel_down, 40, 469) : take_command(w, Command::menu_stop);
    if (chance(1.0 / 100)) take_command(w, Command::stop_raised);
    if (chance(1.0 / 150)) take_command(w, Command::panel_down, 40, 49);  // the score switch
    if (chance(1.0 / 150)) take_command(w, Command::panel_up, 40, 49);
    if (chance(1.0 / 200)) take_command(w, Command::repaint);  // the window exposed again
}

// Plays `games` games (or `max_frames` frames) in `w`, started idle with its platform; each
// game's record goes to `on_game` as the game ends.
inline void play_recorded_games(GameWorld& w, uint32_t seed, int games, int max_frames,
                                const std::function<void(GameRecord)>& on_game) {
    std::mt19937 rng(seed);
    bool down[key_count] = {};
    int played = 0, frame = 0;
    auto* platform = static_cast<TestPlatform*>(w.platform);
    platform->on_events = [&] {
        if (auto record = take_finished_record(w.tape)) {
            on_game(std::move(*record));
            ++played;
        }
        if (played == games || ++frame > max_frames) w.quit_requested = 1;
        random_hands(w, rng, down);
    };
    FrameLoop(w).run();
    platform->on_events = nullptr;
}
