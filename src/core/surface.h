#pragma once
// Our own drawing layer: software surfaces and the copies the game draws with.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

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

enum class Copy { opaque, keyed };

class Surface;

// A copy or a line onto a surface that draws its frames at the end (see begin_frame).
struct Draw {
    enum class Kind : uint8_t { fast, stretch, line } kind;
    Copy copy = Copy::opaque;
    const Surface* src = nullptr;  // none for a line
    uint64_t src_stamp = 0;        // the source's pixels when the draw was drawn
    Rect src_rect, dst_rect;       // a line runs from (left, top) to (right, bottom)
    uint32_t colour = 0;           // a line's
    bool operator==(const Draw&) const = default;
};

// The draws of a frame held back until its end, and those of the frame the surface shows.
struct FrameDraws {
    bool deferring = false;
    std::vector<Draw> pending, drawn;
    uint64_t drawn_stamp = 0;  // the surface's stamp right after `drawn` were drawn
    // What drawing `drawn` changed: pixels inside `redrawn` of a surface that had the stamp
    // `redrawn_over` before.
    Rect redrawn;
    uint64_t redrawn_over = 0;
};

// A picture of 0x00RRGGBB pixels. Its pixels change only through the drawing calls below and
// set_pixel, each of which gives the surface a new stamp; a surface shares its stamp only with
// a surface it was wholly copied to. Equal stamps thus mean equal pixels, and a frame that
// draws what the surface already shows can be skipped.
// A surface of at most 256 colours (the game's sheet has sixteen) keeps a byte per pixel, an
// index into a table of its own; from the first colour more on, the colours themselves.
class Surface {
public:
    Surface() = default;
    Surface(int32_t width, int32_t height, std::vector<uint32_t> pixels);  // row by row, width * height of them

    uint32_t line_colour = colour::black;
    bool lost = false;  // the screen surface reports its memory gone

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool exists() const { return width_ > 0 && height_ > 0; }
    uint32_t pixel(int32_t x, int32_t y) const {
        return indexed() ? palette_[indices_[offset(x, y)]] : colours_[offset(x, y)];
    }
    void set_pixel(int32_t x, int32_t y, uint32_t colour);
    std::vector<uint32_t> pixels() const;  // row by row
    // The pixels of `r`, row by row, `stride` apart in `out`.
    void read(Rect r, uint32_t* out, size_t stride) const;
    uint64_t stamp() const { return stamp_; }

private:
    friend struct SurfaceWriter;  // the drawing calls
    size_t offset(int32_t x, int32_t y) const { return size_t(y) * size_t(width_) + size_t(x); }
    bool indexed() const { return !palette_.empty(); }

    int32_t width_ = 0, height_ = 0;
    // The colours of the indices; none once the surface holds colours. A copy may put a source's
    // table in another order, the one its destination uses: the pixels stay what they are.
    mutable std::vector<uint32_t> palette_;
    mutable std::vector<uint8_t> indices_;
    std::vector<uint32_t> colours_;
    uint64_t stamp_ = 0;
    FrameDraws frame_;
};

// Result codes of the drawing calls.
namespace result {
constexpr int32_t ok = 0;
constexpr int32_t surface_lost = int32_t(0x887601C2u);
constexpr int32_t invalid_rect = int32_t(0x88760096u);
constexpr int32_t no_surface = int32_t(0x887600FFu);
}  // namespace result

// Rows top to bottom of a surface, bottom exclusive; none when top >= bottom.
struct RowSpan {
    int32_t top = 0, bottom = 0;
    bool empty() const { return top >= bottom; }
    bool operator==(const RowSpan&) const = default;
};

Surface make_surface(int32_t width, int32_t height, uint32_t fill = colour::black);
void release_surface(Surface& surface);

// Unscaled copy of src_rect to (x, y). A rectangle that does not lie wholly inside
// its surface draws nothing. Copying a surface onto itself reads the source rectangle first.
int32_t blt_fast(Surface& dst, int32_t x, int32_t y, const Surface& src, Rect src_rect, Copy copy);

// Scaled copy of src_rect onto dst_rect, cut to the destination surface.
int32_t blt_stretch(Surface& dst, Rect dst_rect, const Surface& src, Rect src_rect, Copy copy);

// A one-pixel line in the surface's line colour, both end points included, cut to the surface.
int32_t draw_line(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// From here to end_frame the copies and lines onto `s` are checked and answered at once but
// drawn only at the end, and then only when they differ from those of the frame the surface
// shows: other draws, other sources or sources changed since, or the surface touched in between.
// Where only some draws differ, only the area those reach is drawn again; a copy from a surface
// that its own last frame drew again in part reaches only where that frame did.
// The draws read their sources at the end, as they are then.
void begin_frame(Surface& s);
void end_frame(Surface& s);
// Ends the frame without drawing it: the surface keeps showing the frame it showed.
void discard_frame(Surface& s);
bool in_frame(const Surface& s);  // between begin_frame and end_frame

// The finished frame onto the screen surface: an opaque copy of the whole of src to (0, 0)
// that writes only the rows that differ, and tells which band of rows that was, so that only
// those rows need showing again. When the screen holds src's frame from before its last
// redraw, only the rows of that redraw are compared.
int32_t copy_frame(Surface& dst, const Surface& src, RowSpan& changed);

int32_t test_lost(const Surface& primary);
