/*
 * Follows a new row from the timer step that draws it below the field, through the three frames of
 * the rise, to the grid shift and the check or lost game after it. Most tests set the row timer to
 * its interval and let FieldWorld run whole frames; others call new_row or a single step directly.
 * Because a row's colours, stages and items are random, tests either repeat the same draws on a
 * copied generator (DrawMirror) or move the clock on until a row with the wanted colours turns up.
 * Row 0 is the hidden row under the field, and row 11 is the one that loses the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "field_picture.h"
#include "game/task_steps.h"

namespace {
// The row's draws as the game takes them: reseed from the clock, then one value.
struct DrawMirror {
    // A copy of the world's generator, so predicting a row does not use up the draws the game is
    // about to make.
    Random random;
    uint32_t now;
    double value() {
        random.reseed(now);
        return random.next();
    }
    // Gives 0 to 9, the index into the tables below; a value of 0.37 becomes 3.
    int digit() { return int(std::floor(10 * value())); }
};

// Stage by draw and score band, and item mark by draw, as the game's tables give them.
constexpr int32_t stage_table[3][10] = {
    {3, 2, 1, 0, 3, 2, 1, 3, 3, 3},
    {3, 2, 1, 0, 3, 2, 1, 3, 2, 1},
    {3, 2, 1, 0, 3, 2, 1, 0, 2, 1},
};
// Draws 0 and 9 give 357; of the others, odd draws give 295 and even ones 326, so the marks come
// up in the ratio 2 : 4 : 4.
constexpr int32_t mark_table[10] = {357, 295, 326, 295, 326, 295, 326, 295, 326, 357};

struct Rows : ::testing::Test {
    FieldWorld f;
    GameWorld& w = f.w;

    // Has to be taken after the clock is set and before the row is drawn, or the two sequences of
    // draws no longer match.
    DrawMirror mirror() const { return {w.random, f.platform.now}; }

    // A row is due and task 2 steps in the next frame.
    void row_due_next_frame() {
        w.field.row_timer = w.field.row_interval;
        // Task 2 steps every fourth frame, so a counter of 3 puts its step in the next one.
        w.tasks[Task::row_timer].counter = 3;
    }

    // Takes trial rows, the clock a millisecond on each time, and keeps the first that fits.
    template <class Fits>
    void new_row_until(Fits fits) {
        for (int tries = 0; tries < 2000; ++tries) {
            // The draws are reseeded from the clock, so at a standing clock every try would give
            // the same row.
            ++f.platform.now;
            // Tries run on a copy: a row that does not fit must not use up the launch counts or
            // leave an item in w.
            GameWorld trial = w;
            new_row(trial.field, trial.tasks, trial.surfaces, trial.draws(), trial.launch.score);
            if (fits(trial)) {
                w = trial;
                return;
            }
        }
        FAIL() << "no row fitted";
    }
};

// A cell is ten times the colour plus the stage, so 23 is colour 2 at stage 3.
int colour_at(const GameWorld& w, int c) { return w.field.grid[0][c] / 10; }

bool row_has_colour(const GameWorld& w, int colour) {
    for (int c = 1; c <= 7; ++c)
        if (colour_at(w, c) == colour) return true;
    return false;
}

int item_columns(const GameWorld& w) {
    int n = 0;
    for (int c = 1; c <= 7; ++c) n += w.field.item_grid[0][c] != 0;
    return n;
}

// Column c filled with stage 0 balloons from row 1 up to row top, the other columns empty.
FieldPicture column_up_to(int c, int top) {
    FieldPicture picture;
    for (int r = top; r >= 1; --r) {
        std::string line = ".. .. .. .. .. .. ..";
        // Each cell takes three characters, so column 4 starts at character 9. The letter changes
        // with the row, which keeps balloons of one colour from lying on top of each other.
        line.replace(3 * (c - 1), 2, std::string{colour_letters[r % 5], '0'});
        picture.push_back(line);
    }
    return picture;
}
}  // namespace

// The step that brings the timer to 120 does not start the row yet; the next one finds it there
// and does. From 80 that is 40 steps of counting and a 41st to start, at four frames each 164
// frames. With the timer already at 120, only the rest of the current four frames is left: 4 minus
// the counter.
TEST_F(Rows, RowStartsAtTheStepThatFindsTheTimerAtItsInterval) {
    struct Case {
        const char* name;
        int32_t row_timer, counter;
        int frame;  // the frame of the row's start, counted from 1
    } cases[] = {
        {"first row of a game: 41 steps", 80, 0, 164},
        {"Enter just after a step", 120, 0, 4},
        {"Enter a frame later", 120, 1, 3},
        {"Enter two frames later", 120, 2, 2},
        {"Enter just before a step", 120, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldWorld g;
        g.w.field.row_timer = c.row_timer;
        g.w.tasks[Task::row_timer].counter = c.counter;
        int frame = 0;
        while (frame < 1000 && g.w.field.rise_step == 0) {
            g.frames(1);
            ++frame;
            // The timer stops at its interval and never counts beyond it, even while it waits.
            ASSERT_LE(g.w.field.row_timer, 120);
        }
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(g.w.field.rise_step, 1);  // the rise runs in the frame its row starts
        EXPECT_EQ(g.w.field.row_timer, 0);
        EXPECT_FALSE(task_on(g.w.tasks, Task::row_timer));
    }
}

TEST_F(Rows, DueRowWaitsWhileFallBlinkOrFillRuns) {
    for (int blocker : {5, 6, 11}) {
        SCOPED_TRACE(blocker);
        FieldWorld g;
        g.steps[Task(blocker)] = nullptr;  // the blocker stays on until the test ends it
        g.w.field.row_timer = g.w.field.row_interval;
        switch_task(g.w.tasks, Task(blocker), true);
        // Forty frames hold ten timer steps, and each of them has to leave the row waiting with
        // its timer at 120.
        g.frames(40);
        EXPECT_EQ(g.w.field.row_timer, 120);
        EXPECT_FALSE(task_on(g.w.tasks, Task::rise));
        EXPECT_TRUE(task_on(g.w.tasks, Task::row_timer));
        switch_task(g.w.tasks, Task(blocker), false);
        // Four frames contain exactly one timer step wherever the counter stands, so the row must
        // start within them.
        g.frames(4);
        EXPECT_TRUE(task_on(g.w.tasks, Task::rise));
    }
}

TEST_F(Rows, DueRowStartsAtFirstTimerStepAfterTheFallAndItsCheck) {
    f.set({"R0 .. .. .. .. .. ..", ".. .. .. .. .. .. .."});
    switch_task(w.tasks, Task::fall, true);
    row_due_next_frame();  // task 2 steps in frames 1, 5, 9, 13, ...
    int fall_end = 0, row_start = 0;
    for (int frame = 1; frame <= 30 && row_start == 0; ++frame) {
        f.frames(1);
        ASSERT_LE(w.field.row_timer, 120);
        if (fall_end == 0 && !task_on(w.tasks, Task::fall)) fall_end = frame;
        if (task_on(w.tasks, Task::rise)) row_start = frame;
    }
    EXPECT_EQ(fall_end, 12);  // 11 frames of moving, then the frame that finds nothing
    // The timer steps in frames 1, 5 and 9 still find the fall on; 13 is the first one after it
    // ends in frame 12.
    EXPECT_EQ(row_start, 13);
}

TEST_F(Rows, RiseShowsTwoOffsetFramesThenShiftsGridItemsAndPicture) {
    f.set({".. .. G3 .. .. .. ..", "R3 B2 Y1 M0 R0 G0 B0"});
    w.field.item_grid[2][3] = w.field.sign_grid[2][3] = item_mark_fill;
    // The counts are indexed by colour plus one, so entries 1 to 5 stand for colours 0 to 4.
    w.field.launched_by_colour[1] = w.field.launched_by_colour[2] = w.field.launched_by_colour[3] =
        w.field.launched_by_colour[4] = w.field.launched_by_colour[5] = 16;
    row_due_next_frame();

    f.frames(1);
    // Rows 10 to 0 are kept as text here, because after the shift the same text has to appear in
    // rows 11 to 1.
    FieldPicture before = field_picture(w, 10, 0);
    int32_t new_item = w.field.item_grid[0][1];
    ASSERT_NE(new_item, 0);  // every colour qualifies, so column 1 carries an item
    EXPECT_EQ(drawn_field(w.surfaces.field, 0, 0), field_picture(w, 0, 0));
    EXPECT_EQ(w.field.rise_step, 1);
    f.frames(1);
    EXPECT_EQ(w.field.rise_step, 2);
    // During the first two frames only the offset grows. The grid moves in the third, so code that
    // reads it in between still sees the old rows.
    EXPECT_EQ(field_picture(w, 10, 0), before);
    f.frames(1);
    EXPECT_EQ(w.field.rise_step, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::rise));

    FieldPicture after = field_picture(w, 11, 1);
    EXPECT_EQ(after, before);
    EXPECT_EQ(field_picture(w, 0, 0), field_picture(w, 1, 1));  // row 0 keeps a copy of the new row
    EXPECT_EQ(w.field.item_grid[3][3], item_mark_fill);
    EXPECT_EQ(w.field.sign_grid[3][3], item_mark_fill);
    EXPECT_EQ(w.field.item_grid[1][1], new_item);
    EXPECT_EQ(w.field.item_grid[0][1], 0);  // never counted twice
    // Unlike the item, the sign stays in row 0, just as the balloons there do.
    EXPECT_EQ(w.field.sign_grid[0][1], new_item);
    EXPECT_EQ(drawn_field(w.surfaces.field, 11, 1), after);
}

TEST_F(Rows, RiseAddsOneGasUpToAFullCylinder) {
    struct Case {
        int32_t gas, gauge_gas, gas_after;
        bool gauge_on;
    } cases[] = {{50, 50, 51, true}, {99, 99, 100, true}, {100, 100, 100, false}, {0, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        FieldWorld g;
        g.set({"R0 G0 .. .. .. .. .."});
        g.w.items.gas = c.gas;
        g.w.items.gauge_gas = c.gauge_gas;
        switch_task(g.w.tasks, Task::rise, true);
        // The step is called directly three times, so no other task runs and the gauge can only be
        // on because the rise switched it on.
        for (int i = 0; i < 3; ++i) rise_task_step(g.w.field, g.w.items, g.w.play, g.w.tasks, g.w.surfaces);
        EXPECT_EQ(g.w.items.gas, c.gas_after);
        // At 100 there is nothing to add, and the gauge is not started.
        EXPECT_EQ(task_on(g.w.tasks, Task::gauge), c.gauge_on);
    }
}

TEST_F(Rows, BalloonPushedIntoRowElevenEndsTheGameInTheThirdRiseFrame) {
    // Ten rows put balloons in row 11 after the rise, while nine only reach row 10 and the game
    // goes on. A single balloon in row 10 is enough to lose.
    FieldPicture full(10, "R0 G0 B0 Y0 M0 R0 G0");
    FieldPicture nine(9, "R0 G0 B0 Y0 M0 R0 G0");
    FieldPicture one_high{".. .. .. Y0 .. .. .."};
    for (int r = 0; r < 9; ++r) one_high.push_back(".. .. .. R1 .. .. ..");
    struct Case {
        const char* name;
        FieldPicture picture;
        bool lost;
    } cases[] = {{"full field", full, true}, {"one balloon on row 10", one_high, true}, {"nine rows", nine, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldWorld g;
        g.set(c.picture);
        // Switched on beforehand so that the lost game has a running task to clear.
        switch_task(g.w.tasks, Task::gauge, true);
        g.w.field.row_timer = g.w.field.row_interval;
        g.w.tasks[Task::row_timer].counter = 3;
        g.frames(2);
        EXPECT_EQ(g.w.play.game_over, 0);
        g.frames(1);
        EXPECT_EQ(g.w.play.game_over, c.lost);
        EXPECT_EQ(g.w.play.stopped, c.lost);
        EXPECT_EQ(task_on(g.w.tasks, Task::game_over), c.lost);
        for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
            if (c.lost) {
                EXPECT_FALSE(task_on(g.w.tasks, Task(n))) << "task " << n;
            }
        // A check that ran would have switched task 2 (no group) or task 6 (a group) on.
        EXPECT_EQ(task_on(g.w.tasks, Task::row_timer) || task_on(g.w.tasks, Task::launch_blink), !c.lost);
    }
}

// The cursor rides only if an inflation is under way and its balloon stays on the field. From row
// 10 the balloon goes to row 11, which ends the game, so the cursor stays where it is.
TEST_F(Rows, CursorRidesWithTheInflatedBalloonBelowRowTen) {
    struct Case {
        int row;
        bool inflating;
        bool rides;
        bool lost;
    } cases[] = {
        {1, true, true, false},  {5, true, true, false},   {9, true, true, false},
        {10, true, false, true}, {5, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.inflating ? " inflating" : ""));
        FieldWorld g;
        GameWorld& v = g.w;
        g.set(column_up_to(4, c.row));
        v.field.cursor_col = 4;
        v.field.cursor_row = c.row;
        int32_t balloon = v.field.grid[c.row][4];
        if (c.inflating) {
            v.field.inflate_step = 3;
            switch_task(v.tasks, Task::inflation, true);
        }
        v.field.row_timer = v.field.row_interval;
        v.tasks[Task::row_timer].counter = 3;
        // The lift grows by a third of the 33-pixel cell per frame. In the third frame the row
        // number goes up by one instead and the lift returns to 0, so the cursor never jumps.
        for (int32_t lift : {11, 22}) {
            g.frames(1);
            EXPECT_EQ(v.field.cursor_rides, c.rides);
            EXPECT_EQ(v.field.cursor_lift, c.rides ? lift : 0);
            EXPECT_EQ(v.field.inflate_step, c.inflating ? 3 : -1);  // the inflation waits out the rise
        }
        g.frames(1);
        EXPECT_EQ(v.play.game_over, c.lost);
        EXPECT_EQ(v.field.cursor_rides, 0);
        EXPECT_EQ(v.field.cursor_lift, 0);
        EXPECT_EQ(v.field.cursor_row, c.row + c.rides);
        EXPECT_EQ(v.field.grid[c.row + 1][4], balloon);
        // While a balloon is being inflated the group check is put off and only noted as pending;
        // a lost game leaves none pending.
        EXPECT_EQ(v.field.check_pending, c.inflating && !c.lost);
        EXPECT_EQ(task_on(v.tasks, Task::row_timer) || task_on(v.tasks, Task::launch_blink),
                  !c.inflating);  // a check without inflation runs at once
    }
}

TEST_F(Rows, NewRowTakesColourAndStageByScoreBandAndDrawsIt) {
    struct Case {
        int32_t score;
        int band;
    } cases[] = {{0, 0}, {2999900, 0}, {3000000, 1}, {5999900, 1}, {6000000, 2}, {9999900, 2}};
    // Each band begins exactly at its limit: 3,000,000 is already band 1 and 6,000,000 band 2,
    // with the score 100 below still in the band before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        w.launch.score = c.score;
        std::set<int> colour_draws, stage_draws;
        for (int row = 0; row < 30; ++row) {
            ++f.platform.now;
            DrawMirror draws = mirror();
            new_row(w.field, w.tasks, w.surfaces, w.draws(), w.launch.score);
            for (int col = 1; col <= 7; ++col) {
                int dc = draws.digit(), ds = draws.digit();
                colour_draws.insert(dc);
                stage_draws.insert(ds);
                // Each column draws its colour first and its stage second. In band 1, draws 7 and
                // 8 give colour 7 % 5 = 2 and stage 2, so the cell is 22; in band 0 the same draws
                // give 23.
                EXPECT_EQ(w.field.grid[0][col], 10 * (dc % 5) + stage_table[c.band][ds]) << "column " << col;
                EXPECT_EQ(w.field.item_grid[0][col], 0);
            }
            EXPECT_EQ(drawn_field(w.surfaces.field, 0, 0), field_picture(w, 0, 0));
        }
        // Thirty rows make 210 draws of each kind. Seeing all ten digits proves that no column of
        // the stage table went untested.
        EXPECT_EQ(colour_draws.size(), 10u);
        EXPECT_EQ(stage_draws.size(), 10u);
        EXPECT_FALSE(task_on(w.tasks, Task::item_blink));
    }
}

TEST_F(Rows, FirstQualifyingColumnGetsItemMarkByDraw) {
    std::set<int> mark_draws;
    for (int row = 0; row < 60; ++row) {
        // Set again for each row, because giving out an item clears the counts of all five colours
        // and not just that of its own.
        for (int k = 1; k <= 5; ++k) w.field.launched_by_colour[k] = 16;
        int32_t items_before = w.field.item_balloons;
        ++f.platform.now;
        DrawMirror draws = mirror();
        new_row(w.field, w.tasks, w.surfaces, w.draws(), w.launch.score);
        // Skips the colour of column 1; the item mark comes from the draw right after it.
        draws.digit();
        int d = draws.digit();
        mark_draws.insert(d);
        EXPECT_EQ(w.field.item_grid[0][1], mark_table[d]);
        EXPECT_EQ(w.field.sign_grid[0][1], mark_table[d]);
        EXPECT_EQ(item_columns(w), 1);
        EXPECT_EQ(w.field.item_balloons, items_before + 1);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.field.launched_by_colour[k], 0);
    }
    // Makes sure that the sixty rows reached every entry of the mark table.
    EXPECT_EQ(mark_draws.size(), 10u);
    EXPECT_TRUE(task_on(w.tasks, Task::item_blink));
}

TEST_F(Rows, ItemWaitsForTheFirstBalloonOfItsColour) {
    const int blue = 2;
    w.field.launched_by_colour[blue + 1] = 16;
    // A row without blue gives no item and leaves the count at 16, so the claim carries over to
    // the next row.
    new_row_until([&](const GameWorld& t) { return !row_has_colour(t, blue); });
    EXPECT_EQ(item_columns(w), 0);
    EXPECT_EQ(w.field.item_balloons, 0);
    EXPECT_EQ(w.field.launched_by_colour[blue + 1], 16);
    EXPECT_FALSE(task_on(w.tasks, Task::item_blink));

    new_row_until([&](const GameWorld& t) { return row_has_colour(t, blue); });
    // The search needs no upper limit, as the row was chosen for having a blue balloon.
    int first_blue = 1;
    while (colour_at(w, first_blue) != blue) ++first_blue;
    EXPECT_NE(w.field.item_grid[0][first_blue], 0);
    EXPECT_EQ(item_columns(w), 1);
    EXPECT_EQ(w.field.item_balloons, 1);
    EXPECT_EQ(w.field.launched_by_colour[blue + 1], 0);
    EXPECT_TRUE(task_on(w.tasks, Task::item_blink));
}

TEST_F(Rows, OnlyTheFirstOfTwoQualifyingColumnsGetsAnItem) {
    const int red = 0, yellow = 3;
    w.field.launched_by_colour[red + 1] = 16;
    w.field.launched_by_colour[yellow + 1] = 20;
    auto qualifies = [&](const GameWorld& t, int c) { return colour_at(t, c) == red || colour_at(t, c) == yellow; };
    // Two columns of the same colour fit as well as one of each, since both colours have enough
    // launches.
    new_row_until([&](const GameWorld& t) {
        int n = 0;
        for (int c = 1; c <= 7; ++c) n += qualifies(t, c);
        return n >= 2;
    });
    int first = 1;
    while (!qualifies(w, first)) ++first;
    EXPECT_NE(w.field.item_grid[0][first], 0);
    EXPECT_EQ(item_columns(w), 1);
    EXPECT_EQ(w.field.launched_by_colour[red + 1], 0);
    // The second colour's count is cleared too, even if its balloon got no item.
    EXPECT_EQ(w.field.launched_by_colour[yellow + 1], 0);
}

TEST_F(Rows, RowStartChoosesTheNextTimerBalloonColumn) {
    std::set<int32_t> seen;
    for (int row = 0; row < 60; ++row) {
        ++f.platform.now;
        DrawMirror draws = mirror();
        // Starting a row sets the timer back to 0, so it must be made due again before each direct
        // call of the step.
        w.field.row_timer = w.field.row_interval;
        game_task_steps()[Task::row_timer](w);
        for (int i = 0; i < 14; ++i) draws.digit();  // colour and stage of seven balloons
        // The column is drawn after the fourteen draws of the row. A value of 0.5 gives 1 +
        // floor(3.5) = 4 and so x = 33 * 4 - 16 = 116.
        int32_t k = 1 + int32_t(std::floor(7 * draws.value()));
        EXPECT_EQ(w.sky.timer_balloon_x, 33 * k - 16);
        seen.insert(w.sky.timer_balloon_x);
    }
    // All seven columns turn up, from 17 for the first to 215 for the last, and nothing outside
    // them.
    EXPECT_EQ(seen, (std::set<int32_t>{17, 50, 83, 116, 149, 182, 215}));
}
