#include "game/task_steps.h"

#include "game/game_over.h"
#include "field/inflation.h"
#include "field/launch.h"
#include "field/rows.h"
#include "items/gas.h"
#include "items/item_effects.h"
#include "items/item_interlude.h"
#include "sky/flyers.h"
#include "sky/sky.h"

const TaskSteps& game_task_steps() {
    static const TaskSteps steps = [] {
        TaskSteps s;
        s.step[1] = sky_step;
        s.step[2] = row_timer_step;
        s.step[3] = rise_task_step;
        s.step[4] = inflate_task_step;
        s.step[5] = fall_task_step;
        s.step[6] = launch_blink_step;
        s.step[7] = flight_step;
        s.step[8] = gauge_step;
        s.step[9] = item_blink_step;
        s.step[10] = freeze_step;
        s.step[11] = colour_fill_step;
        s.step[12] = item_interlude_step;
        s.step[13] = game_over_step;
        return s;
    }();
    return steps;
}
