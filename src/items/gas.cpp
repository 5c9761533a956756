#include "items/gas.h"

#include "core/sound.h"
#include "core/tasks.h"

void cap_gas(GameWorld& w) {
    if (w.gas > 100) w.gas = 100;
    if (w.gas != w.gauge_gas) switch_task(w, Task::gauge, true);
}

void gauge_step(GameWorld& w) {
    int32_t d = w.gas - w.gauge_gas;
    if (d == 0) {
        switch_task(w, Task::gauge, false);
        if (w.item_active == item_refilling) w.item_active = 0;
        return;
    }
    w.gauge_dir = d < 0 ? -1 : 1;
    w.gauge_gas += w.gauge_dir;
    // Requested every step; a request while the sound still plays lets it play on.
    if (w.item_active == item_refilling) play_sound(w, "GASGAGE");
}
