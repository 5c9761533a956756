#include "gfx/panel_look.h"

#include "core/surface.h"

void paint_panel(GameSurfaces& surfaces, Rect look, int32_t x, int32_t y) {
    blt_fast(surfaces.sprites, x, y, surfaces.sprites, look, Copy::keyed);
}
