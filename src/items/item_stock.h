#pragma once
#include "core/world.h"

// Starts the one-second interlude of item k (1 freeze, 2 colour fill, 3 refill).
void start_item_use(ItemState& items, TaskTable& tasks, SoundOut sound, int32_t k);
// The items a launch won (item_new) go into the stock, three of a kind at most.
void stock_won_items(ItemState& items, const LaunchState& launch, GameSurfaces& surfaces);
// Paints the three stock icons, lit with their count or unlit, into the panel.
void draw_item_stock(GameSurfaces& surfaces, const int32_t (&item_stock)[4]);
