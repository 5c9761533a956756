#include "core/tasks.h"

namespace {
// The inflation waits, without counting, while the field rises, falls or blinks.
bool inflation_waits(const GameWorld& w) {
    return task_on(w, Task::rise) || task_on(w, Task::fall) || task_on(w, Task::launch_blink);
}

// All but the sky are suspended by a pause; the item's picture holds those up to the colour fill.
bool paused_with_the_game(Task t) { return t != Task::sky; }
bool held_by_an_item(Task t) { return t >= Task::row_timer && t <= Task::colour_fill; }
}  // namespace

void run_task_step(GameWorld& w, const TaskSteps& steps) {
    for (Task t : every_task) {
        TaskEntry& task = w.tasks[t];
        if (!task.on) continue;
        if (t == Task::inflation && inflation_waits(w)) continue;
        task.counter += 1;
        if (task.counter == task.period) {
            task.counter = 0;
            if (steps[t]) steps[t](w);
        }
    }
}

void clear_play_tasks(GameWorld& w) {
    for (Task t : every_task)
        if (t != Task::sky && t != Task::flight && t != Task::game_over) switch_task(w, t, false);
    w.items.freeze_active = 0;
    w.items.countdown = 0;
    w.items.countdown_blink = 0;
    // An item's picture held the flight: the flyers finish it, as after every end of a game.
    if (task_held_for_item(w, Task::flight)) switch_task(w, Task::flight, true);
    w.items.item_active = 0;
}

void suspend_tasks(GameWorld& w) {
    for (Task t : every_task) {
        if (!paused_with_the_game(t)) continue;
        w.tasks[t].on_when_paused = w.tasks[t].on;
        w.tasks[t].on = false;
    }
}

void resume_tasks(GameWorld& w) {
    for (Task t : every_task)
        if (paused_with_the_game(t)) w.tasks[t].on = w.tasks[t].on_when_paused;
}

void hold_tasks_for_item(GameWorld& w) {
    if (item_picture_showing(w)) {
        for (Task t : every_task) {
            if (!held_by_an_item(t)) continue;
            w.tasks[t].on_when_held = w.tasks[t].on;
            w.tasks[t].on = false;
        }
    } else if (w.items.item_active == 0) {
        for (Task t : every_task)
            if (held_by_an_item(t)) w.tasks[t].on = w.tasks[t].on_when_held;
    }
}

void lose_game(GameWorld& w) {
    w.game_over = 1;
    clear_play_tasks(w);
    w.stopped = 1;
    switch_task(w, Task::game_over, true);
}
