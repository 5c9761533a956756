#include "items/gauge.h"

#include "core/surface.h"
#include "gfx/sheet.h"

void draw_gauge(GameWorld& w) {
    if (w.gauge_gas == 0) return;
    Rect band = sheet::gauge_band(w.gauge_gas > 50 ? 0 : w.gauge_gas > 25 ? 1 : 2);  // green, yellow, red
    band.right = band.left + w.gauge_gas;  // as long as the gas
    blt_fast(w.surf_back, 148, 421, w.surf_sprites, band, Copy::keyed);
}
