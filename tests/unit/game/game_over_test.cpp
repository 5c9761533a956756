/*
 * Plays the end of a lost game frame by frame: full balloons are collected into a list and burst
 * one after another, then the field picture slides out and the mode becomes finished. The fixture
 * builds a lost field with lose_with, steps the game-over task alone with run_frames, and logs
 * each sound with the frame it came in. Since the frame counter runs on through a test, the log
 * fixes the timing of the whole sequence. Two tests bypass the task and call the burst pipeline
 * directly with its slots filled by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tasks.h"
#include "field/grid.h"
#include "field_picture.h"
#include "game/game_over.h"

namespace {
using Sounds = std::vector<std::pair<int, std::string>>;  // (frame, sound)

// (column, row, code) of each balloon; a balloon listed twice shows up twice.
std::multiset<std::tuple<int32_t, int32_t, int32_t>> places(const std::vector<BurstRecord>& balloons) {
    // A multiset ignores the order, which the collecting step shuffles, yet still counts a balloon
    // that was collected twice.
    std::multiset<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const BurstRecord& b : balloons) out.insert({b.column, b.row, b.code});
    return out;
}

struct GameOver : ::testing::Test, FieldWorld {
    Sounds heard;
    int frame_no = 0;

    void SetUp() override {
        // With the table emptied first, game_over_step is the one step that can run, so other
        // tasks that are on cannot disturb the field or add sounds.
        steps = TaskSteps{};
        steps[Task::game_over] = game_over_step;
    }

    // The field as the loss left it, with task 13 switched on in its collecting mode.
    void lose_with(std::vector<BurstRecord> balloons) {
        // The record names the column first but the grid is indexed by row first: {3, 5, 23} goes
        // to grid[5][3].
        for (const BurstRecord& b : balloons) w.field.grid[b.row][b.column] = b.code;
        w.field.redraw_whole = 1;
        redraw_cells(w.field, w.surfaces);
        w.play.game_over = w.play.stopped = 1;
        w.over.over_mode = OverMode::collect;
        switch_task(w.tasks, Task::game_over, true);
    }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_no;
            // Sounds past this mark were made by the coming step and get its frame number;
            // frame_no is never set back, so a second run_frames continues the count.
            size_t before = platform.sounds.size();
            run_task_step(w, steps);
            for (size_t s = before; s < platform.sounds.size(); ++s) heard.emplace_back(frame_no, platform.sounds[s]);
        }
    }

    // Works because the sheet's pixels encode their own place: a field pixel tells which sheet
    // point it was copied from.
    SheetPoint field_at(int32_t x, int32_t y) const { return sheet_point(w.surfaces.field.pixel(x, y)); }
};

TEST_F(GameOver, OneFullBalloonBurstsThenTheFieldSlidesOutIn38Frames) {
    lose_with({{3, 5, 23}, {4, 5, 21}});
    w.compose.string_balloon.code = 23;
    // Frame 1 collects, frames 2 to 8 burst the one balloon, and 30 slide steps of 11 pixels
    // follow, which gives 38 frames and a final over_step of 330. After 37 frames the slide is one
    // step short.
    run_frames(37);
    EXPECT_EQ(w.over.over_mode, OverMode::sliding);
    run_frames(1);
    EXPECT_EQ(heard, (Sounds{{7, "PAN"}, {8, "GAMEOVER"}, {38, "CLICK"}}));
    EXPECT_EQ(w.over.over_mode, OverMode::finished);
    EXPECT_EQ(w.over.over_step, 330);
    EXPECT_EQ(w.play.game_over, 0);
    EXPECT_TRUE(task_on(w.tasks, Task::game_over)) << "stays on, finished, until the next game";
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(w.over.over_pipe[slot].code, 0) << "slot " << slot;
    EXPECT_EQ(w.field.grid[5][3], cell_empty);
    EXPECT_EQ(w.field.grid[5][4], 21) << "a balloon that is not full is left for the slide";
    // The balloon goes back to its idle place and sway, but keeps the colour code 23 given above.
    EXPECT_EQ(w.compose.string_balloon, (StringBalloon{49, 217, 0, -1, 23, 0}));

    run_frames(5);
    EXPECT_EQ(heard.size(), 3u) << "finished mode does nothing";
}

TEST_F(GameOver, EveryFullBalloonBurstsOnceAndOnlyTheLastSaysPan) {
    const std::vector<BurstRecord> full = {{1, 1, 3}, {7, 10, 43}, {4, 6, 13}, {2, 3, 33}};
    lose_with(full);
    // Code 32 is not a full balloon, unlike the codes ending in 3, so it must neither enter the
    // list nor be cleared from the grid.
    w.field.grid[2][2] = 32;
    run_frames(1);
    ASSERT_EQ(w.over.over_count, 4);
    EXPECT_EQ(places(w.over.over_list), places(full));

    // N balloons take 2N + 5 frames after the collecting one; the last bursts one frame earlier.
    run_frames(2 * 4 + 5);
    // With four balloons the first bursts in frame 7 and the others two frames apart, so the last
    // falls in frame 13 = 2 * 4 + 5 and GAMEOVER in the frame after it. The 30 slide frames then
    // end at 44.
    EXPECT_EQ(heard, (Sounds{{7, "PAN2"}, {9, "PAN2"}, {11, "PAN2"}, {13, "PAN"}, {14, "GAMEOVER"}}));
    EXPECT_EQ(w.over.over_released, 4);
    EXPECT_EQ(w.over.over_index, 4);
    for (const BurstRecord& b : full) EXPECT_EQ(w.field.grid[b.row][b.column], cell_empty);
    EXPECT_EQ(w.field.grid[2][2], 32);
    run_frames(30);
    EXPECT_EQ(heard.back(), (std::pair<int, std::string>{44, "CLICK"}));
    EXPECT_EQ(w.over.over_mode, OverMode::finished);
}

TEST_F(GameOver, TheBurstOrderDiffersBetweenRuns) {
    std::vector<BurstRecord> full;
    for (int32_t c = 1; c <= 6; ++c) full.push_back({c, 2, 3});
    std::set<std::vector<int32_t>> orders;
    for (uint32_t run = 0; run < 8; ++run) {
        // The clock is the input that is changed on purpose between runs. Two runs may still agree
        // by chance, so the test asks only for more than one order among the eight.
        platform.now = 20'000 + 1'000 * run;
        lose_with(full);
        game_over_step(w);
        std::vector<int32_t> columns;
        for (const BurstRecord& b : w.over.over_list) columns.push_back(b.column);
        orders.insert(columns);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(GameOver, EachBurstPictureLandsOnItsCellAndIsTrimmedAtTheWalls) {
    struct Case {
        const char* name;
        int slot;
        BurstRecord balloon;
        Rect source;
        int32_t x, y;
    };
    // Cells are 33 pixels wide and row 11 is at the top, so column 3, row 5 starts at (66, 198),
    // and its 37 pixel high picture sits 4 pixels higher. The pieces are 43 by 43 and reach 5
    // pixels beyond the cell on each side: in column 1 they would start at -5, so 5 source columns
    // are cut and drawing starts at 0.
    const Case cases[] = {
        {"whole balloon", 1, {3, 5, 23}, {265, 272, 298, 309}, 66, 194},
        {"splitting", 2, {3, 5, 23}, {298, 272, 331, 309}, 66, 194},
        {"pieces", 3, {4, 2, 43}, {331, 370, 374, 413}, 94, 292},
        {"pieces in column 1 lose their left edge", 3, {1, 10, 3}, {336, 198, 374, 241}, 0, 28},
        {"pieces in column 7 lose their right edge", 3, {7, 1, 33}, {331, 327, 369, 370}, 193, 325},
    };
    for (const Case& c : cases) {
        for (BurstRecord& slot : w.over.over_pipe) slot = {};
        w.over.over_pipe[c.slot] = c.balloon;
        // At step 0 the pipeline does nothing, as the next test shows, so the step has to be 1
        // here.
        w.over.over_step = 1;
        w.over.over_count = 5;
        w.over.over_released = 0;
        size_t sounds_before = platform.sounds.size();
        advance_burst_pipeline(w.over, w.field, w.surfaces, w.sound_out());
        EXPECT_EQ(field_at(c.x, c.y), (SheetPoint{c.source.left, c.source.top})) << c.name;
        // Right and bottom are exclusive, hence the -1; checking two opposite corners catches a
        // wrong offset as well as a wrong trim.
        EXPECT_EQ(field_at(c.x + c.source.width() - 1, c.y + c.source.height() - 1),
                  (SheetPoint{c.source.right - 1, c.source.bottom - 1}))
            << c.name;
        EXPECT_EQ(w.over.over_released, c.slot == 3 ? 1 : 0) << c.name;
        EXPECT_EQ(platform.sounds.size() - sounds_before, c.slot == 3 ? 1u : 0u) << c.name;
        // The picture moves on a slot; the third picture was the last.
        for (int slot = 1; slot <= 3; ++slot) {
            // After slot 3 the expected slot would be 4, which the loop does not reach, so all
            // three must be empty.
            int32_t expected = slot == c.slot + 1 ? c.balloon.code : 0;
            EXPECT_EQ(w.over.over_pipe[slot].code, expected) << c.name << " slot " << slot;
        }
    }
}

TEST_F(GameOver, ThePipelineWaitsForItsTurn) {
    lose_with({});
    w.over.over_pipe[1] = {2, 2, 13};
    w.over.over_step = 0;
    const std::vector<uint32_t> before = w.surfaces.field.pixels();
    advance_burst_pipeline(w.over, w.field, w.surfaces, w.sound_out());
    EXPECT_EQ(w.surfaces.field.pixels(), before);
    EXPECT_EQ(w.over.over_pipe[1].code, 13);
}

TEST_F(GameOver, TheSlideMovesThePictureDownElevenPixelsKeepingTheTopStrip) {
    // Every pixel gets the colour of its own position, so after the slide field_at tells which
    // line it came from.
    for (int32_t y = 0; y < 396; ++y)
        for (int32_t x = 0; x < 231; ++x) w.surfaces.field.set_pixel(x, y, sheet_pixel(x, y));
    w.over.over_mode = OverMode::sliding;
    w.over.over_step = 0;
    game_over_step(w);
    EXPECT_EQ(w.over.over_step, 11);
    struct Probe {
        int32_t y, from_y;
    };
    for (Probe p : {Probe{0, 0}, Probe{10, 10}, Probe{11, 0}, Probe{200, 189}, Probe{373, 362}, Probe{374, 374}})
        EXPECT_EQ(field_at(120, p.y), (SheetPoint{120, p.from_y})) << "y " << p.y;
}

TEST_F(GameOver, AFieldWithoutFullBalloonsClearsTheTopRowAndSlidesAtOnce) {
    // Code 20 is not full, so the list stays empty, and GAMEOVER comes in the collecting frame
    // itself instead of seven frames later.
    lose_with({{3, 11, 20}, {3, 10, 20}});
    run_frames(1);
    EXPECT_EQ(heard, (Sounds{{1, "GAMEOVER"}}));
    EXPECT_EQ(w.over.over_mode, OverMode::sliding);
    EXPECT_EQ(w.field.grid[11][3], cell_empty);
    EXPECT_EQ(field_at(66, 0), (SheetPoint{265, 165})) << "the overflow row is drawn empty";
    run_frames(30);
    EXPECT_EQ(heard.back(), (std::pair<int, std::string>{31, "CLICK"}));
    EXPECT_EQ(w.over.over_mode, OverMode::finished);
}
}  // namespace
