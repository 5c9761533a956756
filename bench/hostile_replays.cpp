// Writes the replay files that cost the reader most into a folder: the largest file of one-byte
// inputs with the most readings a file may claim, a small file that claims as many and holds
// one, and the largest file refused at its second input. bench/verify_memory.sh measures
// --verify and the Best Ten on them. Usage: hostile_replays FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "core/packed.h"
#include "game/replay.h"
#include "game/replay_file.h"
#include "recorded_games.h"
#include "sheet_world.h"

namespace {
// A short real game: its head and start are what a file of the game's has.
ReplayFile real_file() {
    StartedWorld started(4242);
    ReplayFile file{"1.0.1", "2026-12-14", "Bench", {}};
    play_recorded_games(started.w, 3, 1, 20'000, [&](GameRecord record) { file.record = std::move(record); });
    return file;
}

// The file's bytes up to its inputs: the file written without moves, less their two counts.
std::string head_and_start(ReplayFile file, uint32_t frames) {
    file.record.moves = RecordedMoves{};
    file.record.result.frames = frames;
    std::string bytes = encode_replay(file);
    bytes.resize(bytes.size() - 2);
    return bytes;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hostile_replays FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const ReplayFile file = real_file();
    constexpr uint32_t frames = 200'000;  // enough frames for the most readings a file may have
    constexpr uint64_t most_readings = 1 << 24;
    const std::string head = head_and_start(file, frames);

    // One-byte inputs (the Stop button raised, at the first frame), then every reading in one run.
    PackedWriter clocks;
    clocks.number(most_readings);
    clocks.number(most_readings);
    clocks.signed_number(0);
    const size_t inputs = max_replay_file_bytes - head.size() - 4 - clocks.written().size();
    PackedWriter count;
    count.number(inputs);
    const uint8_t stop_raised = uint8_t(Command::stop_raised) + 1;
    std::string bytes = head + count.written() + std::string(inputs, char(stop_raised)) + clocks.written();
    write(folder + "/one-byte-inputs.kvreplay", bytes);

    // No inputs, and readings claimed that the file does not hold.
    PackedWriter claim;
    claim.number(0);
    claim.number(most_readings);
    claim.number(1);
    claim.signed_number(25);
    write(folder + "/claims-readings.kvreplay", head + claim.written());

    // As many inputs as the bytes could hold, the second after the game's last frame.
    const size_t claimed = max_replay_file_bytes - head.size() - 4;
    PackedWriter refused;
    refused.number(claimed);
    refused.byte(stop_raised);
    refused.byte(uint8_t(stop_raised | 0xF8));  // the longest short wait: a longer one follows
    refused.number(frames);
    bytes = head + refused.written();
    bytes.resize(max_replay_file_bytes, char(stop_raised));
    write(folder + "/refused-at-second-input.kvreplay", bytes);
    return 0;
}
