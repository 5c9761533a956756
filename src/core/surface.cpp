#include "core/surface.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {
// A new number for pixels that may have changed.
uint64_t new_stamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

constexpr size_t palette_max = 256;
}  // namespace

// The drawing calls' way to the pixels, the table, the stamp and the frame of a surface.
struct SurfaceWriter {
    static bool indexed(const Surface& s) { return s.indexed(); }
    static uint8_t* indices(Surface& s, int32_t x, int32_t y) { return s.indices_.data() + s.offset(x, y); }
    static const uint8_t* indices(const Surface& s, int32_t x, int32_t y) { return s.indices_.data() + s.offset(x, y); }
    static uint32_t* colours(Surface& s, int32_t x, int32_t y) { return s.colours_.data() + s.offset(x, y); }
    static const uint32_t* colours(const Surface& s, int32_t x, int32_t y) {
        return s.colours_.data() + s.offset(x, y);
    }
    static const std::vector<uint32_t>& palette(const Surface& s) { return s.palette_; }
    static void mark_changed(Surface& s) { s.stamp_ = new_stamp(); }
    static void take_stamp(Surface& s, uint64_t stamp) { s.stamp_ = stamp; }
    static FrameDraws& frame(Surface& s) { return s.frame_; }
    static const FrameDraws& frame(const Surface& s) { return s.frame_; }

    // The index of `colour` in the table, which takes it while it has room; nothing when the
    // surface holds its colours or the table is full.
    static std::optional<uint8_t> index_of(Surface& s, uint32_t colour) {
        if (!s.indexed()) return std::nullopt;
        std::vector<uint32_t>& table = s.palette_;
        const auto found = std::find(table.begin(), table.end(), colour);
        if (found != table.end()) return uint8_t(found - table.begin());
        if (table.size() == palette_max) return std::nullopt;
        table.push_back(colour);
        return uint8_t(table.size() - 1);
    }

    // From indices to the colours themselves, for good.
    static void hold_colours(Surface& s) {
        if (!s.indexed()) return;
        s.colours_.resize(s.indices_.size());
        for (size_t i = 0; i < s.indices_.size(); ++i) s.colours_[i] = s.palette_[s.indices_[i]];
        s.indices_ = {};
        s.palette_ = {};
    }

    // Whether the indices of `src` mean the same colours on `dst`, as they do where one table
    // starts the other (`dst` takes the longer one). Where one table holds every colour of the
    // other, the surface with the smaller one takes the larger, its indices changed to match.
    static bool share_table(Surface& dst, const Surface& src) {
        if (!dst.indexed() || !src.indexed()) return false;
        const std::vector<uint32_t>& mine = dst.palette_;
        const std::vector<uint32_t>& theirs = src.palette_;
        const size_t common = std::min(mine.size(), theirs.size());
        if (std::equal(mine.begin(), mine.begin() + ptrdiff_t(common), theirs.begin())) {
            if (theirs.size() > mine.size()) dst.palette_ = theirs;
            return true;
        }
        if (holds_all(theirs, mine)) return take_table(dst, theirs), true;
        if (holds_all(mine, theirs)) return take_table(src, mine), true;
        return false;
    }

    static bool holds_all(const std::vector<uint32_t>& table, const std::vector<uint32_t>& colours) {
        return std::all_of(colours.begin(), colours.end(),
                           [&](uint32_t c) { return std::find(table.begin(), table.end(), c) != table.end(); });
    }

    // `table` holds every colour of the surface's own.
    static void take_table(const Surface& s, const std::vector<uint32_t>& table) {
        std::array<uint8_t, palette_max> index_in_table{};
        for (size_t i = 0; i < s.palette_.size(); ++i)
            index_in_table[i] = uint8_t(std::find(table.begin(), table.end(), s.palette_[i]) - table.begin());
        for (uint8_t& index : s.indices_) index = index_in_table[index];
        s.palette_ = table;
    }

    static Surface filled(int32_t width, int32_t height, uint32_t fill) {
        Surface s;
        if (width <= 0 || height <= 0) return s;
        s.width_ = width;
        s.height_ = height;
        // Black, the key colour, comes first in every table, so that tables built up by copies
        // from one sheet tend to list their colours alike and copies between them move bytes.
        s.palette_ = {colour::black};
        if (fill != colour::black) s.palette_.push_back(fill);
        s.indices_.assign(size_t(width) * size_t(height), uint8_t(s.palette_.size() - 1));
        s.stamp_ = new_stamp();
        return s;
    }

