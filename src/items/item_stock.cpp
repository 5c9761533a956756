#include "items/item_stock.h"

#include <algorithm>

#include "core/sound.h"
#include "core/tasks.h"
#include "gfx/panel_look.h"
#include "gfx/sheet.h"

void stock_won_items(ItemState& items, const LaunchState& launch, GameSurfaces& surfaces) {
    bool added = false;
    for (int32_t i = 1; i <= 3; ++i) {
        if (launch.item_new[i] <= 0) continue;
        items.item_stock[i] = std::min(items.item_stock[i] + launch.item_new[i], 3);
        added = true;
    }
    if (added) draw_item_stock(surfaces, items.item_stock);
}

void start_item_use(ItemState& items, TaskTable& tasks, SoundOut sound, int32_t k) {
    // The stock goes down only when the interlude has run to its end.
    items.item_active = k;
    hold_tasks_for_item(tasks, items);
    switch_task(tasks, Task::item_interlude, true);
    play_sound(sound, Sound::item);
}

void draw_item_stock(GameSurfaces& surfaces, const int32_t (&item_stock)[4]) {
    for (int32_t i = 1; i <= 3; ++i) {
        int32_t x = 17 + 39 * (i - 1);
        int32_t stock = item_stock[i];
        if (stock == 0) {
            paint_panel(surfaces, sheet::item_unlit(i), x, 414);
            continue;
        }
        paint_panel(surfaces, sheet::item_lit(i), x, 414);
        paint_panel(surfaces, sheet::count_digit(stock), x + 23, 415);
    }
}
