// Draws the sprite sheet pixel by pixel in the 16-colour palette and writes
// it as an indexed PNG, and, when asked, the colour marks for it as C++ code.
// Everything is computed, so the output is the same on every run:
// make_sprites <out.png> [<colour_marks_data.h>]
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sheet_layout.h"

using namespace sheet;

namespace {

struct Canvas {
    int w, h;
    std::vector<std::uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(std::size_t(width) * height, Black) {}
    std::uint8_t get(int x, int y) const { return px[std::size_t(y) * w + x]; }
    void set(int x, int y, std::uint8_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[std::size_t(y) * w + x] = c;
    }
};

// A drawing window onto the sheet: local coordinates, clipped to its rectangle.
struct View {
    Canvas& c;
    Rect r;
    int w() const { return r.width(); }
    int h() const { return r.height(); }
    void set(int x, int y, std::uint8_t col) {
        if (x >= 0 && y >= 0 && x < w() && y < h()) c.set(r.left + x, r.top + y, col);
    }
    void fill(int x0, int y0, int x1, int y1, std::uint8_t col) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, col);
    }
};

View view(Canvas& c, Rect r) { return {c, r}; }

// Ordered dithering keeps shading smooth with only sixteen colours.
double bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

std::uint8_t dither(int x, int y, double t, std::uint8_t lo, std::uint8_t hi) { return t > bayer(x, y) ? hi : lo; }

void copy(const Canvas& src, Rect from, Canvas& dst, int x, int y, bool keyed) {
    for (int dy = 0; dy < from.height(); ++dy)
        for (int dx = 0; dx < from.width(); ++dx) {
            const std::uint8_t p = src.get(from.left + dx, from.top + dy);
            if (!keyed || p != Black) dst.set(x + dx, y + dy, p);
        }
}

// Lettering.

struct Mask {
    int w = 0, h = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
};

Mask blank(int w, int h) { return {w, h, std::vector<bool>(std::size_t(w) * h, false)}; }
void put(Mask& m, int x, int y) { m.on[y * m.w + x] = true; }

