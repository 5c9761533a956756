/*
 * Names, writes, reads and removes the files that hold replays. A best-ten game's path is worked
 * out from its entry, so no list of files is kept. A name alone proves nothing, so the file's head
 * is compared with the entry before the file counts as that game's or is removed. An empty path
 * stands for a missing folder or date, and no file is read or written for it.
 */
#include "records/replay_store.h"

#include <algorithm>

#include "records/words.h"

namespace {
constexpr std::string_view best_prefix = "best-", extension = ".kvreplay";

std::string refusal_of(ReplayFault fault) {
    switch (fault) {
        case ReplayFault::not_a_replay: return words::translate("Replay", "Korvane のリプレイファイルではありません。");
        case ReplayFault::newer_format:
            return words::translate("Replay", "新しいバージョンの Korvane で作られたリプレイなので読めません。");
        case ReplayFault::other_rules:
            return words::translate("Replay",
                                    "ルールの違うバージョンの Korvane で遊ばれたリプレイなので再生できません。");
        case ReplayFault::too_large: return words::translate("Replay", "リプレイファイルが大きすぎます。");
        case ReplayFault::damaged: break;
    }
    return words::translate("Replay", "リプレイファイルが壊れています。");
}

// The entry's name and date are not compared here; a caller that needs them checks them itself.
bool same_result(const GameResult& r, const BestGame& game) {
    return r.score == game.score && r.balloons == game.balloons && r.fly_max == game.fly_max;
}

// Who played the file's game, when, and how it ended, from its first bytes alone.
std::optional<ReplayFile> replay_head(Storage& storage, const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto start = storage.read_start(path, replay_head_max_bytes);
    if (!start) return std::nullopt;
    return decode_replay_head(start->bytes).file;
}

// A game of 1200 points, 30 balloons and at most 8 flying gives "best-1200-30-8-", then its date
// and the extension. The player's name is left out, so a replay kept again under a new name
// replaces the same file.
std::string best_game_name(const BestGame& game) {
    return std::string(best_prefix) + std::to_string(game.score) + '-' + std::to_string(game.balloons) + '-' +
           std::to_string(game.fly_max) + '-' + game.date + std::string(extension);
}
}  // namespace

// The file name is fixed, so each game kept here replaces the one before. The folder's text must
// end with its separator, as none is added.
std::string last_game_replay_path(Storage& storage) {
    const std::string folder = storage.replays_folder();
    return folder.empty() ? folder : folder + "last" + std::string(extension);
}

std::string best_game_replay_path(Storage& storage, const BestGame& game) {
    const std::string folder = storage.replays_folder();
    return folder.empty() || !is_table_date(game.date) ? std::string() : folder + best_game_name(game);
}

std::string keep_replay(Storage& storage, const std::string& path, const ReplayFile& file) {
    if (path.empty()) return "no home folder";
    return storage.replace(path, encode_replay(file));
}

// Session calls this after the table has changed and before the new game's replay is written.
void drop_replays_of_games_gone(Storage& storage, const BestTen& before, const BestTen& after) {
    std::string folder = storage.replays_folder();
    if (folder.empty()) return;
    folder.pop_back();  // the folder itself, not what a link there leads to
    if (!storage.is_players_own(folder, true)) return;
    for (const BestGame& game : before) {
        if (std::find(after.begin(), after.end(), game) != after.end()) continue;
        const std::string path = best_game_replay_path(storage, game);
        if (path.empty() || !storage.is_players_own(path, false)) continue;
        const auto head = replay_head(storage, path);
        // Games with equal numbers and date share one path whoever played them, so the name must
        // match too before the file goes.
        if (head && head->name == game.name && head->date == game.date && same_result(head->record.result, game))
            storage.remove(path);
    }
}

ReplayLoad load_replay(Storage& storage, const std::string& path) {
    // Asking for one byte above the limit tells a file of exactly the largest size, which is
    // accepted, from a longer one, without reading the rest of it.
    const auto start = storage.read_start(path, max_replay_file_bytes + 1);
    if (!start) return {std::nullopt, words::translate("Replay", "リプレイファイルを読めません。")};
    if (!start->whole || start->bytes.size() > max_replay_file_bytes)
        return {std::nullopt, refusal_of(ReplayFault::too_large)};
    ReplayRead read = decode_replay(start->bytes);
    if (!read.file) return {std::nullopt, refusal_of(read.fault)};
    return {std::move(read.file), {}};
}

// Only the result is compared, so a place still has its replay when the file carries an earlier
// name.
bool has_best_game_replay(Storage& storage, const BestGame& game) {
    const auto head = replay_head(storage, best_game_replay_path(storage, game));
    return head && same_result(head->record.result, game);
}

std::string replay_file_name(const ReplayFile& file) {
    return "korvane-" + file.date + "-" + std::to_string(file.record.result.score) + ".kvreplay";
}
