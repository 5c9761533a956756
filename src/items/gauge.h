#pragma once
#include "core/world.h"

// The gas bar beside the cylinder, drawn from gauge_gas onto surf_back.
void draw_gauge(GameWorld& w);
