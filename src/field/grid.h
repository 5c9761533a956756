#pragma once
#include "core/world.h"

// Draws cell_args (column, row, code) onto surfaces.field.
void draw_cell(GameWorld& w);
// redraw_whole 0: the 3 x 3 block around the cursor; 1: columns 1..7 of rows 1..11.
void redraw_cells(GameWorld& w);
