/*
 * Finds, writes, reads back and deletes the replay files of the last game and of the best ten.
 * Paths are built from the environment on each call, and an empty path stands for no usable folder
 * and passes through the other functions as nothing to do or a refusal. A best game is tied to its
 * file twice: by the name built from its numbers and date, and by the result in the file's head,
 * which is checked before the file is deleted or reported as there.
 */
#include "shell/replay_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "shell/regular_file.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view best_prefix = "best-", extension = ".kvreplay";

// The switch has no default; damaged, and a value outside the cases, falls through to the last
// text.
QString refusal_of(ReplayFault fault) {
    switch (fault) {
        case ReplayFault::not_a_replay: return QCoreApplication::translate("Replay", "Korvane のリプレイファイルではありません。");
        case ReplayFault::newer_format:
            return QCoreApplication::translate("Replay", "新しいバージョンの Korvane で作られたリプレイなので読めません。");
        case ReplayFault::other_rules:
            return QCoreApplication::translate("Replay", "ルールの違うバージョンの Korvane で遊ばれたリプレイなので再生できません。");
        case ReplayFault::too_large: return QCoreApplication::translate("Replay", "リプレイファイルが大きすぎます。");
        case ReplayFault::damaged: break;
    }
    return QCoreApplication::translate("Replay", "リプレイファイルが壊れています。");
}

// A thing of this type (not a link to one) that belongs to the player.
bool players_own(const std::string& path, mode_t type) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid();
}

bool same_result(const GameResult& r, const BestGame& game) {
    return r.score == game.score && r.balloons == game.balloons && r.fly_max == game.fly_max;
}

// Who played the file's game, when, and how it ended, from its first bytes alone.
std::optional<ReplayFile> replay_head(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto start = read_regular_file_start(path, replay_head_max_bytes);
    if (!start) return std::nullopt;
    return decode_replay_head(start->bytes).file;
}

// Score 1200, balloons 30, fly_max 15 and date D give "best-1200-30-15-D.kvreplay". The player's
// name is not part of it, so two games alike in numbers and date share one path.
std::string best_game_name(const BestGame& game) {
    return std::string(best_prefix) + std::to_string(game.score) + '-' + std::to_string(game.balloons) + '-' +
           std::to_string(game.fly_max) + '-' + game.date.toStdString() + std::string(extension);
}
}  // namespace

// Ends in a slash, so callers append a file name directly. Relative values of either variable are
// passed over, and with neither absolute the result is empty.
std::string replays_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path data;
    if (xdg && xdg[0] == '/')
        data = xdg;
    else if (home && home[0] == '/')
        data = fs::path(home) / ".local" / "share";
    else
        return {};
    return (data / "korvane" / "replays").string() + '/';
}

std::string last_game_replay_path() {
    const std::string folder = replays_folder();
    return folder.empty() ? folder : folder + "last" + std::string(extension);
}

// The date goes into a file name, so one that is_table_date refuses gives an empty path.
std::string best_game_replay_path(const BestGame& game) {
    const std::string folder = replays_folder();
    return folder.empty() || !is_table_date(game.date) ? std::string() : folder + best_game_name(game);
}

// Returns the reason for a failure, empty once the file is written. A folder that already exists
// is no error.
std::string keep_replay(const std::string& path, const ReplayFile& file) {
    if (path.empty()) return "no home folder";
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) return error.message();
    return replace_regular_file(path, encode_replay(file));
}

void drop_replays_of_games_gone(const BestTen& before, const BestTen& after) {
    std::string folder = replays_folder();
    if (folder.empty()) return;
    folder.pop_back();  // the folder itself, not what a link there leads to
    if (!players_own(folder, S_IFDIR)) return;
    for (const BestGame& game : before) {
        // A game that only moved to another rank is still found in the new table and keeps its
        // file.
        if (std::find(after.begin(), after.end(), game) != after.end()) continue;
        const std::string path = best_game_replay_path(game);
        if (path.empty() || !players_own(path, S_IFREG)) continue;
        const auto head = replay_head(path);
        // The name is compared too because the path leaves it out: the file may hold another
        // player's game with the same numbers and date.
        if (head && head->name == game.name.toStdString() && head->date == game.date.toStdString() &&
            same_result(head->record.result, game))
            ::unlink(path.c_str());
    }
}

ReplayLoad load_replay(const std::string& path) {
    // A file one byte over the bound still reaches decode_replay; a longer one yields no bytes,
    // and its size is then asked only to choose the message.
    const auto bytes = read_regular_file(path, max_replay_file_bytes + 1);
    if (!bytes) {
        std::error_code error;
        const bool too_large = fs::is_regular_file(path, error) && fs::file_size(path, error) > max_replay_file_bytes;
        return {std::nullopt, too_large ? refusal_of(ReplayFault::too_large)
                                        : QCoreApplication::translate("Replay", "リプレイファイルを読めません。")};
    }
    ReplayRead read = decode_replay(*bytes);
    if (!read.file) return {std::nullopt, refusal_of(read.fault)};
    return {std::move(read.file), {}};
}

bool has_best_game_replay(const BestGame& game) {
    const auto head = replay_head(best_game_replay_path(game));
    return head && same_result(head->record.result, game);
}
