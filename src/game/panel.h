#pragma once
// The mouse panel and the menu items of the shell, in play-area pixels.
#include "core/world.h"

void panel_mouse_down(GameWorld& w, int32_t x, int32_t y);
bool on_stop_button(int32_t x, int32_t y);
void panel_mouse_up(GameWorld& w, int32_t x, int32_t y);
void panel_mouse_move(GameWorld& w, int32_t x, int32_t y);  // sets w.panel.tooltip

// Every command of the player's reaches a game here, and is kept on its tape.
void take_command(GameWorld& w, Command command, int32_t x = 0, int32_t y = 0);

void on_quit_menu(GameWorld& w);  // "CLICK", Stop/Quit pressed, the quit timer started
void on_se_menu(GameWorld& w);    // flips the check mark
void raise_stop_button(GameWorld& w);     // Stop/Quit raised again
