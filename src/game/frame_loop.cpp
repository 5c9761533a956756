#include "game/frame_loop.h"

#include "game/task_steps.h"

#include "game/keyboard.h"
#include "core/platform.h"
#include "core/tasks.h"
#include "game/compose.h"
#include "game/surfaces.h"
#include "sky/sky.h"

constexpr uint32_t frame_ms = 25;

void enter_idle_at_start_up(GameWorld& w) {
    seed_clouds(w);
    for (auto& row : w.grid)
        for (int32_t& cell : row) cell = cell_empty;
    w.task_period[1] = 4;
    w.task_counter[1] = 3;  // one short of the period: the sky shows in the very first frame
    w.task_active[1] = -1;
    w.points_blink = 42;
    w.gauge_gas = 0;
    w.stopped = 1;
}

void run_frame(GameWorld& w) {
    w.last_result = test_lost(w.surf_primary);
    if (w.last_result == result::surface_lost) restore_surfaces(w);
    keyboard_step(w);
    run_task_step(w, game_task_steps());
    compose_frame(w);
}

void frame_loop(GameWorld& w) {
    for (;;) {
        w.platform->deliver_events();
        if (w.quit_requested == 1) return;
        uint32_t frame_start = w.platform->clock_ms();
        run_frame(w);
        uint32_t elapsed = w.platform->clock_ms() - frame_start;  // modulo 2^32 across the wrap
        if (elapsed < frame_ms) w.platform->sleep_ms(frame_ms - elapsed);
    }
}