    static void set(Surface& s, int32_t x, int32_t y, uint32_t colour) {
        if (const auto index = index_of(s, colour)) {
            *indices(s, x, y) = *index;
            return;
        }
        hold_colours(s);
        *colours(s, x, y) = colour;
    }
};

namespace {
using W = SurfaceWriter;
}  // namespace

Surface::Surface(int32_t width, int32_t height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), stamp_(new_stamp()) {
    if (width_ <= 0 || height_ <= 0 || pixels.size() != size_t(width_) * size_t(height_)) {
        *this = Surface{};
        return;
    }
    palette_ = {colour::black};  // first, as in every table
    indices_.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto index = W::index_of(*this, pixels[i]);
        if (!index) {  // more colours than a table holds
            indices_ = {};
            palette_ = {};
            colours_ = std::move(pixels);
            return;
        }
        indices_[i] = *index;
    }
}

void Surface::set_pixel(int32_t x, int32_t y, uint32_t colour) {
    W::set(*this, x, y, colour);
    stamp_ = new_stamp();
}

std::vector<uint32_t> Surface::pixels() const {
    std::vector<uint32_t> all(size_t(width_) * size_t(height_));
    read({0, 0, width_, height_}, all.data(), size_t(width_));
    return all;
}

void Surface::read(Rect r, uint32_t* out, size_t stride) const {
    for (int32_t y = r.top; y < r.bottom; ++y, out += stride) {
        if (!indexed()) {
            std::copy_n(colours_.data() + offset(r.left, y), r.width(), out);
            continue;
        }
        const uint8_t* from = indices_.data() + offset(r.left, y);
        for (int32_t x = 0; x < r.width(); ++x) out[x] = palette_[from[x]];
    }
}

Surface make_surface(int32_t width, int32_t height, uint32_t fill) { return W::filled(width, height, fill); }

void release_surface(Surface& surface) { surface = Surface{}; }

