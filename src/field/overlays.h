#pragma once
#include "core/world.h"

// The gas-cylinder cursor with its hose, drawn onto surfaces.back every frame of a running game.
void draw_cursor(const FieldState& field, const ItemState& items, const TaskTable& tasks, GameSurfaces& surfaces);
// Item and bonus signs over launched item balloons, and the flashing new stock icons.
void draw_launch_marks(const FieldState& field, LaunchState& launch, GameSurfaces& surfaces);
