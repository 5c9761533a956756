#pragma once
#include "core/world.h"

// Builds the whole play area in surfaces.back and presents it. A frame nobody can see moves every
// counter of the picture on as a seen one does, but draws and shows nothing.
void compose_frame(GameWorld& w, bool seen = true);

// How many of the frames after this one cannot change the picture: at rest only the sky's
// step, the second row of the score panel and the jumps of the swaying balloon can. 0 in play.
int32_t quiet_frames_ahead(const GameWorld& w);
