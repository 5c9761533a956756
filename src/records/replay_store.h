#pragma once
// The player's replays: the last game and the game of every best-ten place, each a file in the
// storage's replays folder (on the desktop $XDG_DATA_HOME/korvane/replays/).
#include <optional>
#include <string>

#include "game/replay_file.h"
#include "records/best_ten.h"
#include "records/storage.h"

std::string last_game_replay_path(Storage& storage);                        // empty without a folder
std::string best_game_replay_path(Storage& storage, const BestGame& game);  // empty for a game without a date

// Writes the file whole, its folder made where needed: empty when kept, else why not.
std::string keep_replay(Storage& storage, const std::string& path, const ReplayFile& file);

// The files of the games that have just left the table go with them: only a plain file of the
// player's, in a folder of the player's own, that holds that very game (another copy of the
// game may share the folder, and a friend's file may be named as the game names its own).
void drop_replays_of_games_gone(Storage& storage, const BestTen& before, const BestTen& after);

struct ReplayLoad {
    std::optional<ReplayFile> file;
    std::string refusal;  // one line, in the player's language, when there is no file
};
ReplayLoad load_replay(Storage& storage, const std::string& path);

// The name a kept game is offered under when the player saves it to send: its day and score.
std::string replay_file_name(const ReplayFile& file);

// Whether a best-ten place has a file that tells of its game, from the file's first bytes alone.
bool has_best_game_replay(Storage& storage, const BestGame& game);
