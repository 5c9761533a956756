#include "game/task_steps.h"

#include "field/grid.h"
#include "field/inflation.h"
#include "field/launch.h"
#include "field/rows.h"
#include "game/game_over.h"
#include "game/group_check.h"
#include "items/gas.h"
#include "items/item_effects.h"
#include "items/item_interlude.h"
#include "sky/flyers.h"
#include "sky/sky.h"

void carry_out(GameWorld& w, StepThen then) {
    if (then == StepThen::look_for_groups) run_group_check(w);
    if (then == StepThen::redraw_field) redraw_cells(w.field, w.surfaces);
}

// Each subsystem's step takes its own parts; what it leaves to another part is done here.
const TaskSteps& game_task_steps() {
    static const TaskSteps steps = [] {
        TaskSteps s;
        s[Task::sky] = [](GameWorld& w) {
            sky_step(w.sky, w.surfaces, w.draws(), w.field, w.play.stopped + w.play.paused == 0);
        };
        s[Task::row_timer] = [](GameWorld& w) {
            if (const int32_t column = row_timer_step(w.field, w.tasks, w.surfaces, w.draws(), w.launch.score))
                w.sky.timer_balloon_x = 33 * column - 16;
        };
        s[Task::rise] = [](GameWorld& w) {
            carry_out(w, rise_task_step(w.field, w.items, w.play, w.tasks, w.surfaces));
        };
        s[Task::inflation] = [](GameWorld& w) {
            carry_out(w, inflate_task_step(w.field, w.items, w.tasks, w.surfaces, w.sound_out()));
        };
        s[Task::fall] = [](GameWorld& w) { carry_out(w, fall_task_step(w.field, w.surfaces, w.tasks)); };
        s[Task::launch_blink] = [](GameWorld& w) {
            if (launch_blink_step(w.launch, w.tasks, w.surfaces)) book_launch(w);
        };
        s[Task::flight] = [](GameWorld& w) {
            const FlightNews news = flight_step(w.sky, w.tasks, w.items.freeze_active != 0, w.draws());
            if (news.fewer_than_ever) w.launch.fly_max_new = 0;
            if (news.none_left) w.panel.badge_phase = 0;
        };
        s[Task::gauge] = [](GameWorld& w) { gauge_step(w.items, w.tasks, w.sound_out()); };
        s[Task::item_blink] = [](GameWorld& w) { item_blink_step(w.field, w.items, w.surfaces); };
        s[Task::freeze] = [](GameWorld& w) { freeze_step(w.items, w.tasks, w.sound_out()); };
        s[Task::colour_fill] = [](GameWorld& w) {
            carry_out(w, colour_fill_step(w.items, w.field, w.tasks, w.sound_out()));
        };
        s[Task::item_interlude] = [](GameWorld& w) { item_interlude_step(w.items, w.tasks, w.surfaces, w.field); };
        s[Task::game_over] = game_over_step;
        return s;
    }();
    return steps;
}
