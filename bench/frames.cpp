// Frames per second of the whole headless frame: keyboard step, task step and composition,
// first idle, then in a started game. Usage: bench_frames [frames]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/frame_loop.h"
#include "core/game_states.h"
#include "gfx/surfaces.h"
#include "test_platform.h"

namespace {
// A sheet with no picture of its own: checks of colour and black, so keyed copies skip half.
Surface synthetic_sheet() {
    Surface sheet = make_surface(sheet_width, sheet_height);
    for (int32_t y = 0; y < sheet_height; ++y)
        for (int32_t x = 0; x < sheet_width; ++x)
            if ((x + y) % 2 == 0) sheet.at(x, y) = (uint32_t(x * 601 + y * 97) & 0xFFFFFF) | 0x010101;
    return sheet;
}

double frames_per_second(GameWorld& w, TestPlatform& platform, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        platform.now += 25;
        run_frame(w);
    }
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return frames / seconds.count();
}
}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 4000;
    std::string command = argv[0];
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];

    TestPlatform platform;
    GameWorld w;
    w.platform = &platform;
    w.sheet_picture = synthetic_sheet();
    create_surfaces(w);
    w.graphics_ready = -1;
    enter_idle_at_start_up(w);

    std::printf("%s\n", command.c_str());
    std::printf("idle:    %d frames, %.0f frames/s\n", frames, frames_per_second(w, platform, frames));
    start_new_game(w);
    double playing = frames_per_second(w, platform, frames);
    update_game_state(w);
    std::printf("playing: %d frames, %.0f frames/s (game state %d, score %d at the end)\n", frames, playing,
                w.game_state, w.score);
    return 0;
}
