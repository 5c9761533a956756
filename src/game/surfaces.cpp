#include "game/surfaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "field/grid.h"
#include "field/inflation.h"
#include "game/game_states.h"
#include "gfx/colour_marks.h"
#include "items/item_stock.h"

void create_surfaces(GameSurfaces& s) {
    s.primary = make_surface(play_width, play_height);
    s.back = make_surface(play_width, play_height);
    s.back.line_colour = colour::navy;
    s.field = make_surface(field_width, field_height, colour::black);
    s.sky = make_surface(sky_width, sky_height, colour::cyan);
    s.sky_clean = make_surface(sky_width, sky_height, colour::cyan);
    s.sprites = make_surface(sheet_width, sheet_height);
    Rect sheet{0, 0, std::min(sheet_width, s.sheet_picture.width()), std::min(sheet_height, s.sheet_picture.height())};
    blt_fast(s.sprites, 0, 0, s.sheet_picture, sheet, Copy::opaque);
    if (s.colour_marks) put_colour_marks(s.sprites);
}

namespace {
std::array<Surface*, 6> all_surfaces(GameSurfaces& s) {
    return {&s.sprites, &s.sky_clean, &s.sky, &s.field, &s.back, &s.primary};
}
}  // namespace

void restore_surfaces(GameWorld& w) {
    // A frame under way on a surface ends before the surface goes, and the rest of it is
    // drawn as a frame on the new one.
    std::vector<Surface*> in_frames;
    for (Surface* s : all_surfaces(w.surfaces))
        if (in_frame(*s)) {
            end_frame(*s);
            in_frames.push_back(s);
        }
    release_surfaces(w.surfaces);
    create_surfaces(w.surfaces);
    w.panel.stop_looks_pressed = w.panel.switch_looks_pressed = false;  // as the fresh sheet shows them
    w.field.redraw_whole = 1;
    redraw_cells(w.field, w.surfaces);
    redraw_falling_columns(w.field, w.surfaces);
    draw_item_stock(w.surfaces, w.items.item_stock);
    update_game_state(w.play);
    // The fresh sheet shows the idle buttons; put back the looks of the current state.
    using namespace button;
    if (w.play.game_state != GameState::idle && w.play.game_state != GameState::none)
        paint_panel(w.surfaces, start_pressed, start_x, row_y);
    if (w.play.game_state == GameState::playing || w.play.game_state == GameState::ending)
        paint_panel(w.surfaces, pause_available, pause_x, row_y);
    if (w.play.game_state == GameState::paused) paint_panel(w.surfaces, pause_pressed, pause_x, row_y);
    for (Surface* s : in_frames) begin_frame(*s);
}

void set_colour_marks(GameWorld& w, bool on) {
    w.surfaces.colour_marks = on;
    if (w.surfaces.sprites.exists()) restore_surfaces(w);  // every picture drawn from the sheet again
}

void release_surfaces(GameSurfaces& surfaces) {
    for (Surface* s : all_surfaces(surfaces)) release_surface(*s);
}

void restore_if_lost(GameWorld& w) {
    if (test_lost(w.surfaces.primary) == result::surface_lost) restore_surfaces(w);
}
