#include "items/gauge.h"

#include "core/surface.h"
#include "gfx/sheet.h"

void draw_gauge(GameSurfaces& surfaces, int32_t gauge_gas) {
    if (gauge_gas == 0) return;
    Rect band = sheet::gauge_band(gauge_gas > 50 ? 0 : gauge_gas > 25 ? 1 : 2);  // green, yellow, red
    band.right = band.left + gauge_gas;                                          // as long as the gas
    blt_fast(surfaces.back, 148, 421, surfaces.sprites, band, Copy::keyed);
}
