// PLACEHOLDER until the composition is built.
#include "gfx/compose.h"
void compose_frame(GameWorld&) {}
void draw_pause_picture(GameWorld&) {}
void draw_result_picture(GameWorld&) {}
