#pragma once
#include "core/world.h"

// Button looks and stock icons are painted into the panel part of the sprite sheet surface.
void paint_panel(GameWorld& w, Rect look, int32_t x, int32_t y);

// The looks of the panel buttons on the sheet, and the places they are painted to.
namespace button {
constexpr Rect start_raised{17, 241, 138, 262}, start_pressed{17, 262, 138, 283};
constexpr Rect pause_dim{17, 220, 74, 241}, pause_available{74, 220, 131, 241}, pause_pressed{131, 220, 188, 241};
constexpr Rect stop_raised{379, 448, 436, 469}, stop_pressed{379, 469, 436, 490};
constexpr Rect switch_raised{138, 241, 195, 262}, switch_pressed{138, 262, 195, 283};
constexpr int32_t start_x = 72, pause_x = 193, stop_x = 15, row_y = 459;
constexpr int32_t switch_x = 15, switch_y = 39;
}  // namespace button
