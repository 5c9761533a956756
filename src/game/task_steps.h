#pragma once
#include "core/tasks.h"

// The game's routine for each of the thirteen tasks.
const TaskSteps& game_task_steps();
