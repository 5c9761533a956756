#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/surface.h"

namespace {
constexpr uint32_t red = 0xFF0000, white = 0xFFFFFF;

// One pixel column whose rows are numbered 1, 2, 3, ... so a copy shows where each row came from.
Surface numbered_rows(int32_t height) {
    Surface s = make_surface(1, height);
    for (int32_t y = 0; y < height; ++y) s.set_pixel(0, y, uint32_t(y + 1));
    return s;
}
}  // namespace

TEST(Surface, KeyedCopySkipsBlackOpaqueCopiesEveryPixel) {
    Surface src = make_surface(2, 1);
    src.set_pixel(1, 0, red);  // pixel 0 stays black
    struct Case {
        Copy copy;
        uint32_t left_after;
    };
    for (Case c : {Case{Copy::keyed, white}, Case{Copy::opaque, colour::black}}) {
        Surface dst = make_surface(4, 3, white);
        EXPECT_EQ(blt_fast(dst, 1, 1, src, Rect{0, 0, 2, 1}, c.copy), result::ok);
        EXPECT_EQ(dst.pixel(1, 1), c.left_after) << int(c.copy);
        EXPECT_EQ(dst.pixel(2, 1), red);
        EXPECT_EQ(dst.pixel(0, 1), white);
        EXPECT_EQ(dst.pixel(3, 1), white);
    }
}

TEST(Surface, FastCopyNotWhollyInsideDrawsNothing) {
    Surface src = make_surface(10, 10, red);
    struct Case {
        std::string name;
        int32_t x, y;
        Rect src_rect;
    };
    const std::vector<Case> cases = {
        {"source past left", 0, 0, {-1, 0, 3, 3}}, {"source past right", 0, 0, {8, 0, 11, 3}},
        {"source past top", 0, 0, {0, -2, 3, 3}},  {"source past bottom", 0, 0, {0, 8, 3, 11}},
        {"destination left", -1, 0, {0, 0, 3, 3}}, {"destination right", 18, 0, {0, 0, 3, 3}},
        {"destination top", 0, -1, {0, 0, 3, 3}},  {"destination bottom", 0, 9, {0, 0, 3, 3}},
        {"empty source", 0, 0, {3, 3, 3, 5}},
    };
    for (const Case& c : cases) {
        Surface dst = make_surface(20, 10, white);
        EXPECT_NE(blt_fast(dst, c.x, c.y, src, c.src_rect, Copy::opaque), result::ok) << c.name;
        EXPECT_EQ(dst.pixels(), make_surface(20, 10, white).pixels()) << c.name;
    }
    Surface dst = make_surface(20, 10, white);
    EXPECT_EQ(blt_fast(dst, 17, 7, src, Rect{0, 0, 3, 3}, Copy::opaque), result::ok) << "touching the corner fits";
    EXPECT_EQ(dst.pixel(19, 9), red);
}

TEST(Surface, CopyWithinOneSurfaceReadsTheSourceFirst) {
    struct Case {
        int32_t from, to;  // top of the 20-row strip before and after
    };
    for (Case c : {Case{0, 11}, Case{11, 0}}) {
        Surface s = numbered_rows(40);
        const Surface before = s;
        ASSERT_EQ(blt_fast(s, 0, c.to, s, Rect{0, c.from, 1, c.from + 20}, Copy::opaque), result::ok);
        for (int32_t row = 0; row < 20; ++row)
            EXPECT_EQ(s.pixel(0, c.to + row), before.pixel(0, c.from + row))
                << c.from << "->" << c.to << " row " << row;
    }
}

