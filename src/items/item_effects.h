#pragma once
#include "core/tasks.h"
#include "core/world.h"

// The item blink task: item balloons flash white by kind.
void item_blink_step(const FieldState& field, ItemState& items, GameSurfaces& surfaces);
void draw_item_blink(const FieldState& field, const ItemState& items, GameSurfaces& surfaces);
// The freeze task: the countdown while the flyers stand still.
void freeze_step(ItemState& items, TaskTable& tasks, SoundOut sound);
// The colour fill task: every balloon of the chosen colour grows to full.
StepThen colour_fill_step(ItemState& items, FieldState& field, TaskTable& tasks, SoundOut sound);
