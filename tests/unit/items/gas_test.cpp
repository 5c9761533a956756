/*
 * Checks the gas gauge, which follows the real amount of gas one unit per frame. GaugeStep runs
 * the gauge task alone, by itself or as a refill, and records what it shows; the last test runs a
 * whole field in which a burst uses up the gas. In all of them the task switches itself off only
 * in the step that finds nothing left to do, one frame after the gauge has arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_picture.h"
#include "game/task_steps.h"
#include "platform_fixture.h"

namespace {
struct GaugeStep : PlatformFixture {
    TaskSteps steps;

    void SetUp() override {
        w.tasks[Task::gauge].period = 1;
        // Only the gauge step is taken from the game's steps, so no other task changes the gas
        // meanwhile.
        steps[Task::gauge] = game_task_steps()[Task::gauge];
    }
    // Runs frames until task 8 switches itself off; returns the gauge after each frame.
    std::vector<int32_t> run_until_caught_up() {
        std::vector<int32_t> shown;
        switch_task(w.tasks, Task::gauge, true);
        // The limit of 200 frames ends the loop if the gauge never arrives; the longest case needs
        // 101.
        while (task_on(w.tasks, Task::gauge) && shown.size() < 200) {
            run_task_step(w, steps);
            shown.push_back(w.items.gauge_gas);
        }
        return shown;
    }
};

std::vector<int32_t> count_from(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    // From 60 to 73 this yields 61 to 73 and then 73 once more. Equal values yield just one entry.
    for (int32_t g = from; g != to;) out.push_back(g += from < to ? 1 : -1);
    out.push_back(to);  // the last step finds nothing to do
    return out;
}
}  // namespace

TEST_F(GaugeStep, FollowsGasOneUnitAFrameThenSwitchesOff) {
    struct Case {
        const char* name;
        int32_t gauge_gas, gas, dir;
    } cases[] = {
        {"first game fills from empty", 0, 100, 1},
        {"after a burst", 100, 97, -1},
        {"after a launch bonus", 60, 73, 1},
        {"already there", 42, 42, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.items.gauge_gas = c.gauge_gas;
        w.items.gas = c.gas;
        // The direction is cleared so that a case without movement must leave it at 0.
        w.items.gauge_dir = 0;
        EXPECT_EQ(run_until_caught_up(), count_from(c.gauge_gas, c.gas));
        EXPECT_EQ(w.items.gauge_dir, c.dir);
        EXPECT_TRUE(platform.sounds.empty());
    }
}

TEST_F(GaugeStep, RefillPlaysGasgageEveryStepWhileTheBarClimbs) {
    struct Case {
        int32_t gauge_gas;
        size_t requests;
    } cases[] = {{40, 60}, {99, 1}, {100, 0}};
    // A refill from 40 needs 60 steps and asks for the sound 60 times; one that starts full asks
    // for none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge_gas);
        platform.sounds.clear();
        w.items.gauge_gas = c.gauge_gas;
        w.items.gas = 100;
        w.items.item_active = 4;
        switch_task(w.tasks, Task::gauge, true);
        for (size_t step = 0; step < c.requests; ++step) run_task_step(w, steps);
        EXPECT_EQ(w.items.item_active, 4);  // still refilling until the step that finds the bar full
        EXPECT_EQ(platform.sounds, std::vector<std::string>(c.requests, "GASGAGE"));
        // The extra step finds the bar full: it ends the refill and switches the task off without
        // another sound.
        run_task_step(w, steps);
        EXPECT_EQ(w.items.item_active, 0);
        EXPECT_FALSE(task_on(w.tasks, Task::gauge));
        EXPECT_EQ(platform.sounds.size(), c.requests);
    }
}

TEST(GasBudget, BurstAtTwoEmptiesTheCylinderAndTheGaugeFollowsInTwoFrames) {
    FieldWorld f;
    f.set({"M3 .. .. .. .. .. .."});
    // Gas and gauge start equal, so any later difference comes from the burst.
    f.w.items.gas = f.w.items.gauge_gas = 2;
    f.w.field.cursor_col = f.w.field.cursor_row = 1;
    switch_task(f.w.tasks, Task::inflation, true);
    f.frames(20);  // the release ends in frame 19 and the gauge moves in the same frame
    EXPECT_EQ(f.w.items.gas, 0);
    EXPECT_EQ(f.w.items.gauge_gas, 1);
    f.frames(1);
    EXPECT_EQ(f.w.items.gauge_gas, 0);
    // The gauge already shows 0, but the task needs one more frame to notice.
    EXPECT_TRUE(task_on(f.w.tasks, Task::gauge));
    f.frames(1);
    EXPECT_FALSE(task_on(f.w.tasks, Task::gauge));
}