TEST(Surface, StretchedKeyedCopyKeepsTheKeyAtFourTimesTheSize) {
    Surface src = make_surface(33, 33);  // black ground
    for (int32_t y = 11; y < 22; ++y)
        for (int32_t x = 11; x < 22; ++x) src.set_pixel(x, y, red);
    src.set_pixel(32, 0, 0x00FF00);
    Surface dst = make_surface(200, 200, white);
    ASSERT_EQ(blt_stretch(dst, Rect{50, 40, 182, 172}, src, Rect{0, 0, 33, 33}, Copy::keyed), result::ok);
    EXPECT_EQ(dst.pixel(50, 40), white) << "black ground stays transparent";
    EXPECT_EQ(dst.pixel(50 + 43, 40 + 60), white);
    EXPECT_EQ(dst.pixel(50 + 44, 40 + 44), red) << "square starts at 4 x 11";
    EXPECT_EQ(dst.pixel(50 + 87, 40 + 87), red) << "square ends at 4 x 22 - 1";
    EXPECT_EQ(dst.pixel(50 + 88, 40 + 60), white);
    for (int32_t x = 178; x < 182; ++x)
        for (int32_t y = 40; y < 44; ++y) EXPECT_EQ(dst.pixel(x, y), 0x00FF00u) << x << "," << y;
    EXPECT_EQ(dst.pixel(182, 40), white) << "nothing past the destination";
}

TEST(Surface, StretchedCopyIsCutToTheDestination) {
    Surface src = make_surface(2, 2, red);
    Surface dst = make_surface(10, 10, white);
    ASSERT_EQ(blt_stretch(dst, Rect{-4, 6, 4, 14}, src, Rect{0, 0, 2, 2}, Copy::opaque), result::ok);
    EXPECT_EQ(dst.pixel(0, 6), red);
    EXPECT_EQ(dst.pixel(3, 9), red);
    EXPECT_EQ(dst.pixel(4, 9), white);
    EXPECT_EQ(dst.pixel(0, 5), white);
}

TEST(Surface, LinesUseTheLineColourWithBothEndsIncluded) {
    struct Case {
        std::string name;
        int32_t x1, y1, x2, y2;
        std::vector<std::pair<int32_t, int32_t>> on, off;
    };
    const std::vector<Case> cases = {
        {"across", 1, 1, 5, 1, {{1, 1}, {3, 1}, {5, 1}}, {{0, 1}, {6, 1}, {3, 0}}},
        {"diagonal up", 6, 6, 2, 2, {{6, 6}, {4, 4}, {2, 2}}, {{1, 1}, {7, 7}, {4, 5}}},
        {"steep", 0, 0, 2, 8, {{0, 0}, {1, 4}, {2, 8}}, {{2, 0}, {0, 8}}},
        {"partly outside", -3, 2, 3, 2, {{0, 2}, {3, 2}}, {{4, 2}}},
    };
    for (const Case& c : cases) {
        Surface s = make_surface(10, 10, white);
        s.line_colour = colour::navy;
        EXPECT_EQ(draw_line(s, c.x1, c.y1, c.x2, c.y2), result::ok) << c.name;
        for (auto [x, y] : c.on) EXPECT_EQ(s.pixel(x, y), colour::navy) << c.name << " " << x << "," << y;
        for (auto [x, y] : c.off) EXPECT_EQ(s.pixel(x, y), white) << c.name << " " << x << "," << y;
    }
}

TEST(Surface, FrameCopyWritesTheFrameAndNamesTheBandOfRowsItChanged) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> differing;  // (x, y) where the new frame differs
        RowSpan band;
    };
    const Case cases[] = {
        {"equal frames", {}, {}},
        {"one pixel", {{7, 12}}, {12, 13}},
        {"first and last row", {{0, 0}, {9, 19}}, {0, 20}},
        {"two rows apart", {{3, 4}, {5, 9}}, {4, 10}},
    };
    for (const Case& c : cases) {
        Surface screen = make_surface(10, 20, red);
        Surface frame = make_surface(10, 20, red);
        for (auto [x, y] : c.differing) frame.set_pixel(x, y, white);
        RowSpan changed{-1, 99};
        EXPECT_EQ(copy_frame(screen, frame, changed), result::ok) << c.name;
        EXPECT_EQ(changed, c.band) << c.name;
        EXPECT_EQ(screen.pixels(), frame.pixels()) << c.name;
    }
}