const std::map<char, std::vector<const char*>>& glyphs() {
    static const std::map<char, std::vector<const char*>> g = {
        {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
        {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
        {'4', {"...#.", "..##.", ".#.#.", "#####", "...#.", "...#.", "...#."}},
        {'5', {"#####", "#....", "#....", "####.", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
        {'!', {"#", "#", "#", "#", "#", ".", "#"}},
        {' ', {"..", "..", "..", "..", "..", "..", ".."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
        {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
        {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
        {'l', {"##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
        {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
        {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    };
    return g;
}

Mask glyph(char ch) {
    const auto& rows = glyphs().at(ch);
    Mask m = blank(int(std::string(rows[0]).size()), int(rows.size()));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (rows[y][x] == '#') put(m, x, y);
    return m;
}

// Pixel-art doubling that rounds the diagonals (EPX).
Mask scale2x(const Mask& m) {
    Mask o = blank(m.w * 2, m.h * 2);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const bool p = m.at(x, y), a = m.at(x, y - 1), b = m.at(x + 1, y), c = m.at(x - 1, y), d = m.at(x, y + 1);
            const bool e[4] = {(c == a && c != d && a != b) ? a : p, (a == b && a != c && b != d) ? b : p,
                               (d == c && d != b && c != a) ? c : p, (b == d && b != a && d != c) ? d : p};
            for (int i = 0; i < 4; ++i)
                if (e[i]) put(o, 2 * x + i % 2, 2 * y + i / 2);
        }
    return o;
}

// Doubles the top, middle and bottom rows, where the bars of the glyphs lie,
// so bars become as thick as bold stems: 7 rows become 10.
Mask tall(const Mask& m) {
    std::vector<int> rows;
    for (int y = 0; y < m.h; ++y) {
        rows.push_back(y);
        if (y == 0 || y == 3 || y == 6) rows.push_back(y);
    }
    Mask o = blank(m.w, int(rows.size()));
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, rows[y])) put(o, x, y);
    return o;
}

Mask bold(const Mask& m) {
    Mask o = blank(m.w + 1, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < o.w; ++x)
            if (m.at(x, y) || m.at(x - 1, y)) put(o, x, y);
    return o;
}

Mask wide(const Mask& m) {
    Mask o = blank(m.w * 2, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < o.w; ++x)
            if (m.at(x / 2, y)) put(o, x, y);
    return o;
}

enum class Style { Big, Bold, Wide };

Mask styled(char ch, Style s) {
    const Mask g = glyph(ch);
    switch (s) {
        case Style::Big: return scale2x(g);
        case Style::Bold: return bold(tall(g));
        case Style::Wide: break;
    }
    return wide(tall(g));
}

Mask text(const std::string& s, Style style, int spacing) {
    std::vector<Mask> parts;
    int w = 0, h = 0;
    for (char ch : s) {
        parts.push_back(styled(ch, style));
        w += parts.back().w + (parts.size() > 1 ? spacing : 0);
        h = std::max(h, parts.back().h);
    }
    Mask o = blank(w, h);
    int x0 = 0;
    for (const Mask& p : parts) {
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.at(x, y)) put(o, x0 + x, y);
        x0 += p.w + spacing;
    }
    return o;
}

Mask grow(const Mask& m) {
    Mask o = blank(m.w + 2, m.h + 2);
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x)
            for (int dy = -1; dy <= 1 && !o.at(x, y); ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (m.at(x - 1 + dx, y - 1 + dy)) {
                        put(o, x, y);
                        break;
                    }
    return o;
}

void stamp(View& v, const Mask& m, int x, int y, std::uint8_t col) {
    for (int yy = 0; yy < m.h; ++yy)
        for (int xx = 0; xx < m.w; ++xx)
            if (m.at(xx, yy)) v.set(x + xx, y + yy, col);
}

// Lettering with an outline ring and, one pixel below it, a drop shadow.
void lettering(View& v, const Mask& m, int x, int y, std::uint8_t fill, std::uint8_t ring, std::uint8_t shadow) {
    const Mask ringed = grow(m);
    if (shadow != Black) stamp(v, ringed, x, y + 1, shadow);
    stamp(v, ringed, x - 1, y - 1, ring);
    stamp(v, m, x, y, fill);
}

// Balloons.

struct Tint {
    std::uint8_t dark, base;
};
constexpr Tint kTints[kColours] = {{Maroon, Red}, {Green, Lime}, {Navy, Blue}, {Olive, Yellow}, {Purple, Fuchsia}};

// A balloon body: a slightly egg-shaped ellipse lit from the upper left, with
// a dark rim, a dithered shadow and a white gleam; the knot hangs below.
struct Shape {
    double cx, cy, rx, ry;
    bool inside(double x, double y) const {
        const double v = (y - cy) / ry;
        const double u = (x - cx) / (rx * (v > 0 ? 1.0 - 0.18 * v : 1.0));
        return u * u + v * v <= 1.0;
    }
    bool on_rim(double x, double y) const {
        return !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
    }
    int knot_top() const { return int(std::floor(cy + ry)); }
};

void balloon_body(View& v, const Shape& s, Tint t, std::uint8_t gleam, bool knot) {
    for (int y = 0; y < v.h(); ++y)
        for (int x = 0; x < v.w(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!s.inside(px, py)) continue;
            const bool rim = s.on_rim(px, py);
            const double u = (px - s.cx) / s.rx, w = (py - s.cy) / s.ry;
            const double nz = std::sqrt(std::max(0.0, 1.0 - u * u - w * w));
            const double lum = -0.5 * u - 0.55 * w + 0.67 * nz;
            std::uint8_t col = dither(x, y, (lum + 0.1) * 2.2, t.dark, t.base);
            const double gu = u + 0.38, gw = w + 0.42;  // the gleam, up and to the left
            if (gu * gu * 1.6 + gw * gw < 0.05) col = gleam;
            else if (gu * gu * 1.6 + gw * gw < 0.09) col = dither(x, y, 0.5, col, gleam);
            v.set(x, y, rim ? t.dark : col);
        }
    if (!knot) return;
    const int cx = int(std::floor(s.cx)), ky = s.knot_top();
    v.set(cx, ky, t.dark);
    for (int dx = -1; dx <= 1; ++dx) v.set(cx + dx, ky + 1, t.dark);
    v.set(cx, ky + 1, t.base);
    for (int dx = -2; dx <= 2; ++dx) v.set(cx + dx, ky + 2, dx == 0 ? t.base : t.dark);
}

// Stage s of a cell balloon; every stage's knot ends at the same row so the
// hose nozzle always meets it.
Shape stage_shape(int stage) {
    static const double rx[kStages] = {3.6, 7.5, 11.0, 14.2};
    static const double ry[kStages] = {9.5, 11.5, 13.0, 13.8};
    return {16.5, 28.6 - ry[stage], rx[stage], ry[stage]};
}

void cell_balloons(Canvas& c) {
    for (int k = 0; k < kColours; ++k)
        for (int s = 0; s < kStages; ++s) {
            View v = view(c, cell_balloon(k, s));
            balloon_body(v, stage_shape(s), kTints[k], White, true);
        }
    for (int s = 0; s < kStages; ++s) {
        View v = view(c, silhouette(s));
        balloon_body(v, stage_shape(s), {White, White}, White, true);
    }
    View badge = view(c, badge_balloon);
    balloon_body(badge, stage_shape(3), {Silver, White}, White, true);
    View grey = view(c, grey_balloon);
    balloon_body(grey, stage_shape(3), {Grey, Silver}, White, true);
    View shadow = view(c, navy_balloon);
    balloon_body(shadow, stage_shape(3), {Navy, Navy}, Navy, true);
}

// Bursts.

// Fixed pseudo-random numbers so the scattered pieces are the same every run.
struct Lcg {
    std::uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

void spark(View& v, int x, int y, int len, std::uint8_t col) {
    for (int i = -len; i <= len; ++i) {
        v.set(x + i, y, col);
        v.set(x, y + i, col);
    }
}

void bursts(Canvas& c) {
    const Shape swollen{16.5, 18.0, 15.4, 15.6};
    for (int k = 0; k < kColours; ++k) {
        View whole = view(c, burst_whole(k));
        balloon_body(whole, swollen, kTints[k], White, true);

        // Splitting: the two halves drift apart along a jagged tear.
        Canvas tmp(33, 37);
        View t = view(tmp, {0, 0, 33, 37});
        balloon_body(t, swollen, kTints[k], White, true);
        View split = view(c, burst_split(k));
        for (int y = 0; y < 37; ++y) {
            const int tear = 16 + std::abs(y % 6 - 3) - 1;
            for (int x = 0; x < 33; ++x) {
                const bool left = x < tear - 1;
                if (!left && x <= tear + 1) continue;
                const int fx = left ? x + 3 : x - 3, fy = left ? y - 1 : y + 1;  // the halves fall apart
                if (fx < 0 || fx >= 33 || fy < 0 || fy >= 37 || (fx < tear) != left) continue;
                const std::uint8_t p = tmp.get(fx, fy);
                const bool edge = left ? x == tear - 2 : x == tear + 2;
                split.set(x, y, edge && p != Black ? kTints[k].dark : p);
            }
        }
        spark(split, 16, 2, 2, White);
        spark(split, 2, 12, 1, White);
        spark(split, 30, 24, 1, White);

        // Scattered pieces: ragged shreds of skin thrown outwards around a white flash.
        View pieces = view(c, burst_pieces(k));
        Lcg rng{1234u + 77u * k};
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * M_PI / 10 + rng.next() * 0.5;
            const double r = 11 + rng.next() * 8;
            const double px = 21.5 + std::cos(a) * r, py = 21.5 + std::sin(a) * r;
            const double size = 2.2 + rng.next() * 1.6;
            for (int y = int(py - 4); y <= int(py + 4); ++y)
                for (int x = int(px - 4); x <= int(px + 4); ++x) {
                    // a shred is a bent sliver: wide across the throw, thin along it
                    const double dx = x + 0.5 - px, dy = y + 0.5 - py;
                    const double along = dx * std::cos(a) + dy * std::sin(a);
                    const double across = -dx * std::sin(a) + dy * std::cos(a);
                    const double bend = along + 0.15 * across * across;
                    if (std::abs(bend) > 1.5 || std::abs(across) > size) continue;
                    pieces.set(x, y, bend > 0.5 || across > size - 1 ? kTints[k].dark : kTints[k].base);
                }
        }
        spark(pieces, 21, 21, 3, White);
        for (int d = 1; d <= 2; ++d) {
            pieces.set(21 + d, 21 + d, Yellow);
            pieces.set(21 - d, 21 - d, Yellow);
            pieces.set(21 + d, 21 - d, Yellow);
            pieces.set(21 - d, 21 + d, Yellow);
        }
    }
}

// Numbers.

void numbers(Canvas& c) {
    for (int d = 0; d <= 10; ++d) {
        // Large launch points: yellow with a red and a maroon ring, readable over sky and balloons.
        View v = view(c, d < 10 ? large_digit(d) : large_plus);
        const Mask m = styled(d < 10 ? char('0' + d) : '+', Style::Big);
        stamp(v, grow(grow(m)), 0, 1, Maroon);
        stamp(v, grow(m), 1, 2, Red);
        stamp(v, m, 2, 3, Yellow);
    }
    for (int n = 1; n <= 3; ++n) {
        View v = view(c, count_digit(n));
        lettering(v, glyph(char('0' + n)), 1, 2, White, Navy, Black);
    }
    const Shape digit_balloon{11.0, 11.4, 10.0, 11.0};
    for (int d = 0; d < 10; ++d) {
        const Mask m = styled(char('0' + d), Style::Bold);
        for (auto [rect, ink] : {std::pair{digit_balloon_blue(d), Blue}, std::pair{digit_balloon_red(d), Red}}) {
            View v = view(c, rect);
            balloon_body(v, digit_balloon, {Silver, White}, White, true);
            stamp(v, m, 8, 7, ink);
        }
        View blue = view(c, small_digit_blue(d)), red = view(c, small_digit_red(d));
        stamp(blue, m, 1, 1, Blue);
        stamp(red, m, 1, 1, Red);
    }
}

// Deflated balloons hang from their knot, limp and wrinkled.
void drooping(Canvas& c) {
    const Shape limp{4.5, 14.5, 3.6, 8.2};
    for (int k = 0; k < kColours; ++k) {
        View v = view(c, drooping_balloon(k));
        balloon_body(v, limp, kTints[k], kTints[k].base, false);
        for (int dx = 3; dx <= 5; ++dx) v.set(dx, 0, kTints[k].dark);
        v.set(4, 1, kTints[k].base);
        v.set(4, 2, kTints[k].dark);
        for (int dx = 3; dx <= 5; ++dx) v.set(dx, 3, kTints[k].dark);
        for (int y = 8; y <= 16; ++y) v.set(3 + (y / 3) % 2, y, kTints[k].dark);  // the wrinkle
    }
}

// Gas cylinder and hose.

// An upright gas cylinder: shaded silver body with red and yellow bands, a
// brass valve and a red handwheel. (x, y) is the top of the handwheel.
void cylinder(View& v, int x, int y, int w, int h) {
    const int body_top = y + h / 5, bottom = y + h;
    for (int yy = body_top; yy < bottom; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const int shoulder = std::max(0, 3 - (yy - body_top));
            if (xx < x + shoulder || xx >= x + w - shoulder) continue;
            const bool rim = xx == x + shoulder || xx == x + w - shoulder - 1 || yy == body_top || yy == bottom - 1;
            const double t = double(xx - x) / (w - 1);
            std::uint8_t col = t < 0.18 ? Grey : t < 0.38 ? White : t < 0.7 ? Silver : Grey;
            const int band = (yy - body_top) * 10 / (bottom - body_top);
            if (band == 1) col = t < 0.7 ? Red : Maroon;
            if (band == 3) col = t < 0.7 ? Yellow : Olive;
            v.set(xx, yy, rim ? std::uint8_t(Navy) : col);
        }
    const int mid = x + w / 2;
    for (int yy = y + 2; yy < body_top; ++yy)
        for (int dx = -2; dx <= 2; ++dx) v.set(mid + dx, yy, std::abs(dx) == 2 ? Olive : Yellow);
    for (int dx = -w / 3; dx <= w / 3; ++dx) {
        v.set(mid + dx, y, Red);
        v.set(mid + dx, y + 1, Maroon);
    }
}

void cursor_cylinder(Canvas& c) {
    View v = view(c, sheet::cylinder);
    cylinder(v, 13, 2, 15, 41);
    v.fill(12, 7, 15, 9, Grey);  // the outlet the hose is fixed to
    v.set(12, 7, Silver);
    // The drop shadow is the cylinder's silhouette; where it shows depends on
    // what the cylinder hangs over.
    Canvas shape(15, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 15; ++x) {
            const int shoulder = std::max(0, 3 - (y - 8));
            const bool body = y >= 8 && x >= shoulder && x < 15 - shoulder;
            const bool valve = y >= 1 && y < 8 && x >= 5 && x <= 9;
            if (body || valve) shape.set(x, y, Navy);
        }
    copy(shape, {0, 0, 15, 40}, c, shadow_right.left, shadow_right.top, false);
    copy(shape, {0, 30, 15, 40}, c, shadow_bottom.left, shadow_bottom.top, false);
}

// The hose leaves the valve outlet, runs down beside the balloon and bends
// in to the knot; frame k shows the gas dot k/11 of the way along.
std::vector<std::pair<int, int>> hose_path() {
    std::vector<std::pair<int, int>> p;
    for (int x = 11; x >= 9; --x) p.push_back({x, 7});
    p.push_back({8, 8});
    for (int y = 9; y <= 28; ++y) p.push_back({7, y});
    p.push_back({6, 29});
    for (int x = 5; x >= 3; --x) p.push_back({x, 30});
    return p;
}

void hose(Canvas& c) {
    const auto path = hose_path();
    Mask tube = blank(20, 43);
    for (auto [x, y] : path) {
        put(tube, x, y);
        put(tube, x + 1, y);
        put(tube, x, y + 1);
        put(tube, x + 1, y + 1);
    }
    for (int k = 0; k < kHoseFrames; ++k) {
        View v = view(c, hose_frame(k));
        stamp(v, grow(tube), -1, -1, Navy);
        stamp(v, tube, 0, 0, Green);
        for (auto [x, y] : path) v.set(x, y, Lime);
        v.fill(1, 29, 4, 33, Grey);  // the nozzle at the knot
        v.set(1, 29, Silver);
        const auto [dx, dy] = path[(path.size() - 1) * k / (kHoseFrames - 1)];
        v.fill(dx - 1, dy - 1, dx + 2, dy + 2, Yellow);
        v.set(dx, dy, White);
    }
}

// The sky: timer balloon, stopwatch hand, clouds.

void stopwatch_face(View& v, double cx, double cy, double r) {
    for (int y = 0; y < v.h(); ++y)
        for (int x = 0; x < v.w(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < r) v.set(x, y, d > r - 1.2 ? Navy : White);
        }
    const int ix = int(cx), iy = int(cy);
    v.fill(ix - 1, int(cy - r) - 2, ix + 2, int(cy - r), Yellow);  // winding crown
    v.set(ix, int(cy - r) + 1, Grey);
    v.set(ix + int(r) - 2, iy, Grey);
    v.set(ix, iy + int(r) - 2, Grey);
    v.set(ix - int(r) + 2, iy, Grey);
}

void draw_timer_balloon(Canvas& c) {
    View v = view(c, sheet::timer_balloon);
    const Shape s = stage_shape(3);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!s.inside(px, py)) continue;
            const bool rim = s.on_rim(px, py);
            if (rim) v.set(x, y, x + y > 33 ? Navy : Blue);
        }
    for (int i = 0; i < 4; ++i) v.set(8 + i, 7 - i / 2, White);  // gleam on the clear skin
    v.set(7, 9, White);
    v.set(7, 10, White);
    stopwatch_face(v, 16.5, 14.5, 6.5);
    v.set(16, 28, Navy);
    v.fill(15, 29, 18, 30, Blue);
    v.fill(14, 30, 19, 31, Navy);

    for (int f = 1; f <= kHandFrames; ++f) {
        View h = view(c, stopwatch_hand(f));
        const double a = (f - 1) * M_PI / 4;
        const int dx = int(std::lround(std::sin(a))), dy = -int(std::lround(std::cos(a)));
        h.set(2 + dx, 2 + dy, Red);
        h.set(2 + 2 * dx, 2 + 2 * dy, Red);
        h.set(2, 2, Navy);
    }
}

struct Puff {
    double x, y, r;
};

// White puffs with a flat, silvery underside.
void cloud(Canvas& c, Rect where, const std::vector<Puff>& puffs, double base) {
    View v = view(c, where);
    for (int y = 0; y < v.h(); ++y)
        for (int x = 0; x < v.w(); ++x) {
            if (y + 0.5 > base) continue;
            bool in = false;
            double shade = 0;
            for (const Puff& p : puffs) {
                const double dx = x + 0.5 - p.x, dy = y + 0.5 - p.y;
                if (dx * dx + dy * dy <= p.r * p.r) {
                    in = true;
                    shade = std::max(shade, (dy + 0.4 * dx) / p.r);
                }
            }
            if (!in) continue;
            const double under = std::max(shade - 0.25, (y + 0.5 - (base - 7)) / 7.0);
            v.set(x, y, dither(x, y, under * 1.2, White, Silver));
        }
}

void clouds(Canvas& c) {
    cloud(c, small_cloud,
          {{22, 34, 11},
           {38, 24, 14},
           {58, 27, 13},
           {74, 35, 9},
           {140, 38, 9},
           {156, 29, 13},
           {176, 22, 16},
           {198, 30, 12},
           {214, 38, 8}},
          47);
    cloud(c, big_cloud,
          {{26, 44, 13},
           {46, 32, 17},
           {72, 22, 20},
           {100, 28, 18},
           {124, 20, 17},
           {148, 30, 19},
           {174, 38, 15},
           {196, 45, 12},
           {118, 44, 14},
           {210, 50, 8}},
          59);
}

// Item icons.

void item_icon(View& v, int item, bool lit) {
    v.fill(0, 0, 31, 31, lit ? Aqua : Teal);
    for (int i = 0; i < 31; ++i) {
        v.set(i, 0, lit ? White : Aqua);
        v.set(0, i, lit ? White : Aqua);
        v.set(i, 30, lit ? Teal : Navy);
        v.set(30, i, lit ? Teal : Navy);
    }
    if (item == 1) {
        View b{v.c, {v.r.left + 2, v.r.top + 3, v.r.left + 19, v.r.top + 22}};
        balloon_body(b, {8.5, 8.0, 7.0, 7.0}, {Grey, Silver}, White, true);
        View w{v.c, {v.r.left + 10, v.r.top + 10, v.r.left + 29, v.r.top + 29}};
        stopwatch_face(w, 9.5, 10.5, 8.0);
        w.set(9, 6, Navy);
        w.set(9, 7, Navy);
        w.set(9, 8, Navy);
        w.set(9, 9, Navy);
        w.set(10, 10, Red);
        w.set(11, 11, Red);
        w.set(12, 12, Red);
    } else if (item == 2) {
        v.fill(2, 5, 14, 7, Yellow);  // handle
        v.fill(2, 6, 14, 7, Olive);
        v.fill(7, 7, 9, 12, Grey);    // rod
        v.fill(4, 12, 12, 27, Navy);  // barrel
        v.fill(5, 13, 11, 26, Blue);
        v.fill(6, 13, 7, 26, Aqua);
        v.fill(2, 26, 14, 28, Navy);                                           // foot
        for (int x = 12; x <= 19; ++x) v.set(x, 24 + (x > 16 ? 1 : 0), Grey);  // hose to the balloon
        View b{v.c, {v.r.left + 12, v.r.top + 9, v.r.left + 30, v.r.top + 30}};
        balloon_body(b, {9.0, 7.5, 6.8, 7.0}, kTints[0], White, true);
    } else {
        cylinder(v, 9, 4, 13, 24);
    }
}

void items(Canvas& c) {
    for (int i = 1; i <= kItems; ++i) {
        View unlit = view(c, item_unlit(i)), lit = view(c, item_lit(i));
        item_icon(unlit, i, false);
        item_icon(lit, i, true);
        View framed = view(c, item_framed(i));
        framed.fill(0, 0, 33, 33, Yellow);
        copy(c, item_lit(i), c, framed.r.left + 1, framed.r.top + 1, false);
    }
    View box = view(c, framed_box);
    box.fill(0, 0, 33, 33, Yellow);
    box.fill(1, 1, 32, 32, Olive);
    box.fill(2, 2, 31, 31, White);
    View flash = view(c, flash_square);
    flash.fill(0, 0, 31, 31, White);
    for (int i = 0; i < 5; ++i)
        for (auto [x, y] : {std::pair{1 + i, 1},
                            {1, 1 + i},
                            {29 - i, 1},
                            {29, 1 + i},
                            {1 + i, 29},
                            {1, 29 - i},
                            {29 - i, 29},
                            {29, 29 - i}})
            flash.set(x, y, Grey);
}

// Lettering and signs.

void signs(Canvas& c) {
    View item = view(c, item_sign);
    const Mask item_word = text("ITEM", Style::Big, 2);
    lettering(item, item_word, (59 - item_word.w) / 2, 1, Yellow, Red, Black);
    View get = view(c, word_get);
    const Mask get_word = text("GET!!", Style::Big, 2);
    lettering(get, get_word, (57 - get_word.w) / 2, 1, Yellow, Red, Black);
    // BON and US meet at the split so that together they read BONUS.
    View bon = view(c, word_bon), us = view(c, word_us);
    const Mask bon_word = text("BON", Style::Big, 2), us_word = text("US", Style::Big, 2);
    lettering(bon, bon_word, 48 - 1 - bon_word.w, 1, Lime, Green, Black);
    lettering(us, us_word, 2, 1, Lime, Green, Black);
}

// A white board with a navy rim and rounded corners, the way the
// pause and game-over signs are hung on their strings.
void board(View& v, std::uint8_t face) {
    const int w = v.w(), h = v.h();
    v.fill(0, 0, w, h, Navy);
    v.fill(1, 1, w - 1, h - 1, face);
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) v.set(x, y, Black);
}

void boards_and_title(Canvas& c) {
    View over = view(c, word_game_over);
    board(over, White);
    const Mask over_word = text("GAME OVER", Style::Wide, 2);
    stamp(over, over_word, (141 - over_word.w) / 2 + 1, 3, Maroon);
    stamp(over, over_word, (141 - over_word.w) / 2, 2, Red);
    View pause = view(c, word_pause);
    board(pause, White);
    const Mask pause_word = text("PAUSE", Style::Wide, 2);
    stamp(pause, pause_word, (68 - pause_word.w) / 2 + 1, 3, Navy);
    stamp(pause, pause_word, (68 - pause_word.w) / 2, 2, Blue);

    View title = view(c, sheet::title);
    const std::string name = "Korvane";
    int x = 46;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const Mask m = styled(name[i], Style::Big);
        lettering(title, m, x, 1 + (14 - m.h), kTints[i % kColours].base, Navy, Navy);
        x += m.w + 3;
    }
    // A bunch of balloons on each side of the name.
    const double spots[4][2] = {{14, 7}, {27, 8.5}, {153, 8.5}, {166, 7}};
    for (int i = 0; i < 4; ++i)
        balloon_body(title, {spots[i][0], spots[i][1], 5.6, 6.6}, kTints[(i + 2) % kColours], White, true);
}

void bars(Canvas& c) {
    View lit = view(c, danger_lit), unlit = view(c, danger_unlit);
    for (int y = 0; y < 5; ++y) {
        lit.fill(0, y, 71, y + 1, y == 0 || y == 4 ? Green : Lime);
        unlit.fill(0, y, 71, y + 1, y == 0 || y == 4 ? Grey : White);
    }
    const Tint bands[3] = {{Green, Lime}, {Olive, Yellow}, {Maroon, Red}};
    for (int b = 0; b < 3; ++b) {
        View v = view(c, gauge_band(b));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 100; ++x) {
                if (x > 91 && std::hypot(x + 0.5 - 92, y + 0.5 - 8) > 8) continue;  // rounded end
                std::uint8_t col = bands[b].base;
                if (y == 0 || y == 15) col = bands[b].dark;
                else if (y == 3) col = dither(x, y, 0.5, col, White);
                else if (y >= 12) col = dither(x, y, (y - 11) / 4.0, col, bands[b].dark);
                v.set(x, y, col);
            }
    }
}

// Buttons.

enum class Symbol { Stop, Start, Pause };

// Raised or sunk bevel over the whole rectangle, no black anywhere: the look
// is laid over the previous one with a keyed copy.
void bevel(View& v, bool pressed) {
    const int w = v.w(), h = v.h();
    v.fill(0, 0, w, h, Navy);
    v.fill(1, 1, w - 1, h - 1, Silver);
    for (int x = 1; x < w - 1; ++x) {
        v.set(x, 1, pressed ? Grey : White);
        v.set(x, h - 2, pressed ? White : Grey);
    }
    for (int y = 1; y < h - 1; ++y) {
        v.set(1, y, pressed ? Grey : White);
        v.set(w - 2, y, pressed ? White : Grey);
    }
}

void button(Canvas& c, Rect r, bool pressed, Symbol sym, std::uint8_t lamp) {
    View v = view(c, r);
    bevel(v, pressed);
    const bool long_bar = r.width() > 60;
    const int bar_left = long_bar ? 25 : 18, bar_right = r.width() - (long_bar ? 25 : 6);
    // The lamp stays put when pressed so the danger bar always fits the Start lamp.
    v.fill(bar_left - 1, 7, bar_right + 1, 14, Navy);
    v.fill(bar_left, 8, bar_right, 13, lamp);
    v.set(bar_left + 1, 9, White);
    v.set(bar_left + 2, 9, White);
    const int o = pressed ? 1 : 0, sx = (long_bar ? 10 : 5) + o, sy = 7 + o;
    if (sym == Symbol::Stop) v.fill(sx + 1, sy + 1, sx + 7, sy + 7, Navy);
    if (sym == Symbol::Pause) {
        v.fill(sx + 1, sy, sx + 3, sy + 8, Navy);
        v.fill(sx + 5, sy, sx + 7, sy + 8, Navy);
    }
    if (sym == Symbol::Start)
        for (int i = 0; i < 4; ++i) v.fill(sx + 2 + i, sy + i, sx + 3 + i, sy + 8 - i, Navy);
}

void crown_button(Canvas& c, Rect r, bool pressed) {
    View v = view(c, r);
    bevel(v, pressed);
    const int o = pressed ? 1 : 0, x0 = 18 + o, y0 = 4 + o;
    static const char* crown[] = {
        "..#.....#.....#..", ".#r#...#b#...#r#.", "..#.....#.....#..", "..##...###...##..",
        "..###.#####.###..", "..#############..", "..#yy#yyyyy#yy#..", "..#############..",
        "..#ryyybyyyryyy#.", "..#############..", "..yyyyyyyyyyyyy..", ".................",
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 17; ++x) {
            const char p = crown[y][x];
            const std::uint8_t col = p == '#' ? Yellow : p == 'y' ? Olive : p == 'r' ? Red : p == 'b' ? Blue : Black;
            if (col != Black) v.set(x0 + x, y0 + y, col);
        }
}

void buttons(Canvas& c) {
    button(c, pause_inactive, false, Symbol::Pause, White);
    button(c, pause_available, false, Symbol::Pause, Olive);
    button(c, pause_paused, true, Symbol::Pause, Yellow);
    button(c, start_ready, false, Symbol::Start, Green);
    button(c, start_playing, true, Symbol::Start, Lime);
    button(c, stop_raised, false, Symbol::Stop, Maroon);
    button(c, stop_pressed, true, Symbol::Stop, Red);
    crown_button(c, crown_raised, false);
    crown_button(c, crown_pressed, true);
}

// The panel.

void bricks(Canvas& c) {
    for (int y = 0; y < 490; ++y)
        for (int x = 0; x < 265; ++x) {
            const int row = y / 8, ty = y % 8, tx = (x + (row % 2) * 8) % 16;
            std::uint8_t col;
            if (ty == 7 || tx == 15) col = Grey;
            else if (ty == 0 || tx == 0) col = Red;
            else if (ty == 6 || tx == 14) col = Maroon;
            else col = dither(x, y, ((x * 7 + y * 13) % 11) / 22.0, Maroon, Red);
            c.set(x, y, col);
        }
}

void plaque(Canvas& c, Rect r) {
    View v = view(c, r);
    v.fill(0, 0, v.w(), v.h(), Navy);
    v.fill(1, 1, v.w() - 1, v.h() - 1, Teal);
    for (int x = 1; x < v.w() - 1; ++x) v.set(x, 1, Aqua);
    for (int y = 1; y < v.h() - 1; ++y) v.set(1, y, Aqua);
}

void frame(Canvas& c, Rect r, int gap, std::uint8_t col) {
    View v = view(c, {r.left - gap, r.top - gap, r.right + gap, r.bottom + gap});
    for (int x = 0; x < v.w(); ++x) {
        v.set(x, 0, col);
        v.set(x, v.h() - 1, col);
    }
    for (int y = 0; y < v.h(); ++y) {
        v.set(0, y, col);
        v.set(v.w() - 1, y, col);
    }
}

void panel_background(Canvas& c) {
    bricks(c);
    plaque(c, {12, 4, 254, 36});
    plaque(c, {74, 35, 254, 67});
    View top = view(c, panel);
    const Mask score = text("Score", Style::Big, 1), balloon = text("Balloon", Style::Big, 1);
    lettering(top, score, 20, 13, White, Navy, Black);
    lettering(top, balloon, 82, 44, White, Navy, Black);

    frame(c, sky_window, 1, Navy);
    frame(c, sky_window, 2, Silver);
    frame(c, sky_window, 3, Navy);

    plaque(c, {12, 408, 254, 451});
    for (int i = 1; i <= kItems; ++i) frame(c, item_slot(i), 1, Navy);
    View gas = view(c, gauge_cylinder);
    cylinder(gas, 1, 0, 13, 31);
    View tube = view(c, {146, 419, 251, 439});
    tube.fill(0, 0, tube.w(), tube.h(), Silver);
    tube.fill(1, 1, tube.w() - 1, tube.h() - 1, Navy);
    tube.set(tube.w() - 1, 0, Teal);
    tube.set(tube.w() - 1, tube.h() - 1, Teal);
    frame(c, {15, 459, 250, 480}, 1, Navy);

    // The sky window only keeps sprites, on black.
    View window = view(c, sky_window);
    window.fill(0, 0, window.w(), window.h(), Black);
}

// The looks the panel shows before any game, copied from the finished sprites.
void idle_looks(Canvas& c) {
    copy(c, crown_raised, c, crown_place.left, crown_place.top, false);
    copy(c, stop_raised, c, stop_place.left, stop_place.top, false);
    copy(c, start_ready, c, start_place.left, start_place.top, false);
    copy(c, pause_inactive, c, pause_place.left, pause_place.top, false);
    for (int i = 1; i <= kItems; ++i) copy(c, item_unlit(i), c, item_slot(i).left, item_slot(i).top, false);
    for (int i = 1; i <= kScorePlaces; ++i)
        copy(c, digit_balloon_blue(0), c, digit_place(1, i).left, digit_place(1, i).top, true);
    for (int i = 1; i <= kBalloonPlaces; ++i)
        copy(c, digit_balloon_blue(0), c, digit_place(2, i).left, digit_place(2, i).top, true);
}

// Colour marks.

// The mark of each colour on a 5 x 5 grid, white in a navy outline: a dot, a bar, a cross, a
// ring and a triangle, which differ in shape and not only in colour.
constexpr const char* kMarkShapes[kColours][5] = {
    {".....", ".XXX.", ".XXX.", ".XXX.", "....."},  // red
    {".....", ".....", "XXXXX", ".....", "....."},  // green
    {"..X..", "..X..", "XXXXX", "..X..", "..X.."},  // blue
    {".XXX.", "X...X", "X...X", "X...X", ".XXX."},  // yellow
    {".....", "..X..", ".XXX.", "XXXXX", "....."},  // magenta
};

bool in_mark(int colour, int dx, int dy) {
    return dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 && kMarkShapes[colour][dy + 2][dx + 2] == 'X';
}

struct MarkPixel {
    int x, y;
    std::uint8_t colour;
};

// The mark of `colour` centred at (cx, cy) of the sheet: the shape always, its outline only
// over the balloon, so that the key colour around the balloon stays.
void mark(const Canvas& c, int colour, int cx, int cy, std::vector<MarkPixel>& out) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (in_mark(colour, dx, dy)) {
                out.push_back({x, y, White});
                continue;
            }
            bool beside = false;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx) beside = beside || in_mark(colour, dx + nx, dy + ny);
            if (beside && c.get(x, y) != Black) out.push_back({x, y, Navy});
        }
}

