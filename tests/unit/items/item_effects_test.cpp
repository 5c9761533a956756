/*
 * Drives the freeze, the colour fill and the item blink on a test world and checks state, drawn
 * pixels and sounds against exact frames or phases. The freeze and fill tests put the game's own
 * step into g.steps, switch the row timer off and their task on, then let a Listener advance the
 * frames and log the sounds. The blink tests run no frames: they call item_blink_step directly and
 * compare the field surface with the sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/tasks.h"
#include "field_picture.h"
#include "game/group_check.h"
#include "game/task_steps.h"
#include "items/item_effects.h"

namespace {
using Heard = std::vector<std::pair<int, std::string>>;  // (frame, sound)

// Runs frames and notes the frame of every sound played.
struct Listener {
    explicit Listener(FieldWorld& world) : g(world) {}
    FieldWorld& g;
    Heard heard;
    int frame = 0;
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            // The platform's sound list keeps growing, so only entries past the old size belong to
            // this frame. Frames count from 1.
            size_t before = g.platform.sounds.size();
            g.frames(1);
            for (size_t k = before; k < g.platform.sounds.size(); ++k) heard.emplace_back(frame, g.platform.sounds[k]);
        }
    }
};

// A fill of colour c just begun, with nothing else running.
void start_fill(FieldWorld& g, int32_t c) {
    g.steps[Task::colour_fill] = game_task_steps()[Task::colour_fill];
    // With the row timer off from the start, finding it on after the fill shows that something
    // restarted it.
    switch_task(g.w.tasks, Task::row_timer, false);
    g.w.items.fill_colour = c;
    switch_task(g.w.tasks, Task::colour_fill, true);
}

// Top left pixel of the white balloon of a stage. The sheet stacks the stages 33 pixels apart, so
// stage 2 starts at y 66.
uint32_t white_look(int32_t stage) { return sheet_pixel(397, 33 * stage); }
// Top left pixel of a cell on the field surface. Rows count upwards while y grows downwards: row 1
// starts at y 330, row 11 at y 0. A positive dy looks lower, for a balloon still falling.
uint32_t corner(const GameWorld& w, int c, int r, int dy = 0) {
    return w.surfaces.field.pixel(33 * c - 33, 363 - 33 * r + dy);
}
}  // namespace

TEST(Freeze, CountsDownTwentySecondsWithItsSounds) {
    FieldWorld g;
    GameWorld& w = g.w;
    g.steps[Task::freeze] = game_task_steps()[Task::freeze];
    switch_task(w.tasks, Task::row_timer, false);
    w.items.freeze_active = 1;
    switch_task(w.tasks, Task::freeze, true);
    Listener ear{g};
    // A second lasts 40 frames, so 799 frames stop one short of the twentieth second: 19 are
    // counted and the freeze still holds.
    ear.frames(799);
    EXPECT_EQ(w.items.freeze_active, 1);
    EXPECT_EQ(w.items.countdown, 19);
    // Any value but zero would do; it lets the reset on the last frame show.
    w.items.countdown_blink = 13;
    ear.frames(1);

    Heard expected;
    // COUNTDOWN sounds at frames 40 to 560 and TIMELIMIT at 600 to 760. Frame 800 ends the freeze
    // without a sound, so the loop stops at 19.
    for (int second = 1; second <= 19; ++second)
        expected.emplace_back(40 * second, second <= 14 ? "COUNTDOWN" : "TIMELIMIT");
    EXPECT_EQ(ear.heard, expected);
    EXPECT_EQ(w.items.freeze_active, 0);
    EXPECT_EQ(w.items.countdown, 0);
    EXPECT_EQ(w.items.countdown_blink, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::freeze));
}

TEST(ColourFill, EachPassOfThirteenFramesAddsOneStage) {
    FieldWorld g;
    GameWorld& w = g.w;
    // Colour 0 is red: stages 0, 1 and 2 need three, two and one passes to fill, while G1 and the
    // red balloon that is already full must stay as they are.
    g.set({"R0 R1 R2 G1 .. R3 .."});
    start_fill(g, 0);
    Listener ear{g};
    const char* after_pass[] = {"R1 R2 R3 G1 .. R3 ..", "R2 R3 R3 G1 .. R3 ..", "R3 R3 R3 G1 .. R3 .."};
    for (const char* line : after_pass) {
        ear.frames(12);
        EXPECT_NE(field_picture(w, 1, 1), FieldPicture{line});
        ear.frames(1);
        EXPECT_EQ(field_picture(w, 1, 1), FieldPicture{line}) << "frame " << ear.frame;
        EXPECT_EQ(drawn_field(w.surfaces.field, 1, 1), FieldPicture{line});
    }
    EXPECT_TRUE(task_on(w.tasks, Task::colour_fill));
    // Frame 40 finds no red balloon below full and ends the task, without the GAS that opens a
    // pass.
    ear.frames(1);
    EXPECT_FALSE(task_on(w.tasks, Task::colour_fill));
    EXPECT_EQ(w.items.fill_done, 0);
    EXPECT_TRUE(task_on(w.tasks, Task::row_timer));  // the group check found nothing and restarted the row timer
    EXPECT_EQ(ear.heard,
              (Heard{{1, "GAS"}, {13, "EXPANSION"}, {14, "GAS"}, {26, "EXPANSION"}, {27, "GAS"}, {39, "EXPANSION"}}));
}

// A fill takes at least one whole pass: the first two cases change no cell, yet last 13 frames and
// play both sounds. In the third, the R1 in row 1 sets the length at two passes.
TEST(ColourFill, EndsTheFrameAfterThePassThatLeftNothingBelowFull) {
    struct Case {
        const char* what;
        FieldPicture before;
        // Row number of the last line in both pictures; the lines above it count up from there.
        int lowest_row;
        int32_t fill_colour;
        FieldPicture after;
        int passes;
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {"colour 5 of an empty cell", {"R0 G1 .. .. .. .. .."}, 1, 5, {"R0 G1 .. .. .. .. .."}, 1},
        {"full balloons only", {"R3 G1 .. .. .. .. .."}, 1, 0, {"R3 G1 .. .. .. .. .."}, 1},
        {"rows 0 and 11 untouched",
         {"R0 .. .. .. .. .. ..", "R2 .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "R1 B0 .. .. .. .. ..", "R0 R0 .. .. .. .. .."},
         0, 0,
         {"R0 .. .. .. .. .. ..", "R3 .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "R3 B0 .. .. .. .. ..", "R0 R0 .. .. .. .. .."},
         2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FieldWorld g;
        g.set(c.before, c.lowest_row);
        start_fill(g, c.fill_colour);
        Listener ear{g};
        ear.frames(13 * c.passes);
        EXPECT_TRUE(task_on(g.w.tasks, Task::colour_fill));
        ear.frames(1);
        EXPECT_FALSE(task_on(g.w.tasks, Task::colour_fill));
        // Twelve lines with lowest row 0 are read back as rows 11 down to 0.
        EXPECT_EQ(field_picture(g.w, c.lowest_row + int(c.after.size()) - 1, c.lowest_row), c.after);
        Heard expected;
        for (int pass = 0; pass < c.passes; ++pass) {
            expected.emplace_back(13 * pass + 1, "GAS");
            expected.emplace_back(13 * pass + 13, "EXPANSION");
        }
        EXPECT_EQ(ear.heard, expected);
    }
}

TEST(ItemBlink, ItemKFlashesKTimesPerCycleAllInStep) {
    FieldWorld g;
    GameWorld& w = g.w;
    g.set({"R3 G2 B1 Y3 .. .. .."});
    w.field.item_grid[1][1] = item_mark_freeze;
    w.field.item_grid[1][2] = item_mark_fill;
    w.field.item_grid[1][3] = item_mark_refill;
    // On a fresh surface, a cell the blink step leaves alone stays black.
    w.surfaces.field = make_surface(231, 396);
    // Starting at the last phase makes the first step wrap to 0, so the 61 steps visit each phase
    // from 0 to 60 once.
    w.items.item_blink = 60;

    const char* normal[] = {"", "R3", "G2", "B1"};
    const int32_t stage[] = {0, 3, 2, 1};
    std::vector<int32_t> white_phases[4];
    for (int step = 0; step <= 60; ++step) {
        item_blink_step(w.field, w.items, w.surfaces);
        ASSERT_EQ(w.items.item_blink, step);  // the phase wraps from 60 to 0
        for (int c = 1; c <= 3; ++c) {
            if (corner(w, c, 1) == white_look(stage[c])) white_phases[c].push_back(w.items.item_blink);
            else EXPECT_EQ(drawn_cell(w.surfaces.field, c, 1), normal[c]) << "phase " << step;
        }
        EXPECT_EQ(corner(w, 4, 1), colour::black);  // no item, not drawn
    }
    // White phases lie three apart from phase 1 on, and item k takes the first k of them, so the
    // items flash together.
    EXPECT_EQ(white_phases[1], (std::vector<int32_t>{1}));
    EXPECT_EQ(white_phases[2], (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(white_phases[3], (std::vector<int32_t>{1, 4, 7}));
}

TEST(ItemBlink, FlashFollowsBalloonsSlidingOverAGap) {
    FieldWorld g;
    GameWorld& w = g.w;
    g.set({".. G3 .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. B3 R3 .. .. .. ..", "Y0 Y0 Y0 Y0 Y0 Y0 Y0"}, 0);
    w.field.item_grid[3][2] = item_mark_freeze;
    w.field.item_grid[1][2] = item_mark_fill;
    w.field.item_grid[1][3] = item_mark_refill;
    w.field.fall_offset[2] = w.field.fall_offset[3] = 9;
    w.surfaces.field = make_surface(231, 396);
    // The step moves on to phase 1, the one in which all three items are white.
    w.items.item_blink = 0;
    item_blink_step(w.field, w.items, w.surfaces);

    struct Case {
        int c, r, dy;
    };
    // Only the balloon above column 2's gap slides; the others have no gap beneath them.
    for (auto c : {Case{2, 3, 9}, Case{2, 1, 0}, Case{3, 1, 0}})
        EXPECT_EQ(corner(w, c.c, c.r, c.dy), white_look(3)) << "column " << c.c << " row " << c.r;
    // The balloon in row 3 is drawn from y 273, 9 pixels below its cell's corner at y 264, which
    // must stay unpainted.
    EXPECT_EQ(corner(w, 2, 3), colour::black);
}
