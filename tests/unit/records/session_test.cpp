// A session's rules, told by the game's events: what a game that ends leaves in the records,
// the best ten and the replays, and when the settings go to the file.
#include <gtest/gtest.h>

#include <filesystem>

#include <random>

#include "desktop_home.h"
#include "game/replay.h"
#include "recorded_games.h"
#include "records/replay_store.h"
#include "records/session.h"
#include "scoped_env.h"
#include "settings_text.h"
#include "sheet_world.h"
#include "test_dir.h"

namespace fs = std::filesystem;

namespace {
// A session of a world started as the program starts, its settings read first as the program
// reads them, and told what the game's menus are told.
class SessionRules : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(dir); }

    std::string ini() const { return text_of(dir / "program" / "Korvane.ini"); }
    // Random hands play the player's game until it ends, however long it takes.
    void play_a_game() {
        std::mt19937 rng(7);  // hands that score
        bool down[key_count] = {};
        bool asked = false, played = false;
        started_world.platform.on_events = [&] {
            session.frame_done(started_world.platform.now);
            if (!asked) take_command(w, Command::menu_start);
            asked = true;
            played = played || session.game_in_play();
            if (played && !session.game_in_play()) w.quit_requested = 1;
            random_hands(w, rng, down);
        };
        FrameLoop(w).run();
        w.quit_requested = 0;
    }
    // A game of the player's that reaches `score`, played no further.
    void play_to(int32_t score) {
        session.menus_changed(MenuChange::game_started);
        w.launch.score = score;
        w.launch.best_score = std::max(w.launch.best_score, score);
    }
    // The frames of the given milliseconds.
    void wait_ms(uint32_t ms) {
        for (uint32_t end = now + ms; now != end; now += frame_ms) session.frame_done(now);
    }
    uint32_t now = 0;

    const fs::path dir = fresh_test_dir("korvane_session");
    const ScopedEnv data{"XDG_DATA_HOME", (dir / "data").c_str()};
    const ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
    StartedWorld started_world{77};
    GameWorld& w = started_world.w;
    Preferences preferences;
    DesktopHome files{(dir / "program").string() + "/"};
    const bool read = [this] {
        fs::create_directories(dir / "program");
        read_settings(w.launch, w.panel, files.home, &preferences);
        return true;
    }();
    WriteAtOnce writer;
    Session session{{w.launch, w.panel, w.tape}, files.home, preferences, writer, "Login Name"};
    const bool hears_the_game = [this] {
        started_world.platform.on_menus = [this](MenuChange change) { session.menus_changed(change); };
        return true;
    }();
};
}  // namespace

