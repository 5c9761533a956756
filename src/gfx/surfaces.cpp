// PLACEHOLDER until the surfaces are built.
#include "gfx/surfaces.h"
void create_surfaces(GameWorld&) {}
void restore_surfaces(GameWorld&) {}
void release_surfaces(GameWorld&) {}
