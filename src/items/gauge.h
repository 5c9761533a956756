#pragma once
#include "core/world.h"

// The gas bar beside the cylinder, drawn from gauge_gas onto surfaces.back.
void draw_gauge(GameSurfaces& surfaces, int32_t gauge_gas);
