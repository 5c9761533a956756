#pragma once
#include "core/world.h"
#include "gfx/layout.h"

// Set-up of the six surfaces from the loaded sprite sheet (sheet_picture).
void create_surfaces(GameSurfaces& s);
// Throws every surface away, builds them again and redraws what the game had drawn into them.
void restore_surfaces(GameWorld& w);
// The screen surface asked whether it is lost, and every surface rebuilt when it is.
void restore_if_lost(GameWorld& w);
// The colour marks on or off, on the sheet and on every picture drawn from it.
void set_colour_marks(GameWorld& w, bool on);
// In the order of the unload: sprites, clean sky, sky, field, back buffer, screen.
void release_surfaces(GameSurfaces& surfaces);
