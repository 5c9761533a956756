/*
 * Checks the arithmetic that gives the game window its scale and its place on a screen, with plain
 * rectangles and no real window. The play area is 265 x 490 pixels at x1; the menu bar and the
 * frame add a fixed amount around the scaled picture. The tests follow the choice of a first
 * scale, the placing of a window, the shift back onto the screen, and the fit scale, whose zoom
 * need not be whole.
 */
#include <gtest/gtest.h>

#include "records/settings.h"
#include "shell/window_place.h"

namespace {
constexpr int menu_bar = 20;
// Left, top, right, bottom: the frame adds 2 to the width and 21 to the height, so a framed window
// is 267 x 531 at x1 and 532 x 1021 at x2.
constexpr QMargins frame{1, 20, 1, 1};  // openbox's
}  // namespace

// Beside the picture and the menu bar, 16 pixels of width and 48 of height must stay free. For x2
// that means 530 + 16 = 546 by 20 + 980 + 48; one pixel less either way gives x1. The 800 x 500
// screen is too low even for x1, which is still the answer.
TEST(WindowPlace, FirstStartTakesTheLargestScaleWhoseWindowFitsTheScreen) {
    const struct {
        QSize available;
        int expected;
    } cases[] = {
        {{1024, 768}, 1},          {{1366, 728}, 1},          {{1920, 1050}, 2},         {{2560, 1400}, 2},
        {{546, 20 + 980 + 48}, 2}, {{546, 20 + 980 + 47}, 1}, {{545, 20 + 980 + 48}, 1}, {{2560, 1600}, 3},
        {{3840, 2120}, 4},         {{800, 500}, 1},           {{600, 4000}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(largest_scale_for(c.available, menu_bar), c.expected)
            << c.available.width() << "x" << c.available.height();
}

// The whole framed window within the screen's available area, whatever the file or the choice.
TEST(WindowPlace, TheWholeWindowLiesWithinTheScreen) {
    struct Case {
        const char* what;
        QRect area;
        int scale;
        std::optional<QRect> around;  // the window as it was: kept centred there where it can
        int expected_scale;
        QPoint expected_top_left;
    };
    const QRect laptop(0, 0, 1366, 740), small(0, 0, 1024, 740), full_hd(0, 0, 1920, 1050);
    const QRect x4_on_4k(154, -586, 1062, 2001), x1(1015, 759, 267, 531), x1_middle(826, 260, 267, 531);
    // In the first case x4 shrinks to x1 about the old middle (684, 414), which puts the corner at
    // (551, 149). In the third the old place hangs over the edge and is pushed back to 1024 - 267
    // = 757 and 740 - 531 = 209.
    const Case cases[] = {
        {"a 4K file's x4 on 1366 x 768", laptop, 4, x4_on_4k, 1, {551, 149}},
        {"a x2 file from 1920 x 1080 on 1366 x 768", laptop, 2, QRect(600, 40, 532, 1021), 1, {732, 209}},
        {"a place in the corner of 1024 x 768", small, 1, x1, 1, {757, 209}},
        {"x1 to x2 in the middle of 1920 x 1080 keeps the middle", full_hd, 2, x1_middle, 2, {694, 15}},
        {"x1 to x2 at the bottom of 1920 x 1080 moves up", full_hd, 2, QRect(826, 519, 267, 531), 2, {694, 29}},
        {"no place: the screen's centre", full_hd, 1, std::nullopt, 1, {826, 259}},
        {"an area away from the origin", QRect(1920, 30, 1366, 738), 1, std::nullopt, 1, {2469, 133}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlace place = place_window(c.area, frame, menu_bar, c.scale, c.around);
        EXPECT_EQ(place.scale, c.expected_scale);
        EXPECT_EQ(place.frame.topLeft(), c.expected_top_left);
        EXPECT_EQ(place.frame.size(), framed_size(place.scale, menu_bar, frame));
        EXPECT_TRUE(c.area.contains(place.frame)) << "the whole window, frame and all";
    }
}

// Whichever side it hangs over, the window ends at the area's top left corner, so what does not
// fit runs off to the right and below.
TEST(WindowPlace, AWindowLargerThanTheAreaKeepsItsTitleBarOnIt) {
    const QRect area(0, 0, 800, 500);
    EXPECT_EQ(within(QRect(-300, -900, 1000, 2000), area).topLeft(), QPoint(0, 0));
    EXPECT_EQ(within(QRect(700, 400, 1000, 2000), area).topLeft(), QPoint(0, 0));
    EXPECT_EQ(within(QRect(100, 100, 200, 200), area), QRect(100, 100, 200, 200)) << "one within stays";
}

// Fit: the largest zoom whose framed window fits the area, the shape of the play area kept; a
// whole scale otherwise, never past what fits.
TEST(WindowPlace, FitTakesTheLargestZoomTheAreaHolds) {
    const double fit = zoom_for(fit_scale, {1366, 728}, menu_bar, frame);
    // The height decides: 728 less 21 of frame and 20 of menu bar leaves 687, a zoom of about
    // 1.40, while the width would allow about 5.1.
    EXPECT_NEAR(fit, (728 - 21 - menu_bar) / 490.0, 1e-9);
    const QSize framed = framed_size(fit, menu_bar, frame);
    EXPECT_LE(framed.height(), 728);
    // Rounding to whole pixels may leave one row unused, no more.
    EXPECT_GE(framed.height(), 727);
    EXPECT_EQ(framed.width(), picture_length(265, fit) + 2);
    EXPECT_NEAR(zoom_for(fit_scale, {600, 4000}, menu_bar, frame), 598 / 265.0, 1e-9) << "as wide as it holds";
    EXPECT_EQ(zoom_for(fit_scale, {200, 300}, menu_bar, frame), 1.0) << "never below x1";
    // About 1.40 would fit here, but a chosen scale stays whole and so drops from 4 to 1.
    EXPECT_EQ(zoom_for(4, {1366, 728}, menu_bar, frame), 1.0);
    EXPECT_EQ(zoom_for(2, {3840, 2120}, menu_bar, frame), 2.0);
    const WindowPlace placed = place_window({0, 0, 1366, 728}, frame, menu_bar, fit_scale, std::nullopt);
    // The place keeps fit_scale itself and not the zoom it led to; only the size of the frame
    // shows the zoom.
    EXPECT_EQ(placed.scale, fit_scale);
    EXPECT_EQ(placed.frame.size(), framed);
}
