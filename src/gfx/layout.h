#pragma once
#include <cstdint>

#include "core/surface.h"

// The play area and the drawing surfaces.
constexpr int32_t play_width = 265, play_height = 490;
constexpr int32_t sheet_width = 436, sheet_height = 490;
constexpr int32_t field_width = 231, field_height = 396;
// The sky and the field window on surfaces.back: (17, 71)-(248, 401).
constexpr int32_t sky_left = 17, sky_top = 71, sky_width = 231, sky_height = 330;

// A cell of the field: columns 1 to 7 from the left, rows from the bottom (0 the incoming row
// below the field, 1 to 10 the field, 11 the overflow row above it).
struct Cell {
    int32_t col = 0, row = 0;
    bool operator==(const Cell&) const = default;
};
constexpr int32_t cell_size = 33;
// Where a cell's picture starts on surfaces.field, and on the play area, where the field
// window shows surfaces.field from this corner on.
constexpr Point field_on_play_area{17, 38};
constexpr Point cell_origin(Cell cell) { return {cell_size * (cell.col - 1), 363 - cell_size * cell.row}; }
constexpr Point cell_on_play_area(Cell cell) {
    return {cell_origin(cell).x + field_on_play_area.x, cell_origin(cell).y + field_on_play_area.y};
}
