#pragma once
#include "core/world.h"

// The score rows, the flying-count badge and the launch points.
void draw_score_panel(GameWorld& w);

// Frames after this one before the second row turns to its other half.
int32_t score_rows_quiet_frames(const LaunchState& launch, const PanelState& panel);
