#pragma once
#include "core/tasks.h"

// The step routine of every task.
const TaskSteps& game_task_steps();

// Does what a step of the field or of the items left to the game.
void carry_out(GameWorld& w, StepThen then);

// A step of the field or of the items as a task step: what it leaves is done at once.
template <StepThen (*step)(GameWorld&)>
void step_and_carry_out(GameWorld& w) {
    carry_out(w, step(w));
}
