// Checks the committed sprite sheet region by region: every rectangle the
// game copies from must hold a picture fit for its use.
#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <set>
#include <vector>

#include "sheet_layout.h"

using namespace sheet;

namespace {

class SpriteSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        image_ = new QImage(QImage(KORVANE_ASSETS "/sprites.png").convertToFormat(QImage::Format_RGB32));
    }
    static void TearDownTestSuite() { delete image_; }

    // Palette index of a pixel, -1 for a colour outside the palette.
    static int colour(int x, int y) {
        const std::uint32_t rgb = image_->pixel(x, y) & 0xffffff;
        for (int i = 0; i < 16; ++i)
            if (kPalette[i] == rgb) return i;
        return -1;
    }
    static int colour_in(Rect r, int x, int y) { return colour(r.left + x, r.top + y); }

    static std::vector<int> pixels(Rect r) {
        std::vector<int> p;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) p.push_back(colour(x, y));
        return p;
    }
    static int painted(Rect r) {
        int n = 0;
        for (int c : pixels(r)) n += c != Black;
        return n;
    }
    static int count(Rect r, int wanted) {
        int n = 0;
        for (int c : pixels(r)) n += c == wanted;
        return n;
    }
    struct Box {
        int left = 1000, top = 1000, right = -1, bottom = -1;
        int width() const { return right - left + 1; }
    };
    static Box painted_box(Rect r) {
        Box b;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (colour_in(r, x, y) != Black) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }

    static QImage* image_;
};

QImage* SpriteSheet::image_ = nullptr;

TEST_F(SpriteSheet, HasTheSizeAndOnlyThePaletteColours) {
    ASSERT_FALSE(image_->isNull());
    ASSERT_EQ(image_->width(), kWidth);
    ASSERT_EQ(image_->height(), kHeight);
    int foreign = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) foreign += colour(x, y) < 0;
    EXPECT_EQ(foreign, 0);
}

TEST_F(SpriteSheet, EmptyCellIsPlainBlack) { EXPECT_EQ(painted(empty_cell), 0); }

// Keyed copies must show no square around a balloon: corners transparent,
// a solid body in the middle.
TEST_F(SpriteSheet, BalloonSpritesHaveTransparentCornersAndABody) {
    std::vector<Rect> sprites = {badge_balloon, grey_balloon, navy_balloon, timer_balloon};
    for (int s = 0; s < kStages; ++s) sprites.push_back(silhouette(s));
    for (int k = 0; k < kColours; ++k) {
        for (int s = 0; s < kStages; ++s) sprites.push_back(cell_balloon(k, s));
        sprites.push_back(burst_whole(k));
        sprites.push_back(burst_split(k));
        sprites.push_back(burst_pieces(k));
    }
    for (const Rect& r : sprites) {
        SCOPED_TRACE(testing::Message() << "sprite at (" << r.left << ", " << r.top << ")");
        const int w = r.width() - 1, h = r.height() - 1;
        for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) EXPECT_EQ(colour_in(r, x, y), Black);
        EXPECT_GE(painted(r), 60);
    }
}

TEST_F(SpriteSheet, CellBalloonsGrowFromASliverToARoundBalloonInTheirColour) {
    const int base[kColours] = {Red, Lime, Blue, Yellow, Fuchsia};
    for (int k = 0; k < kColours; ++k) {
        SCOPED_TRACE(testing::Message() << "colour " << k);
        EXPECT_LE(painted_box(cell_balloon(k, 0)).width(), 9);
        EXPECT_GE(painted_box(cell_balloon(k, 3)).width(), 26);
        for (int s = 1; s < kStages; ++s) {
            EXPECT_GT(painted(cell_balloon(k, s)), painted(cell_balloon(k, s - 1)) * 5 / 4);
            EXPECT_GT(painted_box(cell_balloon(k, s)).width(), painted_box(cell_balloon(k, s - 1)).width());
            // The knot stays where the hose nozzle meets it.
            EXPECT_EQ(painted_box(cell_balloon(k, s)).bottom, painted_box(cell_balloon(k, 0)).bottom);
        }
        for (int s = 0; s < kStages; ++s)
            EXPECT_GT(count(cell_balloon(k, s), base[k]), painted(cell_balloon(k, s)) / 4);
        EXPECT_GT(count(burst_whole(k), base[k]), 200);
        EXPECT_GT(count(burst_pieces(k), base[k]), 20);
        EXPECT_NE(pixels(burst_whole(k)), pixels(burst_split(k)));
    }
    for (int s = 0; s < kStages; ++s) EXPECT_EQ(painted(silhouette(s)), count(silhouette(s), White)) << "stage " << s;
}

