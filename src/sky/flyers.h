#pragma once
#include "core/world.h"

// Appends a record; the all-zero record of an empty table becomes the first.
void add_flyer(SkyState& sky, const Flyer& flyer);
// The balloons of a launch (launch_marks, grid_snapshot) take off, column by column, top row
// first: the flight draws them in this order.
void launch_flyers(GameWorld& w);
// The flight task: launched balloons rise and sway; those that left the sky are dropped.
void flight_step(GameWorld& w);
// Draws the flying balloons onto surfaces.back, behind the field.
void draw_flyers(const SkyState& sky, ItemState& items, GameSurfaces& surfaces);
