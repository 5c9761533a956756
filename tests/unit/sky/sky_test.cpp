/*
 * Tests the sky step: clouds that are seeded, drift left, get cut at the edges and give up their
 * slots, and the timer balloon drawn on the same surface. A test sets cloud slots, the row timer
 * and the play flags in the world w, runs the step through game_task_steps(), then reads fields
 * and pixels back. A pixel copied from the sheet can be turned back into its sheet coordinates, so
 * the checks name exact source positions. The step leaves its results in w, so tests that loop
 * over cases quiet the clouds before stepping again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rounding.h"
#include "game/task_steps.h"
#include "sheet_world.h"
#include "sky/sky.h"

namespace {
struct Sky : ::testing::Test, SheetWorld {
    // Slots at -231 are freed by the step without drawing and without a chance of a new cloud.
    void quiet_clouds() {
        // The values run x, lane, dy, speed, source left, source top, height. Slots count from 1.
        // A quieted slot holds 999 after the step and may then be filled by the next one, so call
        // this again before a further step that must show no stray cloud.
        for (int k = 1; k <= 5; ++k) w.sky.clouds[k] = Cloud{-231, 0, 22, 1, 17, 283, 53};
    }
    // Compares the whole surface with a fresh cyan one, so a single stray pixel anywhere makes it
    // false.
    bool sky_is_plain() const { return w.surfaces.sky.pixels() == make_surface(231, 330, colour::cyan).pixels(); }
    SheetPoint sky_at(int32_t x, int32_t y) const { return sheet_point(w.surfaces.sky.pixel(x, y)); }
};

// How a cloud looks in one lane. A cloud's top row is lane + dy, so lane 25 with dy 17 starts at
// row 42. Two pictures are in use: 53 rows from sheet row 283, and 65 rows from row 336 for lanes
// 25 and 50. Entry r of the table holds lane 25 * r - 75.
struct LaneLook {
    int32_t lane, dy, speed, src_top, height;
};
// What filling a slot with lane r gives.
constexpr LaneLook lane_looks[10] = {
    {-75, 22, 1, 283, 53}, {-50, 22, 1, 283, 53}, {-25, 22, 1, 283, 53}, {0, 22, 1, 283, 53},   {25, 17, 1, 336, 65},
    {50, 17, 1, 336, 65},  {75, 22, 1, 283, 53},  {100, 22, 2, 283, 53}, {125, 22, 1, 283, 53}, {150, 22, 1, 283, 53},
};

// Works back from the cloud's lane to its table row and compares the remaining fields with it. A
// failed ASSERT leaves this helper but not the calling test, which goes on with its next check.
void expect_filled_as_a_lane(const Cloud& c, const std::string& where) {
    ASSERT_EQ((c.cloud_lane + 75) % 25, 0) << where;
    int32_t r = (c.cloud_lane + 75) / 25;
    // The remainder test alone would let lane -100 through as r = -1, so the range is checked
    // before r indexes the table.
    ASSERT_TRUE(r >= 0 && r <= 9) << where << " lane " << c.cloud_lane;
    const LaneLook& look = lane_looks[r];
    EXPECT_EQ(c.cloud_dy, look.dy) << where;
    EXPECT_EQ(c.cloud_speed, look.speed) << where;
    EXPECT_EQ(c.cloud_src_left, 17) << where;
    EXPECT_EQ(c.cloud_src_top, look.src_top) << where;
    EXPECT_EQ(c.cloud_height, look.height) << where;
}
}  // namespace

TEST_F(Sky, SeededCloudsStartFromThePreviousStartAndLeaveSlotFiveFree) {
    for (uint32_t clock = 0; clock < 4000; clock += 37) {
        platform.now = clock;
        seed_clouds(w.sky, w.draws());
        std::string where = "clock " + std::to_string(clock);
        int32_t previous = 0;
        for (int k = 1; k <= 4; ++k) {
            const Cloud& c = w.sky.clouds[k];
            // A start lies -100 to 155 from the one before, with 0 standing in before slot 1. The
            // offsets add up, so slot 4 may lie anywhere from -400 to 620.
            EXPECT_GE(c.cloud_x - previous, -100) << where << " slot " << k;
            EXPECT_LE(c.cloud_x - previous, 155) << where << " slot " << k;
            expect_filled_as_a_lane(c, where + " slot " + std::to_string(k));
            previous = c.cloud_x;
        }
        EXPECT_EQ(w.sky.clouds[5].cloud_x, 999) << where;
    }
}

TEST_F(Sky, SeededStartsSpreadOverTheirWholeRange) {
    // Eight parities per cloud: the first start reaches both ends of -100..155 over many seeds.
    int32_t lowest = 1000, highest = -1000;
    for (uint32_t clock = 0; clock < 3000; ++clock) {
        // The multiplier spreads the clock values far apart, giving the draws widely differing
        // seeds.
        platform.now = clock * 7919;
        seed_clouds(w.sky, w.draws());
        lowest = std::min(lowest, w.sky.clouds[1].cloud_x);
        highest = std::max(highest, w.sky.clouds[1].cloud_x);
    }
    // The bounds stop 10 short of each end, so the test does not depend on the extreme values
    // being drawn.
    EXPECT_LT(lowest, -90);
    EXPECT_GT(highest, 145);
}

TEST_F(Sky, CloudsDriftAndAreCutToTheSky) {
    struct Probe {
        int32_t x, y;
        bool cloud;
        SheetPoint from = {};  // the sheet pixel shown there when `cloud`
    };
    struct Case {
        std::string name;
        Cloud cloud;
        int32_t x_after;
        std::vector<Probe> probes;
    };
    // clang-format off: a case a row
    const std::vector<Case> cases = {
        {"small cloud in the middle", {100, 0, 22, 1, 17, 283, 53}, 99,
         {{99, 22, true, {17, 283}}, {98, 22, false}, {230, 74, true, {148, 335}}, {150, 75, false}}},
        {"lane 7 moves two", {50, 100, 22, 2, 17, 283, 53}, 48, {{48, 122, true, {17, 283}}, {47, 122, false}}},
        {"big cloud", {10, 50, 17, 1, 17, 336, 65}, 9, {{9, 67, true, {17, 336}}, {9, 131, true, {17, 400}}}},
        {"cut at the left", {-100, 0, 22, 1, 17, 283, 53}, -101,
         {{0, 22, true, {118, 283}}, {129, 22, true, {247, 283}}, {130, 22, false}}},
        {"cut at the top in lane 2", {0, -25, 22, 1, 17, 283, 53}, -1,
         {{0, 0, true, {18, 286}}, {0, 49, true, {18, 335}}, {0, 50, false}}},
        {"entering at the right", {231, 25, 17, 1, 17, 336, 65}, 230, {{230, 42, true, {17, 336}}, {229, 42, false}}},
        {"at -230 it moves on and shows nothing", {-230, 0, 22, 1, 17, 283, 53}, -231, {}},
        {"lane 0 never shows", {50, -75, 22, 1, 17, 283, 53}, 49, {}},
        {"at -231 the slot is freed", {-231, 0, 22, 1, 17, 283, 53}, 999, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        quiet_clouds();
        // Set after quieting, so slot 3 holds the one cloud that can be drawn in this step. The
        // probes use the position after the move: x 100 at speed 1 is drawn from column 99, so
        // column 230 shows sheet column 17 + 131 = 148.
        w.sky.clouds[3] = c.cloud;
        game_task_steps()[Task::sky](w);
        EXPECT_EQ(w.sky.clouds[3].cloud_x, c.x_after) << c.name;
        // Cases without probes are those where nothing may show. In lane 0 the top is -75 + 22 =
        // -53, and 53 rows from there end just above row 0.
        if (c.probes.empty()) {
            EXPECT_TRUE(sky_is_plain()) << c.name;
        }
        for (const Probe& p : c.probes) {
            uint32_t expected = p.cloud ? sheet_pixel(p.from.x, p.from.y) : colour::cyan;
            EXPECT_EQ(w.surfaces.sky.pixel(p.x, p.y), expected) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Sky, EachStepStartsFromThePlainSky) {
    quiet_clouds();
    w.sky.clouds[1] = Cloud{100, 0, 22, 1, 17, 283, 53};
    game_task_steps()[Task::sky](w);
    // Without this check the last one would also pass if no cloud had ever been drawn.
    ASSERT_FALSE(sky_is_plain());
    w.sky.clouds[1].cloud_x = -231;
    game_task_steps()[Task::sky](w);
    EXPECT_TRUE(sky_is_plain()) << "the cloud drawn before is wiped";
}

TEST_F(Sky, AFreeSlotFillsOneTimeInTenAndTheNewCloudMovesAtOnce) {
    int filled = 0;
    const int steps = 2000;
    for (int step = 0; step < steps; ++step) {
        platform.now += 100;
        // Slots 1 to 4 were freed by the previous step. Quieting them again keeps them from
        // filling now and drawing over the cloud of slot 5.
        quiet_clouds();
        w.sky.clouds[5].cloud_x = 999;
        game_task_steps()[Task::sky](w);
        const Cloud& c = w.sky.clouds[5];
        if (c.cloud_x == 999) continue;
        ++filled;
        expect_filled_as_a_lane(c, "step " + std::to_string(step));
        // A new cloud starts at 231, just past the right edge, and moves within the same step, so
        // it is found at 230 or, in the lane with speed 2, at 229.
        EXPECT_EQ(c.cloud_x, 231 - c.cloud_speed);
        int32_t top = c.cloud_lane + c.cloud_dy;
        // Lanes -75, -50 and -25 put the cloud's first row above the surface, where there is no
        // pixel to read.
        if (top >= 0) {
            EXPECT_EQ(sky_at(230, top), (SheetPoint{17 + c.cloud_speed - 1, c.cloud_src_top}));
            EXPECT_EQ(sky_at(231 - c.cloud_speed, top), (SheetPoint{17, c.cloud_src_top}));
            EXPECT_EQ(w.surfaces.sky.pixel(230 - c.cloud_speed, top), colour::cyan);
        }
    }
    // One in ten of 2000 steps is about 200 fills; the bounds of 100 and 400 leave wide room for
    // chance.
    EXPECT_GT(filled, steps / 20);
    EXPECT_LT(filled, steps / 5);
}

TEST_F(Sky, TimerBalloonRisesWithTheRowTimerAndTurnsItsHand) {
    constexpr Rect balloon{198, 231, 231, 264};
    struct Case {
        std::string name;
        int32_t column, row_timer, frame_before;
    };
    const std::vector<Case> cases = {
        {"a new game's first step", 4, 80, 8},
        {"low in the sky", 3, 20, 3},
        {"column 1", 1, 55, 1},
        {"column 7", 7, 64, 7},
        {"near the top", 5, 110, 4},
    };
    for (const Case& c : cases) {
        quiet_clouds();
        w.play.stopped = 0;
        w.play.paused = 0;
        w.sky.timer_balloon_x = 33 * c.column - 16;
        w.field.row_timer = c.row_timer;
        w.sky.timer_balloon_frame = c.frame_before;
        game_task_steps()[Task::sky](w);
        // The hand runs through frames 1 to 8 and is advanced before drawing: 8 becomes 1, and 3
        // becomes 4.
        int32_t frame = c.frame_before % 8 + 1;
        EXPECT_EQ(w.sky.timer_balloon_frame, frame) << c.name;
        int32_t sway = sway_offset(int64_t(c.row_timer) * 100, 2000);
        // Each unit of the row timer lifts the balloon three rows, so 80 puts its top at row 90.
        // Column 4 gives timer_balloon_x 116 and a left edge of 99 before the sway.
        int32_t x = w.sky.timer_balloon_x + sway - 17, y = 330 - 3 * c.row_timer;
        for (int32_t dx : {0, 32}) {
            int32_t sx = x + dx;
            // In columns 1 and 7 the sway can carry an edge of the balloon off the surface, so
            // those columns are not read.
            if (sx < 0 || sx >= 231) continue;
            EXPECT_TRUE(inside(sky_at(sx, y + 1), balloon)) << c.name << " dx " << dx;
        }
        // The hand is a 5 by 5 piece, 14 right and 12 down from the balloon's corner. Frame f is
        // taken from sheet column 198 + 5 * (f - 1); the two checks read its opposite corners.
        EXPECT_EQ(sky_at(x + 14, y + 12), (SheetPoint{198 + 5 * (frame - 1), 265})) << c.name << " hand";
        EXPECT_EQ(sky_at(x + 18, y + 16), (SheetPoint{198 + 5 * (frame - 1) + 4, 269})) << c.name << " hand";
    }
}

TEST_F(Sky, TimerBalloonIsCutAtTheSidesOfTheSky) {
    // The row timer values with the widest swing either way, with the balloon wholly between top and bottom.
    int32_t left_timer = 10, right_timer = 10;
    for (int32_t t = 10; t <= 100; ++t) {
        if (sway_offset(t * 100, 2000) < sway_offset(left_timer * 100, 2000)) left_timer = t;
        if (sway_offset(t * 100, 2000) > sway_offset(right_timer * 100, 2000)) right_timer = t;
    }
    int32_t left_sway = sway_offset(left_timer * 100, 2000), right_sway = sway_offset(right_timer * 100, 2000);
    ASSERT_LT(left_sway, -9);
    ASSERT_GT(right_sway, 9);
    w.play.stopped = 0;
    w.sky.timer_balloon_frame = 1;

    quiet_clouds();
    w.sky.timer_balloon_x = 17;  // column 1
    w.field.row_timer = left_timer;
    game_task_steps()[Task::sky](w);
    int32_t y = 330 - 3 * left_timer;
    // With a sway of -10 the balloon starts at column -10, so sky column 0 shows sheet column 208.
    EXPECT_EQ(sky_at(0, y + 16), (SheetPoint{198 - left_sway, 247})) << "the source's left edge moves";
    EXPECT_EQ(sky_at(left_sway + 14, y + 12), (SheetPoint{203, 265})) << "the hand stays inside";

    quiet_clouds();
    w.sky.timer_balloon_x = 215;  // column 7
    w.field.row_timer = right_timer;
    game_task_steps()[Task::sky](w);
    y = 330 - 3 * right_timer;
    EXPECT_EQ(sky_at(230, y + 16), (SheetPoint{230 - right_sway, 247})) << "the source's right edge moves";
    // The frame was not reset between the two steps, so it went from 1 to 2 and then 3, whose hand
    // starts at column 208.
    EXPECT_EQ(sky_at(198 + right_sway + 14, y + 12), (SheetPoint{208, 265}));
}

TEST_F(Sky, TimerBalloonAtTheTopAndBottomEdges) {
    w.play.stopped = 0;
    w.sky.timer_balloon_x = 116;
    struct Case {
        int32_t row_timer;
        int32_t rows_shown;  // rows of the balloon inside the sky
    };
    // The top is 330 - 3 * row_timer: 0 gives row 330, just below the sky, and 1 gives 327 with
    // three rows showing. 120 gives -30, leaving the last three of 33 rows, and 121 gives -33,
    // with none left.
    for (Case c : {Case{0, 0}, Case{1, 3}, Case{120, 3}, Case{121, 0}}) {
        quiet_clouds();
        w.field.row_timer = c.row_timer;
        w.sky.timer_balloon_frame = 2;
        game_task_steps()[Task::sky](w);
        if (c.rows_shown == 0) {
            EXPECT_TRUE(sky_is_plain()) << "row timer " << c.row_timer;
            continue;
        }
        int32_t x = 116 + sway_offset(c.row_timer * 100, 2000) - 17;
        bool at_top = c.row_timer == 120;
        int32_t first_row = at_top ? 0 : 327;
        int32_t source_top = at_top ? 261 : 231;  // the bottom three rows, or the top three
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(sky_at(x + 16, first_row + i), (SheetPoint{214, source_top + i})) << c.row_timer << " row " << i;
        int32_t beyond = at_top ? 3 : 326;
        EXPECT_EQ(w.surfaces.sky.pixel(x + 16, beyond), colour::cyan) << "row timer " << c.row_timer;
        if (at_top) {
            for (int32_t sx = 0; sx < 231; ++sx)
                for (int32_t y = 0; y < 3; ++y)
                    EXPECT_FALSE(inside(sky_at(sx, y), Rect{198, 265, 238, 270})) << "the hand is cut away";
        }
    }
}

TEST_F(Sky, NoTimerBalloonUnlessAGameRuns) {
    struct Case {
        int32_t stopped, paused;
    };
    // Either flag alone is enough to hide the balloon, so both are tried singly and together.
    for (Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        quiet_clouds();
        w.play.stopped = c.stopped;
        w.play.paused = c.paused;
        w.field.row_timer = 50;
        w.sky.timer_balloon_x = 116;
        w.sky.timer_balloon_frame = 3;
        game_task_steps()[Task::sky](w);
        EXPECT_TRUE(sky_is_plain()) << c.stopped << c.paused;
        EXPECT_EQ(w.sky.timer_balloon_frame, 3) << "the hand turns only while drawn";
    }
}
