#pragma once
// Our own drawing layer: software surfaces and the copies the game draws with.
#include <cstddef>
#include <cstdint>
#include <vector>

// Rectangles are (left, top)-(right, bottom), right and bottom exclusive.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// Pixels are 0x00RRGGBB.
namespace colour {
constexpr uint32_t black = 0x000000;
constexpr uint32_t navy = 0x000080;
constexpr uint32_t cyan = 0x00FFFF;
}  // namespace colour

struct Surface {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t line_colour = colour::black;
    bool has_colour_key = false;  // black is transparent when this is the source of a keyed copy
    bool lost = false;            // the screen surface reports its memory gone

    bool exists() const { return width > 0 && height > 0; }
    uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& at(int32_t x, int32_t y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Result codes stored in last_result.
namespace result {
constexpr int32_t ok = 0;
constexpr int32_t surface_lost = int32_t(0x887601C2u);
constexpr int32_t invalid_rect = int32_t(0x88760096u);
constexpr int32_t no_surface = int32_t(0x887600FFu);
}  // namespace result

enum class Copy { opaque, keyed };

Surface make_surface(int32_t width, int32_t height, uint32_t fill = colour::black);
void release_surface(Surface& surface);

// Unscaled copy of src_rect to (x, y). A rectangle that does not lie wholly inside
// its surface draws nothing. Copying a surface onto itself reads the source rectangle first.
int32_t blt_fast(Surface& dst, int32_t x, int32_t y, const Surface& src, Rect src_rect, Copy copy);

// Scaled copy of src_rect onto dst_rect, cut to the destination surface.
int32_t blt_stretch(Surface& dst, Rect dst_rect, const Surface& src, Rect src_rect, Copy copy);

// A one-pixel line in the surface's line colour, both end points included, cut to the surface.
int32_t draw_line(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

int32_t test_lost(const Surface& primary);
