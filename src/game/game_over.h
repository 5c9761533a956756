#pragma once
#include "core/world.h"

// The game over task: full balloons burst in random order, then the field slides out.
void game_over_step(GameWorld& w);
void advance_burst_pipeline(GameOverState& over, FieldState& field, GameSurfaces& surfaces, SoundOut sound);
