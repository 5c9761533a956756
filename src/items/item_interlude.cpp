#include "items/item_interlude.h"

#include "core/rounding.h"
#include "core/surface.h"
#include "core/tasks.h"
#include "gfx/sheet.h"
#include "items/item_stock.h"

void item_interlude_step(ItemState& items, TaskTable& tasks, GameSurfaces& surfaces, const FieldState& field) {
    items.item_anim += 1;
    if (items.item_anim != 20) return;
    items.item_anim = 0;
    switch_task(tasks, Task::item_interlude, false);

    int32_t item = items.item_active;
    if (item < 1 || item > 3) return;
    items.item_active = 0;
    hold_tasks_for_item(tasks, items);  // item_active 0: the held play tasks come back
    // The item is spent only now that its interlude has run to the end.
    items.item_stock[item] -= 1;
    draw_item_stock(surfaces, items.item_stock);
    if (item == 1) {
        items.freeze_active = 1;
        switch_task(tasks, Task::freeze, true);
    } else if (item == 2) {
        // The cursor may have moved during the interlude; an empty cell gives colour 5, which fills nothing.
        items.fill_colour = field.grid[field.cursor_row][field.cursor_col] / 10;
        switch_task(tasks, Task::colour_fill, true);
    } else {
        items.item_active = item_refilling;  // until the gauge has climbed to the refill
        items.gas = 100;
        switch_task(tasks, Task::gauge, true);
    }
}

void draw_item_picture(ItemState& items, GameSurfaces& surfaces) {
    // 17 + 99 / 2 is 66.5, which rounds to the even 66: the picture sits half a pixel left of centre.
    int32_t left = round_half_even(17 + 99 / 2.0), top = 71 + 198 / 2;
    items.dest_rect = Rect{left, top, left + 132, top + 132};
    // Every other step shows the empty frame instead of the item.
    Rect src = items.item_anim % 2 == 0 ? sheet::item_framed(items.item_active) : sheet::framed_box;
    blt_stretch(surfaces.back, items.dest_rect, surfaces.sprites, src, Copy::keyed);
}
