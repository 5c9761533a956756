#include "core/tasks.h"

namespace {
// The inflation waits, without counting, while the field rises, falls or blinks.
bool inflation_waits(const TaskTable& tasks) {
    return task_on(tasks, Task::rise) || task_on(tasks, Task::fall) || task_on(tasks, Task::launch_blink);
}

// All but the sky are suspended by a pause; the item's picture holds those up to the colour fill.
bool paused_with_the_game(Task t) { return t != Task::sky; }
bool held_by_an_item(Task t) { return t >= Task::row_timer && t <= Task::colour_fill; }
}  // namespace

void run_task_step(GameWorld& w, const TaskSteps& steps) {
    for (Task t : every_task) {
        TaskEntry& task = w.tasks[t];
        if (!task.on) continue;
        if (t == Task::inflation && inflation_waits(w.tasks)) continue;
        task.counter += 1;
        if (task.counter == task.period) {
            task.counter = 0;
            if (steps[t]) steps[t](w);
        }
    }
}

void clear_play_tasks(TaskTable& tasks, ItemState& items) {
    for (Task t : every_task)
        if (t != Task::sky && t != Task::flight && t != Task::game_over) switch_task(tasks, t, false);
    items.freeze_active = 0;
    items.countdown = 0;
    items.countdown_blink = 0;
    // An item's picture held the flight: the flyers finish it, as after every end of a game.
    if (task_held_for_item(tasks, items, Task::flight)) switch_task(tasks, Task::flight, true);
    items.item_active = 0;
}

void suspend_tasks(TaskTable& tasks) {
    for (Task t : every_task) {
        if (!paused_with_the_game(t)) continue;
        tasks[t].on_when_paused = tasks[t].on;
        tasks[t].on = false;
    }
}

void resume_tasks(TaskTable& tasks) {
    for (Task t : every_task)
        if (paused_with_the_game(t)) tasks[t].on = tasks[t].on_when_paused;
}

void hold_tasks_for_item(TaskTable& tasks, const ItemState& items) {
    if (item_picture_showing(items)) {
        for (Task t : every_task) {
            if (!held_by_an_item(t)) continue;
            tasks[t].on_when_held = tasks[t].on;
            tasks[t].on = false;
        }
    } else if (items.item_active == 0) {
        for (Task t : every_task)
            if (held_by_an_item(t)) tasks[t].on = tasks[t].on_when_held;
    }
}

void lose_game(TaskTable& tasks, ItemState& items, PlayState& play) {
    play.game_over = 1;
    clear_play_tasks(tasks, items);
    play.stopped = 1;
    switch_task(tasks, Task::game_over, true);
}
