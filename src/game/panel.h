#pragma once
// The mouse panel and the menu items of the shell, in play-area pixels.
#include "core/world.h"

void panel_mouse_down(GameWorld& w, int32_t x, int32_t y);
bool on_stop_button(int32_t x, int32_t y);
void panel_mouse_up(PanelState& panel, GameSurfaces& surfaces, int32_t x, int32_t y);
// Sets the tooltip for the mouse at (x, y); where no rule matches it stays as it was.
void panel_mouse_move(const ItemState& items, const PanelState& panel, PlayState& play, int32_t x, int32_t y,
                      std::string& tooltip);

// Every command of the player's reaches a game here, and is kept on its tape.
void take_command(GameWorld& w, Command command, int32_t x = 0, int32_t y = 0);

void on_quit_menu(PanelState& panel, Platform* platform, ButtonTimers& timers,
                  GameSurfaces& surfaces);  // "CLICK", Stop/Quit pressed, the quit timer started
void on_se_menu(PanelState& panel);         // flips the check mark
void raise_stop_button(PanelState& panel, GameSurfaces& surfaces);  // Stop/Quit raised again
