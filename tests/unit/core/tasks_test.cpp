/*
 * Checks the frame-by-frame timing of the task scheduler and the bulk switches that pause, hold or
 * clear its tasks. The fixture fills the step table with steps that log the frame and task number,
 * then runs frames and compares the log with exact frame numbers. A test can hook behaviour into
 * those steps to switch tasks or change periods in the middle of a pass. The steps share one log,
 * frame number and hook, which must be reset before each run.
 */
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

// A step is handed only the world, so its task number is built in as N, and the log and hook sit
// at namespace scope.
template <int N>
void record(GameWorld& w) {
    ran.emplace_back(frame_no, N);
    if (behaviour) behaviour(w, N);
}

TaskSteps recording_steps() {
    TaskSteps s;
    s[Task::sky] = record<1>, s[Task::row_timer] = record<2>, s[Task::rise] = record<3>, s[Task::inflation] = record<4>;
    s[Task::fall] = record<5>, s[Task::launch_blink] = record<6>, s[Task::flight] = record<7>,
    s[Task::gauge] = record<8>;
    s[Task::item_blink] = record<9>, s[Task::freeze] = record<10>, s[Task::colour_fill] = record<11>,
    s[Task::item_interlude] = record<12>;
    s[Task::game_over] = record<13>;
    return s;
}

struct Scheduler : ::testing::Test {
    GameWorld w;
    TaskSteps steps = recording_steps();
    // Looping tests call this again for each case: it resets the log, hook and periods, but not
    // the counters, on flags or steps.
    void SetUp() override {
        frame_no = 0;
        ran.clear();
        behaviour = nullptr;
        int periods[14] = {0, 4, 4, 1, 1, 1, 1, 2, 1, 2, 40, 1, 2, 1};
        for (int n = 1; n <= 13; ++n) w.tasks[Task(n)].period = periods[n];
    }
    // Hooks capture a test's locals by reference, so none may outlive the test.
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
    // One short of the period of 4, so the very first frame completes it.
    w.tasks[Task::sky].counter = 3;
    switch_task(w.tasks, Task::sky, true);
    frames(9);
    EXPECT_EQ(frames_of(1), (std::vector<int>{1, 5, 9}));
}

// Tasks are stepped in rising number within a frame: 3 is still ahead when 2 switches it on, but 5
// has been passed by the time 13 does, so it waits for frame 2.
TEST_F(Scheduler, PeriodOneTaskSwitchedOnByLowerTaskRunsSameFrameByHigherNextFrame) {
    // Task 2 switches on task 3 (lower to higher); task 13 switches on task 5 (higher to lower).
    behaviour = [](GameWorld& w, int n) {
        if (n == 2) switch_task(w.tasks, Task::rise, true), switch_task(w.tasks, Task::row_timer, false);
        if (n == 3 || n == 5) switch_task(w.tasks, Task(n), false);
        if (n == 13) switch_task(w.tasks, Task::fall, true), switch_task(w.tasks, Task::game_over, false);
    };
    w.tasks[Task::row_timer].counter = 3;
    switch_task(w.tasks, Task::row_timer, true);
    switch_task(w.tasks, Task::game_over, true);
    frames(3);
    EXPECT_EQ(frames_of(3), (std::vector<int>{1}));
    EXPECT_EQ(frames_of(5), (std::vector<int>{2}));
}

// The count of 1 is kept through frames 2 to 6, so frame 7 makes it 2 and the step runs; a
// restarted count would need frame 8.
TEST_F(Scheduler, CounterSurvivesPauseSoResumedTaskFinishesItsPeriod) {
    switch_task(w.tasks, Task::flight, true);
    frames(1);  // counter 1 of 2
    suspend_tasks(w.tasks);
    frames(5);
    EXPECT_TRUE(frames_of(7).empty());
    resume_tasks(w.tasks);  // done in the window events of the next frame
    frames(1);
    EXPECT_EQ(frames_of(7), (std::vector<int>{7}));
}

// The first step comes in frame 1 and sets the period to 6, so the others fall in frames 7, 13,
// 19, 25, 31 and 37, and 37 - 1 = 36.
TEST_F(Scheduler, LaunchBlinkMakesSevenStepsThirtySixFramesFirstToLast) {
    int steps_done = 0;
    behaviour = [&steps_done](GameWorld& w, int n) {
        if (n != 6) return;
        w.tasks[Task::launch_blink].period = 6;
        if (++steps_done == 7) w.tasks[Task::launch_blink].period = 1, switch_task(w.tasks, Task::launch_blink, false);
    };
    switch_task(w.tasks, Task::launch_blink, true);
    frames(50);
    auto f = frames_of(6);
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f.back() - f.front(), 36);
}

