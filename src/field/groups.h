#pragma once
#include "core/world.h"

// Counts the chain on and searches the field for groups; a find starts the launch blink.
void run_group_check(GameWorld& w);
void check_groups(GameWorld& w);
