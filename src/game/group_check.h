#pragma once
#include "core/world.h"

// Counts the chain on and looks for groups; a find hands its items to the stock, its gas to
// the cylinder and its balloons to the sky, and starts the launch blink; none lets the rows come.
void run_group_check(GameWorld& w);
// The launch blink over: the launch's points, balloons and most flying go to the game, the
// record follows, the panel shows them, the balloons fly and the columns fall.
void book_launch(GameWorld& w);
