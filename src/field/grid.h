#pragma once
#include "core/world.h"

// Draws cell_args (column, row, code) onto surfaces.field.
void draw_cell(const FieldState& field, GameSurfaces& surfaces);
// redraw_whole 0: the 3 x 3 block around the cursor; 1: columns 1..7 of rows 1..11.
void redraw_cells(const FieldState& field, GameSurfaces& surfaces);
