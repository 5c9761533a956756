#include "game/frame_loop.h"

#include "game/task_steps.h"

#include "core/platform.h"
#include "core/tasks.h"
#include "game/compose.h"
#include "game/keyboard.h"
#include "game/replay.h"
#include "game/surfaces.h"
#include "sky/sky.h"

void enter_idle_at_start_up(GameWorld& w) {
    seed_clouds(w.sky, w.draws());
    for (auto& row : w.field.grid)
        for (int32_t& cell : row) cell = cell_empty;
    w.tasks[Task::sky].period = 4;
    w.tasks[Task::sky].counter = 3;  // one short of the period: the sky shows in the very first frame
    w.tasks[Task::sky].on = true;
    w.panel.points_blink = 42;
    w.items.gauge_gas = 0;
    w.play.stopped = 1;
}

void start_up_world(GameWorld& w, Surface sheet) {
    w.surfaces.sheet_picture = std::move(sheet);
    create_surfaces(w.surfaces);
    w.surfaces.graphics_ready = true;
    enter_idle_at_start_up(w);
}

void run_frame(GameWorld& w, bool seen) {
    restore_if_lost(w);
    take_frame_inputs(w);
    keyboard_step(w);
    run_task_step(w, game_task_steps());
    compose_frame(w, seen);
    end_tape_frame(w.tape, w.keys);
}

void ring_button_timers(ButtonTimers& timers, Platform& platform, uint32_t now) {
    for (size_t i = 0; i < timers.ends.size(); ++i) {
        auto& end = timers.ends[i];
        if (!end || int32_t(now - *end) < 0) continue;
        end.reset();
        platform.timer_ran_out(Timer(i));
    }
}

uint32_t FrameLoop::rest_end() const {
    const uint32_t end = frame_start_ + uint32_t(quiet_ + 1) * frame_ms;
    const auto timer_end = w_.timers.first_end();  // it may change the picture
    return timer_end && int32_t(*timer_end - end) < 0 ? *timer_end : end;
}

void FrameLoop::catch_up(uint32_t now) {
    if (!begun_) return;
    while (passed_ < quiet_ && now - frame_start_ > uint32_t(passed_ + 1) * frame_ms) {
        run_frame(w_, false);
        ++passed_;
    }
}

bool FrameLoop::step(uint32_t now) {
    catch_up(now);
    ring_button_timers(w_.timers, *w_.platform, now);
    const uint32_t due = next_frame_due();
    if (begun_ && int32_t(now - due) < 0) return w_.quit_requested != 1;
    w_.platform->deliver_events();
    if (w_.quit_requested == 1) return false;
    // On schedule, a step a little late keeps the frames to their times; after a long stall the
    // game goes on from now rather than running the lost frames at once.
    const bool keeps_schedule = begun_ && pacing_ == Pacing::on_schedule && now - due < frame_ms;
    frame_start_ = keeps_schedule ? due : now;
    begun_ = true;
    passed_ = 0;
    run_frame(w_, w_.platform->picture_seen());
    quiet_ = quiet_frames_ahead(w_);
    return true;
}

void FrameLoop::run() {
    Platform& platform = *w_.platform;
    while (step(platform.clock_ms())) {
        // At rest the frames that cannot change the picture are slept through; an event that ends
        // the rest is answered at once, and the next frame still keeps its time.
        if (int32_t(rest_end() - next_frame_due()) > 0)
            platform.rest_until(rest_end(), [&] { catch_up(platform.clock_ms()); });
        const auto left = int32_t(next_frame_due() - platform.clock_ms());  // modulo 2^32 across the wrap
        if (left > 0) platform.sleep_ms(uint32_t(left));
    }
}

bool FrameLoop::watch_step(const WatchControls& controls, uint32_t now) {
    ring_button_timers(w_.timers, *w_.platform, now);
    w_.platform->deliver_events();
    if (controls.ended) return false;
    if (!controls.paused)
        for (int32_t i = 1; i <= controls.speed; ++i) run_frame(w_, i == controls.speed && w_.platform->picture_seen());
    return true;
}

void FrameLoop::watch(const WatchControls& controls) {
    Platform& platform = *w_.platform;
    for (;;) {
        const uint32_t frame_start = platform.clock_ms();
        if (!watch_step(controls, frame_start)) return;
        const uint32_t elapsed = platform.clock_ms() - frame_start;
        if (elapsed < frame_ms) platform.sleep_ms(frame_ms - elapsed);
    }
}
