// Every presented frame of a recorded game and of the heaviest scenes, reduced to prints:
// the drawing layer may get faster, but it must keep drawing the very same pixels.
// A deliberate change of what the game draws prints the new tables to paste here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/keys.h"
#include "field_picture.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "heavy_scenes.h"
#include "input_log.h"
#include "real_sheet.h"
#include "test_platform.h"

namespace {
constexpr int block = 100;  // frames folded into one print

// FNV-1a over the pixels, chained from frame to frame.
uint64_t fold(uint64_t print, const Surface& frame) {
    for (uint32_t pixel : frame.pixels()) {
        print ^= pixel;
        print *= 0x100000001B3ull;
    }
    return print;
}

// Folds the frames presented through the test platform, one print per block of frames.
struct FramePrints : TestPlatform {
    std::vector<uint64_t> prints;
    uint64_t running = 0xCBF29CE484222325ull;
    int frames = 0;
    void present(const Surface& primary, RowSpan) override {
        running = fold(running, primary);
        if (++frames % block == 0) prints.push_back(running);
    }
};

// A game that goes through every kind of picture: the idle sky, the Start button, gas and
// launches, all three items, the record display, a pause, rows called until the field
// overflows, the bursts and the slide of the game over, and the result picture.
std::vector<Input> recorded_game() {
    std::vector<Input> log{{40, Input::click, 100, 469}};
    for (int f : {60, 70, 80}) tap(log, f, key_left);
    tap(log, 90, key_space);
    const Key sweep[] = {key_left, key_left, key_up, key_right, key_right, key_right, key_down, key_left};
    for (int i = 0; i < 36; ++i) {
        int f = 200 + 25 * i;
        tap(log, f, sweep[i % 8]);
        tap(log, f + 5, key_space);
        tap(log, f + 15, key_space);
    }
    tap(log, 420, key_v, 3);  // an item key acts while held; it holds an inflation, so the arrows wait
    for (int f : {1100, 1110, 1120}) tap(log, f, key_down);  // onto a balloon for the fill
    tap(log, 1130, key_b, 3);
    tap(log, 1190, key_n, 3);
    log.push_back({500, Input::click, 220, 469});  // pause ...
    log.push_back({580, Input::click, 220, 469});  // ... and resume
    log.push_back({620, Input::click, 40, 49});    // the record ...
    log.push_back({700, Input::click, 40, 49});    // ... and back
    for (int f = 1200; f < 2400; f += 30) tap(log, f, key_enter, 4);
    return log;
}

// What the recorded game went through, seen between frames.
struct Story {
    int32_t best_score = 0;
    bool items_used[4] = {};
    bool paused = false, showed_record = false;
};

std::vector<uint64_t> recorded_game_prints(GameWorld& w, Story& story) {
    FramePrints platform;
    platform.now = 77'000;
    w.platform = &platform;
    w.panel.menu_sound_checked = true;
    w.surfaces.sheet_picture = real_sheet();
    create_surfaces(w.surfaces);
    w.surfaces.graphics_ready = true;
    enter_idle_at_start_up(w);
    const std::vector<Input> log = recorded_game();
    int frame = 0;
    platform.on_events = [&] {
        story.best_score = std::max(story.best_score, w.launch.score);
        if (w.items.item_active >= 1 && w.items.item_active <= 3) story.items_used[w.items.item_active] = true;
        story.paused = story.paused || w.play.paused == 1;
        story.showed_record = story.showed_record || w.panel.show_best == 1;
        play_inputs(w, log, frame);
        if (frame == 45) {  // a field ready to launch, and items to spend
            set_field(w, {"G3 B3 Y3 G3 M1 .. ..", "Y1 G2 B3 B3 R0 Y3 G3", "R3 R3 R3 R2 M3 M3 B2"});
            w.field.item_grid[1][2] = item_mark_fill;
            w.field.item_grid[2][6] = item_mark_freeze;
            w.field.redraw_whole = 1;
            redraw_cells(w.field, w.surfaces);
            for (int32_t k = 1; k <= 3; ++k) w.items.item_stock[k] = 1;
            draw_item_stock(w.surfaces, w.items.item_stock);
        }
        if (++frame > 3000) w.quit_requested = 1;
    };
    FrameLoop(w).run();
    return platform.prints;
}

std::vector<uint64_t> heavy_scene_prints(const HeavyScene& scene) {
    FramePrints platform;
    platform.now = 123'456;
    GameWorld w;
    start_scene(w, platform, real_sheet(), scene);
    for (int i = 0; i < block; ++i) {
        platform.now += 25;
        run_frame(w);
    }
    return platform.prints;
}

std::string table(const std::vector<uint64_t>& prints) {
    std::string text;
    char hex[32];
    for (uint64_t p : prints) {
        std::snprintf(hex, sizeof hex, "0x%016llXull,", static_cast<unsigned long long>(p));
        text += hex;
        text += '\n';
    }
    return text;
}
}  // namespace

