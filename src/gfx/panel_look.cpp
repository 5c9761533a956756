#include "gfx/panel_look.h"

#include "core/surface.h"

void paint_panel(GameWorld& w, Rect look, int32_t x, int32_t y) {
    blt_fast(w.surf_sprites, x, y, w.surf_sprites, look, Copy::keyed);
}
