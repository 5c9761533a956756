#include "game/group_check.h"

#include "core/sound.h"
#include "core/tasks.h"
#include "field/groups.h"
#include "field/launch.h"
#include "items/gas.h"
#include "items/item_stock.h"
#include "sky/flyers.h"

namespace {
void lose_at_cap(GameWorld& w) {
    w.launch.score = score_cap;
    w.launch.score_capped = 1;
    lose_game(w.tasks, w.items, w.play);
}
}  // namespace

void book_launch(GameWorld& w) {
    w.launch.launch_blink = 0;
    w.launch.item_got = 0;
    w.launch.item_icon_blink = 0;

    w.launch.score += w.launch.launch_points;
    if (w.launch.score > score_cap) lose_at_cap(w);  // landing exactly on the cap plays on
    w.launch.balloons_flown[0] += w.launch.launch_balloons;
    if (w.sky.flyer_count > w.launch.fly_max) {
        w.launch.fly_max = w.sky.flyer_count;
        w.launch.fly_max_new = 1;
    }
    // The record follows the running game, so even a capped game can hold it.
    if (w.launch.score > w.launch.best_score) {
        w.launch.best_score = w.launch.score;
        w.launch.best_balloons = w.launch.balloons_flown[0];
        w.launch.best_fly_max = w.launch.fly_max;
    }
    w.panel.show_best = 0;
    w.panel.last_launch_points = w.launch.launch_points;

    for (int32_t i = 0; i < w.sky.flyer_count; ++i) w.sky.flyers[size_t(i)].flying = 1;
    w.sky.flyer_low = w.sky.flyer_count;
    w.panel.points_blink = 0;

    w.tasks[Task::launch_blink].period = 1;
    switch_task(w.tasks, Task::launch_blink, false);
    if (w.launch.score_capped == 0) switch_task(w.tasks, Task::fall, true);
    switch_task(w.tasks, Task::flight, true);
}

void run_group_check(GameWorld& w) {
    w.launch.chain_count += 1;
    const GroupCheck check = check_groups(w.field, w.launch, w.items.item_stock, w.sky.flyer_count);
    if (check.item_balloons_gone) {
        w.items.item_blink = 0;
        switch_task(w.tasks, Task::item_blink, false);
    }
    w.items.gas += check.gas_back;
    if (!check.found) {
        w.launch.chain_count = 0;
        switch_task(w.tasks, Task::row_timer, true);
        return;
    }
    stock_won_items(w.items, w.launch, w.surfaces);
    cap_gas(w.items, w.tasks);
    launch_flyers(w.sky, w.launch, w.draws());
    play_sound(w.sound_out(), Sound::complete);
    if (w.launch.item_got == 1) play_sound(w.sound_out(), Sound::item_get);
    switch_task(w.tasks, Task::launch_blink, true);
}
