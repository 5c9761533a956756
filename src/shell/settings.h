#pragma once
#include "core/world.h"

// Korvane.ini in the program directory: the SE check mark and the record.
void read_settings(GameWorld& w);
void write_settings(GameWorld& w);
