// The replay reader under clang's coverage-guided fuzzer, with the sanitizers: no file may fault;
// what reads is written back to the same file of the same game, its head reads alone from its
// first bytes, and a short game plays to its end without a fault.
//
// In the suite for a few seconds from the committed corpus (tests/fuzz/corpus/replay); by hand:
//     build/fuzzers/tests/fuzz/replay_fuzz -max_total_time=600 NEW_DIR tests/fuzz/corpus/replay
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/replay.h"
#include "game/replay_file.h"

namespace {
// A failure is a crash, whose file the fuzzer keeps.
void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "replay_fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReplayRead read = decode_replay(bytes);
    const ReplayRead head = decode_replay_head(bytes.substr(0, replay_head_max_bytes));
    if (!read.file) return 0;
    expect(head.file && head.file->name == read.file->name && head.file->record.result == read.file->record.result,
           "the head alone reads otherwise");
    const ReplayRead again = decode_replay(encode_replay(*read.file));
    expect(again.file && again.file->record == read.file->record && again.file->name == read.file->name &&
               again.file->date == read.file->date && again.file->game_version == read.file->game_version,
           "written back, the file reads otherwise");
    if (read.file->record.result.frames <= 4000) replay_unseen(std::move(read.file->record));  // a long game takes long
    return 0;
}
