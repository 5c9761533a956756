#pragma once
#include "core/world.h"

// Searches the field for groups: a find is marked for the launch (launch_marks, grid_snapshot),
// taken off the grid and scored, its items counted in item_new and its gas given back into gas.
// True when a group was found.
bool check_groups(FieldState& field, LaunchState& launch, ItemState& items, TaskTable& tasks, int32_t flyer_count);
