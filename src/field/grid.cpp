#include "field/grid.h"

#include "gfx/sheet.h"

namespace {
// Opaque copy of a code's sprite onto cell (c, r) of the field surface; the border
// columns 0 and 8 lie outside it and are skipped.
void copy_cell(GameWorld& w, int32_t c, int32_t r, int32_t code) {
    if (c < 1 || c > 7) return;
    blt_fast(w.surfaces.field, 33 * c - 33, 363 - 33 * r, w.surfaces.sprites, sheet::cell_sprite(code), Copy::opaque);
}
}  // namespace

void draw_cell(GameWorld& w) { copy_cell(w, w.field.cell_args[1], w.field.cell_args[2], w.field.cell_args[3]); }

void redraw_cells(GameWorld& w) {
    // The whole field leaves the incoming row 0 alone; the next new row draws it.
    bool whole = w.field.redraw_whole == 1;
    int32_t first_col = whole ? 1 : w.field.cursor_col - 1, last_col = whole ? 7 : w.field.cursor_col + 1;
    int32_t first_row = whole ? 1 : w.field.cursor_row - 1, last_row = whole ? 11 : w.field.cursor_row + 1;
    for (int32_t c = first_col; c <= last_col; ++c)
        for (int32_t r = first_row; r <= last_row; ++r)
            copy_cell(w, c, r, w.field.grid[r][c]);
}
