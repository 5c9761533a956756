#include "items/item_stock.h"

#include "core/sound.h"
#include "core/tasks.h"

void start_item_use(GameWorld& w, int32_t k) {
    // The stock goes down only when the interlude has run to its end.
    w.item_active = k;
    hold_tasks_for_item(w);
    switch_task(w, 12, true);
    play_sound(w, "ITEM");
}
