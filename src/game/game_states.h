#pragma once
// Idle, playing, paused and the game-over sequence, and the routines that move between them.
#include "core/world.h"
#include "gfx/panel_look.h"

void update_game_state(PlayState& play);
void start_new_game(GameWorld& w);
// The result picture shows in the sky from the next frame: the game-over sequence finished.
void show_result_picture(GameOverState& over, ComposeState& compose);
void return_to_idle(GameWorld& w);

// The Game menu: Start, Pause, Stop.
void on_menu_start(GameWorld& w);
void on_menu_pause(GameWorld& w);
void on_menu_stop(GameWorld& w);

// "CLICK" and the Stop/Quit button's pressed look, for Stop, Quit and the panel.
void press_stop_button(PanelState& panel, Platform* platform, GameSurfaces& surfaces);
