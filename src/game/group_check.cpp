#include "game/group_check.h"

#include "core/sound.h"
#include "core/tasks.h"
#include "field/groups.h"
#include "items/gas.h"
#include "items/item_stock.h"
#include "sky/flyers.h"

void run_group_check(GameWorld& w) {
    w.launch.chain_count += 1;
    if (!check_groups(w)) {
        w.launch.chain_count = 0;
        switch_task(w.tasks, Task::row_timer, true);
        return;
    }
    stock_won_items(w.items, w.launch, w.surfaces);
    cap_gas(w.items, w.tasks);
    launch_flyers(w);
    play_sound(w.panel, w.platform, Sound::complete);
    if (w.launch.item_got == 1) play_sound(w.panel, w.platform, Sound::item_get);
    switch_task(w.tasks, Task::launch_blink, true);
}
