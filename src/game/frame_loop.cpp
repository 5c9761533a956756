#include "game/frame_loop.h"

#include "game/task_steps.h"

#include "game/keyboard.h"
#include "core/platform.h"
#include "core/tasks.h"
#include "game/compose.h"
#include "game/replay.h"
#include "game/surfaces.h"
#include "sky/sky.h"

void enter_idle_at_start_up(GameWorld& w) {
    seed_clouds(w);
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

namespace {
// The frame's remaining milliseconds are slept away; at rest also those of the frames after it
// that cannot change the picture, which run unseen when their time has come.
void wait_for_next_frame(GameWorld& w, uint32_t frame_start) {
    const int32_t quiet = quiet_frames_ahead(w);
    int32_t passed = 0;
    auto run_frames_gone_by = [&] {
        const uint32_t since = w.platform->clock_ms() - frame_start;
        while (passed < quiet && since > uint32_t(passed + 1) * frame_ms) {
            run_frame(w, false);
            ++passed;
        }
    };
    if (quiet > 0) w.platform->rest_until(frame_start + uint32_t(quiet + 1) * frame_ms, run_frames_gone_by);
    // An event that ended the rest was answered at once; the next frame still keeps its time.
    const uint32_t next_frame = uint32_t(passed + 1) * frame_ms;
    uint32_t elapsed = w.platform->clock_ms() - frame_start;  // modulo 2^32 across the wrap
    if (elapsed < next_frame) w.platform->sleep_ms(next_frame - elapsed);
}
}  // namespace

void frame_loop(GameWorld& w) {
    for (;;) {
        w.platform->deliver_events();
        if (w.quit_requested == 1) return;
        uint32_t frame_start = w.platform->clock_ms();
        run_frame(w, w.platform->picture_seen());
        wait_for_next_frame(w, frame_start);
    }
}

void watch_loop(GameWorld& w, const WatchControls& controls) {
    for (;;) {
        w.platform->deliver_events();
        if (controls.ended) return;
        const uint32_t frame_start = w.platform->clock_ms();
        if (!controls.paused)
            for (int32_t i = 1; i <= controls.speed; ++i) run_frame(w, i == controls.speed && w.platform->picture_seen());
        const uint32_t elapsed = w.platform->clock_ms() - frame_start;
        if (elapsed < frame_ms) w.platform->sleep_ms(frame_ms - elapsed);
    }
}
