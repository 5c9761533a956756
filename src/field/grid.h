#pragma once
#include "core/world.h"

// Draws a cell's code onto surfaces.field.
void draw_cell(GameSurfaces& surfaces, int32_t col, int32_t row, int32_t code);
// redraw_whole 0: the 3 x 3 block around the cursor; 1: columns 1..7 of rows 1..11.
void redraw_cells(const FieldState& field, GameSurfaces& surfaces);