TEST(Surface, FrameCopyBetweenMissingOrMismatchedSurfacesDrawsNothing) {
    Surface screen = make_surface(10, 20, red);
    Surface bigger = make_surface(11, 20, white), gone;
    RowSpan changed{-1, 99};
    EXPECT_EQ(copy_frame(screen, bigger, changed), result::invalid_rect);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(copy_frame(screen, gone, changed), result::no_surface);
    EXPECT_EQ(copy_frame(gone, screen, changed), result::no_surface);
    EXPECT_EQ(screen.pixels(), make_surface(10, 20, red).pixels());
}

// A frame of a background, a keyed sprite at `x` and a line, drawn as the game draws: deferred.
struct DeferredFrame {
    Surface background = make_surface(8, 6, red), sprite = make_surface(3, 3);
    Surface screen = make_surface(8, 6);

    DeferredFrame() { sprite.set_pixel(1, 1, white); }

    void draw(Surface& on, int32_t x) {
        blt_fast(on, 0, 0, background, Rect{0, 0, 8, 6}, Copy::opaque);
        blt_fast(on, x, 2, sprite, Rect{0, 0, 3, 3}, Copy::keyed);
        draw_line(on, 0, 5, 7, 5);
    }
    void frame(int32_t x) {
        begin_frame(screen);
        draw(screen, x);
        end_frame(screen);
    }
    // What drawing at once gives.
    std::vector<uint32_t> drawn_at_once(int32_t x) {
        Surface s = make_surface(8, 6);
        draw(s, x);
        return s.pixels();
    }
};

TEST(Surface, DeferredFrameDrawsLikeAtOnceAndSkipsOnlyAFrameAlreadyShown) {
    DeferredFrame f;
    f.frame(2);
    EXPECT_EQ(f.screen.pixels(), f.drawn_at_once(2));
    const uint64_t shown = f.screen.stamp();

    f.frame(2);
    EXPECT_EQ(f.screen.stamp(), shown) << "the same frame was drawn again";

    f.frame(4);
    EXPECT_EQ(f.screen.pixels(), f.drawn_at_once(4)) << "the sprite moved";

    f.background.set_pixel(0, 0, white);
    f.frame(4);
    EXPECT_EQ(f.screen.pixel(0, 0), white) << "a source changed since the frame shown";

    f.screen.set_pixel(7, 0, white);
    f.frame(4);
    EXPECT_EQ(f.screen.pixels(), f.drawn_at_once(4)) << "the surface was touched in between";

    f.screen.line_colour = white;
    f.frame(4);
    EXPECT_EQ(f.screen.pixel(3, 5), white) << "the line's colour changed";

    begin_frame(f.screen);
    f.draw(f.screen, 4);
    f.background.set_pixel(1, 0, white);
    end_frame(f.screen);
    EXPECT_EQ(f.screen.pixel(1, 0), white) << "a source changed after the copy was asked for";
}

