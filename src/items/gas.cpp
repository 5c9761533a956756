#include "items/gas.h"

#include "core/sound.h"
#include "core/tasks.h"

void cap_gas(ItemState& items, TaskTable& tasks) {
    if (items.gas > 100) items.gas = 100;
    if (items.gas != items.gauge_gas) switch_task(tasks, Task::gauge, true);
}

void gauge_step(ItemState& items, TaskTable& tasks, SoundOut sound) {
    int32_t d = items.gas - items.gauge_gas;
    if (d == 0) {
        switch_task(tasks, Task::gauge, false);
        if (items.item_active == item_refilling) items.item_active = 0;
        return;
    }
    items.gauge_dir = d < 0 ? -1 : 1;
    items.gauge_gas += items.gauge_dir;
    // Requested every step; a request while the sound still plays lets it play on.
    if (items.item_active == item_refilling) play_sound(sound, Sound::gas_gauge);
}