TEST_F(SpriteSheet, StopwatchHandTurnsClockwiseFromTwelve) {
    std::set<std::vector<int>> frames;
    // Where the tip of the hand lies in frames 1, 3, 5 and 7.
    const std::map<int, std::pair<int, int>> tips = {{1, {2, 0}}, {3, {4, 2}}, {5, {2, 4}}, {7, {0, 2}}};
    for (int f = 1; f <= kHandFrames; ++f) {
        frames.insert(pixels(stopwatch_hand(f)));
        if (tips.count(f)) {
            EXPECT_NE(colour_in(stopwatch_hand(f), tips.at(f).first, tips.at(f).second), Black) << "frame " << f;
        }
    }
    EXPECT_EQ(frames.size(), std::size_t(kHandFrames));
}

TEST_F(SpriteSheet, HoseFramesCarryTheGasDotToTheNozzle) {
    std::set<std::vector<int>> frames;
    double previous_y = -1;
    for (int k = 0; k < kHoseFrames; ++k) {
        const Rect r = hose_frame(k);
        frames.insert(pixels(r));
        double sum_y = 0;
        int n = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (colour_in(r, x, y) == Yellow) {
                    sum_y += y;
                    ++n;
                }
        ASSERT_GT(n, 0) << "frame " << k;
        EXPECT_GE(sum_y / n, previous_y) << "frame " << k;  // the dot only moves on towards the knot
        previous_y = sum_y / n;
    }
    EXPECT_EQ(frames.size(), std::size_t(kHoseFrames));
    EXPECT_GT(previous_y, 25);
}

TEST_F(SpriteSheet, LetteringAndDigitsArePainted) {
    const std::vector<std::pair<const char*, Rect>> words = {{"title", title},      {"GAME OVER", word_game_over},
                                                             {"PAUSE", word_pause}, {"ITEM GET!!", item_sign},
                                                             {"GET!!", word_get},   {"BON", word_bon},
                                                             {"US", word_us}};
    for (const auto& [name, r] : words) EXPECT_GT(painted(r), r.width() * r.height() / 5) << name;

    using Set = Rect (*)(int);
    const std::vector<std::pair<const char*, Set>> digit_sets = {{"large", large_digit},
                                                                 {"blue balloons", digit_balloon_blue},
                                                                 {"red balloons", digit_balloon_red},
                                                                 {"small blue", small_digit_blue},
                                                                 {"small red", small_digit_red}};
    for (const auto& [name, set] : digit_sets) {
        std::set<std::vector<int>> distinct;
        for (int d = 0; d < 10; ++d) {
            EXPECT_GT(painted(set(d)), 10) << name << " " << d;
            distinct.insert(pixels(set(d)));
        }
        EXPECT_EQ(distinct.size(), 10u) << name;
    }
    for (int n = 1; n <= 3; ++n) EXPECT_GT(count(count_digit(n), White), 6) << "count digit " << n;
    EXPECT_GT(painted(large_plus), 20);
    EXPECT_GT(count(small_cloud, White), 1500);
    EXPECT_GT(count(big_cloud, White), 3000);
    EXPECT_EQ(painted(small_cloud) + painted(big_cloud), count(small_cloud, White) + count(big_cloud, White) +
                                                             count(small_cloud, Silver) + count(big_cloud, Silver));
}