// Every picture of a coloured balloon: the four stages a cell shows (which the flyers and the
// pause picture copy too) and the limp balloon of the result picture.
std::vector<MarkPixel> colour_marks(const Canvas& c) {
    std::vector<MarkPixel> marks;
    for (int k = 0; k < kColours; ++k) {
        for (int s = 0; s < kStages; ++s) {
            const Shape body = stage_shape(s);
            const Rect r = cell_balloon(k, s);
            mark(c, k, r.left + int(body.cx), r.top + int(body.cy), marks);
        }
        mark(c, k, drooping_balloon(k).left + 4, drooping_balloon(k).top + 14, marks);
    }
    return marks;
}

bool write_marks_code(const std::vector<MarkPixel>& marks, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "// The colour marks on the sprite sheet, made by tools/make_sprites: do not edit.\n"
           "#pragma once\n"
           "#include <cstdint>\n\n"
           "struct MarkPixel {\n"
           "    int16_t x, y;     // on the sheet\n"
           "    uint32_t colour;  // 0x00RRGGBB\n"
           "};\n\n"
           "inline constexpr MarkPixel colour_mark_pixels[] = {\n";
    char line[64];
    for (std::size_t i = 0; i < marks.size(); ++i) {
        std::snprintf(line, sizeof line, "{%d, %d, 0x%06X},", marks[i].x, marks[i].y,
                      unsigned(kPalette[marks[i].colour]));
        out << (i % 4 == 0 ? "    " : " ") << line << (i % 4 == 3 || i + 1 == marks.size() ? "\n" : "");
    }
    out << "};\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_sprites <out.png> [<colour_marks_data.h>]\n");
        return 2;
    }
    Canvas c(kWidth, kHeight);
    panel_background(c);
    cell_balloons(c);
    bursts(c);
    numbers(c);
    drooping(c);
    cursor_cylinder(c);
    hose(c);
    draw_timer_balloon(c);
    clouds(c);
    items(c);
    signs(c);
    boards_and_title(c);
    bars(c);
    buttons(c);
    idle_looks(c);

    QImage img(kWidth, kHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (std::uint32_t rgb : kPalette) table.push_back(qRgb((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
    img.setColorTable(table);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) img.setPixel(x, y, c.get(x, y));
    if (!img.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_sprites: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !write_marks_code(colour_marks(c), argv[2])) {
        std::fprintf(stderr, "make_sprites: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
