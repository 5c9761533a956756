/*
 * Steps the launch blink one frame at a time and checks what a finished launch changes in score,
 * flyers, record and running tasks. A launch starts either from a group check on a drawn red row
 * or from a blink set by hand just before its last phase. frame() counts the frame and runs one
 * pass of the step table, in which the fall is replaced by a stub that notes its first frame. The
 * two frame counters are shared by all the tests, so SetUp has to clear them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tasks.h"
#include "field/grid.h"
#include "field/groups.h"
#include "field/launch.h"
#include "field_picture.h"
#include "game/game_over.h"
#include "game/group_check.h"
#include "game/task_steps.h"

namespace {
int frame_no = 0;
int fall_frame = 0;

// The fall only notes when it first runs.
void note_fall(GameWorld& w) {
    // Zero can mean "not run yet" because frame() counts up before it runs the steps, so the first
    // frame is 1.
    if (fall_frame == 0) fall_frame = frame_no;
    switch_task(w.tasks, Task::fall, false);
}

struct LaunchBlink : ::testing::Test, FieldWorld {
    void SetUp() override {
        frame_no = fall_frame = 0;
        steps = TaskSteps{};
        steps[Task::fall] = note_fall;
        steps[Task::launch_blink] = game_task_steps()[Task::launch_blink];
        steps[Task::game_over] = game_over_step;
        // Copied after the steps and the empty field are ready; a table case that assigns it back
        // to w drops the score, tasks and game-over state of the case before.
        blank = w;
    }
    GameWorld blank;  // the world as set up, for table cases to start from

    void frame() {
        ++frame_no;
        run_task_step(w, steps);
    }

    // A red group of four in row 1, drawn and then checked, as after an inflation.
    void launch_red_row() {
        set({"R3 R3 R3 R3 .. .. .."});
        run_group_check(w);
    }

    // A blink at its last phase, ready to book `points`.
    void ready_to_book(int32_t points) {
        // Phases are six frames apart, so counter 5 of period 6 makes the very next frame run the
        // seventh phase, the one that books. Without this each case would need 37 frames.
        w.launch.launch_marks[1][1] = 1;
        w.launch.grid_snapshot[1][1] = 3;
        w.launch.launch_points = points;
        w.launch.launch_balloons = 4;
        w.launch.launch_blink = 6;
        w.tasks[Task::launch_blink].period = 6;
        w.tasks[Task::launch_blink].counter = 5;
        switch_task(w.tasks, Task::launch_blink, true);
    }

    // 'E' for an empty cell, 'F' for a full red balloon.
    char cell_shows(int32_t c, int32_t r) const {
        std::string cell = drawn_cell(w.surfaces.field, c, r);
        return cell == ".." ? 'E' : cell == "R3" ? 'F' : '?';
    }
};

// The first phase comes in frame 1 and six more follow at six-frame steps, so the booking falls in
// frame 1 + 6 * 6 = 37.
TEST_F(LaunchBlink, SevenPhasesThirtySixFramesApartThenTheLaunchIsBooked) {
    launch_red_row();
    ASSERT_TRUE(task_on(w.tasks, Task::launch_blink));
    std::string shown;
    for (int f = 1; f <= 40; ++f) {
        frame();
        shown += cell_shows(2, 1);
        if (f < 37) {
            EXPECT_EQ(w.launch.score, 0) << "frame " << f;
        }
    }
    // Frames 1, 7, ..., 37 switch between empty and full; after the blink the cell stays empty.
    EXPECT_EQ(shown, "EEEEEEFFFFFFEEEEEEFFFFFFEEEEEEFFFFFFEEEE");
    EXPECT_EQ(w.launch.score, 400);
    EXPECT_EQ(w.launch.balloons_flown[0], 4);
    EXPECT_EQ(w.launch.fly_max, 4);
    EXPECT_EQ(w.launch.launch_blink, 0);
    // The period goes back from 6 to 1, so that the next blink can again show its first phase in
    // its first frame.
    EXPECT_EQ(w.tasks[Task::launch_blink].period, 1);
    EXPECT_FALSE(task_on(w.tasks, Task::launch_blink));
    EXPECT_TRUE(task_on(w.tasks, Task::flight));
    EXPECT_EQ(fall_frame, 38) << "task 5 runs before task 6, so the fall starts the frame after";
}

// Three balloons already in the air and four from the red row make seven, which beats the old
// maximum of 5. The item and panel values start nonzero so that the zeros at the end prove a
// reset.
TEST_F(LaunchBlink, BookingSetsEveryFlyerFreeAndCountsThemAll) {
    w.sky.flyer_count = 3;
    w.sky.flyers.assign(3, Flyer{.flyer_code = 13, .flying = 1});
    w.launch.fly_max = 5;
    w.launch.item_got = w.launch.item_icon_blink = 1;
    w.panel.show_best = 1;
    w.panel.points_blink = 42;
    launch_red_row();
    ASSERT_EQ(w.sky.flyer_count, 7);
    for (int f = 1; f <= 37; ++f) frame();
    for (const Flyer& f : w.sky.flyers) EXPECT_EQ(f.flying, 1);
    EXPECT_EQ(w.launch.fly_max, 7);
    EXPECT_EQ(w.launch.fly_max_new, 1);
    EXPECT_EQ(w.sky.flyer_low, 7);
    EXPECT_EQ(w.panel.last_launch_points, 400);
    EXPECT_EQ(w.launch.item_got, 0);
    EXPECT_EQ(w.launch.item_icon_blink, 0);
    EXPECT_EQ(w.panel.show_best, 0);
    EXPECT_EQ(w.panel.points_blink, 0);
}

TEST_F(LaunchBlink, AScorePastTheCapIsHeldThereAndEndsTheGameInTheSameFrame) {
    struct Case {
        int32_t score_before, points, score_after;
        bool capped;
    };
    // 9,999,800 + 400 would be 10,000,200, so it is held at 9,999,900 and flagged. 9,999,500 + 400
    // lands on the cap itself and is not.
    const Case cases[] = {
        {9'999'800, 400, 9'999'900, true},
        {9'999'500, 400, 9'999'900, false},  // exactly at the cap goes on
        {1'000, 400, 1'400, false},
    };
    for (const Case& c : cases) {
        w = blank;
        w.field.grid[5][5] = 33;  // a full balloon for the game-over sequence to burst
        w.launch.score = c.score_before;
        switch_task(w.tasks, Task::row_timer, true);
        ready_to_book(c.points);
        frame();
        EXPECT_EQ(w.launch.score, c.score_after) << c.score_before;
        EXPECT_EQ(w.launch.score_capped, c.capped ? 1 : 0) << c.score_before;
        EXPECT_EQ(w.play.game_over, c.capped ? 1 : 0) << c.score_before;
        EXPECT_EQ(w.play.stopped, c.capped ? 1 : 0) << c.score_before;
        EXPECT_EQ(task_on(w.tasks, Task::row_timer), !c.capped) << "a lost game clears the play tasks";
        EXPECT_EQ(task_on(w.tasks, Task::fall), !c.capped) << "no fall after the cap";
        EXPECT_EQ(task_on(w.tasks, Task::game_over), c.capped) << c.score_before;
        // over_mode is still collect when the case starts, so bursting shows that the game-over
        // step had its turn after the blink within this one frame.
        EXPECT_EQ(w.over.over_mode, c.capped ? OverMode::bursting : OverMode::collect)
            << "the game-over sequence collects in the same frame";
        EXPECT_TRUE(task_on(w.tasks, Task::flight)) << "launched balloons fly off in any case";
    }
}

TEST_F(LaunchBlink, TheRecordFollowsTheRunningGame) {
    struct Case {
        int32_t best_before;
        bool raised;
    };
    // Each case ends at 800 + 400 = 1,200 points. Only a strictly lower best score gives way; an
    // equal one stays.
    const Case cases[] = {{1'000, true}, {1'200, false}, {50'000, false}};
    for (const Case& c : cases) {
        w = blank;
        w.launch.score = 800;
        w.launch.balloons_flown[0] = 20;
        w.sky.flyer_count = 9;
        w.sky.flyers.assign(9, Flyer{});
        w.launch.fly_max = 3;
        w.launch.best_score = c.best_before;
        w.launch.best_balloons = w.launch.best_fly_max = 1;
        ready_to_book(400);
        frame();
        EXPECT_EQ(w.launch.best_score, c.raised ? 1'200 : c.best_before) << c.best_before;
        // The balloon count (20 + 4) and the flyer maximum (9) are taken over together with the
        // score. When the score does not beat the record both stay at 1, although the new values
        // are higher.
        EXPECT_EQ(w.launch.best_balloons, c.raised ? 24 : 1) << c.best_before;
        EXPECT_EQ(w.launch.best_fly_max, c.raised ? 9 : 1) << c.best_before;
    }
}
}  // namespace
