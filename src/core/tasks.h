#pragma once
// The thirteen tasks: every timed behaviour of the game is one of them.
#include "core/world.h"

using TaskStep = void (*)(GameWorld&);

// The step routine of each task, 1..13; a task without a routine only counts.
struct TaskSteps {
    TaskStep step[14] = {};
};

inline bool task_on(const GameWorld& w, int n) { return w.task_active[n] == -1; }
inline bool task_off(const GameWorld& w, int n) { return w.task_active[n] == 0; }
inline void switch_task(GameWorld& w, int n, bool on) { w.task_active[n] = on ? -1 : 0; }

// Tasks 1 to 13 in ascending order, each counted and, when due, stepped before the next.
void run_task_step(GameWorld& w, const TaskSteps& steps);

void clear_play_tasks(GameWorld& w);
void suspend_tasks(GameWorld& w);
void resume_tasks(GameWorld& w);
void hold_tasks_for_item(GameWorld& w);
// Task n was on when an item's picture, still showing, held it.
inline bool task_held_for_item(const GameWorld& w, int n) {
    return w.item_active >= 1 && w.item_active <= 3 && w.held_tasks[n] == -1;
}

// A balloon in the overflow row or the score past its cap: the play tasks stop and the
// game-over sequence (task 13) takes over.
void lose_game(GameWorld& w);
