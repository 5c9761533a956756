#pragma once
#include "core/tasks.h"

// The step routine of every task.
const TaskSteps& game_task_steps();

// Does what a step of the field or of the items left to the game.
void carry_out(GameWorld& w, StepThen then);
