#pragma once
#include "core/world.h"

// Appends a record; the all-zero record of an empty table becomes the first.
void add_flyer(SkyState& sky, const Flyer& flyer);
// The balloons of a launch (launch_marks, grid_snapshot) take off, column by column, top row
// first: the flight draws them in this order.
void launch_flyers(SkyState& sky, const LaunchState& launch, Draws draws);
// The flight task: launched balloons rise and sway, but while frozen; those that left the sky
// are dropped, and once none is left the task ends. What it leaves to the rest of the game:
struct FlightNews {
    bool fewer_than_ever;  // fewer fly than at any time since the launch (flyer_low)
    bool none_left;
};
FlightNews flight_step(SkyState& sky, TaskTable& tasks, bool frozen, Draws draws);
// Draws the flying balloons onto surfaces.back, behind the field.
void draw_flyers(const SkyState& sky, ItemState& items, GameSurfaces& surfaces);
