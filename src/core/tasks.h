#pragma once
// The task table's rules: how a frame counts and steps the tasks, and the three bulk operations.
#include "core/task_table.h"
#include "core/world.h"

using TaskStep = void (*)(GameWorld&);

// What a step of the field or of the items leaves to the game to do at once: the field and
// the items do not know each other, nor the sky.
enum class StepThen { nothing, look_for_groups, redraw_field };

// The step routine of each task; a task without a routine only counts.
using TaskSteps = ByTask<TaskStep>;

inline bool task_on(const TaskTable& tasks, Task t) { return tasks[t].on; }
inline void switch_task(TaskTable& tasks, Task t, bool on) { tasks[t].on = on; }

// Every task in order, each counted and, when due, stepped before the next.
void run_task_step(GameWorld& w, const TaskSteps& steps);

void clear_play_tasks(TaskTable& tasks, ItemState& items);
void suspend_tasks(TaskTable& tasks);
void resume_tasks(TaskTable& tasks);
void hold_tasks_for_item(TaskTable& tasks, const ItemState& items);
// The task was on when an item's picture, still showing, held it.
inline bool task_held_for_item(const TaskTable& tasks, const ItemState& items, Task t) {
    return item_picture_showing(items) && tasks[t].on_when_held;
}

// A balloon in the overflow row or the score past its cap: the play tasks stop and the
// game-over sequence takes over.
void lose_game(TaskTable& tasks, ItemState& items, PlayState& play);
