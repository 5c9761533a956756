#include "core/tasks.h"

namespace {
// The inflation waits, without counting, while the field rises, falls or blinks.
bool inflation_waits(const GameWorld& w) { return task_on(w, 3) || task_on(w, 5) || task_on(w, 6); }
}  // namespace

void run_task_step(GameWorld& w, const TaskSteps& steps) {
    for (int n = 1; n <= 13; ++n) {
        if (w.task_active[n] != -1) continue;
        if (n == 4 && inflation_waits(w)) continue;
        w.task_counter[n] += 1;
        if (w.task_counter[n] == w.task_period[n]) {
            w.task_counter[n] = 0;
            if (steps.step[n]) steps.step[n](w);
        }
    }
}

void clear_play_tasks(GameWorld& w) {
    for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) switch_task(w, n, false);
    w.freeze_active = 0;
    w.countdown = 0;
    w.countdown_blink = 0;
    // An item's picture held the flight: the flyers finish it, as after every end of a game.
    if (task_held_for_item(w, 7)) switch_task(w, 7, true);
    w.item_active = 0;
}

void suspend_tasks(GameWorld& w) {
    for (int n = 2; n <= 13; ++n) {
        w.paused_tasks[n] = w.task_active[n];
        w.task_active[n] = 0;
    }
}

void resume_tasks(GameWorld& w) {
    for (int n = 2; n <= 13; ++n) w.task_active[n] = w.paused_tasks[n];
}

void hold_tasks_for_item(GameWorld& w) {
    if (w.item_active >= 1 && w.item_active <= 3) {
        for (int n = 2; n <= 11; ++n) {
            w.held_tasks[n] = w.task_active[n];
            w.task_active[n] = 0;
        }
    } else if (w.item_active == 0) {
        for (int n = 2; n <= 11; ++n) w.task_active[n] = w.held_tasks[n];
    }
}

void lose_game(GameWorld& w) {
    w.game_over = 1;
    clear_play_tasks(w);
    w.stopped = 1;
    switch_task(w, 13, true);
}
