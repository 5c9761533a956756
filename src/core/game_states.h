#pragma once
// Idle, playing, paused and the game-over sequence, and the routines that move between them.
#include "core/world.h"

void update_game_state(GameWorld& w);
void start_new_game(GameWorld& w);
void apply_pause(GameWorld& w);
void stop_game(GameWorld& w);
// The result picture shows in the sky from the next frame: over_mode 3.
void show_result_picture(GameWorld& w);
// A balloon in the overflow row or the score past its cap: the game-over sequence takes over.
void lose_game(GameWorld& w);
void return_to_idle(GameWorld& w);

// The GAME menu: STARTG, PAUSEG, STOPG.
void on_startg(GameWorld& w);
void on_pauseg(GameWorld& w);
void on_stopg(GameWorld& w);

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
// "CLICK" and the Stop/Quit button's pressed look, for STOPG, QUIT and the panel.
void press_stop_button(GameWorld& w);
