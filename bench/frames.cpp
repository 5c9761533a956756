// Time of the whole headless frame: keyboard step, task step and composition, one frame at
// a time, idle, in a started game and in the heaviest scenes (every game recorded on its tape,
// as the game does). Presenting is left to the shell and costs nothing here. Then the speed of
// --verify: recorded games played again unseen, frames a second. Usage: bench_frames [frames per scene]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/replay.h"
#include "game/surfaces.h"
#include "heavy_scenes.h"
#include "recorded_games.h"
#include "test_platform.h"

namespace {
struct BenchPlatform : TestPlatform {
    void present(const Surface&, RowSpan) override { ++presented; }
};

struct Times {
    std::vector<double> microseconds;
    double at(double share) {
        std::sort(microseconds.begin(), microseconds.end());
        return microseconds[std::min(microseconds.size() - 1, size_t(share * double(microseconds.size())))];
    }
};

// Runs the scene from a fresh start again and again until `frames` frames are timed.
Times time_scene(const HeavyScene& scene, int frames) {
    Times times;
    const Surface sheet = checked_sheet();
    uint32_t clock = 50'000;
    while (int(times.microseconds.size()) < frames) {
        BenchPlatform platform;
        platform.now = clock;
        GameWorld w;
        start_scene(w, platform, sheet, scene);
        for (int i = 0; i < scene.frames && int(times.microseconds.size()) < frames; ++i) {
            platform.now += 25;
            auto start = std::chrono::steady_clock::now();
            run_frame(w);
            std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            times.microseconds.push_back(took.count());
        }
        clock = platform.now;
    }
    return times;
}
// Games of random hands, ten minutes of play at least, each played again as --verify does.
void time_verify() {
    std::vector<GameRecord> records;
    uint32_t frames = 0;
    for (uint32_t seed = 1; frames < 24'000; ++seed) {
        TestPlatform platform;
        platform.now = seed * 7919u;
        GameWorld w;
        w.platform = &platform;
        w.surfaces.sheet_picture = checked_sheet();
        create_surfaces(w.surfaces);
        w.surfaces.graphics_ready = true;
        enter_idle_at_start_up(w);
        play_recorded_games(w, seed, 1, 100'000, [&](GameRecord record) {
            frames += record.result.frames;
            records.push_back(std::move(record));
        });
    }
    const auto start = std::chrono::steady_clock::now();
    for (const GameRecord& record : records)
        if (replay_unseen(record) != record.result) std::printf("a record did not replay its game\n");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%-32s %8u %12.0f %12.3f\n", "verify (unseen replay)", frames, frames / took.count(), took.count());
}
}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 4000;
    std::string command = argv[0];
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];

    std::vector<HeavyScene> scenes{
        {"idle", frames, [](GameWorld&) {}},
        {"playing, empty field", frames, [](GameWorld& w) { start_new_game(w); }},
    };
    scenes.insert(scenes.end(), heavy_scenes().begin(), heavy_scenes().end());

    std::printf("%s\n%-32s %8s %12s %12s\n", command.c_str(), "frame", "frames", "median ms", "99th pct ms");
    for (const HeavyScene& scene : scenes) {
        Times times = time_scene(scene, frames);
        std::printf("%-32s %8d %12.4f %12.4f\n", scene.name, frames, times.at(0.5) / 1000, times.at(0.99) / 1000);
    }
    std::printf("\n%-32s %8s %12s %12s\n", "replay", "frames", "frames/s", "seconds");
    time_verify();
    return 0;
}
