#pragma once
#include "core/world.h"

// Sprite of a cell code on the sheet: 33 x 33, colour in rows, stage in columns.
Rect cell_sprite(int32_t code);
// Draws cell_args (column, row, code) onto surf_field.
void draw_cell(GameWorld& w);
// redraw_whole 0: the 3 x 3 block around the cursor; 1: columns 1..7 of rows 1..11.
void redraw_cells(GameWorld& w);