// Looks painted over the panel with a keyed copy must hide the previous look
// completely, so they may not hold any black.
TEST_F(SpriteSheet, PanelLooksAreOpaque) {
    std::vector<Rect> looks = {pause_inactive, pause_available, pause_paused, start_ready,  start_playing,
                               crown_raised,   crown_pressed,   stop_raised,  stop_pressed, flash_square,
                               framed_box,     danger_lit,      danger_unlit};
    for (int i = 1; i <= kItems; ++i) {
        looks.push_back(item_unlit(i));
        looks.push_back(item_lit(i));
        looks.push_back(item_framed(i));
    }
    for (const Rect& r : looks) EXPECT_EQ(count(r, Black), 0) << "look at (" << r.left << ", " << r.top << ")";
}

TEST_F(SpriteSheet, ButtonLampsShowTheirStateColours) {
    struct Case {
        Rect look;
        int lamp;
    };
    const Case cases[] = {{stop_raised, Maroon}, {stop_pressed, Red},     {start_ready, Green},
                          {start_playing, Lime}, {pause_inactive, White}, {pause_available, Olive},
                          {pause_paused, Yellow}};
    for (const Case& c : cases) {
        const int mid = c.look.width() * 2 / 3;
        EXPECT_EQ(colour_in(c.look, mid, 11), c.lamp) << "look at (" << c.look.left << ", " << c.look.top << ")";
    }
    // The danger bar covers exactly the Start lamp, in both Start looks.
    for (Rect look : {start_ready, start_playing}) {
        const int x0 = danger_place.left - start_place.left, y0 = danger_place.top - start_place.top;
        for (int x = x0; x < x0 + danger_place.width(); ++x) {
            EXPECT_EQ(colour_in(look, x, y0 - 1), Navy);
            EXPECT_EQ(colour_in(look, x, y0 + danger_place.height()), Navy);
        }
    }
}

TEST_F(SpriteSheet, PanelShipsWithTheIdleLooks) {
    const std::pair<Rect, Rect> placed[] = {{crown_raised, crown_place},   {stop_raised, stop_place},
                                            {start_ready, start_place},    {pause_inactive, pause_place},
                                            {item_unlit(1), item_slot(1)}, {item_unlit(2), item_slot(2)},
                                            {item_unlit(3), item_slot(3)}};
    for (const auto& [look, place] : placed) {
        ASSERT_EQ(look.width(), place.width());
        ASSERT_EQ(look.height(), place.height());
        EXPECT_EQ(pixels(look), pixels(place)) << "place (" << place.left << ", " << place.top << ")";
    }
    // Every score place shows a zero balloon that the digits cover exactly.
    const Rect zero = digit_balloon_blue(0);
    for (int row = 1; row <= 2; ++row)
        for (int i = 1; i <= (row == 1 ? kScorePlaces : kBalloonPlaces); ++i) {
            const Rect place = digit_place(row, i);
            int differing = 0;
            for (int y = 0; y < zero.height(); ++y)
                for (int x = 0; x < zero.width(); ++x)
                    if (colour_in(zero, x, y) != Black) differing += colour_in(zero, x, y) != colour_in(place, x, y);
            EXPECT_EQ(differing, 0) << "row " << row << " place " << i;
        }
}

TEST_F(SpriteSheet, GaugeBandsAreBarsWithARoundedEnd) {
    const int base[3] = {Lime, Yellow, Red};
    for (int b = 0; b < 3; ++b) {
        const Rect r = gauge_band(b);
        EXPECT_GT(count(r, base[b]), r.width() * r.height() / 2) << "band " << b;
        for (int y = 0; y < r.height(); ++y) EXPECT_NE(colour_in(r, 0, y), Black) << "band " << b << " row " << y;
        EXPECT_EQ(colour_in(r, 99, 0), Black);
        EXPECT_EQ(colour_in(r, 99, 15), Black);
        EXPECT_NE(colour_in(r, 99, 8), Black);
    }
}

TEST_F(SpriteSheet, CylinderShadowsAreNavySilhouettes) {
    for (Rect r : {shadow_right, shadow_bottom}) {
        EXPECT_GT(painted(r), r.width() * r.height() / 2);
        EXPECT_EQ(painted(r), count(r, Navy));
    }
    EXPECT_GT(painted(cylinder), 300);
}

}  // namespace
