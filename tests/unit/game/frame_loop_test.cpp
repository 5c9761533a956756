#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "game/compose.h"
#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "sheet_world.h"
#include "test_platform.h"

namespace {
struct BlockingLoop : ::testing::Test {
    TestPlatform platform;
    GameWorld w;
    void SetUp() override { w.platform = &platform; }
    // Quits after `frames` deliveries of window events.
    void quit_after(int frames) {
        platform.on_events = [this, frames, n = 0]() mutable {
            if (++n > frames) w.quit_requested = 1;
        };
    }
};
}  // namespace

TEST_F(BlockingLoop, SleepsTheRestOfTwentyFiveMilliseconds) {
    struct Case {
        uint32_t work_ms;
        std::vector<uint32_t> sleeps;
    };
    for (Case c : {Case{0, {25, 25}}, Case{7, {18, 18}}, Case{25, {}}, Case{30, {}}}) {
        platform.sleeps.clear();
        platform.advance_per_read = c.work_ms;  // frame start read, then the end read
        quit_after(2);
        w.quit_requested = 0;
        FrameLoop(w).run();
        EXPECT_EQ(platform.sleeps, c.sleeps) << "work " << c.work_ms;
    }
}

TEST_F(BlockingLoop, ElapsedTimeIsTakenModuloTheClockWrap) {
    platform.now = 0xFFFFFFFEu;
    platform.advance_per_read = 4;
    quit_after(1);
    FrameLoop(w).run();
    EXPECT_EQ(platform.sleeps, (std::vector<uint32_t>{21}));
}

TEST_F(BlockingLoop, QuitRequestedDuringEventsEndsTheFrameBeforeAnyDrawing) {
    enter_idle_at_start_up(w);
    w.surfaces.graphics_ready = true;
    quit_after(0);
    FrameLoop(w).run();
    EXPECT_EQ(platform.presented, 0);
    EXPECT_EQ(w.tasks[Task::sky].counter, 3);  // no task step ran
}

TEST_F(BlockingLoop, StartUpLeavesTheGameIdleWithOnlyTheSkyTask) {
    enter_idle_at_start_up(w);
    EXPECT_EQ(w.play.stopped, 1);
    EXPECT_EQ(w.play.paused + w.play.game_over + w.items.gas + w.items.gauge_gas, 0);
    EXPECT_EQ(w.over.over_mode, OverMode::collect);
    EXPECT_EQ(w.panel.points_blink, 42);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(task_on(w.tasks, Task(n)), n == 1) << n;
    for (auto& row : w.field.grid)
        for (int32_t cell : row) ASSERT_EQ(cell, cell_empty);
}