TEST(FramePrints, RecordedGameDrawsTheSameFrames) {
    GameWorld w;
    Story story;
    const std::vector<uint64_t> expected{
        0xBB1B0973C7FE6F3Cull, 0x5C22DCEEB1D0948Eull, 0xDAEF18D239CA45B6ull, 0xEEBFBE7B406C62D8ull,
        0xAAF6913E06C2C88Bull, 0x18A59D8FF0B50574ull, 0xE95AF2BB3A257036ull, 0x721EEDCA58814A53ull,
        0xF17E1AE86DE3CA94ull, 0x51F777E4AF58BD9Dull, 0x5B6B757CC15605F9ull, 0xB35C437DE10FDE1Bull,
        0x9ED92C4B5F2EF22Bull, 0x3F62986D418376FDull, 0x2D55DAF619F2BEE2ull, 0xE728288961BFB500ull,
        0x58814E4759B735C8ull, 0x0993762E7DD533BCull, 0x0737AA2E89EBB2BCull, 0xFB5E262D9F64E68Cull,
        0x76A3BB9D5DB4BA78ull, 0x9C87800839BECB50ull, 0x5C7AD1A31E6F6B80ull, 0x466C17B86A8ADC74ull,
        0x940FB108A02D3878ull, 0x3634D2F66A9DD4F0ull, 0xB4343F0C7B293798ull, 0x61EDE8BD9ED09F80ull,
        0x60139B73E280D838ull, 0x60EAFAC45C737310ull,
    };
    std::vector<uint64_t> prints = recorded_game_prints(w, story);
    // The game really went through the whole story, to the result picture after the game over.
    EXPECT_GT(story.best_score, 0);
    EXPECT_TRUE(story.items_used[1] && story.items_used[2] && story.items_used[3])
        << story.items_used[1] << story.items_used[2] << story.items_used[3];
    EXPECT_TRUE(story.paused && story.showed_record);
    EXPECT_EQ(w.play.stopped, 1);
    EXPECT_EQ(w.over.over_mode, OverMode::finished);
    EXPECT_EQ(prints, expected) << "prints of blocks of " << block << " frames:\n" << table(prints);
}

TEST(FramePrints, HeavyScenesDrawTheSameFrames) {
    const std::vector<uint64_t> expected{
        0x03B8387428AF1A7Cull, 0xBD86DB37018D4420ull, 0xE066D2D25E4DB6E9ull, 0x5066BA054DB9A5B5ull,
        0x58A86968096CEF65ull, 0x7A8DAAADFF368FD5ull, 0x367D7903055D337Full,
    };
    std::vector<uint64_t> prints;
    for (const HeavyScene& scene : heavy_scenes()) prints.push_back(heavy_scene_prints(scene).at(0));
    EXPECT_EQ(prints, expected) << "prints of " << block << " frames per scene:\n" << table(prints);
}
