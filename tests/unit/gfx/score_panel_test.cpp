/*
 * Draws the score panel into the back buffer and reads it back as short strings, using the fact
 * that each pixel tells which sheet place it was copied from. The cases cover the two number rows,
 * the badge that shows the number of flyers, and the launch points. draw_score_panel also moves
 * its own counters (score_toggle, badge_phase, points_blink), so the number of calls matters and
 * tests set the counters they depend on beforehand. The buffer is wiped between drawings that are
 * compared, since old digits would otherwise be read as new ones.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/rounding.h"
#include "core/tasks.h"
#include "gfx/score_panel.h"
#include "sheet_world.h"

namespace {
struct ScorePanel : ::testing::Test, SheetWorld {
    ScorePanel() {
        w.play.stopped = 1;  // no badge and no points unless a case asks for them
        // At 42 the blinking has run out, so a test that starts the game does not get leftover
        // points on the panel.
        w.panel.points_blink = 42;
        wipe_back();
    }
    // The back buffer as the composition leaves it before the score: the panel.
    void wipe_back() { blt_fast(w.surfaces.back, 0, 0, w.surfaces.sprites, Rect{0, 0, 265, 490}, Copy::opaque); }

    // A row read from the right to left places, written left to right: "b5" a blue-digit
    // balloon 5, "r5" a red one, "--" the panel's own balloon.
    std::string row(int32_t top, int32_t places) const {
        std::string text;
        for (int32_t i = places; i >= 1; --i) {
            // Places count from the right: place 1 is at x 229 and place 7 at x 97.
            SheetPoint p = back_at(251 - 22 * i, top);
            // Digits are 22 pixels apart on the sheet, so x 127 gives (127 - 17) / 22 = 5. The
            // value means something only for the two digit rows tested below.
            char digit = char('0' + (p.x - 17) / 22);
            // A pixel that still has its own coordinates was not drawn over, so the panel's
            // balloon shows. This has to be tested before the digit rows.
            if (p == SheetPoint{251 - 22 * i, top}) text += "--";
            else if (p.y == 92) text += {'b', digit};
            else if (p.y == 118) text += {'r', digit};
            else text += "??";
            if (i > 1) text += " ";
        }
        return text;
    }
    std::string score_row() const { return row(7, 7); }
    std::string second_row() const { return row(37, 4); }

    // Large digits left to right from x at y 226: "+" then the digits, "" where nothing was drawn.
    std::string points_at(int32_t x) const {
        std::string text;
        // The loop has no end condition of its own. It stops at the first place that holds neither
        // the plus sign nor the left edge of a digit, so a number drawn at another offset reads as
        // "".
        for (;; x += 16) {
            SheetPoint p = back_at(x, 226);
            if (p == SheetPoint{177, 71}) text += "+";
            else if (p.y == 71 && p.x >= 17 && p.x < 177 && (p.x - 17) % 16 == 0) text += char('0' + (p.x - 17) / 16);
            else return text;
        }
    }
    // Small badge digit at (x, y): "b3", "r3" or "".
    std::string small_digit_at(int32_t x, int32_t y) const {
        SheetPoint p = back_at(x, y);
        if (p.y != 187) return "";
        // Ten blue digits of 9 pixels each fill x 17 to 106, and the red ones follow from 107.
        if (p.x < 107) return {'b', char('0' + (p.x - 17) / 9)};
        return {'r', char('0' + (p.x - 107) / 9)};
    }
};
}  // namespace

TEST_F(ScorePanel, RowsShowTheGameInBlueAndTheRecordInRed) {
    struct Case {
        std::string name;
        int32_t show_best, score, best_score, score_toggle, flown, fly_max, best_balloons, best_fly_max;
        std::string first, second;
    };
    // The game's own numbers leave leading places undrawn but always show the last digit, so 0
    // reads as a single b0. The record fills every place with red zeros. The second row shows the
    // balloon count while score_toggle is below 40 and the most at once from 40 to 79.
    const std::vector<Case> cases = {
        {"score 0", 0, 0, 777, 0, 0, 0, 0, 0, "-- -- -- -- -- -- b0", "-- -- -- b0"},
        {"score 123", 0, 123, 0, 0, 45, 9, 0, 0, "-- -- -- -- b1 b2 b3", "-- -- b4 b5"},
        {"score at its cap", 0, 9999900, 0, 39, 1234, 9, 0, 0, "b9 b9 b9 b9 b9 b0 b0", "b1 b2 b3 b4"},
        {"most at once from frame 40", 0, 7, 0, 40, 45, 9, 0, 0, "-- -- -- -- -- -- b7", "-- -- -- b9"},
        {"last frame of most at once", 0, 7, 0, 79, 45, 12, 0, 0, "-- -- -- -- -- -- b7", "-- -- b1 b2"},
        {"record 50", 1, 123, 50, 0, 45, 9, 8, 3, "r0 r0 r0 r0 r0 r5 r0", "r0 r0 r0 r8"},
        {"record most at once", 1, 0, 9999900, 40, 45, 9, 208, 31, "r9 r9 r9 r9 r9 r0 r0", "r0 r0 r3 r1"},
    };
    for (const Case& c : cases) {
        wipe_back();
        w.panel.show_best = c.show_best;
        w.launch.score = c.score;
        w.launch.best_score = c.best_score;
        // The toggle is set for each case because every drawing moves it on.
        w.panel.score_toggle = c.score_toggle;
        w.launch.balloons_flown[0] = c.flown;
        w.launch.fly_max = c.fly_max;
        w.launch.best_balloons = c.best_balloons;
        w.launch.best_fly_max = c.best_fly_max;
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        EXPECT_EQ(score_row(), c.first) << c.name;
        EXPECT_EQ(second_row(), c.second) << c.name;
    }
}

TEST_F(ScorePanel, SecondRowAlternatesEveryFortyFrames) {
    w.launch.balloons_flown[0] = 1;
    w.launch.fly_max = 2;
    w.panel.score_toggle = 0;
    std::string shown;
    for (int frame = 0; frame < 160; ++frame) {
        wipe_back();
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        // The two values differ so that each frame's letter tells which one was shown; a question
        // mark stands for anything else and fails the comparison.
        shown += second_row() == "-- -- -- b1" ? "f" : second_row() == "-- -- -- b2" ? "m" : "?";
    }
    std::string forty_f(40, 'f'), forty_m(40, 'm');
    EXPECT_EQ(shown, forty_f + forty_m + forty_f + forty_m);
    // 160 frames are two full rounds of 80, so the toggle is back where it began.
    EXPECT_EQ(w.panel.score_toggle, 0);
}

TEST_F(ScorePanel, BadgeOnlyWhileFlyersMoveInARunningGame) {
    struct Case {
        std::string name;
        int32_t stopped;
        bool task7;
        bool badge;
    };
    const std::vector<Case> cases = {
        {"flying in a game", 0, true, true},
        {"after a stop", 1, true, false},
        {"task 7 held or suspended", 0, false, false},
    };
    for (const Case& c : cases) {
        wipe_back();
        w.play.stopped = c.stopped;
        // The badge needs both a game that is not stopped and this task switched on; the cases
        // turn off one condition at a time.
        switch_task(w.tasks, Task::flight, c.task7);
        w.sky.flyer_low = 3;
        w.panel.badge_phase = 0;  // y 46
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        EXPECT_EQ(back_at(101, 46) == (SheetPoint{298, 165}), c.badge) << c.name;
    }
}

TEST_F(ScorePanel, BadgeBobsUpToSixteenFlyersAndCirclesAbove) {
    w.play.stopped = 0;
    switch_task(w.tasks, Task::flight, true);
    struct Case {
        int32_t flyer_low, badge_phase;
        bool circles;
    };
    // 16 and 17 are the two sides of the limit: up to 16 flyers the badge moves only up and down,
    // and from 17 it also moves sideways.
    for (Case c : {Case{16, 1, false}, Case{16, 5, false}, Case{17, 1, true}, Case{17, 5, true}}) {
        wipe_back();
        w.sky.flyer_low = c.flyer_low;
        w.panel.badge_phase = c.badge_phase;
        w.panel.badge_divider = 1;
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        // The phase is widened before the multiplication, because phases may reach the largest
        // int32_t, as the wrap test shows.
        int64_t angle = int64_t(c.badge_phase) * 100;
        int32_t x = 101 + (c.circles ? sway_offset(angle, 2000) : 0), y = 35 + sway_offset_cos(angle, 2000);
        // With a sideways offset of 0 the bobbing and circling cases would expect the same place
        // and prove nothing.
        ASSERT_NE(sway_offset(angle, 2000), 0) << "a phase that moves the badge sideways";
        EXPECT_EQ(back_at(x, y), (SheetPoint{298, 165})) << c.flyer_low << " phase " << c.badge_phase;
        EXPECT_EQ(back_at(x + 32, y + 32), (SheetPoint{330, 197}));
        // The balloon is 33 pixels wide, so x + 32 is its last column and this pixel lies just
        // beside it, where the shadow is not covered.
        EXPECT_EQ(back_at(x + 33, y + 1), (SheetPoint{396, 165})) << "shadow one pixel down and right";
    }
}

TEST_F(ScorePanel, BadgeDigitsStartByTheirCountAndTurnRedForARecord) {
    w.play.stopped = 0;
    switch_task(w.tasks, Task::flight, true);
    struct Case {
        int32_t flyer_low, fly_max_new, first_offset;
        std::vector<std::string> digits;
    };
    // Fewer digits start further right: one digit at offset 13, two at 8, three at 3 and four at
    // 0. The colour depends on fly_max_new, not on the count, as the two cases with 16 flyers
    // show.
    const std::vector<Case> cases = {
        {5, 0, 13, {"b5"}},
        {16, 0, 8, {"b1", "b6"}},
        {16, 1, 8, {"r1", "r6"}},
        {120, 0, 3, {"b1", "b2", "b0"}},
        {1024, 1, 0, {"r1", "r0", "r2", "r4"}},
    };
    for (const Case& c : cases) {
        wipe_back();
        w.sky.flyer_low = c.flyer_low;
        w.launch.fly_max_new = c.fly_max_new;
        w.panel.badge_phase = 2;
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        // Phase 2 gives the angle 200. Only the counts above 16 are shifted sideways.
        int32_t x = 101 + (c.flyer_low > 16 ? sway_offset(200, 2000) : 0), y = 35 + sway_offset_cos(200, 2000);
        for (size_t k = 0; k < c.digits.size(); ++k)
            EXPECT_EQ(small_digit_at(x + c.first_offset + 9 * int32_t(k), y + 8), c.digits[k])
                << c.flyer_low << " digit " << k;
        // One pixel to the left must not belong to a digit, so the number has neither a leading
        // zero nor a wrong start.
        EXPECT_EQ(small_digit_at(x + c.first_offset - 1, y + 8), "") << c.flyer_low << " nothing before";
    }
}

TEST_F(ScorePanel, BadgeShadowStopsAtTheTopOfTheSky) {
    w.play.stopped = 0;
    switch_task(w.tasks, Task::flight, true);
    w.sky.flyer_low = 4;
    w.panel.badge_phase = 0;  // cosine 1: y = 46, the lowest place
    draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
    // The badge starts at y 46 and is 33 rows high, so its last row is 46 + 32 = 78.
    EXPECT_EQ(back_at(101, 78), (SheetPoint{298, 197})) << "the white balloon reaches y 78";
    // The shadow starts one row lower, at 47, so y 70 is its row 23 and comes from 165 + 23 = 188.
    // It is cut there although the balloon goes on.
    EXPECT_EQ(back_at(134, 70), (SheetPoint{396, 188})) << "last shadow row";
    EXPECT_EQ(back_at(134, 71), (SheetPoint{134, 71})) << "no shadow from the sky down";
}

TEST_F(ScorePanel, BadgePhaseAdvancesEveryFourthCallAndWraps) {
    w.play.stopped = 0;
    switch_task(w.tasks, Task::flight, true);
    w.sky.flyer_low = 1;
    // Starting one below the maximum lets the first call reach it and the fifth show that the
    // phase goes to 0 instead of overflowing.
    w.panel.badge_phase = std::numeric_limits<int32_t>::max() - 1;
    w.panel.badge_divider = 0;
    std::vector<int32_t> phases;
    for (int call = 0; call < 9; ++call) {
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        phases.push_back(w.panel.badge_phase);
    }
    const int32_t top = std::numeric_limits<int32_t>::max();
    // The phase moves on calls 1, 5 and 9 and rests in between.
    EXPECT_EQ(phases, (std::vector<int32_t>{top, top, top, top, 0, 0, 0, 0, 1}));
}

TEST_F(ScorePanel, LaunchPointsAreCentredOverTheField) {
    w.play.stopped = 0;
    switch_task(w.tasks, Task::launch_blink, true);
    struct Case {
        int32_t points, x0;
        std::string text;
    };
    // The text is centred on x 132 with 16 pixels per character, plus sign included: "+400" is 64
    // wide and starts at 132 - 32 = 100.
    for (Case c : {Case{400, 100, "+400"}, Case{5, 116, "+5"}, Case{12300, 84, "+12300"}, Case{2400, 92, "+2400"}}) {
        wipe_back();
        w.launch.launch_points = c.points;
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        EXPECT_EQ(points_at(c.x0), c.text) << c.points;
        EXPECT_EQ(back_at(c.x0 - 1, 226), (SheetPoint{c.x0 - 1, 226})) << c.points << " starts at " << c.x0;
    }
}

TEST_F(ScorePanel, PointsBlinkAfterTheLaunchThenStop) {
    w.play.stopped = 0;
    w.panel.last_launch_points = 400;
    // The two amounts differ so that the test can tell which is shown: once the launch is over it
    // must be last_launch_points.
    w.launch.launch_points = 900;
    w.panel.points_blink = 0;
    std::string shown;
    // Four frames more than the 42 of the blinking show that it does not start again.
    for (int frame = 0; frame < 46; ++frame) {
        wipe_back();
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        shown += points_at(100) == "+400" ? "#" : ".";
    }
    std::string expected;
    // Two frames lit, two dark: frames 0 and 1 show the points, 2 and 3 do not, and the last two,
    // 40 and 41, are lit.
    for (int b = 0; b < 42; ++b) expected += b % 4 <= 1 ? "#" : ".";
    EXPECT_EQ(shown, expected + "....");
    EXPECT_EQ(w.panel.points_blink, 42);
}

TEST_F(ScorePanel, TheNextGroupShowsItsPointsSteadily) {
    w.play.stopped = 0;
    w.panel.last_launch_points = 400;
    w.launch.launch_points = 1600;
    // 10 falls in the dark half of the blink (10 % 4 = 2), so points seen in all three frames
    // cannot come from the blinking. The counter must also stay at 10.
    w.panel.points_blink = 10;
    switch_task(w.tasks, Task::launch_blink, true);  // the second group of the chain blinks
    for (int frame = 0; frame < 3; ++frame) {
        wipe_back();
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        EXPECT_EQ(points_at(92), "+1600") << "steady in frame " << frame;
    }
    EXPECT_EQ(w.panel.points_blink, 10);
}

TEST_F(ScorePanel, PointsHiddenAndHeldWhilePausedOrStopped) {
    struct Case {
        int32_t stopped, paused;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        wipe_back();
        w.play.stopped = c.stopped;
        w.play.paused = c.paused;
        w.panel.last_launch_points = 400;
        w.panel.points_blink = 0;
        switch_task(w.tasks, Task::launch_blink, false);
        draw_score_panel(w.panel, w.surfaces, w.launch, w.tasks, w.play, w.sky.flyer_low);
        EXPECT_EQ(points_at(100), "") << c.stopped << c.paused;
        // The counter has not moved, so hidden frames use up none of the blinking.
        EXPECT_EQ(w.panel.points_blink, 0);
    }
}
