#pragma once
// A test sprite sheet whose every pixel names its own position, so any copy can be traced
// back to its source. No pixel is black, cyan, navy or white.
#include <cstdint>
#include <ostream>

#include "core/surface.h"

inline uint32_t sheet_pixel(int32_t x, int32_t y) { return 0x800000u | uint32_t(y) << 9 | uint32_t(x); }

struct SheetPoint {
    int32_t x = -1, y = -1;  // -1: not a sheet pixel
    bool operator==(const SheetPoint&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, SheetPoint p) { return os << "sheet(" << p.x << "," << p.y << ")"; }

inline SheetPoint sheet_point(uint32_t pixel) {
    if ((pixel & 0xFF800000u) != 0x800000u) return {};
    return {int32_t(pixel & 0x1FF), int32_t(pixel >> 9 & 0x1FF)};
}

inline bool inside(SheetPoint p, Rect r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

inline Surface make_test_sheet() {
    Surface sheet = make_surface(436, 490);
    for (int32_t y = 0; y < sheet.height(); ++y)
        for (int32_t x = 0; x < sheet.width(); ++x) sheet.set_pixel(x, y, sheet_pixel(x, y));
    return sheet;
}

// A sheet rectangle in one colour, so a test can tell which picture landed where.
inline void paint(Surface& s, Rect r, uint32_t colour) {
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) s.set_pixel(x, y, colour);
}
