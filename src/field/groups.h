#pragma once
#include "core/world.h"

// Searches the field for groups: a find is marked for the launch (launch_marks, grid_snapshot),
// taken off the grid and scored, its items counted in item_new (or a bonus, by the stock as it
// stands). What it leaves to the cylinder and the items:
struct GroupCheck {
    bool found = false;
    int32_t gas_back = 0;             // the gas the launch gives back
    bool item_balloons_gone = false;  // the field's last item balloon was launched: their blink ends
};
GroupCheck check_groups(FieldState& field, LaunchState& launch, const int32_t (&item_stock)[4], int32_t flyer_count);
