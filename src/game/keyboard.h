#pragma once
#include "core/world.h"

// Polls the nine keys once per frame: Left, Right, Up, Down, Space, Enter, V, B, N.
void keyboard_step(GameWorld& w);
