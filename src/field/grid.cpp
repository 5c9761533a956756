#include "field/grid.h"

#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
// Opaque copy of a code's sprite onto cell (c, r) of the field surface; the border
// columns 0 and 8 lie outside it and are skipped.
void copy_cell(GameSurfaces& surfaces, int32_t c, int32_t r, int32_t code) {
    if (c < 1 || c > 7) return;
    const Point at = cell_origin({c, r});
    blt_fast(surfaces.field, at.x, at.y, surfaces.sprites, sheet::cell_sprite(code), Copy::opaque);
}
}  // namespace

void draw_cell(GameSurfaces& surfaces, int32_t col, int32_t row, int32_t code) { copy_cell(surfaces, col, row, code); }

void redraw_cells(const FieldState& field, GameSurfaces& surfaces) {
    // The whole field leaves the incoming row 0 alone; the next new row draws it.
    bool whole = field.redraw_whole == 1;
    int32_t first_col = whole ? 1 : field.cursor_col - 1, last_col = whole ? 7 : field.cursor_col + 1;
    int32_t first_row = whole ? 1 : field.cursor_row - 1, last_row = whole ? 11 : field.cursor_row + 1;
    for (int32_t c = first_col; c <= last_col; ++c)
        for (int32_t r = first_row; r <= last_row; ++r) copy_cell(surfaces, c, r, field.grid[r][c]);
}
