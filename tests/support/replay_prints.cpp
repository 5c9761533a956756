// The prints of the pictures a replay file shows, played with every frame seen from the start
// the window's watch gives it: one line a picture that changed, until the game is over. The
// page's build shows the same pictures (web/tests/test_page.mjs). Usage: replay_prints FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/null_platform.h"
#include "game/frame_loop.h"
#include "game/replay.h"
#include "game/replay_file.h"
#include "real_sheet.h"

namespace {
// FNV-1a over the picture's pixels, 32 bits at a time, as the page's test folds its canvas.
struct Prints : NullPlatform {
    void present(const Surface& primary, RowSpan changed) override {
        if (changed.empty()) return;
        uint32_t print = 0x811C9DC5u;
        for (uint32_t pixel : primary.pixels()) print = (print ^ pixel) * 0x01000193u;
        std::printf("%08x\n", print);
    }
    bool picture_seen() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const ReplayRead read = decode_replay(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!read.file) return 2;
    Prints platform;
    GameWorld w;
    w.platform = &platform;
    start_up_world(w, real_sheet());
    start_replay(w, read.file->record);
    for (uint32_t frame = 0; frame <= read.file->record.result.frames && !replay_ended(w.tape); ++frame)
        run_frame(w, true);
    return 0;
}
