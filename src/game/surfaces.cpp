#include "game/surfaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/game_states.h"
#include "field/grid.h"
#include "gfx/colour_marks.h"
#include "field/inflation.h"
#include "items/item_stock.h"

void create_surfaces(GameWorld& w) {
    w.surf_primary = make_surface(play_width, play_height);
    w.surf_back = make_surface(play_width, play_height);
    w.surf_back.line_colour = colour::navy;
    w.surf_field = make_surface(field_width, field_height, colour::black);
    w.surf_sky = make_surface(sky_width, sky_height, colour::cyan);
    w.surf_sky_clean = make_surface(sky_width, sky_height, colour::cyan);
    w.surf_sprites = make_surface(sheet_width, sheet_height);
    Rect sheet{0, 0, std::min(sheet_width, w.sheet_picture.width()), std::min(sheet_height, w.sheet_picture.height())};
    blt_fast(w.surf_sprites, 0, 0, w.sheet_picture, sheet, Copy::opaque);
    if (w.colour_marks) put_colour_marks(w.surf_sprites);
}

namespace {
std::array<Surface*, 6> all_surfaces(GameWorld& w) {
    return {&w.surf_sprites, &w.surf_sky_clean, &w.surf_sky, &w.surf_field, &w.surf_back, &w.surf_primary};
}
}  // namespace

void restore_surfaces(GameWorld& w) {
    // A frame under way on a surface ends before the surface goes, and the rest of it is
    // drawn as a frame on the new one.
    std::vector<Surface*> in_frames;
    for (Surface* s : all_surfaces(w))
        if (in_frame(*s)) {
            end_frame(*s);
            in_frames.push_back(s);
        }
    release_surfaces(w);
    create_surfaces(w);
    w.stop_looks_pressed = w.switch_looks_pressed = false;  // as the fresh sheet shows them
    w.redraw_whole = 1;
    redraw_cells(w);
    redraw_falling_columns(w);
    draw_item_stock(w);
    update_game_state(w);
    // The fresh sheet shows the idle buttons; put back the looks of the current state.
    using namespace button;
    if (w.game_state != GameState::idle && w.game_state != GameState::none) paint_panel(w, start_pressed, start_x, row_y);
    if (w.game_state == GameState::playing || w.game_state == GameState::ending) paint_panel(w, pause_available, pause_x, row_y);
    if (w.game_state == GameState::paused) paint_panel(w, pause_pressed, pause_x, row_y);
    for (Surface* s : in_frames) begin_frame(*s);
}

void set_colour_marks(GameWorld& w, bool on) {
    w.colour_marks = on;
    if (w.surf_sprites.exists()) restore_surfaces(w);  // every picture drawn from the sheet again
}

void release_surfaces(GameWorld& w) {
    for (Surface* s : all_surfaces(w)) release_surface(*s);
}

void restore_if_lost(GameWorld& w) {
    if (test_lost(w.surf_primary) == result::surface_lost) restore_surfaces(w);
}
