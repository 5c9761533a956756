/*
 * Finds out where the cursor, hose, shadows, signs and item icons land on the back buffer. SetUp
 * plants one pixel of a unique colour in each picture of the sprite sheet, a test sets up the
 * field and calls a draw function, and placed() scans the buffer for that colour and turns it back
 * into top-left corners. Drawing adds to what the buffer already holds, so tests with several
 * cases start each one with reset() or a new buffer. The expected positions follow from a cell
 * pitch of 33 pixels, with row 1 at the bottom.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/tasks.h"
#include "field/overlays.h"

namespace {
using Points = std::set<std::pair<int32_t, int32_t>>;

// A picture on the sheet carries one marker pixel, so wherever it lands on the back
// buffer its top-left corner can be found again even under other pictures.
struct Piece {
    Rect source;
    uint32_t colour;
    // Set where another picture covers the top-left corner or shares its pixels; placed() then
    // works back from the opposite corner.
    bool mark_bottom_right = false;
};

// Every marker needs a colour of its own, and none may be the white of the back buffer. The single
// pictures use 1 to 8, the hoses 0x100 to 0x10B and the lit icons 0x10001 to 0x10003.
const Piece shadow_bottom{{407, 332, 422, 342}, 0x000001};
const Piece shadow_right{{407, 291, 422, 331}, 0x000002};
const Piece cylinder{{218, 187, 248, 230}, 0x000003, true};  // the hose covers its top-left
const Piece item_sign{{265, 383, 324, 416}, 0x000004, true};
const Piece bonus_bon{{374, 390, 422, 407}, 0x000005};
const Piece bonus_us{{407, 373, 436, 390}, 0x000006};
// This rectangle lies inside item_sign, one pixel in and 17 down, so a drawn item sign also shows
// this marker. The reverse cannot happen, as item_sign is marked in its last column, which this
// one leaves out.
const Piece bonus_get{{266, 400, 323, 416}, 0x000007};
const Piece icon_flash{{398, 133, 429, 164}, 0x000008};

Piece hose(int32_t k) {
    // Frames 0 to 10 stand side by side, 20 pixels apart; frame 11 sits elsewhere, directly left
    // of the cylinder.
    Rect r = k == 11 ? Rect{198, 187, 218, 230} : Rect{17 + 20 * k, 144, 37 + 20 * k, 187};
    return {r, 0x000100 + uint32_t(k)};
}

Piece lit_icon(int32_t i) { return {{405, 167 + 31 * i, 436, 198 + 31 * i}, 0x010000 + uint32_t(i)}; }

struct Overlays : ::testing::Test {
    GameWorld w;

    void SetUp() override {
        w.surfaces.back = make_surface(265, 490, 0xFFFFFF);
        w.surfaces.sprites = make_surface(436, 490);
        for (int32_t k = 0; k <= 11; ++k) mark(hose(k));
        for (int32_t i = 1; i <= 3; ++i) mark(lit_icon(i));
        for (const Piece& p :
             {shadow_bottom, shadow_right, cylinder, item_sign, bonus_bon, bonus_us, bonus_get, icon_flash})
            mark(p);
        // A cell holds ten times its colour plus its stage, so a zero would be a red balloon at
        // stage 0 and not an empty cell.
        for (auto& row : w.field.grid)
            for (int32_t& cell : row) cell = cell_empty;
    }

    void reset() {
        w = GameWorld{};
        SetUp();
    }

    void mark(const Piece& p) {
        // The right and bottom edges are exclusive, so the last pixel is one less in both
        // directions.
        if (p.mark_bottom_right) w.surfaces.sprites.set_pixel(p.source.right - 1, p.source.bottom - 1, p.colour);
        else w.surfaces.sprites.set_pixel(p.source.left, p.source.top, p.colour);
    }

    // Top-left corners of every copy of the piece on the back buffer.
    Points placed(const Piece& p) const {
        Points points;
        for (int32_t y = 0; y < w.surfaces.back.height(); ++y)
            for (int32_t x = 0; x < w.surfaces.back.width(); ++x)
                if (w.surfaces.back.pixel(x, y) == p.colour) {
                    // Example: the 30 by 43 cylinder with its marker at (257, 410) has its corner
                    // at (257 - 30 + 1, 410 - 43 + 1) = (228, 368).
                    if (p.mark_bottom_right) points.insert({x - p.source.width() + 1, y - p.source.height() + 1});
                    else points.insert({x, y});
                }
        return points;
    }

    // Which hose frames are on the back buffer, and where.
    std::set<std::pair<int32_t, Points>> hoses() const {
        std::set<std::pair<int32_t, Points>> found;
        // Frames that are nowhere on the buffer are left out, so an empty set means that no hose
        // was drawn.
        for (int32_t k = 0; k <= 11; ++k)
            if (Points at = placed(hose(k)); !at.empty()) found.insert({k, at});
        return found;
    }
};

TEST_F(Overlays, CursorStandsBesideItsCellWithTheShadowThatApplies) {
    struct Case {
        const char* name;
        int32_t col, row, lift;
        Points bottom, right, cyl;
    };
    // The cylinder stands at x = 33 * col - 3 and y = 401 - 33 * row - lift: column 3, row 5 gives
    // (96, 236), and a lift of 11 gives (96, 225). The right shadow is 16 right of and 3 below
    // that corner and belongs to column 7. The bottom shadow is 16 right and 33 below and belongs
    // to row 1, but column 7 shows the right one instead.
    const Case cases[] = {
        {"column 7 row 1: right shadow only", 7, 1, 0, {}, {{244, 371}}, {{228, 368}}},
        {"column 3 row 5: no shadow", 3, 5, 0, {}, {}, {{96, 236}}},
        {"column 1 row 1: shadow below", 1, 1, 0, {{46, 401}}, {}, {{30, 368}}},
        {"column 6 row 1: shadow below", 6, 1, 0, {{211, 401}}, {}, {{195, 368}}},
        {"column 7 row 10", 7, 10, 0, {}, {{244, 74}}, {{228, 71}}},
        {"carried by a rise", 3, 5, 11, {}, {}, {{96, 225}}},
        {"carried from row 1 in column 7", 7, 1, 22, {}, {{244, 349}}, {{228, 346}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        w.field.cursor_col = c.col;
        w.field.cursor_row = c.row;
        w.field.cursor_lift = c.lift;
        draw_cursor(w.field, w.items, w.tasks, w.surfaces);
        EXPECT_EQ(placed(shadow_bottom), c.bottom);
        EXPECT_EQ(placed(shadow_right), c.right);
        EXPECT_EQ(placed(cylinder), c.cyl);
        EXPECT_TRUE(hoses().empty());
    }
}

TEST_F(Overlays, HoseFollowsTheInflationWhileTheNozzleShows) {
    struct Case {
        int32_t nozzle_visible, inflate_step, frame;  // frame -1: no hose
    };
    // The inflation step is itself the hose frame as long as the nozzle shows. Steps 12 and 14
    // come with the nozzle hidden: the hose goes, the cylinder stays.
    const Case cases[] = {{1, 0, 0}, {1, 6, 6}, {1, 10, 10}, {1, 11, 11}, {0, 12, -1}, {0, 14, -1}};
    for (const Case& c : cases) {
        reset();
        w.field.cursor_col = 4;
        w.field.cursor_row = 3;
        w.field.nozzle_visible = c.nozzle_visible;
        w.field.inflate_step = c.inflate_step;
        draw_cursor(w.field, w.items, w.tasks, w.surfaces);
        std::set<std::pair<int32_t, Points>> expected;
        if (c.frame >= 0) expected.insert({c.frame, {{129, 302}}});
        EXPECT_EQ(hoses(), expected) << "step " << c.inflate_step;
        EXPECT_EQ(placed(cylinder), (Points{{129, 302}}));
    }
}

TEST_F(Overlays, FillMarksTheBalloonsOfItsColourThatAreNotFull) {
    // The grid is indexed row first, while the expected points are x before y: row 3, column 2
    // becomes (63, 302).
    w.field.grid[3][2] = 21;  // under the cursor
    w.field.grid[8][5] = 20;
    w.field.grid[1][7] = 22;  // brings its shadow along
    w.field.grid[4][4] = 23;  // already full
    w.field.grid[2][6] = 11;  // another colour
    const Points fill_cells{{63, 302}, {162, 137}, {228, 368}};
    struct Case {
        int32_t fill_step;
        Points cylinders;
        std::set<std::pair<int32_t, Points>> hoses;
    };
    // At step 4 all three unfilled balloons of colour 2 have a cylinder and hose; at steps 5 and
    // 11 just the cursor's cell keeps them. Step -1 leaves its cylinder without a hose.
    const Case cases[] = {
        {4, fill_cells, {{4, fill_cells}}},
        {5, {{63, 302}}, {{5, {{63, 302}}}}},
        {11, {{63, 302}}, {{11, {{63, 302}}}}},
        {-1, {{63, 302}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill_step);
        // Only the picture is renewed here, since reset() would also wipe the balloons set above.
        w.surfaces.back = make_surface(265, 490, 0xFFFFFF);
        switch_task(w.tasks, Task::colour_fill, true);
        w.items.fill_colour = 2;
        w.items.fill_step = c.fill_step;
        w.field.cursor_col = 2;
        w.field.cursor_row = 3;
        w.field.nozzle_visible = 1;  // the inflation's hose is not the one shown during a fill
        w.field.inflate_step = 7;
        draw_cursor(w.field, w.items, w.tasks, w.surfaces);
        EXPECT_EQ(placed(cylinder), c.cylinders);
        EXPECT_EQ(hoses(), c.hoses);
        // The balloon in column 7 is marked at step 4 alone, so its shadow may appear only then.
        EXPECT_EQ(placed(shadow_right), (c.fill_step == 4 ? Points{{244, 371}} : Points{}));
    }
}

// Colour 5 is one past the balloon colours 0 to 4. The cylinder stays at the cursor's own cell, 33
// * 3 - 3 = 96 and 401 - 33 * 2 = 335, and even that cell gets no hose.
TEST_F(Overlays, FillOfTheEmptyColourMarksNoEmptyCell) {
    switch_task(w.tasks, Task::colour_fill, true);
    w.items.fill_colour = 5;  // the cursor stood on an empty cell when the interlude ended
    w.items.fill_step = 0;
    w.field.cursor_col = 3;
    w.field.cursor_row = 2;
    draw_cursor(w.field, w.items, w.tasks, w.surfaces);
    EXPECT_EQ(placed(cylinder), (Points{{96, 335}}));
    EXPECT_TRUE(hoses().empty());
}

TEST_F(Overlays, LaunchedItemBalloonsShowTheirSigns) {
    struct Case {
        const char* name;
        int32_t col, row, sign;
        Points item, bon, us, get;
    };
    // Signs are centred on their cell and held inside the 265-pixel buffer. Column 4 has its
    // centre at 132.5, so the 59-pixel item sign starts at 103 and the 77-pixel bonus pair (48 +
    // 29) at 94. In column 1 the bonus would start at -5 and is moved to 0; in column 7 it would
    // start at 193 and is moved to 188, ending exactly at 265. The last column is filled for item
    // signs too, because their picture contains that marker.
    const Case cases[] = {
        {"item sign centred", 4, 2, item_mark_fill, {{103, 335}}, {}, {}, {{104, 352}}},
        {"item sign in column 1", 1, 1, item_mark_freeze, {{4, 368}}, {}, {}, {{5, 385}}},
        {"bonus in the middle", 4, 3, bonus_mark, {}, {{94, 302}}, {{142, 302}}, {{104, 319}}},
        {"bonus starts at the left edge", 1, 10, bonus_mark, {}, {{0, 71}}, {{48, 71}}, {{10, 88}}},
        {"bonus ends at the right edge", 7, 5, bonus_mark, {}, {{188, 236}}, {{236, 236}}, {{198, 253}}},
        {"no sign for a plain balloon", 5, 5, 0, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        w.launch.launch_marks[c.row][c.col] = 1;
        w.field.sign_grid[c.row][c.col] = c.sign;
        w.field.sign_grid[6][6] = item_mark_refill;  // not launched: stays unsigned
        draw_launch_marks(w.field, w.launch, w.surfaces);
        EXPECT_EQ(placed(item_sign), c.item);
        EXPECT_EQ(placed(bonus_bon), c.bon);
        EXPECT_EQ(placed(bonus_us), c.us);
        EXPECT_EQ(placed(bonus_get), c.get);
    }
}

TEST_F(Overlays, NewItemIconsFlashEveryTwoFrames) {
    w.launch.item_new[2] = 2;  // two of a kind still light one slot
    struct Frame {
        int32_t blink_before;
        bool lit;
        int32_t blink_after;
    };
    // The draw itself advances the counter, which runs 0, 1, 2, 3 and back to 0: lit for two
    // draws, flashed for two. The fifth entry proves the wrap.
    const Frame frames[] = {{0, true, 1}, {1, true, 2}, {2, false, 3}, {3, false, 0}, {0, true, 1}};
    for (const Frame& f : frames) {
        w.surfaces.back = make_surface(265, 490, 0xFFFFFF);
        // The world is deliberately carried from one draw to the next, so a wrong count stops the
        // test here before it confuses the later frames.
        ASSERT_EQ(w.launch.item_icon_blink, f.blink_before);
        draw_launch_marks(w.field, w.launch, w.surfaces);
        EXPECT_EQ(placed(lit_icon(2)), (f.lit ? Points{{56, 414}} : Points{}));
        EXPECT_EQ(placed(icon_flash), (f.lit ? Points{} : Points{{56, 414}}));
        EXPECT_TRUE(placed(lit_icon(1)).empty());
        EXPECT_TRUE(placed(lit_icon(3)).empty());
        EXPECT_EQ(w.launch.item_icon_blink, f.blink_after);
    }
}
}  // namespace
