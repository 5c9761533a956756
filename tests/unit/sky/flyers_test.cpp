/*
 * Drives the flight task and draw_flyers with hand-made flyer records and checks the records and
 * the pixels that result. launch() sets up the records and switches the task on; a step of the
 * task then moves the flyers and drops those that have left, while draw_flyers paints them on
 * surfaces.back. The sheet_pixel values tell which part of the sprite sheet reached the screen,
 * and the plain background shows where nothing was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/tasks.h"
#include "field_picture.h"
#include "game/task_steps.h"
#include "platform_fixture.h"
#include "sky/flyers.h"

namespace {
// A pixel of this colour counts as untouched, so the sprites drawn in these tests must not contain
// it.
constexpr uint32_t back_colour = 0xFFFFFF;

// The bounding box of the pixels a draw changed, and how many there were.
struct Drawn {
    // Starts inside out, beyond the 265 x 490 surface, so the first changed pixel sets all four
    // sides. With nothing drawn it stays so, and count is what tells.
    Rect box{1000, 1000, -1, -1};
    int count = 0;
};

Drawn drawn_on(const Surface& back) {
    Drawn d;
    for (int32_t y = 0; y < back.height(); ++y)
        for (int32_t x = 0; x < back.width(); ++x) {
            if (back.pixel(x, y) == back_colour) continue;
            ++d.count;
            // Right and bottom are exclusive, hence the + 1: a single pixel gives a box of width
            // 1.
            d.box = Rect{std::min(d.box.left, x), std::min(d.box.top, y), std::max(d.box.right, x + 1),
                         std::max(d.box.bottom, y + 1)};
        }
    return d;
}

Flyer flyer_at(int32_t x, int32_t y, int32_t code = 23) {
    Flyer f;
    f.flyer_x = x;
    f.flyer_y = y;
    f.sway_dir = 1;
    f.flyer_code = code;
    f.flying = 1;
    return f;
}

struct Flight : PlatformFixture {
    void SetUp() override {
        // One blank record stands for an empty sky, the state the task must also leave behind when
        // the last flyer goes.
        w.sky.flyers.assign(1, Flyer{});
        w.surfaces.sprites = make_test_sheet();
        w.surfaces.back = make_surface(265, 490, back_colour);
    }
    // The counts must agree with the records, because the steps and heights() go by flyer_count.
    // flyer_low starts equal to it, and the compaction test expects both to fall together.
    void launch(std::vector<Flyer> records) {
        w.sky.flyers = records;
        w.sky.flyer_count = int32_t(records.size());
        w.sky.flyer_low = w.sky.flyer_count;
        switch_task(w.tasks, Task::flight, true);
    }
    std::vector<int32_t> heights() const {
        std::vector<int32_t> ys;
        for (int32_t i = 0; i < w.sky.flyer_count; ++i) ys.push_back(w.sky.flyers[i].flyer_y);
        return ys;
    }
};
}  // namespace

TEST_F(Flight, CompactionKeepsFlyersDownToMinus32InOrder) {
    struct Case {
        std::vector<int32_t> ys, kept;
        int32_t fly_max_new_after;
    };
    const Case cases[] = {
        {{-32, 5}, {-32, 5}, 1},  // none left: the record launch stays red
        {{-33, 5}, {5}, 0},       // the first to leave ends the red badge
        {{100, -40, -32, -33, 7}, {100, -32, 7}, 0},
    };
    for (const auto& c : cases) {
        std::vector<Flyer> records;
        for (int32_t y : c.ys) records.push_back(flyer_at(0, y));
        launch(records);
        w.launch.fly_max_new = 1;
        // A flyer is 33 pixels high, so at -32 its last row still shows and at -33 nothing does. A
        // rise in the same step would blur that limit.
        w.items.freeze_active = 1;  // holds every flyer still, so only the compaction acts
        game_task_steps()[Task::flight](w);
        EXPECT_EQ(heights(), c.kept);
        EXPECT_EQ(w.sky.flyer_count, int32_t(c.kept.size()));
        EXPECT_EQ(w.sky.flyer_low, int32_t(c.kept.size()));
        EXPECT_EQ(w.launch.fly_max_new, c.fly_max_new_after);
        EXPECT_TRUE(task_on(w.tasks, Task::flight));
    }
}

TEST_F(Flight, LastFlyerLeavingEmptiesTheSky) {
    launch({flyer_at(0, -33), flyer_at(33, -50)});
    // Any value but zero will do, to show that the last departure resets it.
    w.panel.badge_phase = 9;
    game_task_steps()[Task::flight](w);
    EXPECT_EQ(w.sky.flyer_count, 0);
    EXPECT_EQ(w.sky.flyer_low, 0);
    ASSERT_EQ(w.sky.flyers.size(), 1u);
    EXPECT_EQ(w.sky.flyers[0].flyer_y, 0);
    EXPECT_EQ(w.sky.flyers[0].flyer_code, 0);
    EXPECT_EQ(w.panel.badge_phase, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::flight));
}

// Each condition is tried alone: a flying one under the freeze, then a waiting one without it.
TEST_F(Flight, FrozenOrStillBlinkingFlyersDoNotMove) {
    struct Case {
        int32_t freeze_active, flying;
    };
    for (auto c : {Case{1, 1}, Case{0, 0}}) {
        Flyer f = flyer_at(66, 200);
        f.flying = c.flying;
        launch({f});
        w.items.freeze_active = c.freeze_active;
        // Free to move, a flyer would rise about 32 pixels in 40 steps, so a wrong move cannot
        // hide behind a step that happens not to rise.
        for (int i = 0; i < 40; ++i) game_task_steps()[Task::flight](w);
        ASSERT_EQ(w.sky.flyer_count, 1);
        EXPECT_EQ(w.sky.flyers[0].flyer_y, 200);
        EXPECT_EQ(w.sky.flyers[0].sway_phase, 0);
        EXPECT_EQ(w.sky.flyers[0].sway_begun, 0);
        EXPECT_TRUE(task_on(w.tasks, Task::flight));
    }
}

TEST_F(Flight, RisesFourStepsInFiveAndSwaysEverySecondStep) {
    // High enough a start for the whole run: even 1700 rises leave it at 300, far from the height
    // where it would be removed.
    launch({flyer_at(66, 2000)});
    platform.advance_per_read = 7;
    int rises = 0, sways = 0, big_sways = 0;
    for (int step = 1; step <= 2000; ++step) {
        // A copy, because the step changes the record in place.
        Flyer before = w.sky.flyers[0];
        game_task_steps()[Task::flight](w);
        const Flyer& now = w.sky.flyers[0];
        int32_t rise = before.flyer_y - now.flyer_y, turn = now.sway_phase - before.sway_phase;
        ASSERT_TRUE(rise == 0 || rise == 1) << "step " << step;
        rises += rise;
        // Goes 1, 0, 1, 0 from the first step on, so the flyer may sway on odd steps only.
        EXPECT_EQ(w.sky.flight_phase, step % 2);
        if (w.sky.flight_phase == 0) {
            ASSERT_EQ(turn, 0) << "step " << step;
        } else if (step == 1) {
            EXPECT_EQ(turn, 50);  // the first sway is always a small one
            EXPECT_EQ(now.sway_begun, 1);
        } else {
            ASSERT_TRUE(turn == 50 || turn == 100) << "step " << step;
            ++sways;
            big_sways += turn == 100;
        }
    }
    // Both are shares of chance, so they get some room: 1500 to 1700 rises in 2000 steps, and
    // about 50 to 150 big sways among the 999 counted, the first being left out.
    EXPECT_NEAR(rises / 2000.0, 0.8, 0.05);
    EXPECT_NEAR(double(big_sways) / sways, 0.1, 0.05);
}

TEST_F(Flight, FlyerIsDrawnAtItsSwayedPlaceInItsColourOrGreyWhenFrozen) {
    struct Case {
        int32_t sway_phase, sway_dir, freeze_active;
        int32_t x;  // left edge on surfaces.back
        int32_t src_left, src_top;
    };
    // sin(8 rad) * 2000 / 180 rounds to 11.
    const Case cases[] = {
        {0, 1, 0, 17 + 66, 364, 66},
        {8, 1, 0, 17 + 66 + 11, 364, 66},
        {8, -1, 0, 17 + 66 - 11, 364, 66},
        {0, 1, 1, 17 + 66, 331, 165},
    };
    for (const auto& c : cases) {
        w.surfaces.back = make_surface(265, 490, back_colour);
        Flyer f = flyer_at(66, 100, 23);
        f.sway_phase = c.sway_phase;
        f.sway_dir = c.sway_dir;
        launch({f});
        w.items.freeze_active = c.freeze_active;
        draw_flyers(w.sky, w.items, w.surfaces);
        Drawn d = drawn_on(w.surfaces.back);
        EXPECT_EQ(d.box, (Rect{c.x, 171, c.x + 33, 204}));
        EXPECT_EQ(d.count, 33 * 33);
        EXPECT_EQ(w.surfaces.back.pixel(c.x, 171), sheet_pixel(c.src_left, c.src_top));
        // With both opposite corners right, the sprite is taken from the right place and is
        // neither shifted nor stretched.
        EXPECT_EQ(w.surfaces.back.pixel(c.x + 32, 203), sheet_pixel(c.src_left + 32, c.src_top + 32));
    }
}

TEST_F(Flight, FlyersAreCutToTheSky) {
    struct Case {
        const char* what;
        int32_t flyer_x, flyer_y, sway_dir;
        Rect box;                   // what shows on surfaces.back
        int32_t src_left, src_top;  // the sheet pixel at the box's top left
    };
    // Sway phase 8 swings by 11 pixels; the sky is (17,71)-(248,401); code 3 is the full red balloon at (364,0).
    const Case cases[] = {
        {"column 1 swinging left", 0, 100, -1, {17, 171, 39, 204}, 375, 0},
        {"column 7 swinging right", 198, 100, 1, {226, 171, 248, 204}, 364, 0},
        {"last row above the sky", 66, -32, 1, {94, 71, 127, 72}, 364, 32},
        {"entering from below", 66, 320, 1, {94, 391, 127, 401}, 364, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.surfaces.back = make_surface(265, 490, back_colour);
        Flyer f = flyer_at(c.flyer_x, c.flyer_y, 3);
        f.sway_phase = 8;
        f.sway_dir = c.sway_dir;
        launch({f});
        draw_flyers(w.sky, w.items, w.surfaces);
        Drawn d = drawn_on(w.surfaces.back);
        EXPECT_EQ(d.box, c.box);
        // As many pixels as the box holds, so the cut picture has no gaps.
        EXPECT_EQ(d.count, c.box.width() * c.box.height());
        EXPECT_EQ(w.surfaces.back.pixel(c.box.left, c.box.top), sheet_pixel(c.src_left, c.src_top));
    }
}

TEST_F(Flight, BlinkingLaunchRecordsAreNotDrawn) {
    Flyer waiting = flyer_at(66, 100);
    waiting.flying = 0;
    // The waiting record comes first, so the drawing has to pass over it and go on to the next, at
    // 17 + 132 = 149.
    launch({waiting, flyer_at(132, 100)});
    draw_flyers(w.sky, w.items, w.surfaces);
    EXPECT_EQ(drawn_on(w.surfaces.back).box, (Rect{149, 171, 182, 204}));
}

TEST_F(Flight, FrozenFlyersBlinkInTheLastFiveSeconds) {
    struct Case {
        int32_t countdown;
        std::vector<int> hidden_frames;
    };
    // The blink hides frames 0, 1, 6 and 7 and repeats after 41 frames; the 82 frames drawn below
    // are two rounds. It starts at a countdown of 15, and 14 still shows every frame.
    const Case cases[] = {
        {14, {}},
        {15, {0, 1, 6, 7, 41, 42, 47, 48}},
        {19, {0, 1, 6, 7, 41, 42, 47, 48}},
    };
    for (const auto& c : cases) {
        launch({flyer_at(66, 100)});
        w.items.freeze_active = 1;
        w.items.countdown = c.countdown;
        w.items.countdown_blink = 0;
        std::vector<int> hidden;
        for (int frame = 0; frame < 82; ++frame) {
            // A fresh surface for each frame, or the flyer drawn earlier would make a hidden frame
            // look drawn.
            w.surfaces.back = make_surface(265, 490, back_colour);
            // Nothing else runs between two frames, so it is the drawing itself that moves the
            // blink on.
            draw_flyers(w.sky, w.items, w.surfaces);
            if (drawn_on(w.surfaces.back).count == 0) hidden.push_back(frame);
        }
        EXPECT_EQ(hidden, c.hidden_frames) << "countdown " << c.countdown;
    }
}
