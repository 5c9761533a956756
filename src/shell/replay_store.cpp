/*
 * Names, writes, finds and deletes the replay files of the last game and of the best-ten games. A
 * best-ten file's name is built from the game's own values, so the table needs no stored path:
 * saving, looking up and cleaning up all derive the same name again. Paths come back empty when
 * there is no usable folder, and both the writing and the best-ten lookup stop on an empty path.
 * Loading turns each failure into a translated line for the player.
 */
#include "shell/replay_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "shell/regular_file.h"

namespace fs = std::filesystem;

namespace {
// The cleanup deletes by this prefix, so "last.kvreplay", which lacks it, stays.
constexpr std::string_view best_prefix = "best-", extension = ".kvreplay";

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
    // Damaged files leave the switch to end here, as would a fault value that no case names.
    return QCoreApplication::translate("Replay", "リプレイファイルが壊れています。");
}

// Score 5000, 12 balloons and fly_max 7 give "best-5000-12-7-", then the date and the extension.
// Games equal in all four values share one file.
std::string best_game_name(const BestGame& game) {
    return std::string(best_prefix) + std::to_string(game.score) + '-' + std::to_string(game.balloons) + '-' +
           std::to_string(game.fly_max) + '-' + game.date.toStdString() + std::string(extension);
}
}  // namespace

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
    // The closing slash lets callers append a bare file name.
    return (data / "korvane" / "replays").string() + '/';
}

std::string last_game_replay_path() {
    const std::string folder = replays_folder();
    return folder.empty() ? folder : folder + "last" + std::string(extension);
}

std::string best_game_replay_path(const BestGame& game) {
    const std::string folder = replays_folder();
    // The date is the table's own "YYYY-MM-DD": nothing of it can lead out of the folder.
    const bool dated = game.date.size() == 10 && std::all_of(game.date.begin(), game.date.end(), [](QChar c) {
                           return c.isDigit() || c == '-';
                       });
    return folder.empty() || !dated ? std::string() : folder + best_game_name(game);
}

std::string keep_replay(const std::string& path, const ReplayFile& file) {
    if (path.empty()) return "no home folder";
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) return error.message();
    return replace_regular_file(path, encode_replay(file));
}

void drop_replays_of_games_gone(const BestTen& table) {
    const std::string folder = replays_folder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return;
    std::vector<std::string> kept;
    // Names are compared rather than file contents, so no replay is decoded to decide what goes.
    for (const BestGame& game : table) kept.push_back(best_game_name(game));
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(best_prefix) && name.ends_with(extension) && entry.is_regular_file(error) &&
            std::find(kept.begin(), kept.end(), name) == kept.end())
            fs::remove(entry.path(), error);
    }
}

ReplayLoad load_replay(const std::string& path) {
    // With the extra byte, a file one byte over the limit still reaches decode_replay; from two
    // over, nothing is returned and the size check below picks the message.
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

std::optional<ReplayFile> best_game_replay(const BestGame& game) {
    const std::string path = best_game_replay_path(game);
    if (path.empty()) return std::nullopt;
    ReplayLoad load = load_replay(path);
    if (!load.file) return std::nullopt;
    const GameResult& r = load.file->record.result;
    // The name alone is not proof: a file whose recorded result differs from the table's entry is
    // not offered as that game.
    if (r.score != game.score || r.balloons != game.balloons || r.fly_max != game.fly_max) return std::nullopt;
    return std::move(load.file);
}
