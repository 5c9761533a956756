/*
 * Steps the space-key sequence frame by frame and checks what it hands on to the fall and the
 * group check. A balloon below full grows by one stage; a full one bursts, its cell is emptied and
 * the column above falls. inflate_step holds the position in the sequence, is -1 at rest, and
 * stands still while the field rises, falls or blinks. A check asked for by growth or by a rise
 * waits for the end of the sequence, and after a release it waits for the end of the fall. Table
 * tests build a fresh FieldWorld per case, the others use the fixture's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_picture.h"
#include "game/group_check.h"
#include "game/task_steps.h"

namespace {
struct Inflation : ::testing::Test {
    // f has to stand before w: members are initialised in this order, and w refers into f.
    FieldWorld f;
    GameWorld& w = f.w;

    // Space on cell (c, r): task 4 is switched on and frame 0 runs its first step.
    void press_space_on(int c, int r) {
        w.field.cursor_col = c;
        w.field.cursor_row = r;
        switch_task(w.tasks, Task::inflation, true);
    }
    // Runs frames 0..last, calling check(frame) after each.
    template <class Check>
    void frames_through(int last, Check check) {
        for (int frame = 0; frame <= last; ++frame) {
            f.frames(1);
            check(frame);
        }
    }
};

// A check ends with one of these tasks on: launch_blink after a find, row_timer after none. The
// answer means something only if both were off beforehand, which is why tests switch row_timer off
// first.
bool check_ran(const GameWorld& w) { return task_on(w.tasks, Task::row_timer) || task_on(w.tasks, Task::launch_blink); }
}  // namespace

TEST_F(Inflation, InflatingGrowsTheBalloonInFrame12AndEndsInFrame13) {
    struct Case {
        const char* name;
        std::string row;  // row 1; the cursor is on column 4
        std::string grown;
        bool checks, launches;
    } cases[] = {
        {"stage 0 to 1", ".. .. .. R0 .. .. ..", "R1", false, false},
        {"stage 1 to 2", ".. .. .. G1 .. .. ..", "G2", false, false},
        {"stage 2 to full, alone", ".. .. .. B2 .. .. ..", "B3", true, false},
        {"stage 2 to full, completing four", ".. Y3 Y3 Y2 Y3 .. ..", "Y3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldWorld g;
        GameWorld& v = g.w;
        g.set({c.row});
        switch_task(v.tasks, Task::row_timer, false);
        v.field.cursor_col = 4;
        v.field.cursor_row = 1;
        switch_task(v.tasks, Task::inflation, true);
        std::string before = text_of(v.field.grid[1][4]);
        for (int frame = 0; frame <= 11; ++frame) {
            g.frames(1);
            EXPECT_EQ(v.field.inflate_step, frame);
            EXPECT_EQ(v.field.nozzle_visible, 1);
        }
        EXPECT_EQ(text_of(v.field.grid[1][4]), before);
        EXPECT_TRUE(g.platform.sounds.empty());

        g.frames(1);  // frame 12
        EXPECT_EQ(text_of(v.field.grid[1][4]), c.grown);
        EXPECT_EQ(drawn_cell(v.surfaces.field, 4, 1), c.grown);
        EXPECT_EQ(g.platform.sounds, std::vector<std::string>{"EXPANSION"});
        EXPECT_EQ(v.field.nozzle_visible, 0);
        // Growing jumps from step 11 to 16, past steps 12 to 14 that a burst goes through, so the
        // next frame ends the sequence.
        EXPECT_EQ(v.field.inflate_step, 16);
        EXPECT_EQ(v.items.gas, 99);
        EXPECT_TRUE(task_on(v.tasks, Task::gauge));
        EXPECT_FALSE(check_ran(v));

        g.frames(1);  // frame 13
        EXPECT_EQ(v.field.inflate_step, -1);
        EXPECT_FALSE(task_on(v.tasks, Task::inflation));
        EXPECT_FALSE(task_on(v.tasks, Task::fall));
        EXPECT_EQ(check_ran(v), c.checks);
        EXPECT_EQ(task_on(v.tasks, Task::launch_blink), c.launches);
    }
}

TEST_F(Inflation, ReleasingTheBottomOfAColumnOfFiveBurstsThenTheFourAboveFall) {
    f.set({".. .. M0 .. .. .. ..", ".. .. Y2 .. .. .. ..", ".. .. B1 .. .. .. ..", ".. .. G0 .. .. .. ..",
           ".. .. R3 .. .. .. .."});
    switch_task(w.tasks, Task::row_timer, false);
    press_space_on(3, 1);
    // The picture at the cursor's burst corner, as sheet coordinates, by frame.
    struct Burst {
        // Burst pictures begin at y = 198 on the sheet, below six rows of 33-pixel cell sprites.
        // The pieces reach 5 pixels beyond the cell on each side: cell (3, 1) begins at (66, 330),
        // so they begin at (61, 325).
        int frame, x, y;
        SheetPoint source;
    } bursts[] = {
        {12, 66, 326, {265, 198}},  // whole balloon, red
        {16, 66, 326, {265, 198}},  // still waiting out the period of 5
        {17, 66, 326, {298, 198}},  // splitting
        {18, 61, 325, {331, 198}},  // pieces
    };
    std::vector<int> pan_frames;
    frames_through(19, [&](int frame) {
        for (const Burst& b : bursts)
            if (b.frame == frame) {
                EXPECT_EQ(sheet_point(w.surfaces.field.pixel(b.x, b.y)), b.source) << "frame " << frame;
            }
        if (!f.platform.sounds.empty() && f.platform.sounds.back() == "PAN") pan_frames.push_back(frame);
        f.platform.sounds.clear();
        // Frame 12 empties the cell and sets period 5, so the next step waits until frame 17,
        // where the period goes back to 1. released_code keeps the balloon's code, because the
        // burst pictures need its colour after the cell is empty. fall_pending holds the fall back
        // until the sequence ends.
        if (frame == 12) {
            EXPECT_EQ(w.field.grid[1][3], cell_empty);
            EXPECT_EQ(w.field.released_code, 3);
            EXPECT_EQ(w.field.fall_pending, 1);
            EXPECT_EQ(w.tasks[Task::inflation].period, 5);
            EXPECT_EQ(w.items.gas, 100);  // the release is paid at its end
        }
        if (frame == 17) {
            EXPECT_EQ(w.tasks[Task::inflation].period, 1);
        }
        if (frame <= 18) {
            EXPECT_TRUE(task_on(w.tasks, Task::inflation));
        }
    });
    EXPECT_EQ(pan_frames, std::vector<int>{17});
    EXPECT_EQ(w.items.gas, 97);
    EXPECT_EQ(w.field.inflate_step, -1);
    EXPECT_EQ(w.field.fall_pending, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::inflation));
    EXPECT_EQ(w.field.fall_offset[3], 3);  // the fall took its first step in frame 19

    // One step came in frame 19, and nine more make 3 * 10 = 30 pixels. The grid changes only when
    // the eleventh step completes the 33 pixels of a cell.
    f.frames(9);  // frames 20..28
    EXPECT_EQ(w.field.fall_offset[3], 30);
    EXPECT_EQ(w.field.grid[1][3], cell_empty);
    f.frames(1);  // frame 29: the eleventh step lands the column
    FieldPicture landed = {".. .. .. .. .. .. ..", ".. .. M0 .. .. .. ..", ".. .. Y2 .. .. .. ..",
                           ".. .. B1 .. .. .. ..", ".. .. G0 .. .. .. .."};
    EXPECT_EQ(field_picture(w, 5, 1), landed);
    EXPECT_EQ(drawn_field(w.surfaces.field, 5, 1), landed);
    // The fall task stays on through the landing, because another gap could remain. The next step
    // finds none, and only then does the task go off and the check run.
    EXPECT_TRUE(task_on(w.tasks, Task::fall));
    EXPECT_FALSE(check_ran(w));
    f.frames(1);  // frame 30 finds nothing to move
    EXPECT_EQ(w.field.fall_busy, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::fall));
    EXPECT_TRUE(check_ran(w));
}

TEST_F(Inflation, BurstPiecesAreCutToTheSurfaceInTheOuterColumns) {
    struct Case {
        int col;
        int32_t code;
        int32_t x, source_left, width;
    } cases[] = {{1, 3, 0, 336, 38}, {4, 43, 94, 331, 43}, {7, 23, 193, 331, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        FieldWorld g;
        GameWorld& v = g.w;
        // Each colour has its own 43-pixel row of burst pictures, so code 43 starts at 198 + 43 *
        // 4 = 370.
        int32_t top = 198 + 43 * (c.code / 10), y = 358 - 33 * 5;
        v.surfaces.sprites.set_pixel(c.source_left + 1, top + 1, colour::black);  // the pieces are a keyed copy
        v.field.cursor_col = c.col;
        v.field.cursor_row = 5;
        v.field.released_code = c.code;
        // Step 13 is the split picture, so the single step below moves on to 14, the pieces.
        v.field.inflate_step = 13;
        inflate_task_step(v.field, v.items, v.tasks, v.surfaces, v.sound_out());
        EXPECT_EQ(sheet_point(v.surfaces.field.pixel(c.x, y)), (SheetPoint{c.source_left, top}));
        EXPECT_EQ(sheet_point(v.surfaces.field.pixel(c.x + c.width - 1, y + 42)),
                  (SheetPoint{c.source_left + c.width - 1, top + 42}));
        // Cell sprites end at y = 198 on the sheet, so a smaller y means the pixel came from a
        // cell.
        EXPECT_LT(sheet_point(v.surfaces.field.pixel(c.x + 1, y + 1)).y, 198);  // the cell shows through
        if (c.x > 0) {
            EXPECT_LT(sheet_point(v.surfaces.field.pixel(c.x - 1, y)).y, 198);
        }
        if (c.x + c.width < 231) {
            EXPECT_LT(sheet_point(v.surfaces.field.pixel(c.x + c.width, y)).y, 198);
        }
    }
}

TEST_F(Inflation, ReleasedItemBalloonLosesItsItem) {
    struct Case {
        int32_t items_on_field;
        bool blink_goes_on;
    } cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items_on_field);
        FieldWorld g;
        GameWorld& v = g.w;
        g.set({".. B3 .. .. .. .. .."});
        v.field.item_grid[1][2] = v.field.sign_grid[1][2] = item_mark_refill;
        v.field.item_balloons = c.items_on_field;
        v.items.item_blink = 1;
        switch_task(v.tasks, Task::item_blink, true);
        v.field.cursor_col = 2;
        v.field.cursor_row = 1;
        switch_task(v.tasks, Task::inflation, true);
        g.frames(13);  // through frame 12
        // The item goes when the cell is emptied in frame 12, while its sign stays in sign_grid.
        // The blink ends only with the last item: 2 leaves 1 and it goes on, 1 leaves 0 and it
        // stops.
        EXPECT_EQ(v.field.item_grid[1][2], 0);
        EXPECT_EQ(v.field.sign_grid[1][2], item_mark_refill);
        EXPECT_EQ(v.field.item_balloons, c.items_on_field - 1);
        EXPECT_EQ(task_on(v.tasks, Task::item_blink), c.blink_goes_on);
        EXPECT_EQ(v.items.item_blink, c.blink_goes_on ? 1 : 0);
    }
}

TEST_F(Inflation, ReleaseCostsThreeGasButNeverBelowEmpty) {
    struct Case {
        // Too little gas does not prevent a release: with 2 left, the cost of 3 is cut to 2.
        int32_t gas, gas_after;
    } cases[] = {{100, 97}, {10, 7}, {3, 0}, {2, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        FieldWorld g;
        GameWorld& v = g.w;
        g.set({"G3 .. .. .. .. .. .."});
        v.items.gas = v.items.gauge_gas = c.gas;
        v.field.cursor_col = v.field.cursor_row = 1;
        switch_task(v.tasks, Task::inflation, true);
        g.frames(20);  // through frame 19, the end of the release
        EXPECT_EQ(v.items.gas, c.gas_after);
        EXPECT_TRUE(task_on(v.tasks, Task::gauge));
        EXPECT_FALSE(task_on(v.tasks, Task::inflation));
    }
}

TEST_F(Inflation, SequenceCountsNoFrameWhileFieldRisesFallsOrBlinks) {
    struct Case {
        int32_t step, period, counter;
        // At step 12 with period 5 and counter 2, three more frames bring the next step. With
        // period 1 each frame is a step.
        int frames_to_next;
    } phases[] = {{4, 1, 0, 1}, {12, 5, 2, 3}};  // mid-hose; waiting to split the burst
    for (int other : {3, 5, 6})
        for (const Case& p : phases) {
            SCOPED_TRACE(testing::Message() << "task " << other << " at step " << p.step);
            FieldWorld g;
            GameWorld& v = g.w;
            g.set({"R3 .. .. .. .. .. .."});
            // With only the inflation step installed, the other task stays on but does nothing, so
            // it cannot switch itself off or move the field during the ten frames.
            g.steps = TaskSteps{};
            g.steps[Task::inflation] = game_task_steps()[Task::inflation];
            v.field.cursor_col = v.field.cursor_row = 1;
            v.field.released_code = 3;
            v.field.inflate_step = p.step;
            v.tasks[Task::inflation].period = p.period;
            v.tasks[Task::inflation].counter = p.counter;
            switch_task(v.tasks, Task::inflation, true);
            switch_task(v.tasks, Task(other), true);
            g.frames(10);
            EXPECT_EQ(v.field.inflate_step, p.step);
            EXPECT_EQ(v.tasks[Task::inflation].counter, p.counter);
            switch_task(v.tasks, Task(other), false);
            g.frames(p.frames_to_next - 1);
            EXPECT_EQ(v.field.inflate_step, p.step);
            g.frames(1);
            EXPECT_EQ(v.field.inflate_step, p.step + 1);
        }
}

TEST_F(Inflation, RiseDuringTheHoseCarriesTheCursorAndTheCheckWaitsForTheEnd) {
    f.set({".. G0 .. .. .. .. ..", ".. R0 .. .. .. .. ..", ".. B0 .. .. .. .. .."});
    w.field.row_timer = w.field.row_interval - 1;
    w.tasks[Task::row_timer].counter = 3;  // task 2 steps in frames 0 and 4; the row starts in frame 4
    press_space_on(2, 3);
    // The rise is on in frames 4 and 5, so the sequence loses two frames: growth moves from frame
    // 12 to 14 and the end from 13 to 15.
    frames_through(15, [&](int frame) {
        if (frame == 4 || frame == 5) {
            EXPECT_EQ(w.field.inflate_step, 3) << "frame " << frame;
        }
        if (frame == 6) {
            // The balloon went up a row with the field. Without following it, the cursor would be
            // on R0, which has moved into row 3.
            EXPECT_EQ(w.field.cursor_row, 4);
            EXPECT_EQ(w.field.inflate_step, 4);  // the rise ended before the inflation's turn
            EXPECT_EQ(w.field.check_pending, 1);
            EXPECT_FALSE(check_ran(w));
        }
        if (frame == 14) {
            EXPECT_EQ(text_of(w.field.grid[4][2]), "G1");
            EXPECT_EQ(w.field.check_pending, 1);
        }
    });
    // G1 is not full and asks for no check itself, so this is the one the rise left pending.
    EXPECT_EQ(w.field.check_pending, 0);
    EXPECT_TRUE(check_ran(w));
    EXPECT_FALSE(task_on(w.tasks, Task::inflation));
}

TEST_F(Inflation, ColumnsCloseTheirLowestGapEachInElevenSteps) {
    // clang-format off: a case a row
    struct Case {
        const char* name;
        FieldPicture before, after;
        // busy counts moving columns, not gaps: two columns fall together in 11 steps, but two
        // gaps in one column close one after the other and take 22.
        int steps, busy;
    } cases[] = {
        {"four above one gap",
         {".. .. M0 .. .. .. ..", ".. .. Y2 .. .. .. ..", ".. .. B1 .. .. .. ..", ".. .. G0 .. .. .. ..",
          ".. .. .. .. .. .. .."},
         {".. .. .. .. .. .. ..", ".. .. M0 .. .. .. ..", ".. .. Y2 .. .. .. ..", ".. .. B1 .. .. .. ..",
          ".. .. G0 .. .. .. .."},
         11, 1},
        {"two gaps in one column, lower first",
         {".. .. .. .. B2 .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. G1 .. ..", ".. .. .. .. .. .. ..",
          ".. .. .. .. R3 .. .."},
         {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. B2 .. ..", ".. .. .. .. G1 .. ..",
          ".. .. .. .. R3 .. .."},
         22, 1},
        {"two columns in parallel",
         {".. .. .. .. .. .. ..", ".. .. .. .. .. .. B0", ".. .. .. .. .. .. ..", "R0 .. .. .. .. .. Y0",
          ".. .. .. .. .. .. G0"},
         {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. B0", ".. .. .. .. .. .. Y0",
          "R0 .. .. .. .. .. G0"},
         11, 2},
        {"only empty cells above the gap",
         {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. M3 .. .. .. .. .."},
         {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
          ".. M3 .. .. .. .. .."},
         0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldWorld g;
        g.set(c.before);
        int steps = 0;
        // The call that finds nothing to move sets fall_busy to 0 and is not counted, while a
        // landing step still reports its columns. The limit of 100 stops the loop if a fall never
        // settles.
        for (settle_columns(g.w.field, g.w.surfaces); g.w.field.fall_busy != 0 && steps < 100;
             settle_columns(g.w.field, g.w.surfaces)) {
            ++steps;
            EXPECT_EQ(g.w.field.fall_busy, c.busy) << "step " << steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(field_picture(g.w, 5, 1), c.after);
        EXPECT_EQ(drawn_field(g.w.surfaces.field, 5, 1), c.after);
        for (int col = 1; col <= 7; ++col) EXPECT_EQ(g.w.field.fall_offset[col], 0);
    }
}

TEST_F(Inflation, FallingColumnSlidesThreePixelsAStepAndCarriesItsItems) {
    f.set({".. .. B1 .. .. .. ..", ".. .. G0 .. .. .. ..", ".. .. .. .. .. .. .."});
    w.field.item_grid[2][3] = w.field.sign_grid[2][3] = item_mark_fill;
    w.field.sign_grid[3][3] = bonus_mark;
    // Until the column lands, only the offset grows and the grid stays as it was, so G0 is looked
    // for at row 2 shifted down by 3 * step.
    for (int step = 1; step <= 10; ++step) {
        settle_columns(w.field, w.surfaces);
        EXPECT_EQ(w.field.fall_offset[3], 3 * step);
        EXPECT_EQ(drawn_cell(w.surfaces.field, 3, 2, 3 * step), "G0") << "step " << step;
        EXPECT_EQ(w.field.grid[1][3], cell_empty);
    }
    settle_columns(w.field, w.surfaces);
    EXPECT_EQ(w.field.fall_offset[3], 0);
    EXPECT_EQ(text_of(w.field.grid[1][3]), "G0");
    // Both grids move down with the balloons: the bonus sign goes from row 3 to row 2, and row 2
    // takes over row 3's empty item entry.
    EXPECT_EQ(w.field.item_grid[1][3], item_mark_fill);
    EXPECT_EQ(w.field.sign_grid[1][3], item_mark_fill);
    EXPECT_EQ(w.field.sign_grid[2][3], bonus_mark);
    EXPECT_EQ(w.field.item_grid[2][3], 0);
}
