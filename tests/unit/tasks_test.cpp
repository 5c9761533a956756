#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/tasks.h"

namespace {
// Steps of a scheduler test record (frame, task); a task may also run extra behaviour.
int frame_no = 0;
std::vector<std::pair<int, int>> ran;
std::function<void(GameWorld&, int)> behaviour;

template <int N>
void record(GameWorld& w) {
    ran.emplace_back(frame_no, N);
    if (behaviour) behaviour(w, N);
}

TaskSteps recording_steps() {
    TaskSteps s;
    s.step[1] = record<1>, s.step[2] = record<2>, s.step[3] = record<3>, s.step[4] = record<4>;
    s.step[5] = record<5>, s.step[6] = record<6>, s.step[7] = record<7>, s.step[8] = record<8>;
    s.step[9] = record<9>, s.step[10] = record<10>, s.step[11] = record<11>, s.step[12] = record<12>;
    s.step[13] = record<13>;
    return s;
}

struct Scheduler : ::testing::Test {
    GameWorld w;
    TaskSteps steps = recording_steps();
    void SetUp() override {
        frame_no = 0;
        ran.clear();
        behaviour = nullptr;
        int periods[14] = {0, 4, 4, 1, 1, 1, 1, 2, 1, 2, 40, 1, 2, 1};
        for (int n = 1; n <= 13; ++n) w.task_period[n] = periods[n];
    }
    void TearDown() override { behaviour = nullptr; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_no;
            run_task_step(w, steps);
        }
    }
    std::vector<int> frames_of(int task) const {
        std::vector<int> out;
        for (auto [f, n] : ran)
            if (n == task) out.push_back(f);
        return out;
    }
};
}  // namespace

TEST_F(Scheduler, SkyStartsInFirstFrameThenEveryFourth) {
    w.task_counter[1] = 3;
    switch_task(w, 1, true);
    frames(9);
    EXPECT_EQ(frames_of(1), (std::vector<int>{1, 5, 9}));
}

TEST_F(Scheduler, PeriodOneTaskSwitchedOnByLowerTaskRunsSameFrameByHigherNextFrame) {
    // Task 2 switches on task 3 (lower to higher); task 13 switches on task 5 (higher to lower).
    behaviour = [](GameWorld& w, int n) {
        if (n == 2) switch_task(w, 3, true), switch_task(w, 2, false);
        if (n == 3 || n == 5) switch_task(w, n, false);
        if (n == 13) switch_task(w, 5, true), switch_task(w, 13, false);
    };
    w.task_counter[2] = 3;
    switch_task(w, 2, true);
    switch_task(w, 13, true);
    frames(3);
    EXPECT_EQ(frames_of(3), (std::vector<int>{1}));
    EXPECT_EQ(frames_of(5), (std::vector<int>{2}));
}

TEST_F(Scheduler, CounterSurvivesPauseSoResumedTaskFinishesItsPeriod) {
    switch_task(w, 7, true);
    frames(1);  // counter 1 of 2
    suspend_tasks(w);
    frames(5);
    EXPECT_TRUE(frames_of(7).empty());
    resume_tasks(w);  // done in the window events of the next frame
    frames(1);
    EXPECT_EQ(frames_of(7), (std::vector<int>{7}));
}

TEST_F(Scheduler, LaunchBlinkMakesSevenStepsThirtySixFramesFirstToLast) {
    int steps_done = 0;
    behaviour = [&steps_done](GameWorld& w, int n) {
        if (n != 6) return;
        w.task_period[6] = 6;
        if (++steps_done == 7) w.task_period[6] = 1, switch_task(w, 6, false);
    };
    switch_task(w, 6, true);
    frames(50);
    auto f = frames_of(6);
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f.back() - f.front(), 36);
}

TEST_F(Scheduler, InterludeAndFreezeLengths) {
    struct Case {
        int task, steps, frames;
    };
    for (Case c : {Case{12, 20, 40}, Case{10, 20, 800}}) {
        SetUp();
        int n = 0;
        behaviour = [&n, c](GameWorld& w, int task) {
            if (task == c.task && ++n == c.steps) switch_task(w, task, false);
        };
        switch_task(w, c.task, true);
        frames(c.frames + 50);
        auto f = frames_of(c.task);
        ASSERT_EQ(int(f.size()), c.steps) << "task " << c.task;
        EXPECT_EQ(f.back(), c.frames) << "task " << c.task;
    }
}

TEST_F(Scheduler, TaskWithoutRoutineStillCounts) {
    steps.step[8] = nullptr;
    switch_task(w, 8, true);
    w.task_period[8] = 3;
    frames(4);
    EXPECT_EQ(w.task_counter[8], 1);
}

TEST(TaskBulk, ClearPlayTasksLeavesSkyFlyersAndEndingAndEndsFreezeAndItem) {
    GameWorld w;
    for (int n = 1; n <= 13; ++n) switch_task(w, n, true);
    w.freeze_active = w.countdown = w.countdown_blink = 1;
    w.item_active = 2;
    w.paused_tasks[5] = -1;
    clear_play_tasks(w);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(task_on(w, n), n == 1 || n == 7 || n == 13) << "task " << n;
    EXPECT_EQ(w.freeze_active + w.countdown + w.countdown_blink + w.item_active, 0);
    EXPECT_EQ(w.paused_tasks[5], -1);
}

TEST(TaskBulk, HoldForItemRestoresFlagsAsTheyWereWhateverHappenedMeanwhile) {
    GameWorld w;
    for (int n : {1, 2, 7, 12}) switch_task(w, n, true);
    w.item_active = 3;
    hold_tasks_for_item(w);
    for (int n = 2; n <= 11; ++n) EXPECT_TRUE(task_off(w, n)) << n;
    EXPECT_TRUE(task_on(w, 1) && task_on(w, 12));
    switch_task(w, 5, true);  // an inflation started during the interlude switches on the fall
    w.item_active = 4;        // the refill's gauge state neither holds nor restores
    hold_tasks_for_item(w);
    EXPECT_TRUE(task_on(w, 5));
    w.item_active = 0;
    hold_tasks_for_item(w);
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(task_on(w, n), n == 2 || n == 7) << n;
}

TEST(TaskBulk, SuspendAndResumeCoverTasksTwoToThirteen) {
    GameWorld w;
    for (int n : {1, 3, 13}) switch_task(w, n, true);
    suspend_tasks(w);
    EXPECT_TRUE(task_on(w, 1));
    EXPECT_TRUE(task_off(w, 3) && task_off(w, 13));
    resume_tasks(w);
    EXPECT_TRUE(task_on(w, 3) && task_on(w, 13) && task_off(w, 2));
}

TEST_F(Scheduler, InflationCounterStandsWhileTheFieldRisesFallsOrBlinks) {
    for (int blocker : {3, 5, 6}) {
        SetUp();
        steps.step[blocker] = nullptr;
        w.task_period[4] = 2;
        switch_task(w, 4, true);
        switch_task(w, blocker, true);
        frames(3);
        EXPECT_EQ(w.task_counter[4], 0) << "task " << blocker;
        switch_task(w, blocker, false);
        frames(2);
        EXPECT_EQ(frames_of(4), (std::vector<int>{5})) << "task " << blocker;
    }
}