// Frames copying a sheet, plainly and stretched, where the sheet is drawn in frames of its own:
// a red background and a white dot at (x, 1). Whatever happened to the sheet since the frame
// before, the frames must show all of it, as copies made at once would.
TEST(Surface, FrameShowsEveryChangeOfASheetItCopies) {
    Surface background = make_surface(12, 4, red), dot = make_surface(1, 1, white);
    Surface sheet = make_surface(12, 4);
    const auto sheet_frame = [&](int32_t x) {
        begin_frame(sheet);
        blt_fast(sheet, 0, 0, background, Rect{0, 0, 12, 4}, Copy::opaque);
        blt_fast(sheet, x, 1, dot, Rect{0, 0, 1, 1}, Copy::keyed);
        end_frame(sheet);
    };
    const auto copy_plainly = [&](Surface& on) { blt_fast(on, 2, 1, sheet, Rect{0, 0, 12, 4}, Copy::opaque); };
    const auto stretch = [&](Surface& on) {
        blt_stretch(on, Rect{0, 0, 24, 16}, sheet, Rect{0, 0, 12, 4}, Copy::opaque);
    };
    Surface plain = make_surface(16, 8), stretched = make_surface(24, 16);
    const auto shows_sheet = [&](Surface& screen, const auto& draw) {
        begin_frame(screen);
        draw(screen);
        end_frame(screen);
        Surface at_once = make_surface(screen.width(), screen.height());
        draw(at_once);
        return screen.pixels() == at_once.pixels();
    };
    const auto frames_show_sheet = [&] { return shows_sheet(plain, copy_plainly) && shows_sheet(stretched, stretch); };
    sheet_frame(0);
    EXPECT_TRUE(frames_show_sheet());
    sheet_frame(2);
    EXPECT_TRUE(frames_show_sheet()) << "the dot moved";
    sheet_frame(5);
    sheet_frame(9);
    EXPECT_TRUE(frames_show_sheet()) << "the dot moved twice, the second time away from where it was shown";
    sheet_frame(10);
    sheet.set_pixel(0, 3, white);
    EXPECT_TRUE(frames_show_sheet()) << "the sheet was touched after its frame";
}

