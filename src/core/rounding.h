#pragma once
#include <cmath>
#include <cstdint>

// Halves go to the even neighbour: 66.5 gives 66, 225.5 gives 226.
inline int32_t round_half_even(double v) { return int32_t(std::nearbyint(v)); }

// Pictures swing by the sine of an integer angle in radians, times scale / 180, rounded.
inline int32_t sway_offset(int64_t angle, double scale) {
    return round_half_even(std::sin(double(angle)) * scale / 180.0);
}
inline int32_t sway_offset_cos(int64_t angle, double scale) {
    return round_half_even(std::cos(double(angle)) * scale / 180.0);
}