TEST_F(Scheduler, InterludeAndFreezeLengths) {
    struct Case {
        int task, steps, frames;
    };
    // Steps times period: 20 x 2 = 40 and 20 x 40 = 800. The 50 spare frames would reveal a step
    // after the switch-off.
    for (Case c : {Case{12, 20, 40}, Case{10, 20, 800}}) {
        SetUp();
        int n = 0;
        behaviour = [&n, c](GameWorld& w, int task) {
            if (task == c.task && ++n == c.steps) switch_task(w.tasks, Task(task), false);
        };
        switch_task(w.tasks, Task(c.task), true);
        frames(c.frames + 50);
        auto f = frames_of(c.task);
        ASSERT_EQ(int(f.size()), c.steps) << "task " << c.task;
        EXPECT_EQ(f.back(), c.frames) << "task " << c.task;
    }
}

TEST_F(Scheduler, TaskWithoutRoutineStillCounts) {
    steps[Task::gauge] = nullptr;
    switch_task(w.tasks, Task::gauge, true);
    w.tasks[Task::gauge].period = 3;
    frames(4);
    // The count goes 1, 2, back to 0 on reaching 3, then 1.
    EXPECT_EQ(w.tasks[Task::gauge].counter, 1);
}

TEST(TaskBulk, ClearPlayTasksLeavesSkyFlyersAndEndingAndEndsFreezeAndItem) {
    GameWorld w;
    for (int n = 1; n <= 13; ++n) switch_task(w.tasks, Task(n), true);
    w.items.freeze_active = w.items.countdown = w.items.countdown_blink = 1;
    w.items.item_active = 2;
    w.tasks[Task::fall].on_when_paused = true;
    clear_play_tasks(w.tasks, w.items);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(task_on(w.tasks, Task(n)), n == 1 || n == 7 || n == 13) << "task " << n;
    EXPECT_EQ(w.items.freeze_active + w.items.countdown + w.items.countdown_blink + w.items.item_active, 0);
    EXPECT_TRUE(w.tasks[Task::fall].on_when_paused);
}

TEST(TaskBulk, HoldForItemRestoresFlagsAsTheyWereWhateverHappenedMeanwhile) {
    GameWorld w;
    for (int n : {1, 2, 7, 12}) switch_task(w.tasks, Task(n), true);
    w.items.item_active = 3;
    hold_tasks_for_item(w.tasks, w.items);
    for (int n = 2; n <= 11; ++n) EXPECT_FALSE(task_on(w.tasks, Task(n))) << n;
    EXPECT_TRUE(task_on(w.tasks, Task::sky) && task_on(w.tasks, Task::item_interlude));
    switch_task(w.tasks, Task::fall, true);  // an inflation started during the interlude switches on the fall
    w.items.item_active = item_refilling;    // the refill's gauge state neither holds nor restores
    hold_tasks_for_item(w.tasks, w.items);
    EXPECT_TRUE(task_on(w.tasks, Task::fall));
    // Ending the item puts back the flags saved by the first hold, so the fall switched on since
    // then goes off again.
    w.items.item_active = 0;
    hold_tasks_for_item(w.tasks, w.items);
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(task_on(w.tasks, Task(n)), n == 2 || n == 7) << n;
}

TEST(TaskBulk, SuspendAndResumeCoverTasksTwoToThirteen) {
    GameWorld w;
    for (int n : {1, 3, 13}) switch_task(w.tasks, Task(n), true);
    suspend_tasks(w.tasks);
    EXPECT_TRUE(task_on(w.tasks, Task::sky));
    EXPECT_TRUE(!task_on(w.tasks, Task::rise) && !task_on(w.tasks, Task::game_over));
    resume_tasks(w.tasks);
    EXPECT_TRUE(task_on(w.tasks, Task::rise) && task_on(w.tasks, Task::game_over) &&
                !task_on(w.tasks, Task::row_timer));
}

TEST_F(Scheduler, InflationCounterStandsWhileTheFieldRisesFallsOrBlinks) {
    for (int blocker : {3, 5, 6}) {
        SetUp();
        // Without a step the blocker just stays on, so its flag alone must hold the counter back.
        steps[Task(blocker)] = nullptr;
        w.tasks[Task::inflation].period = 2;
        switch_task(w.tasks, Task::inflation, true);
        switch_task(w.tasks, Task(blocker), true);
        frames(3);
        EXPECT_EQ(w.tasks[Task::inflation].counter, 0) << "task " << blocker;
        switch_task(w.tasks, Task(blocker), false);
        frames(2);
        // Counting starts in frame 4 and reaches the period of 2 in frame 5.
        EXPECT_EQ(frames_of(4), (std::vector<int>{5})) << "task " << blocker;
    }
}
