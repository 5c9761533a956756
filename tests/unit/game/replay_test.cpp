// Whole games replayed headless through the real frame loop: the same input log and the
// same clock must give the same game every time.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "field/grid.h"
#include "field_picture.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "game/replay.h"
#include "game/surfaces.h"
#include "gfx/panel_look.h"
#include "input_log.h"
#include "moves_lists.h"
#include "recorded_games.h"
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
            w.field.redraw_whole = 1;
            redraw_cells(w.field, w.surfaces);
        }
        if (++frame > frames) w.quit_requested = 1;
    };
    FrameLoop(w).run();

    std::ostringstream state;
    for (const std::string& line : field_picture(w, 11, 0)) state << line << "\n";
    state << "score " << w.launch.score << " flown " << w.launch.balloons_flown[0] << " fly_max " << w.launch.fly_max
          << " best " << w.launch.best_score << " gas " << w.items.gas << " state " << w.play.stopped << w.play.paused
          << w.play.game_over << " cursor " << w.field.cursor_col << "," << w.field.cursor_row << " flyers "
          << w.sky.flyer_count << " sounds " << platform.sounds.size() << "\n";
    return {state.str(), w.surfaces.primary.pixels()};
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

namespace {
// What the player saw and heard of one game, frame by frame.
struct Seen {
    std::vector<std::pair<uint32_t, size_t>> pictures;  // (frame of the game, hash of the picture)
    std::vector<std::pair<uint32_t, std::string>> sounds;
    bool operator==(const Seen&) const = default;
};

// Keeps what is shown and heard while a game is on the tape.
struct TapeWatch : TestPlatform {
    GameWorld* w = nullptr;
    Seen seen;
    bool on_tape() const { return w->tape.mode != GameTape::Mode::off; }
    void present(const Surface& primary, RowSpan changed) override {
        TestPlatform::present(primary, changed);
        const auto& px = primary.pixels();
        if (on_tape())
            seen.pictures.emplace_back(w->tape.frame, std::hash<std::string_view>()(std::string_view(
                                                          reinterpret_cast<const char*>(px.data()), px.size() * 4)));
    }
    void play_buffer(int sound) override {
        if (on_tape()) seen.sounds.emplace_back(w->tape.frame, sound_names[sound]);
    }
};

struct TapeWorld {
    TapeWatch platform;
    GameWorld w;
    explicit TapeWorld(uint32_t clock) {
        platform.w = &w;
        platform.now = clock;
        platform.advance_per_read = 3;
        w.platform = &platform;
        w.panel.menu_sound_checked = true;
        w.surfaces.sheet_picture = make_test_sheet();
        create_surfaces(w.surfaces);
        // The real sheet's panel shows both buttons raised; a replay starts from that look.
        paint_panel(w.surfaces, button::stop_raised, button::stop_x, button::row_y);
        paint_panel(w.surfaces, button::switch_raised, button::switch_x, button::switch_y);
        w.surfaces.graphics_ready = true;
        enter_idle_at_start_up(w);
    }
};

struct PlayedGame {
    GameRecord record;
    Seen seen;
};

// Games played by random hands, one after the other, in a world that carries its sky, gauge and
// record from each game into the next.
std::vector<PlayedGame> play_games(uint32_t seed, int games, int max_frames) {
    TapeWorld live(seed * 104'729u);
    std::vector<PlayedGame> played;
    play_recorded_games(live.w, seed, games, max_frames, [&](GameRecord record) {
        played.push_back({std::move(record), std::move(live.platform.seen)});
        live.platform.seen = {};
    });
    return played;
}

// The record played in a world of its own, started at another time with other clouds.
Seen watch(const GameRecord& record, bool* matches) {
    TapeWorld replay(4'242'424);
    for (int f = 0; f < 37; ++f) run_frame(replay.w);  // the sky on its own way
    start_replay(replay.w, record);
    for (uint32_t f = 0; f <= record.result.frames && !replay_ended(replay.w.tape); ++f) run_frame(replay.w);
    *matches = replay_matches(replay.w.tape);
    return replay.platform.seen;
}
}  // namespace

TEST(Replay, ARecordedGamePlaysBackToTheSamePicturesAndSounds) {
    for (uint32_t seed : {1u, 2u, 38u}) {
        const auto games = play_games(seed, 3, 60'000);
        ASSERT_EQ(games.size(), 3u) << "seed " << seed;
        for (size_t g = 0; g < games.size(); ++g) {
            const PlayedGame& game = games[g];
            SCOPED_TRACE("seed " + std::to_string(seed) + ", game " + std::to_string(g));
            ASSERT_GT(game.record.result.frames, 0u);
            bool matches = false;
            const Seen again = watch(game.record, &matches);
            EXPECT_TRUE(matches);
            ASSERT_EQ(again.pictures.size(), game.seen.pictures.size());
            for (size_t i = 0; i < again.pictures.size(); ++i)
                ASSERT_EQ(again.pictures[i], game.seen.pictures[i]) << "picture " << i;
            EXPECT_EQ(again.sounds, game.seen.sounds);
            EXPECT_EQ(replay_unseen(game.record), game.record.result);
        }
    }
}

TEST(Replay, AChangedInputOrReadingEndsOtherwise) {
    const auto games = play_games(5, 1, 60'000);
    ASSERT_EQ(games.size(), 1u);
    GameRecord record = games[0].record;
    ASSERT_EQ(replay_unseen(record), record.result);
    const auto inputs = inputs_of(record.moves);
    const auto clocks = clocks_of(record.moves);
    ASSERT_EQ(moves_of(inputs, clocks), record.moves);
    GameRecord fewer_readings = record;
    fewer_readings.moves = moves_of(inputs, {clocks.begin(), clocks.end() - 1});
    ReplayFailure why;
    EXPECT_EQ(replay_unseen(fewer_readings, &why), std::nullopt);
    EXPECT_EQ(why, ReplayFailure::readings_ran_out);
    GameRecord other_clock = record;
    auto changed = clocks;
    changed[changed.size() / 2] += 977;
    other_clock.moves = moves_of(inputs, changed);
    EXPECT_NE(replay_unseen(other_clock), record.result);
    // Readings that go back, or stand still while the frames go on, are none the loop ever read.
    for (const bool back : {true, false}) {
        changed = clocks;
        if (back) changed[0] += 5000;
        else std::fill(changed.begin() + 1, changed.end(), changed[0]);
        GameRecord impossible = record;
        impossible.moves = moves_of(inputs, changed);
        EXPECT_EQ(replay_unseen(impossible, &why), std::nullopt) << back;
        EXPECT_EQ(why, ReplayFailure::impossible_clock) << back;
    }
}
