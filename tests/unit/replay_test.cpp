// Whole games replayed headless through the real frame loop: the same input log and the
// same clock must give the same game every time.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input_log.h"
#include "game/frame_loop.h"
#include "field_picture.h"
#include "field/grid.h"
#include "game/panel.h"
#include "sheet_world.h"

namespace {
// A scripted player: starts with the Start button, then sweeps the lowest two rows giving
// every balloon gas twice, and calls a row now and then.
std::vector<Input> scripted_game() {
    std::vector<Input> log{{5, Input::click, 100, 469}};
    // Three taps to the left, then gas: the red balloon at (4, 1) completes a row of four.
    for (int f : {20, 30, 40}) {
        log.push_back({f, Input::key_down, key_left});
        log.push_back({f + 1, Input::key_up, key_left});
    }
    log.push_back({50, Input::key_down, key_space});
    log.push_back({51, Input::key_up, key_space});
    std::vector<Key> sweep(6, key_left);
    sweep.push_back(key_up);
    sweep.insert(sweep.end(), 6, key_right);
    sweep.push_back(key_down);
    for (int i = 0; i < 90; ++i) {
        int f = 180 + 32 * i;
        Key k = sweep[i % sweep.size()];
        log.push_back({f, Input::key_down, k});
        log.push_back({f + 1, Input::key_up, k});
        for (int press : {3, 17}) {
            log.push_back({f + press, Input::key_down, key_space});
            log.push_back({f + press + 1, Input::key_up, key_space});
        }
        if (i % 20 == 10) {
            log.push_back({f + 5, Input::key_down, key_enter});
            log.push_back({f + 9, Input::key_up, key_enter});
        }
    }
    return log;
}

struct Outcome {
    std::string state;
    std::vector<uint32_t> frame;
};

Outcome replay(const std::vector<Input>& log, uint32_t start_clock, int frames) {
    StartedWorld started(start_clock);
    GameWorld& w = started.w;
    TestPlatform& platform = started.platform;
    int frame = 0;
    platform.on_events = [&] {
        play_inputs(w, log, frame);
        if (frame == 6) {
            set_field(w, {"G3 B3 Y3 G3 .. .. ..", "R3 R3 R3 R2 M3 M3 .."});
            w.redraw_whole = 1;
            redraw_cells(w);
        }
        if (++frame > frames) w.quit_requested = 1;
    };
    frame_loop(w);

    std::ostringstream state;
    for (const std::string& line : field_picture(w, 11, 0)) state << line << "\n";
    state << "score " << w.score << " flown " << w.balloons_flown[0] << " fly_max " << w.fly_max << " best "
          << w.best_score << " gas " << w.gas << " state " << w.stopped << w.paused << w.game_over << " cursor "
          << w.cursor_col << "," << w.cursor_row << " flyers " << w.flyer_count << " sounds "
          << platform.sounds.size() << "\n";
    return {state.str(), w.surf_primary.pixels()};
}
}  // namespace

TEST(Replay, SameInputsAndClockGiveTheSameGame) {
    auto log = scripted_game();
    Outcome first = replay(log, 77'000, 3000);
    Outcome second = replay(log, 77'000, 3000);
    EXPECT_EQ(first.state, second.state);
    EXPECT_TRUE(first.frame == second.frame) << "the last presented frames differ";
    // The script really played: the prepared group was launched and scored.
    EXPECT_EQ(first.state.find("score 0 "), std::string::npos) << first.state;
}

TEST(Replay, AnotherClockGivesAnotherField) {
    auto log = scripted_game();
    EXPECT_NE(replay(log, 77'000, 1500).state, replay(log, 1'234'567, 1500).state);
}
