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
// "CLICK" and the Stop/Quit button's pressed look, for STOPG, QUIT and the panel.
void press_stop_button(GameWorld& w);