// Frames of a dozen draws, a few of which change from one frame to the next, drawn deferred
// onto one surface and at once onto another: both must hold the same pixels after every frame,
// and so must the screen each frame is copied to. The sheet they copy from is itself drawn in
// frames of its own, deferred for the one and at once for the other, from a fixed picture.
// Run with colours of every kind (the surfaces soon hold more than a table takes) and with the
// sixteen of a sheet (they keep a byte per pixel throughout).
TEST(Surface, DeferredFramesMatchDrawingAtOnceWhateverChanges) {
    for (const bool sixteen_colours : {false, true}) {
        SCOPED_TRACE(sixteen_colours ? "sixteen colours" : "any colours");
        std::mt19937 random(2026);
        const auto pick = [&](int32_t low, int32_t high) {
            return std::uniform_int_distribution<int32_t>(low, high)(random);
        };
        const auto any_colour = [&] {
            if (pick(0, 2) == 0) return colour::black;
            return sixteen_colours ? uint32_t(0x111111 * pick(1, 15)) : uint32_t(pick(1, 0xFFFFFF));
        };
        Surface picture = make_surface(12, 12);
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 12; ++x) picture.set_pixel(x, y, any_colour());
        Surface deferred_sheet = make_surface(12, 12), at_once_sheet = make_surface(12, 12);
        Surface deferred = make_surface(24, 20), at_once = make_surface(24, 20), screen = make_surface(24, 20);

        enum Kind { fast, stretch, line, from_itself };
        struct Element {
            Kind kind;
            Copy copy;
            Rect from, to;  // a fast copy uses to.left and to.top only; a line runs from (left, top) to (right, bottom)
        };
        const auto any_rect = [&](int32_t width, int32_t height) {
            const int32_t left = pick(0, width - 1), top = pick(0, height - 1);
            return Rect{left, top, pick(left + 1, width), pick(top + 1, height)};
        };
        // Some reach past the surface's edges: those are cut, or refused, alike both ways.
        const auto any_element = [&](bool may_read_itself, int32_t width, int32_t height) {
            const Kind kind = Kind(pick(0, may_read_itself ? 3 : 2));
            const Copy copy = pick(0, 1) ? Copy::keyed : Copy::opaque;
            const Rect from = kind == from_itself ? any_rect(width, height) : any_rect(12, 12);
            if (kind == stretch || kind == line)
                return Element{kind,
                               copy,
                               from,
                               {pick(-6, width + 2), pick(-6, height + 2), pick(-6, width + 6), pick(-6, height + 6)}};
            // A copy one pixel over an edge is refused.
            return Element{
                kind, copy, from, {pick(-1, width + 1 - from.width()), pick(-1, height + 1 - from.height()), 0, 0}};
        };
        const auto draw = [&](Surface& on, const Surface& source, const Element& e) {
            switch (e.kind) {
                case fast: blt_fast(on, e.to.left, e.to.top, source, e.from, e.copy); break;
                case stretch: blt_stretch(on, e.to, source, e.from, e.copy); break;
                case line: draw_line(on, e.to.left, e.to.top, e.to.right, e.to.bottom); break;
                case from_itself: blt_fast(on, e.to.left, e.to.top, on, e.from, e.copy); break;
            }
        };
        // `while_asked` runs between the deferred draws and their frame's end, before the draws at once.
        const auto draw_frame = [&](Surface& deferred_on, Surface& at_once_on, const Surface& deferred_source,
                                    const Surface& at_once_source, const std::vector<Element>& scene,
                                    const std::function<void()>& while_asked) {
            begin_frame(deferred_on);
            for (const Element& e : scene) draw(deferred_on, deferred_source, e);
            while_asked();
            end_frame(deferred_on);
            for (const Element& e : scene) draw(at_once_on, at_once_source, e);
        };

        std::vector<Element> scene, sheet_scene;
        for (int i = 0; i < 12; ++i) scene.push_back(any_element(false, 24, 20));
        for (int i = 0; i < 4; ++i) sheet_scene.push_back(any_element(false, 12, 12));
        const auto any_index = [&](const std::vector<Element>& of) { return size_t(pick(0, int32_t(of.size()) - 1)); };
        const auto touch_sheet = [&] {
            const int32_t x = pick(0, 11), y = pick(0, 11);
            const uint32_t c = any_colour();
            deferred_sheet.set_pixel(x, y, c);
            at_once_sheet.set_pixel(x, y, c);
        };
        for (int frame = 0; frame < 2000; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const bool touch_after_drawing = pick(0, 9) == 0;  // between the frame and its copy to the screen
            switch (pick(0, 11)) {
                case 0:
                    scene[any_index(scene)] = any_element(true, 24, 20);
                    break;  // now and then one reads its own surface
                case 1: scene[any_index(scene)] = any_element(false, 24, 20); break;
                case 2: scene.push_back(any_element(false, 24, 20)); break;
                case 3:
                    if (scene.size() > 1) scene.pop_back();
                    break;
                case 4: touch_sheet(); break;
                case 5: deferred.line_colour = at_once.line_colour = any_colour(); break;
                case 6: screen.set_pixel(pick(0, 23), pick(0, 19), any_colour()); break;
                case 7:
                case 8: sheet_scene[any_index(sheet_scene)] = any_element(true, 12, 12); break;
                default: break;  // the same frame again
            }
            const int sheet_frames = pick(0, 9) == 0 ? 2 : 1;  // the sheet may change twice before it is read
            for (int i = 0; i < sheet_frames; ++i) {
                if (sheet_frames == 2) sheet_scene[any_index(sheet_scene)] = any_element(false, 12, 12);
                draw_frame(deferred_sheet, at_once_sheet, picture, picture, sheet_scene, [] {});
            }
            if (pick(0, 9) == 0) touch_sheet();  // after its frame
            ASSERT_EQ(deferred_sheet.pixels(), at_once_sheet.pixels());
            // Now and then the sheet changes after the frame's copies from it were asked for.
            draw_frame(deferred, at_once, deferred_sheet, at_once_sheet, scene, [&] {
                if (pick(0, 9) == 0) touch_sheet();
            });
            if (touch_after_drawing) {
                const int32_t x = pick(0, 23), y = pick(0, 19);
                const uint32_t c = any_colour();
                deferred.set_pixel(x, y, c);
                at_once.set_pixel(x, y, c);
            }
            ASSERT_EQ(deferred.pixels(), at_once.pixels());
            RowSpan changed;
            copy_frame(screen, deferred, changed);
            ASSERT_EQ(screen.pixels(), deferred.pixels());
        }
    }
}

