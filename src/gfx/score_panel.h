#pragma once
#include "core/world.h"

// The score rows, the flying-count badge and the launch points.
void draw_score_panel(GameWorld& w);
