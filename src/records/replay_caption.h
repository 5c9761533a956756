#pragma once
// What the caption over a replay says: whose game of which day, its state and its keys, in the
// player's language; a line each.
#include <string>

#include "game/frame_loop.h"
#include "game/replay_file.h"

std::string replay_caption(const ReplayFile& file, const WatchControls& controls);