namespace {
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

// How the pixels of a source become pixels of a destination: colours as they are, or indices
// through the source's table into colours or into the destination's indices. A keyed copy
// leaves the destination where the source is black: colour 0, or the source's index for it.
struct Mapping {
    enum class Kind { colours, indices_to_colours, indices_to_indices, same_indices } kind = Kind::colours;
    const uint32_t* colour_of = nullptr;  // the source's table
    std::array<uint8_t, palette_max> index_on_dst{};
    int key = -1;  // the source's index for black; -1: none
};

// Sets up the copies from `src` onto `dst`; `dst` holds colours from here on where its table
// could not take those of `src`.
Mapping mapping(Surface& dst, const Surface& src) {
    Mapping m;
    if (!W::indexed(src)) {
        W::hold_colours(dst);
        return m;
    }
    const bool shared = W::share_table(dst, src);  // may put either table in another order first
    const std::vector<uint32_t>& table = W::palette(src);
    m.colour_of = table.data();
    const auto black = std::find(table.begin(), table.end(), colour::black);
    m.key = black == table.end() ? -1 : int(black - table.begin());
    if (shared) {
        m.kind = Mapping::Kind::same_indices;
        return m;
    }
    m.kind = Mapping::Kind::indices_to_indices;
    for (size_t i = 0; i < table.size() && m.kind == Mapping::Kind::indices_to_indices; ++i) {
        const auto index = W::index_of(dst, table[i]);
        if (index) m.index_on_dst[i] = *index;
        else m.kind = Mapping::Kind::indices_to_colours;
    }
    if (m.kind == Mapping::Kind::indices_to_colours) W::hold_colours(dst);
    return m;
}

// On x86-64 the copy is built twice, and the loader picks AVX2 where the processor has it (gcc:
// clang clones no template).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ALSO_FOR_AVX2
#endif
// Clang's cost model for WebAssembly's 128-bit vectors passes the keyed loop over; in vectors it
// takes a third less time in the page's heaviest frames.
#if defined(__wasm_simd128__)
#define KEYED_LOOP_IN_VECTORS _Pragma("clang loop vectorize(enable)")
#else
#define KEYED_LOOP_IN_VECTORS
#endif

// Opaque rows move as blocks; a keyed row keeps the destination where the source is the key,
// without a branch, so the compiler turns the loop into vector code.
template <class Pixel>
ALSO_FOR_AVX2 void copy_pixels(Pixel* __restrict to, const Pixel* __restrict from, int32_t width, Copy copy,
                               Pixel key) {
    if (copy == Copy::opaque) {
        std::memcpy(to, from, size_t(width) * sizeof(Pixel));
        return;
    }
    KEYED_LOOP_IN_VECTORS
    for (int32_t i = 0; i < width; ++i) to[i] = from[i] == key ? to[i] : from[i];
}

// A source row of either kind.
struct Row {
    const uint8_t* indices = nullptr;
    const uint32_t* colours = nullptr;
};

void copy_row(Surface& dst, int32_t x, int32_t y, Row from, int32_t width, const Mapping& m, Copy copy) {
    const bool keyed = copy == Copy::keyed;
    switch (m.kind) {
        case Mapping::Kind::colours:
            copy_pixels(W::colours(dst, x, y), from.colours, width, copy, colour::black);
            break;
        case Mapping::Kind::same_indices:
            // a key of -1 matches no index: every pixel is copied
            if (keyed && m.key < 0) copy = Copy::opaque;
            copy_pixels(W::indices(dst, x, y), from.indices, width, copy, uint8_t(std::max(m.key, 0)));
            break;
        case Mapping::Kind::indices_to_colours: {
            uint32_t* to = W::colours(dst, x, y);
            for (int32_t i = 0; i < width; ++i)
                if (!keyed || from.indices[i] != m.key) to[i] = m.colour_of[from.indices[i]];
            break;
        }
        case Mapping::Kind::indices_to_indices: {
            uint8_t* to = W::indices(dst, x, y);
            for (int32_t i = 0; i < width; ++i)
                if (!keyed || from.indices[i] != m.key) to[i] = m.index_on_dst[from.indices[i]];
            break;
        }
    }
}

// The source pixels of a copy, row by row. A copy within one surface reads its source as it
// was before the copy: only the source rectangle is set aside, not the whole surface.
class Source {
public:
    Source(const Surface& dst, const Surface& src, Rect rect) : src_(src), rect_(rect) {
        if (&dst != &src) return;
        own_ = make_surface(rect.width(), rect.height());
        blt_fast(own_, 0, 0, src, rect, Copy::opaque);
        rect_ = {0, 0, rect.width(), rect.height()};
    }
    const Surface& surface() const { return own_.exists() ? own_ : src_; }
    // Row n of the rectangle, from column `from` of it on.
    Row row(int32_t n, int32_t from = 0) const {
        const Surface& s = surface();
        if (W::indexed(s)) return {W::indices(s, rect_.left + from, rect_.top + n), nullptr};
        return {nullptr, W::colours(s, rect_.left + from, rect_.top + n)};
    }

private:
    const Surface& src_;
    Rect rect_;
    Surface own_;
};
}  // namespace