TEST(Surface, FrameCopyTakesTheFramesStampAndCopiesAgainOnlyAfterAChange) {
    Surface screen = make_surface(10, 20, red), frame = make_surface(10, 20, white);
    RowSpan changed;
    copy_frame(screen, frame, changed);
    EXPECT_EQ(screen.stamp(), frame.stamp());
    EXPECT_EQ(changed, (RowSpan{0, 20}));
    copy_frame(screen, frame, changed);
    EXPECT_TRUE(changed.empty()) << "the same frame again";
    screen.set_pixel(3, 7, red);
    EXPECT_NE(screen.stamp(), frame.stamp());
    copy_frame(screen, frame, changed);
    EXPECT_EQ(changed, (RowSpan{7, 8}));
    EXPECT_EQ(screen.pixels(), frame.pixels());
}

TEST(Surface, LostTestReportsSurfaceLostOnlyWhenLost) {
    Surface primary = make_surface(4, 4);
    EXPECT_EQ(test_lost(primary), result::ok);
    primary.lost = true;
    EXPECT_EQ(test_lost(primary), int32_t(0x887601C2u));
}

TEST(Surface, ReleasedSurfaceNoLongerExistsAndCopiesReportIt) {
    Surface s = make_surface(4, 4, red);
    release_surface(s);
    EXPECT_FALSE(s.exists());
    Surface dst = make_surface(4, 4, white);
    EXPECT_NE(blt_fast(dst, 0, 0, s, Rect{0, 0, 1, 1}, Copy::opaque), result::ok);
    EXPECT_EQ(dst.pixel(0, 0), white);
}

// A byte a pixel holds 256 colours; the next colour turns the surface to colours of its own,
// and a copy from such a surface turns the one it draws on, without a pixel changing.
TEST(Surface, MoreColoursThanATableHoldsKeepEveryPixel) {
    const auto colour_at = [](int32_t x, int32_t y) { return uint32_t(0x010203 * (1 + x + 20 * y)); };
    Surface many = make_surface(20, 20, white), few = make_surface(20, 20, red);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) many.set_pixel(x, y, colour_at(x, y));
    blt_fast(few, 0, 0, many, Rect{0, 0, 20, 20}, Copy::opaque);
    Surface stretched = make_surface(40, 40);
    blt_stretch(stretched, Rect{0, 0, 40, 40}, many, Rect{0, 0, 20, 20}, Copy::keyed);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            ASSERT_EQ(many.pixel(x, y), colour_at(x, y)) << x << "," << y;
            ASSERT_EQ(few.pixel(x, y), colour_at(x, y)) << x << "," << y;
            ASSERT_EQ(stretched.pixel(2 * x + 1, 2 * y + 1), colour_at(x, y)) << x << "," << y;
        }
}

// Tables of the same colours in another order: a copy puts one in the other's order, and no
// pixel of either changes but those the copy sets.
TEST(Surface, CopiesBetweenTablesInAnotherOrderKeepTheColours) {
    Surface a = make_surface(3, 1, red), b = make_surface(3, 1, white);
    a.set_pixel(1, 0, white);
    a.set_pixel(2, 0, colour::black);
    b.set_pixel(1, 0, red);
    blt_fast(b, 0, 0, a, Rect{0, 0, 3, 1}, Copy::keyed);
    EXPECT_EQ(a.pixels(), (std::vector<uint32_t>{red, white, colour::black}));
    EXPECT_EQ(b.pixels(), (std::vector<uint32_t>{red, white, white})) << "black leaves the destination";
    const uint32_t green = 0x00FF00;
    b.set_pixel(0, 0, green);
    blt_fast(a, 0, 0, b, Rect{0, 0, 1, 1}, Copy::opaque);
    EXPECT_EQ(a.pixels(), (std::vector<uint32_t>{green, white, colour::black}));
}
