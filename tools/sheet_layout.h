// The generator's side of the sprite sheet: its palette and counts, and every region named for
// the review picture. The places themselves are the game's own table, gfx/sheet.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/sheet.h"

namespace sheet {

constexpr int kWidth = 436;
// Both are compile-time constants, so they can size arrays or feed other constant expressions.
constexpr int kHeight = 490;

// The standard 16-colour palette; black is the transparent key.
enum Colour : std::uint8_t {
    // The enumerators count up from 0 with no explicit values, so each one is also the index of
    // its colour in kPalette: Red is 9, and kPalette[9] is 0xff0000. Inserting or moving a name
    // here needs the same change there.
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};
// Each entry is 0x00RRGGBB, in the order of Colour. With the size fixed at 16, an extra entry
// fails to compile, but a missing one is silently filled with 0, which is black.
constexpr std::array<std::uint32_t, 16> kPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                    0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                                    0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

// Indexes colour_names in sprite_regions, so raising it without adding a name there reads past
// that array.
constexpr int kColours = 5;  // red, green, blue, yellow, magenta
constexpr int kStages = 4;   // 0 thin sliver .. 3 full
constexpr int kItems = 3;
// Hose frames are numbered from 0 (0 to 11), but the hand frames below from 1 (1 to 8); the loops
// in sprite_regions differ accordingly.
constexpr int kHoseFrames = 12;
constexpr int kHandFrames = 8;

// Places are numbered from 1, in two groups: digit_place takes 1 as its first argument for these
// seven and 2 for the four below.
constexpr int kScorePlaces = 7;
constexpr int kBalloonPlaces = 4;

// The name is a caption and not a key: it may be empty, and several regions may share one.
struct Region {
    std::string name;
    Rect rect;
};

// Puts the decimal number straight after the prefix: "red" and 0 give "red0", and an empty prefix
// gives the number alone. The prefix must not be null, since std::string is built from it.
inline std::string label(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// Every sprite region, for the review picture.
inline std::vector<Region> sprite_regions() {
    // The loops add 140 regions and the singles 41, so the list holds 181, in a fixed order.
    std::vector<Region> r;
    // In the order of the colour index k, which also picks the rectangles below.
    const char* const colour_names[] = {"red", "green", "blue", "yellow", "magenta"};
    for (int k = 0; k < kColours; ++k) {
        for (int s = 0; s < kStages; ++s) r.push_back({label(colour_names[k], s), cell_balloon(k, s)});
        // The burst and droop names carry no colour, so each occurs five times, told apart only by
        // its rectangle.
        r.push_back({"burst1", burst_whole(k)});
        r.push_back({"burst2", burst_split(k)});
        r.push_back({"burst3", burst_pieces(k)});
        r.push_back({"droop", drooping_balloon(k)});
    }
    for (int s = 0; s < kStages; ++s) r.push_back({label("white", s), silhouette(s)});
    // Items run from 1 to kItems inclusive, unlike the colours and stages, which start at 0.
    for (int i = 1; i <= kItems; ++i) {
        r.push_back({label("unlit", i), item_unlit(i)});
        r.push_back({label("lit", i), item_lit(i)});
        r.push_back({label("framed", i), item_framed(i)});
        r.push_back({label("count", i), count_digit(i)});
        r.push_back({label("slot", i), item_slot(i)});
    }
    for (int d = 0; d < 10; ++d) {
        r.push_back({label("", d), large_digit(d)});
        r.push_back({label("b", d), digit_balloon_blue(d)});
        r.push_back({label("r", d), digit_balloon_red(d)});
        // The small digits go in with empty names, as do the digit places further down.
        r.push_back({"", small_digit_blue(d)});
        r.push_back({"", small_digit_red(d)});
    }
    for (int k = 0; k < kHoseFrames; ++k) r.push_back({label("hose", k), hose_frame(k)});
    // These captions are bare numbers too, so "1" to "8" each name both a large digit and a hand
    // frame.
    for (int f = 1; f <= kHandFrames; ++f) r.push_back({label("", f), stopwatch_hand(f)});
    for (int i = 1; i <= kScorePlaces; ++i) r.push_back({"", digit_place(1, i)});
    for (int i = 1; i <= kBalloonPlaces; ++i) r.push_back({"", digit_place(2, i)});
    const std::vector<Region> singles = {{"flash", flash_square},
                                         {"empty", empty_cell},
                                         {"badge", badge_balloon},
                                         {"grey", grey_balloon},
                                         {"shadow", navy_balloon},
                                         {"box", framed_box},
                                         {"shadow R", shadow_right},
                                         {"shadow B", shadow_bottom},
                                         {"US", word_us},
                                         {"BON", word_bon},
                                         {"ITEM GET!!", item_sign},
                                         {"GET!!", word_get},
                                         {"GAME OVER", word_game_over},
                                         {"danger lit", danger_lit},
                                         {"danger unlit", danger_unlit},
                                         {"PAUSE", word_pause},
                                         {"gauge green", gauge_band(0)},
                                         {"gauge yellow", gauge_band(1)},
                                         {"gauge red", gauge_band(2)},
                                         {"stop raised", stop_raised},
                                         {"stop pressed", stop_pressed},
                                         {"+", large_plus},
                                         {"cylinder", cylinder},
                                         {"title", title},
                                         {"pause inactive", pause_inactive},
                                         {"pause avail", pause_available},
                                         {"pause paused", pause_paused},
                                         {"start ready", start_ready},
                                         {"start playing", start_playing},
                                         {"crown up", crown_raised},
                                         {"crown down", crown_pressed},
                                         {"timer", timer_balloon},
                                         {"small cloud", small_cloud},
                                         {"big cloud", big_cloud},
                                         {"crown", crown_place},
                                         {"stop", stop_place},
                                         {"start", start_place},
                                         {"pause", pause_place},
                                         {"danger", danger_place},
                                         {"gauge", gauge_bar},
                                         {"gas", gauge_cylinder}};
    // Copies the one-off regions in after all the numbered ones.
    r.insert(r.end(), singles.begin(), singles.end());
    return r;
}

}  // namespace sheet
