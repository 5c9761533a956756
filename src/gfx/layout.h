#pragma once
#include <cstdint>

// The play area and the drawing surfaces.
constexpr int32_t play_width = 265, play_height = 490;
constexpr int32_t sheet_width = 436, sheet_height = 490;
constexpr int32_t field_width = 231, field_height = 396;
// The sky and the field window on surfaces.back: (17, 71)-(248, 401).
constexpr int32_t sky_left = 17, sky_top = 71, sky_width = 231, sky_height = 330;
