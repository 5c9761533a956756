#include "core/surface.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {
// A new number for pixels that may have changed.
uint64_t new_stamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}
}  // namespace

Surface::Surface(int32_t width, int32_t height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), stamp_(new_stamp()) {
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != size_t(width_) * size_t(height_)) *this = Surface{};
}

void Surface::set_pixel(int32_t x, int32_t y, uint32_t colour) {
    pixels_[index(x, y)] = colour;
    stamp_ = new_stamp();
}

// The drawing calls' way to the pixels, the stamp and the frame of a surface.
struct SurfaceWriter {
    static uint32_t* row(Surface& s, int32_t y) { return s.pixels_.data() + s.index(0, y); }
    static const uint32_t* row(const Surface& s, int32_t y) { return s.pixels_.data() + s.index(0, y); }
    static void mark_changed(Surface& s) { s.stamp_ = new_stamp(); }
    static void take_stamp(Surface& s, uint64_t stamp) { s.stamp_ = stamp; }
    static FrameDraws& frame(Surface& s) { return s.frame_; }
    static const FrameDraws& frame(const Surface& s) { return s.frame_; }
};

Surface make_surface(int32_t width, int32_t height, uint32_t fill) {
    return Surface(width, height, std::vector<uint32_t>(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), fill));
}

void release_surface(Surface& surface) { surface = Surface{}; }

