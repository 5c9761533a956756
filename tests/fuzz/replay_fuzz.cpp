// Throws damaged replay files at the reader, built with the sanitizers: random bytes, a real
// file cut at every length, and random changes to it. No file may fault; of the files that
// still read every eighth is played to its end (a game takes long), which must not fault either.
//
// replay_fuzz [SECONDS [SEED]]: a few seconds in the suite, as long as you like by hand.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "game/replay.h"
#include "game/replay_file.h"
#include "recorded_games.h"
#include "sheet_world.h"

namespace {
std::string real_file() {
    StartedWorld started(4711);
    ReplayFile file{"1.0.1", "2026-12-14", "Ann", {}};
    play_recorded_games(started.w, 9, 1, 100'000, [&](GameRecord record) { file.record = std::move(record); });
    return encode_replay(file);
}

int read_whole = 0, played = 0;

void feed(std::string_view bytes) {
    const ReplayRead read = decode_replay(bytes);
    if (!read.file || read_whole++ % 8 != 0) return;
    replay_unseen(read.file->record);
    ++played;
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3;
    const auto seed = argc > 2 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : std::random_device()();
    std::printf("replay_fuzz: seed %u, %.0f s\n", seed, seconds);
    std::mt19937 rng(seed);
    const std::string good = real_file();

    for (size_t length = 0; length <= good.size(); ++length) feed(std::string_view(good).substr(0, length));
    if (read_whole != 1) {
        std::printf("replay_fuzz: a cut file was read as whole (%d read)\n", read_whole);
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long files = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::string bytes;
        if (files % 10 == 0) {  // random bytes, some behind the right header
            bytes = files % 20 == 0 ? good.substr(0, 12) : "";
            bytes.resize(bytes.size() + rng() % 400);
            for (size_t i = 12; i < bytes.size(); ++i) bytes[i] = char(rng());
        } else {  // a few bytes of the real file changed, put in, or taken out
            bytes = good;
            for (int n = 1 + int(rng() % 4); n > 0 && !bytes.empty(); --n) {
                const size_t at = rng() % bytes.size();
                switch (rng() % 3) {
                    case 0: bytes[at] = char(rng()); break;
                    case 1: bytes.insert(at, 1, char(rng())); break;
                    default: bytes.erase(at, 1); break;
                }
            }
        }
        feed(bytes);
        ++files;
    }
    std::printf("replay_fuzz: %ld files, %d read, %d played, no fault\n", files, read_whole, played);
    return 0;
}
