#pragma once
#include "core/world.h"

// The item interlude task: the one-second interlude of an item, then its effect starts.
void item_interlude_step(ItemState& items, TaskTable& tasks, GameSurfaces& surfaces, const FieldState& field);
// The item's picture, four times enlarged, flashing in the middle of the sky.
void draw_item_picture(ItemState& items, GameSurfaces& surfaces);
