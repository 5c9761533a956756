#include "game/task_steps.h"

#include "field/grid.h"
#include "game/game_over.h"
#include "game/group_check.h"
#include "field/inflation.h"
#include "field/launch.h"
#include "field/rows.h"
#include "items/gas.h"
#include "items/item_effects.h"
#include "items/item_interlude.h"
#include "sky/flyers.h"
#include "sky/sky.h"

void carry_out(GameWorld& w, StepThen then) {
    if (then == StepThen::look_for_groups) run_group_check(w);
    if (then == StepThen::redraw_field) redraw_cells(w.field, w.surfaces);
}

const TaskSteps& game_task_steps() {
    static const TaskSteps steps = [] {
        TaskSteps s;
        s[Task::sky] = sky_step;
        s[Task::row_timer] = row_timer_step;
        s[Task::rise] = step_and_carry_out<rise_task_step>;
        s[Task::inflation] = step_and_carry_out<inflate_task_step>;
        s[Task::fall] = [](GameWorld& w) { carry_out(w, fall_task_step(w.field, w.surfaces, w.tasks)); };
        s[Task::launch_blink] = launch_blink_step;
        s[Task::flight] = flight_step;
        s[Task::gauge] = gauge_step;
        s[Task::item_blink] = [](GameWorld& w) { item_blink_step(w.field, w.items, w.surfaces); };
        s[Task::freeze] = freeze_step;
        s[Task::colour_fill] = step_and_carry_out<colour_fill_step>;
        s[Task::item_interlude] = item_interlude_step;
        s[Task::game_over] = game_over_step;
        return s;
    }();
    return steps;
}
