#pragma once
#include "core/tasks.h"
#include "core/world.h"

// Task 9: item balloons flash white by kind.
void item_blink_step(const FieldState& field, ItemState& items, GameSurfaces& surfaces);
void draw_item_blink(const FieldState& field, const ItemState& items, GameSurfaces& surfaces);
// Task 10: the freeze countdown.
void freeze_step(GameWorld& w);
// Task 11: the colour fill.
StepThen colour_fill_step(GameWorld& w);
