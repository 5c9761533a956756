/*
 * Checks that a cell code picks the right picture on the sprite sheet and that field cells land on
 * the right pixels. The fixture paints each sprite in a flat colour computed from its code, so a
 * test can read a cell back from the field surface and tell which code was drawn there. Table
 * tests that draw call SetUp again for each case, because earlier drawing stays on the surface.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "field/grid.h"
#include "gfx/sheet.h"

namespace {
constexpr uint32_t untouched = 0xFFFFFF;

// Each code's sprite is one flat colour on the sheet, laid out by colour rows and stage columns.
uint32_t code_colour(int32_t code) { return 0x100000 + uint32_t(code); }

struct Field : ::testing::Test {
    GameWorld w;

    void SetUp() override {
        w.surfaces.field = make_surface(231, 396, untouched);
        w.surfaces.sprites = make_surface(436, 490);
        for (int32_t k = 0; k <= 5; ++k)
            for (int32_t s = 0; s <= 3; ++s)
                for (int32_t y = 33 * k; y < 33 * k + 33; ++y)
                    for (int32_t x = 265 + 33 * s; x < 298 + 33 * s; ++x)
                        w.surfaces.sprites.set_pixel(x, y, code_colour(10 * k + s));
        // The colour digit changes along both rows and columns, so touching cells hold different
        // codes and a cell drawn from its neighbour's entry shows. Cell (3, 5) gets 10 * (8 % 5) +
        // 5 % 4 = 31.
        for (int32_t r = 0; r <= 11; ++r)
            for (int32_t c = 0; c <= 8; ++c) w.field.grid[r][c] = 10 * ((c + r) % 5) + r % 4;
    }

    // The colour a cell shows if it was drawn in one piece, or `untouched`.
    uint32_t cell_colour(int32_t c, int32_t r) const {
        // Row 0 is the bottom row at y = 363 and row 11 the top one at y = 0; column 1 starts at x
        // = 0.
        int32_t x = 33 * c - 33, y = 363 - 33 * r;
        uint32_t first = w.surfaces.field.pixel(x, y);
        // A partly drawn cell gives 0xBAD, which is neither untouched nor a code colour, so the
        // comparison in drawn_cells fails.
        for (int32_t dy = 0; dy < 33; ++dy)
            for (int32_t dx = 0; dx < 33; ++dx)
                if (w.surfaces.field.pixel(x + dx, y + dy) != first) return 0xBAD;
        return first;
    }

    std::set<std::pair<int32_t, int32_t>> drawn_cells() const {
        std::set<std::pair<int32_t, int32_t>> drawn;
        for (int32_t c = 1; c <= 7; ++c)
            for (int32_t r = 0; r <= 11; ++r) {
                uint32_t colour = cell_colour(c, r);
                if (colour == untouched) continue;
                EXPECT_EQ(colour, code_colour(w.field.grid[r][c])) << "cell " << c << "," << r;
                drawn.insert({c, r});
            }
        return drawn;
    }
};

TEST(CellSprite, ColourPicksTheRowAndStageTheColumn) {
    struct Case {
        int32_t code;
        Rect sprite;
    };
    const Case cases[] = {
        {0, {265, 0, 298, 33}},     {3, {364, 0, 397, 33}},     {21, {298, 66, 331, 99}},
        {43, {364, 132, 397, 165}}, {50, {265, 165, 298, 198}},
    };
    for (const Case& c : cases) EXPECT_EQ(sheet::cell_sprite(c.code), c.sprite) << c.code;
}

TEST_F(Field, DrawCellPaintsTheGivenCodeAtItsCell) {
    struct Case {
        int32_t col, row, code;
    };
    const Case cases[] = {{3, 5, 22}, {1, 0, 40}, {7, 11, 13}, {4, 10, 50}};
    for (const Case& c : cases) {
        SetUp();
        // The code passed in differs from the one the grid holds, as 22 against 31 at (3, 5), so
        // the grid cannot be its source.
        draw_cell(w.surfaces, c.col, c.row, c.code);
        EXPECT_EQ(cell_colour(c.col, c.row), code_colour(c.code)) << c.col << "," << c.row;
        int changed = 0;
        for (uint32_t p : w.surfaces.field.pixels()) changed += p != untouched;
        EXPECT_EQ(changed, 33 * 33);
    }
}

TEST_F(Field, RedrawCoversTheBlockAroundTheCursorOrTheWholeField) {
    using Cells = std::set<std::pair<int32_t, int32_t>>;
    auto block = [](int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
        Cells cells;
        for (int32_t c = c0; c <= c1; ++c)
            for (int32_t r = r0; r <= r1; ++r) cells.insert({c, r});
        return cells;
    };
    struct Case {
        const char* name;
        int32_t whole, col, row;
        Cells expected;
    };
    // The block is the cursor's cell and its neighbours, cut to columns 1 to 7: cursor (7, 10)
    // gives columns 6 to 7 but the full rows 9 to 11.
    const Case cases[] = {
        {"bottom left corner reaches the incoming row", 0, 1, 1, block(1, 2, 0, 2)},
        {"top right corner reaches the overflow row", 0, 7, 10, block(6, 7, 9, 11)},
        {"middle", 0, 4, 5, block(3, 5, 4, 6)},
        {"whole field leaves the incoming row", 1, 4, 5, block(1, 7, 1, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        w.field.redraw_whole = c.whole;
        w.field.cursor_col = c.col;
        w.field.cursor_row = c.row;
        redraw_cells(w.field, w.surfaces);
        EXPECT_EQ(drawn_cells(), c.expected);
    }
}
}  // namespace
