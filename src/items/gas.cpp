#include "items/gas.h"

#include "core/sound.h"
#include "core/tasks.h"

void cap_gas(ItemState& items, TaskTable& tasks) {
    if (items.gas > 100) items.gas = 100;
    if (items.gas != items.gauge_gas) switch_task(tasks, Task::gauge, true);
}

void gauge_step(GameWorld& w) {
    int32_t d = w.items.gas - w.items.gauge_gas;
    if (d == 0) {
        switch_task(w.tasks, Task::gauge, false);
        if (w.items.item_active == item_refilling) w.items.item_active = 0;
        return;
    }
    w.items.gauge_dir = d < 0 ? -1 : 1;
    w.items.gauge_gas += w.items.gauge_dir;
    // Requested every step; a request while the sound still plays lets it play on.
    if (w.items.item_active == item_refilling) play_sound(w.panel, w.platform, Sound::gas_gauge);
}
