#include "items/gauge.h"

#include "core/surface.h"

void draw_gauge(GameWorld& w) {
    if (w.gauge_gas == 0) return;
    int32_t band_top = w.gauge_gas > 50 ? 442 : w.gauge_gas > 25 ? 458 : 474;  // green, yellow, red
    blt_fast(w.surf_back, 148, 421, w.surf_sprites,
                             Rect{265, band_top, 265 + w.gauge_gas, band_top + 16}, Copy::keyed);
}
