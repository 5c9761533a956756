#pragma once
// A game's record as a file: a versioned header (what the file is, which rules play it, who
// played it and when, how it ended), then the start, the inputs and the clock readings, all
// packed small. A file is read with every field checked against what the game can make.
#include <optional>
#include <string>
#include <string_view>

#include "core/game_record.h"

struct ReplayFile {
    std::string game_version;  // "1.0.1"
    std::string date;          // "2026-12-14"
    std::string name;          // UTF-8, as the best ten keeps it
    GameRecord record;
};

constexpr size_t max_replay_file_bytes = 8 << 20;
constexpr size_t max_replay_text_bytes = 255;

std::string encode_replay(const ReplayFile& file);

enum class ReplayFault {
    not_a_replay,  // another kind of file
    newer_format,  // a file format this version cannot read
    other_rules,   // made by a version whose rules play the same inputs differently
    too_large,
    damaged,  // truncated, or a field no game can make
};

struct ReplayRead {
    std::optional<ReplayFile> file;
    ReplayFault fault = ReplayFault::damaged;  // when there is no file
};
ReplayRead decode_replay(std::string_view bytes);

// The head alone (what the file is, who played it and when, how it ended), from the file's
// first replay_head_max_bytes: what a list of replays shows. The record holds only its result.
constexpr size_t replay_head_max_bytes = 1024;
ReplayRead decode_replay_head(std::string_view bytes);