TEST_F(SessionRules, AGameThatEndsIsKeptAtOnceWithItsPlaceAndReplays) {
    EXPECT_FALSE(session.last_game_kept());
    play_a_game();
    EXPECT_FALSE(session.game_in_play());
    EXPECT_EQ(session.take_new_place(), 0u);
    EXPECT_EQ(session.take_new_place(), std::nullopt) << "asked once";
    ASSERT_EQ(preferences.best_ten.size(), 1u);
    const BestGame game = preferences.best_ten[0];
    ASSERT_GT(game.score, 0);
    EXPECT_EQ(game.name, "Login Name") << "the login's name before the player gives one";
    EXPECT_EQ(game.score, w.launch.best_score);
    const std::string score = std::to_string(game.score) + " ";
    EXPECT_NE(ini().find("HISCORE=" + score), std::string::npos) << "written with the game's end, no frame later";
    EXPECT_NE(ini().find("1=" + score), std::string::npos);
    EXPECT_TRUE(session.last_game_kept());
    EXPECT_TRUE(has_best_game_replay(files.storage, game));
    auto kept = load_replay(files.storage, last_game_replay_path(files.storage));
    ASSERT_TRUE(kept.file);
    EXPECT_EQ(replay_unseen(kept.file->record)->score, game.score) << "the replay plays the game again";

    // No name given (the question closed, or left empty) keeps the one the game went in under.
    session.name_given(0, "");
    EXPECT_EQ(preferences.best_ten[0].name, "Login Name");
    EXPECT_EQ(preferences.last_name, "");

    // The name the player gives goes to the table, the file and both replays.
    session.name_given(0, "Ann");
    EXPECT_NE(ini().find(" " + preferences.best_ten[0].date + " Ann\n"), std::string::npos) << ini();
    EXPECT_EQ(load_replay(files.storage, last_game_replay_path(files.storage)).file->name, "Ann");
    EXPECT_EQ(load_replay(files.storage, best_game_replay_path(files.storage, preferences.best_ten[0])).file->name,
              "Ann");

    // A game that makes no place is still the last game, under the name given last.
    preferences.best_ten.assign(best_ten_size, BestGame{900'000, 1, 1, "2026-12-01", "Bob"});
    play_a_game();
    EXPECT_EQ(session.take_new_place(), std::nullopt);
    const auto last = load_replay(files.storage, last_game_replay_path(files.storage));
    ASSERT_TRUE(last.file);
    EXPECT_EQ(last.file->record.result.score, w.launch.score);
    EXPECT_EQ(last.file->name, "Ann");
    EXPECT_EQ(preferences.best_ten.front().name, "Bob");
}

// A game under way that makes the table is in the file's table while it climbs, so an end that
// runs none of the game's code keeps it; the table itself waits for the game's end.
TEST_F(SessionRules, AGameUnderWayThatMakesTheTableIsInTheFileBeforeItEnds) {
    play_to(500);
    wait_ms(1975);
    EXPECT_EQ(ini().find("1=500 "), std::string::npos) << "not at every frame";
    wait_ms(50);
    EXPECT_NE(ini().find("[BEST]\n1=500 0 0 "), std::string::npos) << ini();
    EXPECT_TRUE(preferences.best_ten.empty());

    // The run ends in the middle of the game: the game counts as it stands.
    w.launch.score = 700;
    session.end();
    ASSERT_EQ(preferences.best_ten.size(), 1u);
    EXPECT_EQ(preferences.best_ten[0].score, 700);
    EXPECT_NE(ini().find("1=700 0 0 "), std::string::npos);
}

TEST_F(SessionRules, TheSoundSwitchIsWrittenAtOnceAndChoicesWithinTwoSeconds) {
    w.panel.menu_sound_checked = false;
    wait_ms(frame_ms);
    EXPECT_NE(ini().find("SE=0"), std::string::npos);
    preferences.volume = 50;
    wait_ms(1975);
    EXPECT_EQ(ini().find("VOLUME=50"), std::string::npos);
    wait_ms(50);
    EXPECT_NE(ini().find("VOLUME=50"), std::string::npos);
}

// A record no place can keep is told to the front end once for each loss.
TEST(Session, ALossIsToldOnce) {
    const fs::path dir = fresh_test_dir("korvane_session_loss");
    const ScopedEnv config{"XDG_CONFIG_HOME", "/proc/no-config"}, home{"HOME", "/proc/no-home"},
        data{"XDG_DATA_HOME", dir.c_str()};
    GameWorld w;
    Preferences preferences;
    DesktopHome files{"/proc/"};
    WriteAtOnce writer;
    Session session{{w.launch, w.panel, w.tape}, files.home, preferences, writer, "Login Name"};
    ::testing::internal::CaptureStderr();
    w.launch.best_score = 500;
    session.menus_changed(MenuChange::game_ended);
    EXPECT_EQ(session.frame_done(0), (SettingsParts{SettingsPart::record}));
    w.launch.best_score = 600;
    session.menus_changed(MenuChange::game_ended);
    EXPECT_EQ(session.frame_done(25), std::nullopt) << "the same loss again";
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    fs::remove_all(dir);
}
