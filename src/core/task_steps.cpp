#include "core/tasks.h"
#include "sky/sky.h"

const TaskSteps& game_task_steps() {
    static const TaskSteps steps = [] {
        TaskSteps s;
        s.step[1] = sky_step;
        return s;
    }();
    return steps;
}
