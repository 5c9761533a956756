#include "gfx/colour_marks.h"

#include "gfx/colour_marks_data.h"

void put_colour_marks(Surface& sprites) {
    for (const MarkPixel& p : colour_mark_pixels)
        if (p.x < sprites.width() && p.y < sprites.height()) sprites.set_pixel(p.x, p.y, p.colour);
}
