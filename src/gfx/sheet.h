#pragma once
// Where the game's pictures are on the sprite sheet.
#include <cstdint>

#include "core/surface.h"

// A cell code's balloon: 33 x 33, its colour in rows, its stage in columns.
inline Rect cell_sprite(int32_t code) {
    const int32_t left = 265 + 33 * (code % 10), top = 33 * (code / 10);
    return Rect{left, top, left + 33, top + 33};
}
