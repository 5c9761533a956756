#pragma once
// The heaviest frames the game draws, set up on a world whose surfaces exist: a full field
// under 300 flyers, with the launch blink, the item picture, the pause picture or a result
// picture on top. The frame benchmark times them; the frame prints test keeps them unchanged.
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/tasks.h"
#include "field/grid.h"
#include "field/groups.h"
#include "game/frame_loop.h"
#include "game/game_states.h"
#include "game/group_check.h"
#include "game/surfaces.h"
#include "game/task_steps.h"
#include "items/item_stock.h"
#include "sky/flyers.h"

// A 436 x 490 sheet with no picture of its own: checks of black and of fifteen colours, as many
// as the game's sheet has besides black, so keyed copies skip half.
inline Surface checked_sheet() {
    Surface sheet = make_surface(sheet_width, sheet_height);
    for (int32_t y = 0; y < sheet_height; ++y)
        for (int32_t x = 0; x < sheet_width; ++x)
            if ((x + y) % 2 == 0) sheet.set_pixel(x, y, 0x111111u * uint32_t(1 + (x * 601 + y * 97) % 15));
    return sheet;
}

// A started game on every row of the field, balloons short of full so nothing launches by
// itself, items on some of them, no row rising, the stock full and 300 balloons in the sky.
inline void set_up_crowded_game(GameWorld& w) {
    start_new_game(w);
    switch_task(w.tasks, Task::row_timer, false);  // the field stays full: no row comes
    for (int32_t r = 0; r <= 10; ++r)
        for (int32_t c = 1; c <= 7; ++c) {
            w.field.grid[r][c] = 10 * ((3 * r + c) % 5) + (r + c) % 3;
            if ((r * 7 + c) % 9 == 0) w.field.item_grid[r][c] = item_mark_freeze + 31 * ((r + c) % 3);
        }
    w.field.redraw_whole = 1;
    redraw_cells(w.field, w.surfaces);
    for (int32_t k = 1; k <= 3; ++k) w.items.item_stock[k] = 5;
    draw_item_stock(w.surfaces, w.items.item_stock);
    for (int32_t i = 0; i < 300; ++i) {
        Flyer f;
        f.flyer_x = 33 * (i % 7) + (i / 7) % 5 - 2;
        f.flyer_y = 340 - (i * 13) % 300;
        f.sway_phase = 50 * (i % 8);
        f.sway_dir = i % 2 == 0 ? 1 : -1;
        f.flyer_code = 10 * (i % 5) + 3;
        f.sway_begun = 1;
        f.flying = 1;
        add_flyer(w.sky, f);
    }
    w.sky.flyer_low = w.sky.flyer_count;
    switch_task(w.tasks, Task::flight, true);
}

// The result picture of a game that made `score`, drawn over the crowded game.
inline void set_up_result(GameWorld& w, int32_t score) {
    set_up_crowded_game(w);
    w.launch.score = score;
    show_result_picture(w.over, w.compose);
}

struct HeavyScene {
    const char* name;
    int frames;  // how long the scene stays what it is
    void (*set_up)(GameWorld& w);
};

// A world on `sheet` brought up as the program does it, then put into the scene.
inline void start_scene(GameWorld& w, Platform& platform, const Surface& sheet, const HeavyScene& scene) {
    w.platform = &platform;
    w.surfaces.sheet_picture = sheet;
    create_surfaces(w.surfaces);
    w.surfaces.graphics_ready = true;
    enter_idle_at_start_up(w);
    scene.set_up(w);
}

inline const std::vector<HeavyScene>& heavy_scenes() {
    static const std::vector<HeavyScene> scenes{
        {"full field, 300 flyers", 200, [](GameWorld& w) { set_up_crowded_game(w); }},
        {"launch blink", 20,
         [](GameWorld& w) {
             set_up_crowded_game(w);
             for (int32_t c = 1; c <= 4; ++c) w.field.grid[1][c] = 3;  // four full red balloons in a row
             w.field.item_grid[1][2] = item_mark_fill;
             w.field.redraw_whole = 1;
             redraw_cells(w.field, w.surfaces);
             run_group_check(w);
         }},
        {"item picture", 20,
         [](GameWorld& w) {
             set_up_crowded_game(w);
             start_item_use(w.items, w.tasks, w.sound_out(), 2);
         }},
        {"pause picture", 200,
         [](GameWorld& w) {
             set_up_crowded_game(w);
             on_menu_pause(w);
         }},
        {"result picture, string balloon", 200, [](GameWorld& w) { set_up_result(w, 500'000); }},
        {"result picture, title", 200, [](GameWorld& w) { set_up_result(w, 2'500'000); }},
        {"result picture, celebration", 200, [](GameWorld& w) { set_up_result(w, 3'500'000); }},
    };
    return scenes;
}