// Every draw puts only the pixels that lie inside `clip`, a part of the destination surface.
namespace {
void draw_fast(Surface& dst, const Draw& d, Rect clip) {
    const Rect to = intersection(d.dst_rect, clip);
    if (is_empty(to)) return;
    const int32_t dx = d.src_rect.left - d.dst_rect.left, dy = d.src_rect.top - d.dst_rect.top;
    const Source from(dst, *d.src, shifted(to, dx, dy));
    const Mapping m = mapping(dst, from.surface());
    for (int32_t row = 0; row < to.height(); ++row)
        copy_row(dst, to.left, to.top + row, from.row(row), to.width(), m, d.copy);
}

void draw_stretched(Surface& dst, const Draw& d, Rect clip) {
    const Rect& dst_rect = d.dst_rect;
    const Rect& src_rect = d.src_rect;
    const Rect to = intersection(dst_rect, clip);
    if (is_empty(to)) return;
    const Source from(dst, *d.src, src_rect);
    const Mapping m = mapping(dst, from.surface());
    const int32_t x0 = to.left, x1 = to.right, y0 = to.top, y1 = to.bottom;
    // A source row is stretched once and copied to every destination row it covers.
    const bool indexed_source = W::indexed(from.surface());
    std::vector<uint8_t> stretched_indices(indexed_source ? size_t(x1 - x0) : 0);
    std::vector<uint32_t> stretched_colours(indexed_source ? 0 : size_t(x1 - x0));
    const Row stretched{stretched_indices.data(), stretched_colours.data()};
    int32_t stretched_row = -1;
    for (int32_t y = y0; y < y1; ++y) {
        int32_t sy = int32_t(int64_t(y - dst_rect.top) * src_rect.height() / dst_rect.height());
        if (sy != stretched_row) {
            const Row source = from.row(sy);
            for (int32_t x = x0; x < x1; ++x) {
                int32_t sx = int32_t(int64_t(x - dst_rect.left) * src_rect.width() / dst_rect.width());
                if (source.indices) stretched_indices[size_t(x - x0)] = source.indices[sx];
                else stretched_colours[size_t(x - x0)] = source.colours[sx];
            }
            stretched_row = sy;
        }
        copy_row(dst, x0, y, stretched, x1 - x0, m, d.copy);
    }
}

void draw_line_now(Surface& dst, const Draw& d, Rect clip) {
    int32_t x1 = d.dst_rect.left, y1 = d.dst_rect.top, x2 = d.dst_rect.right, y2 = d.dst_rect.bottom;
    int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int32_t err = dx + dy;
    for (;;) {
        if (x1 >= clip.left && y1 >= clip.top && x1 < clip.right && y1 < clip.bottom) W::set(dst, x1, y1, d.colour);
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

void discard_frame(Surface& s) {
    W::frame(s).deferring = false;
    W::frame(s).pending.clear();
}

namespace {
// The rows of a finished frame against those of the screen surface: as bytes where both hold
// colours, or indices of one table; else pixel by pixel.
class FrameRows {
public:
    FrameRows(Surface& dst, const Surface& src)
        : dst_(dst),
          src_(src),
          mapping_(mapping(dst, src)),  // dst may hold colours from here on
          same_bytes_(mapping_.kind == Mapping::Kind::same_indices || mapping_.kind == Mapping::Kind::colours) {}

    bool differ(int32_t y) const {
        const int32_t width = src_.width();
        if (!same_bytes_) {
            for (int32_t x = 0; x < width; ++x)
                if (dst_.pixel(x, y) != src_.pixel(x, y)) return true;
            return false;
        }
        if (W::indexed(src_)) return std::memcmp(W::indices(dst_, 0, y), W::indices(src_, 0, y), size_t(width)) != 0;
        return std::memcmp(W::colours(dst_, 0, y), W::colours(src_, 0, y), size_t(width) * sizeof(uint32_t)) != 0;
    }

    void copy(int32_t y) {
        const Row from = W::indexed(src_) ? Row{W::indices(src_, 0, y), nullptr} : Row{nullptr, W::colours(src_, 0, y)};
        copy_row(dst_, 0, y, from, src_.width(), mapping_, Copy::opaque);
    }

private:
    Surface& dst_;
    const Surface& src_;
    const Mapping mapping_;
    const bool same_bytes_;
};
}  // namespace

int32_t copy_frame(Surface& dst, const Surface& src, RowSpan& changed) {
    changed = {};
    if (!dst.exists() || !src.exists()) return result::no_surface;
    if (src.width() > dst.width() || src.height() > dst.height()) return result::invalid_rect;
    const bool same_size = src.width() == dst.width() && src.height() == dst.height();
    if (same_size && dst.stamp() == src.stamp()) return result::ok;  // the same pixels already
    FrameRows rows(dst, src);
    // The band from the first row that differs to the last is shown again whole: it is
    // copied whole, without comparing the rows inside it.
    int32_t top = 0, bottom = src.height();
    const FrameDraws& last = W::frame(src);
    if (same_size && dst.stamp() == last.redrawn_over && src.stamp() == last.drawn_stamp) {
        top = last.redrawn.top;  // the rows above and below are this frame's already
        bottom = last.redrawn.bottom;
    }
    while (top < bottom && !rows.differ(top)) ++top;
    while (bottom > top && !rows.differ(bottom - 1)) --bottom;
    for (int32_t y = top; y < bottom; ++y) rows.copy(y);
    if (top < bottom) changed = {top, bottom};
    if (same_size) W::take_stamp(dst, src.stamp());
    else W::mark_changed(dst);
    return result::ok;
}

int32_t test_lost(const Surface& primary) { return primary.lost ? result::surface_lost : result::ok; }
