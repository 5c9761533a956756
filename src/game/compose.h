#pragma once
#include "core/world.h"

// Builds the whole play area in surf_back and presents it.
void compose_frame(GameWorld& w);
void draw_pause_picture(GameWorld& w);
void draw_result_picture(GameWorld& w);