namespace {
// FNV-1a over a picture's pixels.
uint64_t print_of(const Surface& picture) {
    uint64_t print = 0xCBF29CE484222325ull;
    for (uint32_t pixel : picture.pixels()) {
        print ^= pixel;
        print *= 0x100000001B3ull;
    }
    return print;
}

// Window events at set times on the clock. Resting, it sleeps through the quiet frames as the
// desktop does, and an event may come in the middle of such a sleep.
struct TimedEvents : TestPlatform {
    std::map<uint32_t, std::function<void()>> events;
    bool rests = false;
    bool seen = true;
    std::vector<uint32_t> wakes;  // the clock at each
    struct Shown {
        uint32_t time;
        bool changed;
        uint64_t print;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    void run_events_due(uint32_t time) {
        while (!events.empty() && events.begin()->first <= time) {
            auto handler = events.begin()->second;
            events.erase(events.begin());
            handler();
        }
    }
    void deliver_events() override {
        wakes.push_back(now);
        run_events_due(now);
    }
    void rest_until(uint32_t wake_ms, const std::function<void()>& catch_up) override {
        if (!rests) return;
        const bool event_first = !events.empty() && events.begin()->first < wake_ms;
        now = event_first ? events.begin()->first : wake_ms;
        if (event_first) wakes.push_back(now);
        catch_up();
        run_events_due(now);
    }
    bool picture_seen() override { return seen; }
    void present(const Surface& primary, RowSpan changed) override {
        shown.push_back({now, !changed.empty(), print_of(primary)});
    }
};

constexpr uint32_t start_clock = 50'000;
constexpr uint32_t at_frame(int frame) { return start_clock + 25 * uint32_t(frame); }

// The title screen, a game, a pause, the game on, a stop and the result picture; the events at
// their frames' starts, moved by `shift` frames against the sky's steps.
struct RunOfStates : StartedWorld {
    TimedEvents timed;
    RunOfStates(bool rests, int shift) : StartedWorld(start_clock) {
        timed.now = start_clock;
        timed.rests = rests;
        w.platform = &timed;
        timed.events[at_frame(121 + shift)] = [this] { on_menu_start(w); };
        timed.events[at_frame(302 + shift)] = [this] { on_menu_pause(w); };
        timed.events[at_frame(503 + shift)] = [this] { on_menu_pause(w); };
        timed.events[at_frame(561 + shift)] = [this] {
            on_menu_stop(w);
            w.launch.fly_max = 7;  // as if seven had flown at once: the second row turns between 0 and 7
        };
        // The window system asks for a paint, which composes a frame: the panel's second row
        // turns out of step with the sky from here on.
        timed.events[at_frame(601)] = [this] { compose_frame(w); };
        timed.events[at_frame(900)] = [this] { w.quit_requested = 1; };
    }
    std::vector<TimedEvents::Shown> pictures_that_changed() const {
        std::vector<TimedEvents::Shown> changed;
        for (const auto& s : timed.shown)
            if (s.changed) changed.push_back(s);
        return changed;
    }
    // Wake-ups and pictures that changed from frame `first` up to frame `end`.
    std::pair<long, long> wakes_and_changes(int first, int end) const {
        auto within = [&](uint32_t time) { return time >= at_frame(first) && time < at_frame(end); };
        auto changes = pictures_that_changed();
        return {std::ranges::count_if(timed.wakes, within),
                std::ranges::count_if(changes, [&](const auto& s) { return within(s.time); })};
    }
};
}  // namespace

TEST(RestingLoop, SleepsThroughQuietFramesYetShowsEveryPictureAtItsTime) {
    for (int shift = 0; shift < 4; ++shift) {
        RunOfStates every_frame(false, shift), resting(true, shift);
        FrameLoop(every_frame.w).run();
        FrameLoop(resting.w).run();
        EXPECT_EQ(resting.pictures_that_changed(), every_frame.pictures_that_changed()) << shift;
        const GameWorld &a = every_frame.w, &b = resting.w;
        for (int n = 1; n <= 13; ++n) EXPECT_EQ(b.tasks[Task(n)].counter, a.tasks[Task(n)].counter) << n;
        EXPECT_EQ(b.panel.score_toggle, a.panel.score_toggle);
        EXPECT_EQ(b.compose.string_balloon, a.compose.string_balloon);
        EXPECT_EQ(b.random.state, a.random.state);
        EXPECT_EQ(b.over.over_mode, OverMode::finished);  // the result picture was reached
        // At rest it woke for the pictures that changed, not for every frame: in the title
        // screen for the sky's steps, paused and after the game for those and the swaying balloon.
        EXPECT_EQ(every_frame.timed.wakes.size(), 901u);
        const auto [title_wakes, title_changes] = resting.wakes_and_changes(0, 121 + shift);
        EXPECT_LE(title_wakes, (121 + shift) / 4 + 1) << shift;
        for (auto [first, end] : {std::pair{303 + shift, 503 + shift}, std::pair{562 + shift, 900}}) {
            const auto [wakes, changes] = resting.wakes_and_changes(first, end);
            // A jump of the balloon that ends where it began shows nothing new; five such a second.
            EXPECT_LE(wakes, changes + 5 * (end - first) / 40) << shift << " from frame " << first;
        }
    }
}

TEST(RestingLoop, AnEventInTheMiddleOfARestIsAnsweredAtOnce) {
    for (bool rests : {false, true}) {
        RunOfStates run(rests, 0);
        run.timed.events.clear();
        const uint32_t click = at_frame(50) + 7;
        int32_t sky_counter_at_click = -1;
        run.timed.events[click] = [&] {
            sky_counter_at_click = run.w.tasks[Task::sky].counter;
            on_menu_start(run.w);
        };
        run.timed.events[at_frame(60)] = [&] { run.w.quit_requested = 1; };
        FrameLoop(run.w).run();
        // Frames 0 to 50 have counted: the step of frame 0 set the counter to 0, 50 frames since.
        EXPECT_EQ(sky_counter_at_click, 50 % 4) << rests;
        // The game's first picture is out within a frame of the click, sooner when resting.
        auto first_after = std::find_if(run.timed.shown.begin(), run.timed.shown.end(),
                                        [&](const auto& s) { return s.time >= click; });
        ASSERT_NE(first_after, run.timed.shown.end());
        EXPECT_LE(first_after->time, click + 25) << rests;
        EXPECT_EQ(run.w.play.stopped, 0);
    }
}

TEST(RestingLoop, AGameNobodySeesPlaysOnAndShowsTheSamePictureWhenSeenAgain) {
    RunOfStates seen(false, 0), hidden(false, 0);
    for (RunOfStates* run : {&seen, &hidden}) {
        run->timed.events.erase(at_frame(302));  // no pause
        run->timed.events.erase(at_frame(503));
        run->timed.events[at_frame(900)] = [run] { run->w.quit_requested = 1; };
    }
    hidden.timed.events[at_frame(200)] = [&] { hidden.timed.seen = false; };
    hidden.timed.events[at_frame(400)] = [&] { hidden.timed.seen = true; };
    FrameLoop(seen.w).run();
    FrameLoop(hidden.w).run();
    ASSERT_EQ(hidden.timed.shown.size(), seen.timed.shown.size());
    for (size_t i = 0; i < seen.timed.shown.size(); ++i) {
        const auto &h = hidden.timed.shown[i], &s = seen.timed.shown[i];
        const bool unseen = h.time >= at_frame(200) && h.time < at_frame(400);
        if (unseen) {
            EXPECT_FALSE(h.changed) << "frame " << i;  // nothing drawn
        } else {
            EXPECT_EQ(h.print, s.print) << "frame " << i;
        }
    }
    EXPECT_EQ(hidden.w.panel.score_toggle, seen.w.panel.score_toggle);
    EXPECT_EQ(hidden.w.random.state, seen.w.random.state);
}

// A front end that owns its loop (a browser's animation frames) calls in at its own pace: the
// game keeps its own time, every frame shown within one call of its time, none twice.
TEST(SteppedLoop, AHostAtItsOwnPaceKeepsTheFramesToTheirTimes) {
    for (const uint32_t pace : {16u, 7u, 24u}) {
        RunOfStates host(false, 0), desktop(false, 0);
        FrameLoop(desktop.w).run();
        FrameLoop loop(host.w, FrameLoop::Pacing::on_schedule);
        uint32_t now = start_clock;
        for (; loop.step(now); now += pace) {
            host.timed.now = now + pace;  // the clock the next call will be handed
            EXPECT_GT(int32_t(loop.next_frame_due() - now), 0) << "the next frame lies ahead";
        }
        ASSERT_EQ(host.timed.shown.size(), desktop.timed.shown.size()) << pace;
        for (size_t i = 0; i < host.timed.shown.size(); ++i) {
            const uint32_t late = host.timed.shown[i].time - desktop.timed.shown[i].time;
            EXPECT_LT(late, pace) << pace << " picture " << i;
        }
    }
}

// The Stop/Quit button's half second is counted from the clock the loop is handed, and the
// window hears of its end at the first step after it, resting or not.
TEST(SteppedLoop, TheButtonTimersRingHalfASecondOnAtTheFirstStepAfter) {
    RunOfStates run(true, 0);
    run.timed.events.clear();
    FrameLoop loop(run.w);
    uint32_t now = start_clock;
    const auto step_to = [&](uint32_t end) {
        for (; now <= end; now += 10) {
            run.timed.now = now;
            loop.step(now);
        }
    };
    step_to(at_frame(10));
    run.timed.now = now;
    on_quit_menu(run.w.panel, run.w.platform, run.w.timers, run.w.surfaces);
    EXPECT_LE(int32_t(loop.rest_end() - (now + button_timer_ms)), 0) << "no rest past the timer's end";
    step_to(now + button_timer_ms - 1);
    EXPECT_TRUE(run.timed.timers_ran_out.empty());
    step_to(now + 10);
    EXPECT_EQ(run.timed.timers_ran_out, std::vector<Timer>{Timer::quit});
    EXPECT_FALSE(run.w.timers.running(Timer::quit));
}
