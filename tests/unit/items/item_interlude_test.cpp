#include <gtest/gtest.h>

#include "core/tasks.h"
#include "field/groups.h"
#include "field_picture.h"
#include "game/keyboard.h"
#include "game/task_steps.h"
#include "items/item_interlude.h"
#include "items/item_stock.h"

namespace {
constexpr uint32_t back_colour = 0xFFFFFF;

// A game on test surfaces whose task step also runs the item interlude.
struct ItemGame : FieldWorld {
    ItemGame() {
        steps[Task::item_interlude] = game_task_steps()[Task::item_interlude];
        w.surfaces.back = make_surface(265, 490, back_colour);
    }
    // The panel's stock icon of kind k, as the sheet surface now holds it.
    uint32_t stock_icon(int32_t k) const { return w.surfaces.sprites.pixel(17 + 39 * (k - 1), 414); }
};
}  // namespace

TEST(Interlude, LastsFortyFramesThenSpendsTheItemAndStartsItsEffect) {
    struct Case {
        int32_t item;
        Task effect_task;
        int32_t item_active_after, freeze_active, fill_colour, gas;
    };
    const Case cases[] = {
        {1, Task::freeze, 0, 1, -1, 20},
        {2, Task::colour_fill, 0, 0, 1, 20},
        {3, Task::gauge, item_refilling, 0, -1, 100},  // the refill stays active until the gauge has climbed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ItemGame g;
        GameWorld& w = g.w;
        g.set({"G3 .. .. .. .. .. .."}, 4);
        w.field.cursor_col = 1, w.field.cursor_row = 4;
        w.items.fill_colour = -1;
        w.items.gas = w.items.gauge_gas = 20;
        w.items.item_stock[c.item] = 1;
        draw_item_stock(w.surfaces, w.items.item_stock);
        int32_t icon_top = 198 + 31 * (c.item - 1);
        ASSERT_TRUE(task_on(w.tasks, Task::row_timer));

        start_item_use(w.items, w.tasks, w.sound_out(), c.item);
        g.frames(39);
        EXPECT_TRUE(task_on(w.tasks, Task::item_interlude));
        EXPECT_FALSE(task_on(w.tasks, Task::row_timer));
        EXPECT_EQ(w.items.item_active, c.item);
        EXPECT_EQ(w.items.item_stock[c.item], 1);
        EXPECT_EQ(g.stock_icon(c.item), sheet_pixel(405, icon_top));  // still lit

        g.frames(1);
        EXPECT_FALSE(task_on(w.tasks, Task::item_interlude));
        EXPECT_EQ(w.items.item_anim, 0);
        EXPECT_TRUE(task_on(w.tasks, Task::row_timer));
        EXPECT_TRUE(task_on(w.tasks, c.effect_task));
        EXPECT_EQ(w.items.item_stock[c.item], 0);
        EXPECT_EQ(g.stock_icon(c.item), sheet_pixel(374, icon_top));  // unlit
        EXPECT_EQ(w.items.item_active, c.item_active_after);
        EXPECT_EQ(w.items.freeze_active, c.freeze_active);
        EXPECT_EQ(w.items.fill_colour, c.fill_colour);
        EXPECT_EQ(w.items.gas, c.gas);
    }
}

TEST(Interlude, ColourFillTakesTheColourUnderTheCursorAtTheEnd) {
    struct Case {
        const char* cell_at_end;
        int32_t fill_colour;
    };
    for (auto c : {Case{"G1", 1}, Case{"M2", 4}, Case{"..", 5}}) {
        SCOPED_TRACE(c.cell_at_end);
        ItemGame g;
        GameWorld& w = g.w;
        g.set({"R3 .. .. .. .. .. .."}, 5);
        w.field.cursor_col = 1, w.field.cursor_row = 5;
        w.items.item_stock[2] = 2;
        start_item_use(w.items, w.tasks, w.sound_out(), 2);
        g.frames(20);
        w.field.grid[8][6] = code_of(c.cell_at_end);
        w.field.cursor_col = 6, w.field.cursor_row = 8;  // the cursor keys still work during the interlude
        g.frames(20);
        EXPECT_EQ(w.items.fill_colour, c.fill_colour);
        EXPECT_EQ(w.items.item_stock[2], 1);
    }
}