namespace {
using W = SurfaceWriter;

bool is_empty(Rect r) { return r.left >= r.right || r.top >= r.bottom; }

Rect intersection(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Rect bounding(Rect a, Rect b) {
    if (is_empty(a)) return b;
    if (is_empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Rect whole(const Surface& s) { return {0, 0, s.width(), s.height()}; }

Rect shifted(Rect r, int32_t dx, int32_t dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

bool inside(const Surface& s, Rect r) { return !is_empty(r) && intersection(r, whole(s)) == r; }

// The source pixels of a copy, row by row. A copy within one surface reads its source as it
// was before the copy: only the source rectangle is set aside, not the whole surface.
struct Source {
    const uint32_t* first_row;
    size_t stride;
    std::vector<uint32_t> staged;

    Source(const Surface& dst, const Surface& src, Rect rect) {
        first_row = W::row(src, rect.top) + rect.left;
        stride = size_t(src.width());
        if (&dst != &src) return;
        size_t width = size_t(rect.width());
        staged.resize(width * size_t(rect.height()));
        for (int32_t row = 0; row < rect.height(); ++row)
            std::memcpy(staged.data() + size_t(row) * width, first_row + size_t(row) * stride, width * sizeof(uint32_t));
        first_row = staged.data();
        stride = width;
    }
    const uint32_t* row(int32_t n) const { return first_row + size_t(n) * stride; }
};

// On x86-64 the copy is built twice, and the loader picks AVX2 where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__)
#define ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ALSO_FOR_AVX2
#endif

// Opaque rows move as blocks; a keyed row keeps the destination where the source is black,
// without a branch, so the compiler turns the loop into vector code.
ALSO_FOR_AVX2 void copy_rows(uint32_t* __restrict to, size_t to_stride, const uint32_t* __restrict from,
                             size_t from_stride, int32_t width, int32_t height, Copy copy) {
    for (int32_t row = 0; row < height; ++row, to += to_stride, from += from_stride) {
        if (copy == Copy::opaque) {
            std::memcpy(to, from, size_t(width) * sizeof(uint32_t));
            continue;
        }
        for (int32_t i = 0; i < width; ++i) to[i] = from[i] == colour::black ? to[i] : from[i];
    }
}
}  // namespace

// Every draw puts only the pixels that lie inside `clip`, a part of the destination surface.
namespace {
void draw_fast(Surface& dst, const Draw& d, Rect clip) {
    const Rect to = intersection(d.dst_rect, clip);
    if (is_empty(to)) return;
    const int32_t dx = d.src_rect.left - d.dst_rect.left, dy = d.src_rect.top - d.dst_rect.top;
    Source from(dst, *d.src, shifted(to, dx, dy));
    copy_rows(W::row(dst, to.top) + to.left, size_t(dst.width()),
              from.row(0), from.stride, to.width(), to.height(), d.copy);
}

void draw_stretched(Surface& dst, const Draw& d, Rect clip) {
    const Rect& dst_rect = d.dst_rect;
    const Rect& src_rect = d.src_rect;
    const Rect to = intersection(dst_rect, clip);
    if (is_empty(to)) return;
    Source from(dst, *d.src, src_rect);
    const int32_t x0 = to.left, x1 = to.right, y0 = to.top, y1 = to.bottom;
    // A source row is stretched once and copied to every destination row it covers.
    std::vector<uint32_t> stretched(size_t(x1 - x0));
    int32_t stretched_row = -1;
    for (int32_t y = y0; y < y1; ++y) {
        int32_t sy = int32_t(int64_t(y - dst_rect.top) * src_rect.height() / dst_rect.height());
        if (sy != stretched_row) {
            for (int32_t x = x0; x < x1; ++x) {
                int32_t sx = int32_t(int64_t(x - dst_rect.left) * src_rect.width() / dst_rect.width());
                stretched[size_t(x - x0)] = from.row(sy)[sx];
            }
            stretched_row = sy;
        }
        copy_rows(W::row(dst, y) + x0, 0, stretched.data(), 0, x1 - x0, 1,
                  d.copy);
    }
}

void draw_line_now(Surface& dst, const Draw& d, Rect clip) {
    int32_t x1 = d.dst_rect.left, y1 = d.dst_rect.top, x2 = d.dst_rect.right, y2 = d.dst_rect.bottom;
    int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int32_t err = dx + dy;
    for (;;) {
        if (x1 >= clip.left && y1 >= clip.top && x1 < clip.right && y1 < clip.bottom)
            W::row(dst, y1)[x1] = d.colour;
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
}

void draw_now(Surface& dst, const Draw& d, Rect clip) {
    switch (d.kind) {
        case Draw::Kind::fast: draw_fast(dst, d, clip); break;
        case Draw::Kind::stretch: draw_stretched(dst, d, clip); break;
        case Draw::Kind::line: draw_line_now(dst, d, clip); break;
    }
    W::mark_changed(dst);
}

// A checked draw is drawn at once, or kept for the end of the frame.
int32_t draw(Surface& dst, const Draw& d) {
    if (W::frame(dst).deferring) W::frame(dst).pending.push_back(d);
    else draw_now(dst, d, whole(dst));
    return result::ok;
}

// The pixels of `s` a draw may set.
Rect reach(const Surface& s, const Draw& d) {
    Rect r = d.dst_rect;
    if (d.kind == Draw::Kind::line)
        r = {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right) + 1,
             std::max(r.top, r.bottom) + 1};
    return intersection(r, whole(s));
}

// Where a draw of the frame differs from the one before it. A copy that differs only in its
// source, which a frame of its own has since drawn again in part and nothing else changed,
// differs only where that redraw reached (the sky under the clouds that moved).
Rect changed_reach(const Surface& s, const Draw& now, const Draw& before) {
    Draw before_over_new_source = before;
    before_over_new_source.src_stamp = now.src_stamp;
    if (now.kind == Draw::Kind::fast && now == before_over_new_source) {
        const Surface& src = *now.src;
        const FrameDraws& redraw = W::frame(src);
        if (redraw.drawn_stamp == now.src_stamp && redraw.redrawn_over == before.src_stamp) {
            const Rect from = intersection(redraw.redrawn, now.src_rect);
            const int32_t dx = now.dst_rect.left - now.src_rect.left, dy = now.dst_rect.top - now.src_rect.top;
            return intersection(shifted(from, dx, dy), whole(s));
        }
    }
    return bounding(reach(s, now), reach(s, before));
}

// What a frame's draws must draw again over the frame the surface shows. Where every draw
// is the one of that frame, drawing it again would set each pixel to what it already is: only
// the places the changed draws reach, before and after, need drawing, and none when nothing
// changed. A copy from the surface itself reads what the draws before it left, anywhere:
// such a frame is drawn whole.
Rect area_to_redraw(const Surface& s) {
    const FrameDraws& f = W::frame(s);
    const bool reads_itself =
        std::any_of(f.pending.begin(), f.pending.end(), [&](const Draw& d) { return d.src == &s; });
    if (reads_itself || s.stamp() != f.drawn_stamp || f.pending.size() != f.drawn.size()) return whole(s);
    Rect area{};
    for (size_t i = 0; i < f.pending.size(); ++i)
        if (f.pending[i] != f.drawn[i]) area = bounding(area, changed_reach(s, f.pending[i], f.drawn[i]));
    return area;
}
}  // namespace

int32_t blt_fast(Surface& dst, int32_t x, int32_t y, const Surface& src, Rect src_rect, Copy copy) {
    if (!dst.exists() || !src.exists()) return result::no_surface;
    Rect dst_rect{x, y, x + src_rect.width(), y + src_rect.height()};
    if (!inside(src, src_rect) || !inside(dst, dst_rect)) return result::invalid_rect;
    return draw(dst, Draw{Draw::Kind::fast, copy, &src, 0, src_rect, dst_rect});
}

int32_t blt_stretch(Surface& dst, Rect dst_rect, const Surface& src, Rect src_rect, Copy copy) {
    if (!dst.exists() || !src.exists()) return result::no_surface;
    if (!inside(src, src_rect) || dst_rect.width() <= 0 || dst_rect.height() <= 0) return result::invalid_rect;
    if (std::max(dst_rect.left, 0) >= std::min(dst_rect.right, dst.width())) return result::ok;
    return draw(dst, Draw{Draw::Kind::stretch, copy, &src, 0, src_rect, dst_rect});
}

int32_t draw_line(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!dst.exists()) return result::no_surface;
    return draw(dst, Draw{Draw::Kind::line, Copy::opaque, nullptr, 0, Rect{}, Rect{x1, y1, x2, y2}, dst.line_colour});
}

void begin_frame(Surface& s) {
    W::frame(s).deferring = true;
    W::frame(s).pending.clear();
}

bool in_frame(const Surface& s) { return W::frame(s).deferring; }

void end_frame(Surface& s) {
    FrameDraws& f = W::frame(s);
    f.deferring = false;
    // The copies read their sources now, as they are now, whatever happened to them since
    // they were asked for.
    for (Draw& d : f.pending)
        if (d.src) d.src_stamp = d.src->stamp();
    const Rect area = area_to_redraw(s);
    if (is_empty(area)) return;  // this very frame is on the surface
    f.redrawn = area;
    f.redrawn_over = s.stamp();
    for (const Draw& d : f.pending) draw_now(s, d, area);
    std::swap(f.drawn, f.pending);
    f.drawn_stamp = s.stamp();
}

int32_t copy_frame(Surface& dst, const Surface& src, RowSpan& changed) {
    changed = {};
    if (!dst.exists() || !src.exists()) return result::no_surface;
    if (src.width() > dst.width() || src.height() > dst.height()) return result::invalid_rect;
    const bool same_size = src.width() == dst.width() && src.height() == dst.height();
    if (same_size && dst.stamp() == src.stamp()) return result::ok;  // the same pixels already
    const size_t row_bytes = size_t(src.width()) * sizeof(uint32_t);
    auto differs = [&](int32_t y) { return std::memcmp(W::row(dst, y), W::row(src, y), row_bytes) != 0; };
    // The band from the first row that differs to the last is shown again whole: it is
    // copied whole, without comparing the rows inside it.
    int32_t top = 0, bottom = src.height();
    const FrameDraws& last = W::frame(src);
    if (same_size && dst.stamp() == last.redrawn_over && src.stamp() == last.drawn_stamp) {
        top = last.redrawn.top;  // the rows above and below are this frame's already
        bottom = last.redrawn.bottom;
    }
    while (top < bottom && !differs(top)) ++top;
    while (bottom > top && !differs(bottom - 1)) --bottom;
    for (int32_t y = top; y < bottom; ++y) std::memcpy(W::row(dst, y), W::row(src, y), row_bytes);
    if (top < bottom) changed = {top, bottom};
    if (same_size) W::take_stamp(dst, src.stamp());
    else W::mark_changed(dst);
    return result::ok;
}

int32_t test_lost(const Surface& primary) { return primary.lost ? result::surface_lost : result::ok; }
