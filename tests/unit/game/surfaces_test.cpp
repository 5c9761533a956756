/*
 * Checks that the world's drawing surfaces are created, released and restored correctly, and that
 * the item stock is painted into the sprite surface. The tests trace copies by position:
 * sheet_point turns a pixel into the sheet place it came from, so an untouched sprite pixel yields
 * its own coordinates and a painted one yields those of its source. The restore tests set up grid
 * and play state, mark only the primary surface as lost, call restore_surfaces and then read the
 * other surfaces back. What they find there must follow from the state alone, not from earlier
 * painting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/grid.h"
#include "field_picture.h"
#include "items/item_stock.h"
#include "sheet_world.h"

namespace {
struct Surfaces : ::testing::Test, SheetWorld {
    // Every grid row is emptied, including row 0 (the incoming row) and the overflow row, so a
    // test sees only the cells it sets itself.
    Surfaces() {
        for (auto& row : w.field.grid)
            for (int32_t& cell : row) cell = cell_empty;
        w.play.stopped = 1;  // idle
    }
    SheetPoint sprites_at(int32_t x, int32_t y) const { return sheet_point(w.surfaces.sprites.pixel(x, y)); }
    // An empty pixel range would pass as well, so the creation test checks the sizes before it
    // relies on this.
    static bool all(const Surface& s, uint32_t colour) {
        return std::ranges::all_of(s.pixels(), [colour](uint32_t p) { return p == colour; });
    }
};

// These are the buttons' own places on the sheet. Finding them unchanged at those places means
// that no other look was painted over them.
constexpr SheetPoint start_button{72, 459}, pause_button{193, 459};
}  // namespace

TEST_F(Surfaces, CreatedWithTheirSizesColoursAndKeys) {
    struct Case {
        // The surface is held by reference, so the checks read the fixture's own surfaces and not
        // copies.
        std::string name;
        const Surface& surface;
        int32_t width, height;
    };
    const std::vector<Case> cases = {
        {"primary", w.surfaces.primary, 265, 490},     {"back", w.surfaces.back, 265, 490},
        {"field", w.surfaces.field, 231, 396},         {"sky", w.surfaces.sky, 231, 330},
        {"clean sky", w.surfaces.sky_clean, 231, 330}, {"sprites", w.surfaces.sprites, 436, 490},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.surface.width(), c.width) << c.name;
        EXPECT_EQ(c.surface.height(), c.height) << c.name;
        EXPECT_FALSE(c.surface.lost) << c.name;
    }
    EXPECT_EQ(w.surfaces.back.line_colour, colour::navy);
    EXPECT_TRUE(all(w.surfaces.field, colour::black));
    EXPECT_TRUE(all(w.surfaces.sky, colour::cyan));
    EXPECT_TRUE(all(w.surfaces.sky_clean, colour::cyan));
    EXPECT_EQ(w.surfaces.sprites.pixels(), w.surfaces.sheet_picture.pixels());
}

TEST_F(Surfaces, ReleaseThrowsEverySurfaceAway) {
    release_surfaces(w.surfaces);
    for (const Surface* s : {&w.surfaces.primary, &w.surfaces.back, &w.surfaces.field, &w.surfaces.sky,
                             &w.surfaces.sky_clean, &w.surfaces.sprites})
        EXPECT_FALSE(s->exists());
    EXPECT_TRUE(w.surfaces.sheet_picture.exists()) << "the loaded sheet stays for the next restore";
}

TEST_F(Surfaces, RestoreGivesBackTheButtonLooksOfTheState) {
    struct Case {
        std::string name;
        int32_t stopped, paused, game_over;
        SheetPoint start_look, pause_look;
    };
    // Only the idle state leaves both buttons as the sheet has them. The game-over sequence has
    // stopped set to 1 and still expects the same looks as a running game, so stopped alone does
    // not decide the look.
    const std::vector<Case> cases = {
        {"idle", 1, 0, 0, start_button, pause_button},
        {"playing", 0, 0, 0, {17, 262}, {74, 220}},
        {"paused", 0, 1, 0, {17, 262}, {131, 220}},
        {"game-over sequence", 1, 0, 1, {17, 262}, {74, 220}},
    };
    for (const Case& c : cases) {
        w.play.stopped = c.stopped;
        w.play.paused = c.paused;
        w.play.game_over = c.game_over;
        // Looks painted before the loss are lost with it; the restore rebuilds them from the state.
        blt_fast(w.surfaces.sprites, 72, 459, w.surfaces.sprites, Rect{265, 0, 386, 21}, Copy::opaque);
        blt_fast(w.surfaces.sprites, 193, 459, w.surfaces.sprites, Rect{265, 0, 322, 21}, Copy::opaque);
        // Marking the primary surface alone is enough: the sprites, which are not marked, must be
        // rebuilt too.
        w.surfaces.primary.lost = true;
        restore_surfaces(w);
        EXPECT_FALSE(w.surfaces.primary.lost) << c.name;
        EXPECT_EQ(sprites_at(72, 459), c.start_look) << c.name;
        // The far corner proves that the whole look was copied. The start button is 121 by 21
        // pixels (386 - 265 = 121), so its last pixel lies at offset 120, 20; the pause button is
        // 57 wide, which gives 56.
        EXPECT_EQ(sprites_at(72 + 120, 459 + 20), (SheetPoint{c.start_look.x + 120, c.start_look.y + 20})) << c.name;
        EXPECT_EQ(sprites_at(193, 459), c.pause_look) << c.name;
        EXPECT_EQ(sprites_at(193 + 56, 459 + 20), (SheetPoint{c.pause_look.x + 56, c.pause_look.y + 20})) << c.name;
        EXPECT_EQ(sprites_at(15, 459), (SheetPoint{15, 459})) << c.name << ": the stop button shows its raised look";
    }
}

TEST_F(Surfaces, RestoreRedrawsTheFieldFromTheGridAndLeavesThePlainSky) {
    w.play.stopped = 0;
    w.field.grid[1][1] = 3;    // full red balloon, bottom left
    w.field.grid[11][7] = 42;  // magenta stage 2 in the overflow row
    w.field.grid[0][4] = 13;   // the incoming row is not redrawn by a restore
    w.surfaces.sky.set_pixel(5, 5, 0x123456);
    w.surfaces.primary.lost = true;
    restore_surfaces(w);
    // Cells are 33 pixels square and row 1 has its top at y 330. Value 3 is colour 0, stage 3, so
    // its picture starts at x 265 + 3 * 33 = 364, y 0.
    EXPECT_EQ(sheet_point(w.surfaces.field.pixel(0, 330)), (SheetPoint{364, 0}));
    // Row 11 lies at the top of the surface and column 7 starts at x 198, so this is the cell's
    // bottom right pixel. Value 42 has its picture at 265 + 2 * 33 = 331, 4 * 33 = 132, and adding
    // 32 to both gives 363, 164.
    EXPECT_EQ(sheet_point(w.surfaces.field.pixel(230, 32)), (SheetPoint{363, 164}));
    // Row 0 would be drawn from y 363 and column 4 from x 99, so a redrawn incoming row would show
    // here.
    EXPECT_EQ(w.surfaces.field.pixel(99, 363), colour::black);
    // This pixel is 7 right and 1 down inside its cell, and the empty picture starts at 265, 165.
    EXPECT_EQ(sheet_point(w.surfaces.field.pixel(40, 100)), (SheetPoint{272, 166}))
        << "empty cells take the empty picture";
    // The pixel set to another colour above must be gone as well.
    EXPECT_TRUE(all(w.surfaces.sky, colour::cyan));
    EXPECT_EQ(w.field.redraw_whole, 1);
}

// A restore in the middle of a fall draws the falling columns where the fall has brought them,
// so that they land on their cells.
TEST_F(Surfaces, RestoreDuringAFallKeepsTheColumnsOnTheirWay) {
    for (int frames_before : {1, 5, 10}) {
        SCOPED_TRACE(frames_before);
        w.play.stopped = 0;
        // Rows are listed from the top down. In column 1 the gap lies above Y2, so only G1 and R3
        // fall; in column 6 it lies at the bottom, so both balloons fall. Each moves down by one
        // cell.
        set_field(w, {"G1 .. .. .. .. .. ..", "R3 .. .. .. .. B2 ..", ".. .. .. .. .. M0 ..", "Y2 .. .. .. .. .. .."});
        w.field.redraw_whole = 1;
        redraw_cells(w.field, w.surfaces);
        TaskSteps steps = field_task_steps();
        for (int n : {4, 6}) steps[Task(n)] = nullptr;  // the check after the fall is not wanted here
        steps[Task::fall] = [](GameWorld& w) { settle_columns(w.field, w.surfaces); };
        switch_task(w.tasks, Task::fall, true);
        // With a period of 1 the fall advances in every frame, so frames_before counts real steps
        // of the fall.
        w.tasks[Task::fall].period = 1;
        for (int f = 0; f < frames_before; ++f) run_task_step(w, steps);
        w.surfaces.primary.lost = true;
        restore_surfaces(w);
        // Each round runs 40 frames in total, wherever the restore came in between.
        for (int f = frames_before; f < 40; ++f) run_task_step(w, steps);
        EXPECT_EQ(field_picture(w, 4, 1), (FieldPicture{".. .. .. .. .. .. ..", "G1 .. .. .. .. .. ..",
                                                        "R3 .. .. .. .. B2 ..", "Y2 .. .. .. .. M0 .."}));
        // The grid alone could be right while the picture is off by some pixels, so the drawn
        // field is compared with it too.
        EXPECT_EQ(drawn_field(w.surfaces.field, 4, 1), field_picture(w, 4, 1));
    }
}

TEST_F(Surfaces, ItemStockIconsAreLitWithTheirCount) {
    struct Case {
        int32_t stock[4];
    };
    for (Case c : {Case{{0, 0, 0, 0}}, Case{{0, 1, 2, 3}}, Case{{0, 3, 0, 1}}}) {
        // The icons and counts are painted into the sprites themselves, so a fresh copy of the
        // sheet keeps one case's digits out of the next.
        w.surfaces.sprites = w.surfaces.sheet_picture;
        for (int i = 1; i <= 3; ++i) w.items.item_stock[i] = c.stock[i];
        draw_item_stock(w.surfaces, w.items.item_stock);
        for (int i = 1; i <= 3; ++i) {
            // Item 2, for example, is drawn at x 56 and takes its icon from y 229. The unlit icon
            // comes from x 374 and the lit one from 31 pixels further right.
            int32_t x = 17 + 39 * (i - 1), icon_top = 198 + 31 * (i - 1);
            int32_t n = c.stock[i];
            std::string name = "item " + std::to_string(i) + " stock " + std::to_string(n);
            EXPECT_EQ(sprites_at(x, 414), (SheetPoint{n == 0 ? 374 : 405, icon_top})) << name;
            EXPECT_EQ(sprites_at(x + 30, 444), (SheetPoint{n == 0 ? 404 : 435, icon_top + 30})) << name;
            SheetPoint corner = sprites_at(x + 23, 415);
            // Digits are 7 pixels wide and start with 1 at x 193, so a stock of 2 comes from 200,
            // 71. Without a count the same spot still shows the unlit icon.
            SheetPoint count_corner = n == 0 ? SheetPoint{374 + 23, icon_top + 1} : SheetPoint{193 + 7 * (n - 1), 71};
            EXPECT_EQ(corner, count_corner) << name << (n == 0 ? ": no count" : "");
            if (n > 0) {
                // This is the digit's last pixel, 6 right and 9 down from its first.
                EXPECT_EQ(sprites_at(x + 29, 424), (SheetPoint{199 + 7 * (n - 1), 80})) << name;
            }
        }
    }
}
