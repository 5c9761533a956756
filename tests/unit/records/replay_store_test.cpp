// The player's replays on disk: kept where the game names them, never written through a link,
// and only the game's own files taken away when their games leave the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/desktop_storage.h"
#include "game/replay.h"
#include "recorded_games.h"
#include "records/replay_store.h"
#include "scoped_env.h"
#include "settings_text.h"
#include "sheet_world.h"
#include "test_dir.h"

namespace fs = std::filesystem;

namespace {
// A game that really played, told as the game of a best-ten place.
ReplayFile file_of(const BestGame& game) {
    static const GameRecord played = [] {
        StartedWorld started(77);
        GameRecord record;
        play_recorded_games(started.w, 5, 1, 20'000, [&](GameRecord r) { record = std::move(r); });
        return record;
    }();
    ReplayFile file{"1.0.1", game.date, game.name, played};
    file.record.result.score = game.score;
    file.record.result.balloons = game.balloons;
    file.record.result.fly_max = game.fly_max;
    return file;
}

class ReplayStore : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(data); }
    fs::path folder() const { return data / "korvane" / "replays"; }
    // The file of a place, as the game keeps it.
    fs::path keep(const BestGame& game) {
        const std::string path = best_game_replay_path(files, game);
        EXPECT_EQ(keep_replay(files, path, file_of(game)), "");
        return path;
    }

    const fs::path data = fresh_test_dir("korvane_replays");
    DesktopStorage files{data.string() + "/"};
    const ScopedEnv xdg{"XDG_DATA_HOME", data.c_str()};
    const BestGame ann{1200, 20, 6, "2026-12-01", "Ann"}, bob{800, 12, 5, "2026-12-02", "Bob"},
        cid{400, 4, 4, "2026-12-03", "Cid"};
};
}  // namespace

TEST_F(ReplayStore, AKeptGameReadsBackAsThatPlacesGame) {
    keep(ann);
    EXPECT_TRUE(has_best_game_replay(files, ann));
    const ReplayLoad read = load_replay(files, best_game_replay_path(files, ann));
    ASSERT_TRUE(read.file);
    EXPECT_EQ(read.file->name, "Ann");
    EXPECT_EQ(read.file->record, file_of(ann).record);
    EXPECT_FALSE(has_best_game_replay(files, bob)) << "no file";
    BestGame other_result = ann;
    other_result.fly_max = 5;
    fs::copy_file(best_game_replay_path(files, ann), best_game_replay_path(files, other_result));
    EXPECT_FALSE(has_best_game_replay(files, other_result)) << "a file that tells of another game";
    for (const char* date : {"", "../../x", "2026-12-1/", "2026-12-01x"})
        EXPECT_EQ(best_game_replay_path(files, BestGame{100, 1, 1, date, "Ann"}), "") << date;
}

TEST_F(ReplayStore, OnlyTheGamesOwnFilesOfGamesThatLeftTheTableGo) {
    const fs::path ann_file = keep(ann), bob_file = keep(bob), cid_file = keep(cid);
    // A friend's file named as the game would name Bob's game, a player's own name for a file,
    // another copy's game (never in this table), and a link where Cid's file would be.
    const BestGame friends{900, 10, 3, "2026-12-04", "Bob"};
    const fs::path friend_file = best_game_replay_path(files, friends);
    std::ofstream(friend_file, std::ios::binary) << encode_replay(file_of(BestGame{900, 10, 3, "2026-12-04", "Dee"}));
    const fs::path named = folder() / "best-of-alice.kvreplay";
    fs::copy_file(ann_file, named);
    const BestGame other_copys{700, 9, 3, "2026-11-30", "Eve"};
    const fs::path other_file = keep(other_copys);
    const fs::path outside = data / "outside.kvreplay";
    fs::rename(cid_file, outside);
    fs::create_symlink(outside, cid_file);

    // And at Eve's place of this table a file of the same player and day that tells of another game.
    const BestGame eve{650, 8, 2, "2026-11-29", "Eve"};
    const fs::path eve_file = best_game_replay_path(files, eve);
    std::ofstream(eve_file, std::ios::binary) << encode_replay(file_of(BestGame{600, 8, 2, "2026-11-29", "Eve"}));

    drop_replays_of_games_gone(files, {ann, friends, bob, cid, eve}, {ann});
    EXPECT_TRUE(fs::exists(ann_file)) << "still in the table";
    EXPECT_FALSE(fs::exists(bob_file)) << "the game's own file of a game gone";
    EXPECT_TRUE(fs::exists(friend_file)) << "a file that holds another player's game";
    EXPECT_TRUE(fs::exists(named));
    EXPECT_TRUE(fs::exists(other_file));
    EXPECT_TRUE(fs::is_symlink(cid_file));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(eve_file)) << "a file that holds another game";
}

TEST_F(ReplayStore, NothingGoesFromAFolderThatIsNotThePlayersOwn) {
    const fs::path real = data / "elsewhere";
    fs::create_directories(real);
    fs::create_directories(folder().parent_path());
    fs::create_symlink(real, folder());
    const fs::path bob_file = keep(bob);
    ASSERT_TRUE(fs::exists(real / bob_file.filename()));
    drop_replays_of_games_gone(files, {bob}, {});
    EXPECT_TRUE(fs::exists(real / bob_file.filename()));
}

TEST_F(ReplayStore, AReplayIsNeverWrittenThroughALink) {
    fs::create_directories(folder());
    const fs::path outside = data / "notes.txt";
    std::ofstream(outside) << "mine";
    fs::create_symlink(outside, last_game_replay_path(files));
    EXPECT_NE(keep_replay(files, last_game_replay_path(files), file_of(ann)), "");
    EXPECT_EQ(text_of(outside), "mine");
    EXPECT_TRUE(fs::is_symlink(last_game_replay_path(files)));
    fs::remove(outside);  // a link to no file makes none either
    EXPECT_NE(keep_replay(files, last_game_replay_path(files), file_of(ann)), "");
    EXPECT_FALSE(fs::exists(outside));
}
