#pragma once
#include "core/world.h"

// Korvane.ini beside the program (or the player's own copy): the SE check mark and the record.
void read_settings(GameWorld& w);
void write_settings(GameWorld& w);
