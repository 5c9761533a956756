/*
 * Draws the gas gauge on a blank back surface at amounts either side of each colour change and
 * reads pixels back to tell which sheet band they came from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/gauge.h"
#include "sheet_world.h"

namespace {
struct GaugeBar : ::testing::Test, SheetWorld {};
}  // namespace

TEST_F(GaugeBar, BarLengthAndBandFollowTheGaugeGas) {
    struct Case {
        int32_t gauge_gas;
        std::string band;
        int32_t band_top;
    };
    // 51 is still green and 50 yellow, 26 yellow and 25 red. With 0 the pixel loop never runs, so
    // that band_top goes unread.
    const std::vector<Case> cases = {
        {100, "green", 442}, {51, "green", 442}, {50, "yellow", 458}, {26, "yellow", 458},
        {25, "red", 474},    {1, "red", 474},    {0, "none", 0},
    };
    for (const Case& c : cases) {
        constexpr uint32_t white = 0xFFFFFF;
        w.surfaces.back = make_surface(265, 490, white);
        w.items.gauge_gas = c.gauge_gas;
        draw_gauge(w.surfaces, w.items.gauge_gas);
        for (int32_t x = 148; x < 148 + c.gauge_gas; ++x) {
            EXPECT_EQ(back_at(x, 421), (SheetPoint{265 + x - 148, c.band_top})) << c.band << " " << c.gauge_gas;
            EXPECT_EQ(back_at(x, 436), (SheetPoint{265 + x - 148, c.band_top + 15})) << c.band << " " << c.gauge_gas;
        }
        // One column per unit of gas: 25 fills x 148 to 172 and leaves 173 white.
        EXPECT_EQ(w.surfaces.back.pixel(148 + c.gauge_gas, 421), white) << c.gauge_gas << " ends there";
        EXPECT_EQ(w.surfaces.back.pixel(147, 421), white);
        EXPECT_EQ(w.surfaces.back.pixel(148, 437), white);
    }
}
