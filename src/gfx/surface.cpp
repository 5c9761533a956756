#include "gfx/surface.h"

#include <algorithm>
#include <cstdlib>

Surface make_surface(int32_t width, int32_t height, uint32_t fill) {
    Surface s;
    s.width = width;
    s.height = height;
    s.pixels.assign(size_t(width) * size_t(height), fill);
    return s;
}

void release_surface(Surface& surface) { surface = Surface{}; }

namespace {
bool inside(const Surface& s, Rect r) {
    return r.left >= 0 && r.top >= 0 && r.right <= s.width && r.bottom <= s.height && r.left < r.right &&
           r.top < r.bottom;
}

void copy_pixel(uint32_t& to, uint32_t from, Copy copy) {
    if (copy == Copy::keyed && from == colour::black) return;
    to = from;
}
}  // namespace

int32_t blt_fast(Surface& dst, int32_t x, int32_t y, const Surface& src, Rect src_rect, Copy copy) {
    if (!dst.exists() || !src.exists()) return result::no_surface;
    Rect dst_rect{x, y, x + src_rect.width(), y + src_rect.height()};
    if (!inside(src, src_rect) || !inside(dst, dst_rect)) return result::invalid_rect;
    // A copy within one surface reads the whole source before it writes.
    Surface staged;
    const Surface* from = &src;
    if (&dst == &src) {
        staged = src;
        from = &staged;
    }
    for (int32_t row = 0; row < src_rect.height(); ++row)
        for (int32_t col = 0; col < src_rect.width(); ++col)
            copy_pixel(dst.at(x + col, y + row), from->at(src_rect.left + col, src_rect.top + row), copy);
    return result::ok;
}

int32_t blt_stretch(Surface& dst, Rect dst_rect, const Surface& src, Rect src_rect, Copy copy) {
    if (!dst.exists() || !src.exists()) return result::no_surface;
    if (!inside(src, src_rect) || dst_rect.width() <= 0 || dst_rect.height() <= 0) return result::invalid_rect;
    Surface staged;
    const Surface* from = &src;
    if (&dst == &src) {
        staged = src;
        from = &staged;
    }
    int32_t x0 = std::max(dst_rect.left, 0), x1 = std::min(dst_rect.right, dst.width);
    int32_t y0 = std::max(dst_rect.top, 0), y1 = std::min(dst_rect.bottom, dst.height);
    for (int32_t y = y0; y < y1; ++y) {
        int32_t sy = src_rect.top + int32_t(int64_t(y - dst_rect.top) * src_rect.height() / dst_rect.height());
        for (int32_t x = x0; x < x1; ++x) {
            int32_t sx = src_rect.left + int32_t(int64_t(x - dst_rect.left) * src_rect.width() / dst_rect.width());
            copy_pixel(dst.at(x, y), from->at(sx, sy), copy);
        }
    }
    return result::ok;
}

int32_t draw_line(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!dst.exists()) return result::no_surface;
    int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int32_t err = dx + dy;
    for (;;) {
        if (x1 >= 0 && y1 >= 0 && x1 < dst.width && y1 < dst.height) dst.at(x1, y1) = dst.line_colour;
        if (x1 == x2 && y1 == y2) break;
        int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
    return result::ok;
}

int32_t test_lost(const Surface& primary) { return primary.lost ? result::surface_lost : result::ok; }
