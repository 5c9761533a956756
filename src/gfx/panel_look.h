#pragma once
#include "core/world.h"
#include "gfx/sheet.h"

// Button looks and stock icons are painted into the panel part of the sprite sheet surface.
void paint_panel(GameSurfaces& surfaces, Rect look, int32_t x, int32_t y);

// The looks of the panel buttons on the sheet, and the places they are painted to.
namespace button {
constexpr Rect start_raised = sheet::start_ready, start_pressed = sheet::start_playing;
constexpr Rect pause_dim = sheet::pause_inactive, pause_available = sheet::pause_available,
               pause_pressed = sheet::pause_paused;
constexpr Rect stop_raised = sheet::stop_raised, stop_pressed = sheet::stop_pressed;
constexpr Rect switch_raised = sheet::crown_raised, switch_pressed = sheet::crown_pressed;
constexpr int32_t start_x = 72, pause_x = 193, stop_x = 15, row_y = 459;
constexpr int32_t switch_x = 15, switch_y = 39;
}  // namespace button
