#pragma once
#include "core/world.h"

// The score rows, the flying-count badge (flyer_low) and the launch points.
void draw_score_panel(PanelState& panel, GameSurfaces& surfaces, const LaunchState& launch, const TaskTable& tasks,
                      const PlayState& play, int32_t flyer_low);

// Frames after this one before the second row turns to its other half.
int32_t score_rows_quiet_frames(const LaunchState& launch, const PanelState& panel);
