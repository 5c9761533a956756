/*
 * Runs the frame loop against a test platform that records sleeps and presented frames, with time
 * moving only as the tests set it. A scripted quit from the event callback ends the loop, so a
 * test arms it before calling frame_loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame_loop.h"
#include "core/tasks.h"
#include "test_platform.h"

namespace {
struct FrameLoop : ::testing::Test {
    TestPlatform platform;
    GameWorld w;
    void SetUp() override { w.platform = &platform; }
    // Quits after `frames` deliveries of window events.
    void quit_after(int frames) {
        // The count lives in the callback, so arming again starts from zero; with frames = 0 the
        // first delivery already quits.
        platform.on_events = [this, frames, n = 0]() mutable {
            if (++n > frames) w.quit_requested = 1;
        };
    }
};
}  // namespace

TEST_F(FrameLoop, SleepsTheRestOfTwentyFiveMilliseconds) {
    struct Case {
        uint32_t work_ms;
        std::vector<uint32_t> sleeps;
    };
    for (Case c : {Case{0, {25, 25}}, Case{7, {18, 18}}, Case{25, {}}, Case{30, {}}}) {
        platform.sleeps.clear();
        platform.advance_per_read = c.work_ms;  // frame start read, then the end read
        quit_after(2);
        // The case before ended with this flag set, so it is cleared before the loop runs again.
        w.quit_requested = 0;
        frame_loop(w);
        EXPECT_EQ(platform.sleeps, c.sleeps) << "work " << c.work_ms;
    }
}

TEST_F(FrameLoop, ElapsedTimeIsTakenModuloTheClockWrap) {
    // Counting 4 up from 0xFFFFFFFE wraps to 2, yet the unsigned difference stays 4, leaving 25 -
    // 4 = 21 ms to sleep.
    platform.now = 0xFFFFFFFEu;
    platform.advance_per_read = 4;
    quit_after(1);
    frame_loop(w);
    EXPECT_EQ(platform.sleeps, (std::vector<uint32_t>{21}));
}

TEST_F(FrameLoop, QuitRequestedDuringEventsEndsTheFrameBeforeAnyDrawing) {
    enter_idle_at_start_up(w);
    w.graphics_ready = -1;
    quit_after(0);
    frame_loop(w);
    EXPECT_EQ(platform.presented, 0);
    EXPECT_EQ(w.task_counter[1], 3);  // no task step ran
}

TEST_F(FrameLoop, StartUpLeavesTheGameIdleWithOnlyTheSkyTask) {
    enter_idle_at_start_up(w);
    EXPECT_EQ(w.stopped, 1);
    EXPECT_EQ(w.paused + w.game_over + w.over_mode + w.gas + w.gauge_gas, 0);
    EXPECT_EQ(w.points_blink, 42);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(task_on(w, n), n == 1) << n;
    for (auto& row : w.grid)
        for (int32_t cell : row) ASSERT_EQ(cell, cell_empty);
}
