#include "items/gas.h"

#include "core/sound.h"
#include "core/tasks.h"

namespace {
constexpr int32_t refilling = 4;  // item_active while the refill item fills the cylinder
}

void gauge_step(GameWorld& w) {
    int32_t d = w.gas - w.gauge_gas;
    if (d == 0) {
        switch_task(w, 8, false);
        if (w.item_active == refilling) w.item_active = 0;
        return;
    }
    w.gauge_dir = d < 0 ? -1 : 1;
    w.gauge_gas += w.gauge_dir;
    // Requested every step; a request while the sound still plays lets it play on.
    if (w.item_active == refilling) play_sound(w, "GASGAGE");
}
