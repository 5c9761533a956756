#include "game/panel.h"

#include <string>
#include <string_view>

#include "core/platform.h"
#include "core/sound.h"
#include "game/compose.h"
#include "game/game_states.h"
#include "game/panel_texts.h"
#include "game/replay.h"

namespace {
// Areas of the play area, both ends included.
struct Area {
    int32_t x0, x1, y0, y1;
    bool contains(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr Area score_figures{97, 249, 9, 28}, score_switch{15, 71, 39, 59}, balloon_figures{163, 249, 39, 58};
constexpr Area item_icons[4] = {{}, {15, 49, 412, 446}, {54, 88, 412, 446}, {93, 127, 412, 446}};
constexpr Area gas_cylinder{133, 147, 414, 444}, gas_gauge{148, 249, 419, 438};
constexpr Area stop_button{15, 71, 459, 479}, start_button{72, 192, 459, 479}, pause_button{193, 249, 459, 479};

// The gaps between the panel's parts, where the tooltip goes blank.
constexpr Area blank_areas[] = {
    {0, 14, 0, 489},      {250, 264, 0, 489}, {15, 96, 9, 28},     {72, 162, 39, 58},    {15, 249, 0, 8},
    {15, 249, 29, 38},    {15, 249, 60, 411}, {15, 249, 447, 458}, {15, 249, 480, 489},  {147, 249, 412, 418},
    {147, 249, 439, 446}, {50, 53, 412, 446}, {89, 92, 412, 446},  {128, 132, 412, 446},
};

std::string gas_tip(const ItemState& items, const PlayState& play) {
    if (play.game_state != GameState::playing && play.game_state != GameState::paused)
        return std::string(tip_gas_shown);
    std::string tip(tip_gas_before);
    tip += std::to_string(items.gas);
    tip += tip_gas_after;
    return tip;
}
}  // namespace

void panel_mouse_down(GameWorld& w, int32_t x, int32_t y) {
    update_game_state(w.play);
    if (score_switch.contains(x, y)) {
        play_sound(w.sound_out(), Sound::click);
        paint_panel(w.surfaces, button::switch_pressed, button::switch_x, button::switch_y);
        w.panel.switch_looks_pressed = true;
        w.panel.show_best = 1 - w.panel.show_best;
    }
    if (stop_button.contains(x, y)) {
        // In idle the same button quits, as the QUIT menu item does.
        if (w.play.game_state == GameState::idle) on_quit_menu(w.panel, w.platform, w.timers, w.surfaces);
        else on_menu_stop(w);
    }
    if (start_button.contains(x, y)) on_menu_start(w);
    if (pause_button.contains(x, y)) on_menu_pause(w);
}

bool on_stop_button(int32_t x, int32_t y) { return stop_button.contains(x, y); }

void panel_mouse_up(PanelState& panel, GameSurfaces& surfaces, int32_t x, int32_t y) {
    if (!score_switch.contains(x, y)) return;
    paint_panel(surfaces, button::switch_raised, button::switch_x, button::switch_y);
    panel.switch_looks_pressed = false;
}

void panel_mouse_move(const ItemState& items, const PanelState& panel, PlayState& play, int32_t x, int32_t y,
                      std::string& tooltip) {
    // Every rule that matches sets the text, so a later one wins; elsewhere the old text stays.
    for (const Area& area : blank_areas)
        if (area.contains(x, y)) tooltip.clear();
    update_game_state(play);
    const GameState state = play.game_state;
    bool best = panel.show_best == 1;
    if (stop_button.contains(x, y)) tooltip = state == GameState::idle ? tip_quit : tip_stop;
    if (start_button.contains(x, y)) tooltip = state == GameState::idle ? tip_start : tip_playing;
    if (pause_button.contains(x, y))
        tooltip = state == GameState::playing  ? tip_pause
                  : state == GameState::paused ? tip_resume
                                               : tip_pause_unavailable;
    if (score_figures.contains(x, y)) tooltip = best ? tip_score_best : tip_score_now;
    if (balloon_figures.contains(x, y)) tooltip = best ? tip_balloons_best : tip_balloons_now;
    if (score_switch.contains(x, y)) tooltip = best ? tip_switch_to_now : tip_switch_to_best;
    if (item_icons[1].contains(x, y)) tooltip = tip_freeze;
    if (item_icons[2].contains(x, y)) tooltip = tip_fill;
    if (item_icons[3].contains(x, y)) tooltip = tip_refill;
    if (gas_cylinder.contains(x, y) || gas_gauge.contains(x, y)) tooltip = gas_tip(items, play);
}

void take_command(GameWorld& w, Command command, int32_t x, int32_t y) {
    record_command(w.tape, command, x, y);
    switch (command) {
        case Command::menu_start: on_menu_start(w); break;
        case Command::menu_pause: on_menu_pause(w); break;
        case Command::menu_stop: on_menu_stop(w); break;
        case Command::panel_down: panel_mouse_down(w, x, y); break;
        case Command::panel_up: panel_mouse_up(w.panel, w.surfaces, x, y); break;
        case Command::stop_raised: raise_stop_button(w.panel, w.surfaces); break;
        case Command::repaint: compose_frame(w); break;
    }
}

void on_quit_menu(PanelState& panel, Platform* platform, ButtonTimers& timers, GameSurfaces& surfaces) {
    press_stop_button(panel, platform, surfaces);
    timers.start(Timer::quit, platform->clock_ms());
}

void on_se_menu(PanelState& panel) { panel.menu_sound_checked = !panel.menu_sound_checked; }

void raise_stop_button(PanelState& panel, GameSurfaces& surfaces) {
    paint_panel(surfaces, button::stop_raised, button::stop_x, button::row_y);
    panel.stop_looks_pressed = false;
}