TEST(Interlude, ItemPictureFlashesFourTimesEnlargedInTheSky) {
    struct Case {
        int32_t item, item_anim, src_left, src_top;
    };
    const Case cases[] = {
        {1, 0, 374, 291}, {2, 4, 374, 324}, {3, 18, 374, 357}, {2, 1, 398, 165},  // odd steps show the empty frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item_anim);
        ItemGame g;
        GameWorld& w = g.w;
        w.items.item_active = c.item;
        w.items.item_anim = c.item_anim;
        draw_item_picture(w.items, w.surfaces);
        EXPECT_EQ(w.items.dest_rect, (Rect{66, 170, 198, 302}));
        const Surface& b = w.surfaces.back;
        EXPECT_EQ(b.pixel(66, 170), sheet_pixel(c.src_left, c.src_top));
        EXPECT_EQ(b.pixel(69, 173), sheet_pixel(c.src_left, c.src_top));  // four pixels per source pixel
        EXPECT_EQ(b.pixel(70, 170), sheet_pixel(c.src_left + 1, c.src_top));
        EXPECT_EQ(b.pixel(197, 301), sheet_pixel(c.src_left + 32, c.src_top + 32));
        EXPECT_EQ(b.pixel(65, 170), back_colour);
        EXPECT_EQ(b.pixel(198, 301), back_colour);
        EXPECT_EQ(b.pixel(66, 169), back_colour);
        EXPECT_EQ(b.pixel(197, 302), back_colour);
    }
}

// V or N while gas flows or a balloon bursts holds the inflation for the item's second; the
// cursor waits with it, so the inflation ends on the balloon it began on.
TEST(Interlude, HeldInflationKeepsItsBalloonWhileTheArrowsWait) {
    struct Case {
        const char* name;
        FieldPicture before;
        int item_frame;  // frames after Space
        Key item_key, arrow;
        FieldPicture after;
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {"V in the hose frames, Right towards an empty cell", {"R1 .. .. .. .. .. .."}, 3, key_v, key_right,
         {"R2 .. .. .. .. .. .."}},
        {"N in the hose frames, Right towards another balloon", {"R1 G3 .. .. .. .. .."}, 8, key_n, key_right,
         {"R2 G3 .. .. .. .. .."}},
        {"V during a burst, Right towards another balloon", {"R3 G1 .. .. .. .. .."}, 13, key_v, key_right,
         {".. G1 .. .. .. .. .."}},
        {"N during a burst, Up towards an empty cell", {"R3 G1 .. .. .. .. .."}, 12, key_n, key_up,
         {".. G1 .. .. .. .. .."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemGame g;
        GameWorld& w = g.w;
        g.set(c.before);
        w.field.cursor_col = 1, w.field.cursor_row = 1;
        w.items.item_stock[1] = w.items.item_stock[3] = 1;
        switch_task(w.tasks, Task::row_timer, false);  // no row comes meanwhile
        auto frame = [&](std::initializer_list<std::pair<Key, bool>> keys = {}) {
            for (auto [key, down] : keys) down ? key_went_down(w.keys, key) : key_went_up(w.keys, key);
            keyboard_step(w);
            run_task_step(w, g.steps);
        };
        frame({{key_space, true}});
        frame({{key_space, false}});
        for (int f = 2; f < c.item_frame; ++f) frame();
        frame({{c.item_key, true}});
        frame();  // the item key acts on its second poll
        ASSERT_TRUE(task_on(w.tasks, Task::item_interlude));
        frame({{c.item_key, false}, {c.arrow, true}});
        for (int f = 0; f < 100 && w.field.inflate_step != -1; ++f) frame();

        // The arrow is still down: the cursor moves only from the next frame on.
        EXPECT_EQ(w.field.cursor_col, 1);
        EXPECT_EQ(w.field.cursor_row, 1);
        EXPECT_EQ(w.field.inflate_step, -1);
        EXPECT_EQ(field_picture(w, 2, 1), (FieldPicture{".. .. .. .. .. .. ..", c.after[0]}));
        EXPECT_EQ(drawn_field(w.surfaces.field, 2, 1), field_picture(w, 2, 1));
    }
}

// Only the codes 3, 13, 23, 33 and 43 are full balloons; no other code makes a group.
TEST(Groups, OnlyFullBalloonsOfTheFiveColoursMakeAGroup) {
    for (int32_t code : {3, 13, 23, 33, 43, 53, 63}) {
        SCOPED_TRACE(code);
        FieldWorld f;
        GameWorld& w = f.w;
        for (int c = 1; c <= 4; ++c) w.field.grid[1][c] = code;
        check_groups(w.field, w.launch, w.items.item_stock, w.sky.flyer_count);
        EXPECT_EQ(w.launch.launch_found, code <= 43 ? 1 : 0);
    }
}
