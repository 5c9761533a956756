#pragma once
// How to Play's two pictures, cut from the sprite sheet as the game draws its own: every front
// end shows the same pixels, and writes the parts' numbers on the screen's picture in its own
// letters.
#include <array>

#include "core/surface.h"

// An item balloon as the field shows it, and as it flashes white now and then: 66 x 33.
Surface item_balloon_picture(const Surface& sheet);

// The play area as a game shows it: the panel of the sheet, the sky with two rows of balloons of
// every colour and size, a stopwatch balloon and a group's points, and the badge of the balloons
// in flight.
Surface screen_picture(const Surface& sheet);

// Where each part's number stands on the screen's picture, in the order of
// how_to_play_screen_parts(): the corner of a round mark of screen_part_mark_size pixels.
constexpr int32_t screen_part_mark_size = 16;
// clang-format off
constexpr std::array<Point, 12> screen_part_marks{{{88, 8}, {8, 37}, {146, 38}, {128, 32}, {150, 250}, {74, 222},
                                                   {26, 320}, {8, 400}, {200, 407}, {8, 452}, {78, 452}, {200, 452}}};
// clang-format on
