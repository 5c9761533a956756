#pragma once
// Colour marks: a small shape of its colour on every coloured balloon of the sheet, for players
// who cannot tell the colours apart. Off, the sheet stays the design's.
#include "core/surface.h"

// Puts the marks onto the sprites surface that holds the sheet.
void put_colour_marks(Surface& sprites);
