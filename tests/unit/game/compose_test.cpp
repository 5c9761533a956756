/*
 * Composes whole frames on a test platform and reads single pixels back to learn which picture
 * lies on top there. The fixture prepares the world, frame() moves the clock and composes, and
 * picture_at() names a pixel, since a pixel of the test sheet can be turned back into its position
 * on the sheet. World state lasts from frame to frame within a test, so blink counters, flyers and
 * the string balloon carry over unless a case resets them. Expected positions on the back buffer
 * are play-window positions moved 17 right and 71 down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rounding.h"
#include "core/tasks.h"
#include "game/compose.h"
#include "game/surfaces.h"
#include "sheet_world.h"

namespace {
// A flat colour that stands for the field surface; picture_at() tests for it before it reads a
// pixel as a sheet position.
constexpr uint32_t field_marker = 0xABCDEF;

struct Compose : ::testing::Test, SheetWorld {
    Compose() {
        for (auto& row : w.field.grid)
            for (int32_t& cell : row) cell = cell_empty;
        w.panel.points_blink = 42;
        w.field.cursor_col = 6;
        w.field.cursor_row = 9;  // the cylinder covers (195, 104)-(225, 147)
        w.items.gauge_gas = 60;
        // The square lands at x = 17 + 10 = 27 and y = 71 + 290 - 33 = 328, because the view
        // starts 33 pixels down the field surface.
        paint_field(10, 290);  // seen at (27, 328)-(48, 349) of the back buffer
    }
    void paint_field(int32_t x, int32_t y) {
        for (int32_t dy = 0; dy < 21; ++dy)
            for (int32_t dx = 0; dx < 21; ++dx) w.surfaces.field.set_pixel(x + dx, y + dy, field_marker);
    }
    void set_state(int32_t stopped, int32_t paused, int32_t game_over, int32_t over_mode) {
        w.play.stopped = stopped;
        w.play.paused = paused;
        w.play.game_over = game_over;
        w.over.over_mode = OverMode(over_mode);
    }
    // The string balloon as a new game and as a stop leave it.
    void new_game_string_balloon(int32_t code) { set_string_balloon(69, 80, code); }
    void stopped_string_balloon(int32_t code) { set_string_balloon(49, 217, code); }
    // The whole record is replaced, so the sway phase and step of an earlier case do not leak into
    // the next one. The position is relative to the play window: (69, 80) appears at (86, 151)
    // before sway.
    void set_string_balloon(int32_t x, int32_t y, int32_t code) { w.compose.string_balloon = {x, y, 0, -1, code, 0}; }
    void frame() {
        platform.now += 25;
        compose_frame(w);
    }

    // Which picture the back buffer shows at (x, y).
    std::string picture_at(int32_t x, int32_t y) const {
        // The order of the tests matters. Flat colours come first because they are not sheet
        // positions. A sheet pixel shown at its own coordinates counts as the panel, and this must
        // be settled before the regions: a panel pixel at (20, 205) would otherwise be called the
        // title.
        uint32_t pixel = w.surfaces.back.pixel(x, y);
        if (pixel == colour::cyan) return "sky";
        if (pixel == field_marker) return "field";
        if (pixel == colour::navy) return "string";
        SheetPoint p = sheet_point(pixel);
        if (p == SheetPoint{x, y}) return "panel";
        struct Region {
            const char* name;
            Rect rect;
        };
        // Rectangles on the sheet, given as left, top, right, bottom, not places on the screen.
        // The balloon and drooping regions span five colours stacked downwards, 33 and 23 pixels
        // high, so a probe tells the kind of picture but not its colour.
        static const Region regions[] = {
            {"cursor", {218, 187, 248, 230}}, {"unlit bar", {265, 436, 336, 441}}, {"lit bar", {265, 431, 336, 436}},
            {"PAUSE", {365, 431, 433, 446}},  {"GAME OVER", {265, 416, 406, 431}}, {"title", {17, 199, 197, 218}},
            {"balloon", {364, 0, 397, 165}},  {"drooping", {239, 71, 248, 186}},   {"gauge", {265, 442, 365, 490}},
            {"item", {374, 291, 407, 390}},   {"empty box", {398, 165, 431, 198}},
        };
        for (const Region& r : regions)
            if (inside(p, r.rect)) return r.name;
        return "other";
    }
};

// A back buffer point and the name picture_at() must give for it.
struct Probe {
    int32_t x, y;
    std::string picture;
};
}  // namespace

TEST_F(Compose, EachGameStateShowsItsOwnPictures) {
    struct Case {
        std::string name;
        int32_t stopped, paused, game_over, over_mode;
        std::vector<Probe> probes;
    };
    // Probes: panel corner, sky, field, cursor, danger bar, sign, string balloon of the pause,
    // drooping balloon of the result, gauge.
    // clang-format off: a game state a row
    const std::vector<Case> cases = {
        {"idle before the first game", 1, 0, 0, 0,
         {{5, 5, "panel"}, {20, 75, "sky"}, {37, 338, "sky"}, {200, 110, "sky"}, {100, 468, "panel"},
          {100, 230, "sky"}, {102, 160, "sky"}, {70, 300, "sky"}, {150, 425, "gauge"}}},
        {"playing", 0, 0, 0, 0,
         {{5, 5, "panel"}, {20, 75, "sky"}, {37, 338, "field"}, {200, 110, "cursor"}, {100, 468, "unlit bar"},
          {100, 230, "sky"}, {102, 160, "sky"}, {70, 300, "sky"}, {150, 425, "gauge"}}},
        {"paused", 0, 1, 0, 0,
         {{5, 5, "panel"}, {20, 75, "sky"}, {37, 338, "sky"}, {200, 110, "sky"}, {100, 468, "panel"},
          {100, 230, "PAUSE"}, {102, 160, "balloon"}, {105, 233, "string"}, {70, 300, "sky"}, {150, 425, "gauge"}}},
        {"game-over sequence", 1, 0, 1, 0,
         {{5, 5, "panel"}, {20, 75, "sky"}, {37, 338, "field"}, {200, 110, "sky"}, {100, 468, "panel"},
          {100, 230, "sky"}, {102, 160, "sky"}, {70, 300, "sky"}, {150, 425, "gauge"}}},
        {"after a stop", 1, 0, 0, 3,
         {{5, 5, "panel"}, {20, 75, "sky"}, {37, 338, "sky"}, {200, 110, "sky"}, {100, 468, "panel"},
          {100, 230, "GAME OVER"}, {102, 160, "sky"}, {70, 300, "drooping"}, {70, 237, "string"},
          {150, 425, "gauge"}}},
    };
    // clang-format on
    w.field.grid[9][3] = 13;  // danger whenever a game runs
    // The cases share one world, so everything a case depends on is set again here, the presented
    // count included.
    for (const Case& c : cases) {
        set_state(c.stopped, c.paused, c.game_over, c.over_mode);
        // The probes rely on these places. The pause balloon starts at (86, 151), so (102, 160)
        // falls inside it; the drooping one starts at (66, 288), so (70, 300) is on it and (70,
        // 237) is on the string above.
        if (c.paused == 1) new_game_string_balloon(23);
        else stopped_string_balloon(23);
        platform.presented = 0;
        frame();
        for (const Probe& p : c.probes)
            EXPECT_EQ(picture_at(p.x, p.y), p.picture) << c.name << " at " << p.x << "," << p.y;
        EXPECT_EQ(platform.presented, 1) << c.name;
        // Comparing all the pixels shows that the complete back buffer reached the screen, not
        // just the probed points.
        EXPECT_EQ(w.surfaces.primary.pixels(), w.surfaces.back.pixels()) << c.name;
        EXPECT_EQ(platform.last_frame.pixels(), w.surfaces.back.pixels()) << c.name;
    }
}

TEST_F(Compose, FlyersLieBehindTheFieldAndHideWhilePaused) {
    // Both probes lie on the balloon. Row 338 is also inside the marker, which ends at row 348, so
    // it tells which of the two is on top; row 355 is below the marker and shows that the balloon
    // is drawn at all.
    w.sky.flyers.assign(1, Flyer{0, 257, 0, 1, 23, 1, 1});  // just over the field marker, reaching lower
    w.sky.flyer_count = 1;
    struct Case {
        std::string name;
        int32_t paused;
        std::string over_marker, below_marker;
    };
    const std::vector<Case> cases = {
        {"playing", 0, "field", "balloon"},
        {"paused", 1, "sky", "sky"},
    };
    for (const Case& c : cases) {
        set_state(0, c.paused, 0, 0);
        new_game_string_balloon(3);
        frame();
        EXPECT_EQ(picture_at(37, 338), c.over_marker) << c.name;
        EXPECT_EQ(picture_at(37, 355), c.below_marker) << c.name;
    }
}

TEST_F(Compose, ItemPictureOnlyWhileAnItemIsInUse) {
    set_state(0, 0, 0, 0);
    w.items.item_anim = 0;
    struct Case {
        int32_t item_active;
        std::string picture;
    };
    // 1 and 3 are the ends of the range that shows a picture; 0 and 4 are the nearest values
    // outside it.
    for (Case c : {Case{0, "sky"}, Case{1, "item"}, Case{3, "item"}, Case{4, "sky"}}) {
        w.items.item_active = c.item_active;
        frame();
        EXPECT_EQ(picture_at(80, 250), c.picture) << "item_active " << c.item_active;
    }
}

TEST_F(Compose, NothingIsDrawnBeforeTheGraphicsAreReady) {
    w.surfaces.graphics_ready = false;
    set_state(0, 0, 0, 0);
    // A copy of the whole buffer, so that a draw anywhere on it would be noticed.
    const std::vector<uint32_t> before = w.surfaces.back.pixels();
    frame();
    EXPECT_EQ(w.surfaces.back.pixels(), before);
    EXPECT_EQ(platform.presented, 0);
}

TEST_F(Compose, FieldWindowSlidesDownElevenPixelsPerRiseStep) {
    set_state(0, 0, 0, 0);
    w.field.cursor_col = 1;
    w.field.cursor_row = 10;  // out of the way
    paint_field(100, 200);
    for (int32_t rise_step = 0; rise_step <= 3; ++rise_step) {
        w.field.rise_step = rise_step;
        frame();
        // Sliding the view down the field moves the picture up the screen: step 0 puts the row at
        // 238 and step 3 at 205, a full 33 pixel row higher.
        int32_t top = 71 + 200 - 33 - 11 * rise_step;  // where field row 200 lands
        // The two probes together fix the edge to the pixel: field on its top row, sky directly
        // above.
        EXPECT_EQ(picture_at(117, top), "field") << "rise step " << rise_step;
        EXPECT_EQ(picture_at(117, top - 1), "sky") << "rise step " << rise_step;
    }
}

TEST_F(Compose, DangerWarningBlinksEveryTwoFramesAndAlertsEverySixtyOne) {
    set_state(0, 0, 0, 0);
    w.field.grid[9][7] = 3;  // one balloon, in column 7 of row 9
    std::string bar;
    std::vector<int> alerts;
    for (int f = 0; f < 130; ++f) {
        // Sounds pile up in the list over the run, so a new one is recognised by the list growing
        // during this frame.
        size_t sounds = platform.sounds.size();
        frame();
        // A question mark stands for neither bar, so a missing bar shows up in the compared string
        // instead of passing as one of the two.
        bar += picture_at(100, 468) == "lit bar" ? 'L' : picture_at(100, 468) == "unlit bar" ? 'u' : '?';
        if (platform.sounds.size() > sounds) {
            EXPECT_EQ(platform.sounds.back(), "ALERT");
            alerts.push_back(f);
        }
    }
    std::string expected;
    // Two frames unlit, then two lit, starting unlit: uuLLuuLL.
    for (int f = 0; f < 130; ++f) expected += f % 4 <= 1 ? 'u' : 'L';
    EXPECT_EQ(bar, expected);
    EXPECT_EQ(alerts, (std::vector<int>{0, 61, 122}));
}

TEST_F(Compose, DangerCountersCarryOverSoTheFirstAlertMayComeLate) {
    set_state(0, 0, 0, 0);
    w.field.grid[9][1] = 43;
    struct Case {
        int32_t alert_timer, first_alert;
    };
    // The alert sounds when the timer is at 0, and the cycle is 61 frames long, so a timer left at
    // t sounds after 61 - t frames: 30 gives frame 31. A timer of 0 sounds at once.
    for (Case c : {Case{0, 0}, Case{1, 60}, Case{30, 31}, Case{60, 1}}) {
        w.compose.alert_timer = c.alert_timer;
        platform.sounds.clear();
        int first = -1;
        // 62 frames cover a full cycle; if nothing sounds, first stays -1 and matches no case.
        for (int f = 0; f < 62 && first < 0; ++f) {
            frame();
            if (!platform.sounds.empty()) first = f;
        }
        EXPECT_EQ(first, c.first_alert) << "timer " << c.alert_timer;
    }
}

TEST_F(Compose, OnlyRowNineOfARunningGameRaisesTheDanger) {
    struct Case {
        std::string name;
        int32_t row, stopped, paused, game_over;
        bool warning;
    };
    const std::vector<Case> cases = {
        {"row 9 in play", 9, 0, 0, 0, true},
        {"row 10 alone", 10, 0, 0, 0, false},
        {"row 8 alone", 8, 0, 0, 0, false},
        {"row 9 while paused", 9, 0, 1, 0, false},
        {"row 9 in the game-over sequence", 9, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        for (auto& row : w.field.grid)
            for (int32_t& cell : row) cell = cell_empty;
        // The row is filled across all seven columns, so a case without a warning cannot be
        // explained by the column.
        for (int col = 1; col <= 7; ++col) w.field.grid[c.row][col] = 20;
        set_state(c.stopped, c.paused, c.game_over, 0);
        new_game_string_balloon(3);
        // With both counters at zero a danger frame must show the unlit bar and sound at once.
        // Values carried over from the case before could keep a dangerous frame silent or lit.
        w.compose.alert_blink = 0;
        w.compose.alert_timer = 0;
        platform.sounds.clear();
        frame();
        EXPECT_EQ(picture_at(100, 468) == "unlit bar", c.warning) << c.name;
        EXPECT_EQ(!platform.sounds.empty(), c.warning) << c.name;
        // The blink counter advances only in a frame with danger, so it must stay at 0 in the
        // other cases.
        EXPECT_EQ(w.compose.alert_blink, c.warning ? 1 : 0) << c.name;
    }
}

TEST_F(Compose, PauseBalloonTwitchesEveryFourthFrameOnItsString) {
    set_state(0, 1, 0, 0);
    new_game_string_balloon(33);  // yellow
    std::vector<int32_t> steps, phases;
    for (int f = 0; f < 9; ++f) {
        int32_t phase_before = w.compose.string_balloon.phase;
        frame();
        steps.push_back(w.compose.string_balloon.step);
        phases.push_back(w.compose.string_balloon.phase - phase_before);
        // Worked out after the frame, because composing may change the phase first and then draws
        // with the new one.
        int32_t x = 17 + 69 - sway_offset(w.compose.string_balloon.phase, 2000), y = 71 + 80;
        // Yellow is colour 3, the tens digit of code 33, so its picture starts at sheet row 3 * 33
        // = 99. The opposite corner, 32 pixels on, confirms that the balloon is drawn whole and
        // unscaled.
        EXPECT_EQ(back_at(x, y), (SheetPoint{364, 99})) << "frame " << f;
        EXPECT_EQ(back_at(x + 32, y + 32), (SheetPoint{396, 131})) << "frame " << f;
        // The pixel left of the balloon must not belong to it, which pins its left edge.
        EXPECT_NE(picture_at(x - 1, y + 16), "balloon") << "frame " << f;
        EXPECT_EQ(picture_at(105, 233), "string") << "frame " << f;
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // The phase moves in the frames where the step goes from 0 to 1. Either amount is accepted,
    // and in between the phase must hold still.
    for (int f : {0, 4, 8}) EXPECT_TRUE(phases[size_t(f)] == 50 || phases[size_t(f)] == 100) << "frame " << f;
    for (int f : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(phases[size_t(f)], 0) << "frame " << f;
}

TEST_F(Compose, ResultPictureFollowsTheScoreBands) {
    struct Case {
        int32_t score;
        std::string sign;  // at (64, 230); the title alone reaches (44, 228)
        bool drooping;
        bool celebration;
    };
    // Pairs of scores sit on both sides of the limits at one, two and three million. The drooping
    // balloon belongs to the lowest band, the title starts at two million and the celebration at
    // three.
    const std::vector<Case> cases = {
        {0, "GAME OVER", true, false},          {999'999, "GAME OVER", true, false},
        {1'000'000, "GAME OVER", false, false}, {1'999'999, "GAME OVER", false, false},
        {2'000'000, "title", false, false},     {2'999'999, "title", false, false},
        {3'000'000, "title", false, true},      {9'999'900, "title", false, true},
    };
    for (const Case& c : cases) {
        set_state(1, 0, 0, 3);
        stopped_string_balloon(13);
        w.launch.score = c.score;
        // A celebration leaves flyers and a running flight task behind, so both are cleared before
        // the next score is judged.
        w.sky.flyer_count = 0;
        w.sky.flyers.assign(1, Flyer{});
        switch_task(w.tasks, Task::flight, false);
        // At that rate 100 frames launch about ten balloons, so a celebration has ample room to
        // show itself.
        for (int f = 0; f < 100; ++f) frame();  // a celebration launches one balloon in ten frames
        EXPECT_EQ(picture_at(64, 230), c.sign) << c.score;
        // The title is 180 pixels wide and GAME OVER 141, so this point near the left end tells
        // them apart a second time.
        EXPECT_EQ(picture_at(44, 228), c.sign == "title" ? "title" : "sky") << c.score;
        EXPECT_EQ(picture_at(70, 300), c.drooping ? "drooping" : "sky") << c.score;
        EXPECT_EQ(picture_at(70, 237) == "string", c.drooping) << c.score;
        EXPECT_EQ(w.sky.flyer_count > 0, c.celebration) << c.score;
        EXPECT_EQ(task_on(w.tasks, Task::flight), c.celebration) << c.score;
    }
}

TEST_F(Compose, DroopingBalloonHangsBelowTheSignOnItsString) {
    set_state(1, 0, 0, 3);
    stopped_string_balloon(43);  // magenta
    for (int f = 0; f < 8; ++f) {
        frame();
        // The sway is scaled with 500 here but with 2000 for the pause balloon; the value must
        // agree with the drawing code or the corner probes miss.
        int32_t x = 17 + 49 - sway_offset(w.compose.string_balloon.phase, 500), y = 71 + 217;
        // Magenta is colour 4, so its picture starts at sheet row 71 + 23 * 4 = 163 and ends at
        // 185, 22 rows further down.
        EXPECT_EQ(back_at(x, y), (SheetPoint{239, 71 + 23 * 4})) << "frame " << f;
        EXPECT_EQ(back_at(x + 8, y + 22), (SheetPoint{247, 93 + 23 * 4})) << "frame " << f;
        EXPECT_EQ(picture_at(x + 4, y - 1), "string") << "frame " << f;
    }
}

TEST_F(Compose, CelebrationBalloonsJoinTheFlyersAndFlyAtOnce) {
    set_state(1, 0, 0, 3);
    w.launch.score = 3'000'000;
    // Its values differ from what a launch writes, such as flyer_y 120 against 330, so an
    // overwritten record would be noticed.
    const Flyer earlier{66, 120, 350, -1, 23, 1, 1};
    w.sky.flyers.assign(2, earlier);
    w.sky.flyer_count = 2;
    switch_task(w.tasks, Task::flight, true);
    for (int f = 0; f < 300; ++f) frame();
    // 300 frames launch about 30 balloons on average; asking for more than ten leaves a wide
    // margin for chance.
    ASSERT_GT(w.sky.flyer_count, 2 + 10);
    ASSERT_EQ(w.sky.flyers.size(), size_t(w.sky.flyer_count));
    // Composing adds records but does not move the existing ones, so the height is unchanged even
    // with the flight task switched on.
    EXPECT_EQ(w.sky.flyers[0].flyer_y, earlier.flyer_y) << "earlier records are kept";
    EXPECT_EQ(w.sky.flyers[1].sway_phase, earlier.sway_phase);
    bool columns[7] = {}, colours[5] = {}, both_ways[2] = {};
    for (size_t i = 2; i < w.sky.flyers.size(); ++i) {
        const Flyer& f = w.sky.flyers[i];
        // Launches start on the seven field columns, 33 pixels apart, from 0 to 6 * 33 = 198.
        EXPECT_EQ(f.flyer_x % 33, 0) << i;
        ASSERT_TRUE(f.flyer_x >= 0 && f.flyer_x <= 198) << i;
        columns[f.flyer_x / 33] = true;
        EXPECT_EQ(f.flyer_y, 330) << i;
        // The units digit of the code is fixed at 3 and the tens digit is the colour, 0 to 4.
        EXPECT_EQ(f.flyer_code % 10, 3) << i;
        ASSERT_TRUE(f.flyer_code / 10 >= 0 && f.flyer_code / 10 <= 4) << i;
        colours[f.flyer_code / 10] = true;
        ASSERT_TRUE(f.sway_dir == 1 || f.sway_dir == -1) << i;
        both_ways[f.sway_dir == 1] = true;
        EXPECT_EQ(f.sway_phase, 0) << i;
        EXPECT_EQ(f.sway_begun, 0) << i;
        EXPECT_EQ(f.flying, 1) << i;
    }
    // Seven columns, five colours and two directions make 14 possible kinds. Ten are enough, since
    // chance may leave a few out.
    int32_t kinds = 0;
    for (bool seen : columns) kinds += seen;
    for (bool seen : colours) kinds += seen;
    for (bool seen : both_ways) kinds += seen;
    EXPECT_GE(kinds, 10) << "columns, colours and directions vary";
}

TEST_F(Compose, LostScreenInThePausePictureIsRestoredBeforeItsString) {
    set_state(0, 1, 0, 0);
    new_game_string_balloon(3);
    // A single frame must both bring the lost surface back and still present a finished picture.
    w.surfaces.primary.lost = true;
    frame();
    EXPECT_FALSE(w.surfaces.primary.lost);
    EXPECT_EQ(platform.presented, 1);
    int32_t x = 17 + 69 - sway_offset(w.compose.string_balloon.phase, 2000);
    EXPECT_EQ(back_at(x, 151), (SheetPoint{364, 0})) << "the balloon is drawn on the rebuilt back buffer";
    EXPECT_EQ(picture_at(105, 233), "string");
}

TEST_F(Compose, RestoreInTheMiddleOfAFrameLeavesTheRestOfItAFrame) {
    begin_frame(w.surfaces.back);
    restore_surfaces(w);
    // Restoring must keep the open frame of the back buffer and must not leave one open on the sky
    // surface, which the test never began.
    EXPECT_TRUE(in_frame(w.surfaces.back)) << "the draws after the restore still wait for the frame's end";
    EXPECT_FALSE(in_frame(w.surfaces.sky));
    // Closes the frame the test opened itself, as no compose_frame() call does it here.
    end_frame(w.surfaces.back);
}

TEST_F(Compose, LostScreenInTheResultPictureIsRestored) {
    set_state(1, 0, 0, 3);
    stopped_string_balloon(3);
    w.surfaces.primary.lost = true;
    frame();
    EXPECT_FALSE(w.surfaces.primary.lost);
    // This point is on the string above the drooping balloon, so it shows that the result picture
    // was drawn in the same frame as the restore.
    EXPECT_EQ(picture_at(70, 237), "string");
}
