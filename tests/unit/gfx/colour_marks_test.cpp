// The colour marks as players who tell fewer colours apart see them: every balloon picture of
// the real sheet, marked and plain, through the standard simulations of the three kinds of
// dichromacy. What the mark changes must stay visible and must be a shape of its own for each
// colour, whichever colours the simulation merges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "game/surfaces.h"
#include "real_sheet.h"

namespace {
using Matrix = std::array<double, 9>;  // rows of linear RGB

// Viénot, Brettel and Mollon 1999 for protanopia and deuteranopia; tritanopia after Brettel,
// Viénot and Mollon 1997, whose two half-planes are split by the plane through white and
// the 485 nm / 660 nm anchors.
constexpr Matrix protanopia{0.11238, 0.88762, 0.0, 0.11238, 0.88762, 0.0, 0.00401, -0.00401, 1.0};
constexpr Matrix deuteranopia{0.29275, 0.70725, 0.0, 0.29275, 0.70725, 0.0, -0.02234, 0.02234, 1.0};
constexpr Matrix tritanopia_1{1.01277, 0.13548, -0.14826, -0.01243, 0.86812, 0.14431, 0.07589, 0.80500, 0.11911};
constexpr Matrix tritanopia_2{0.93678, 0.18979, -0.12657, 0.06154, 0.81526, 0.12320, -0.37562, 1.12767, 0.24796};
constexpr std::array<double, 3> tritanopia_split{0.03901, -0.02788, -0.01113};

enum class Vision { normal, protanopia, deuteranopia, tritanopia };

double linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int encoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return int(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
}

std::array<int, 3> seen_as(uint32_t pixel, Vision vision) {
    const std::array<double, 3> rgb{linear(pixel >> 16 & 255), linear(pixel >> 8 & 255), linear(pixel & 255)};
    const Matrix* m = nullptr;
    switch (vision) {
        case Vision::normal: return {encoded(rgb[0]), encoded(rgb[1]), encoded(rgb[2])};
        case Vision::protanopia: m = &protanopia; break;
        case Vision::deuteranopia: m = &deuteranopia; break;
        case Vision::tritanopia: {
            const double side =
                rgb[0] * tritanopia_split[0] + rgb[1] * tritanopia_split[1] + rgb[2] * tritanopia_split[2];
            m = side >= 0 ? &tritanopia_1 : &tritanopia_2;
        }
    }
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row)
        out[size_t(row)] = encoded((*m)[size_t(3 * row)] * rgb[0] + (*m)[size_t(3 * row + 1)] * rgb[1] +
                                   (*m)[size_t(3 * row + 2)] * rgb[2]);
    return out;
}

// A pixel counts as changed by the mark when some channel of what the viewer sees moves by a
// fifth of its range.
bool looks_different(uint32_t a, uint32_t b, Vision vision) {
    const auto x = seen_as(a, vision), y = seen_as(b, vision);
    for (size_t c = 0; c < 3; ++c)
        if (std::abs(x[c] - y[c]) >= 51) return true;
    return false;
}

// The pictures of balloon colour k: the four stages of a cell and the limp balloon.
Rect picture(int kind, int k) {
    if (kind < 4) return {265 + 33 * kind, 33 * k, 298 + 33 * kind, 33 * k + 33};
    return {239, 71 + 23 * k, 248, 94 + 23 * k};
}

GameWorld sheet_world(bool marks) {
    GameWorld w;
    w.surfaces.sheet_picture = real_sheet();
    w.surfaces.colour_marks = marks;
    create_surfaces(w.surfaces);
    return w;
}
}  // namespace

TEST(ColourMarks, EveryColourKeepsAShapeOfItsOwnInEveryKindOfVision) {
    const GameWorld marked = sheet_world(true), plain = sheet_world(false);
    ASSERT_EQ(plain.surfaces.sprites.pixels(), plain.surfaces.sheet_picture.pixels())
        << "off, the sheet is the design's";
    const std::pair<Vision, const char*> visions[] = {{Vision::normal, "normal"},
                                                      {Vision::protanopia, "protanopia"},
                                                      {Vision::deuteranopia, "deuteranopia"},
                                                      {Vision::tritanopia, "tritanopia"}};
    for (const auto& [vision, vision_name] : visions)
        for (int kind = 0; kind < 5; ++kind) {
            std::array<std::set<std::pair<int, int>>, 5> shapes;
            for (int k = 0; k < 5; ++k) {
                const Rect r = picture(kind, k);
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x)
                        if (looks_different(marked.surfaces.sprites.pixel(x, y), plain.surfaces.sprites.pixel(x, y),
                                            vision))
                            shapes[size_t(k)].insert({x - r.left, y - r.top});
                EXPECT_GE(shapes[size_t(k)].size(), 9u)
                    << vision_name << ", picture " << kind << ", colour " << k << ": the mark is seen";
            }
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    EXPECT_NE(shapes[size_t(a)], shapes[size_t(b)])
                        << vision_name << ", picture " << kind << ": colours " << a << " and " << b;
        }
}

TEST(ColourMarks, TurnedOnAndOffInPlayTheFieldFollowsAndOffIsTheDesignsAgain) {
    GameWorld w = sheet_world(false);
    w.field.grid[1][3] = 23;  // a full blue balloon
    set_colour_marks(w, true);
    const Rect cell{66, 330, 99, 363};  // column 3, row 1
    const Rect source = picture(3, 2);
    int marked = 0;
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) {
            EXPECT_EQ(w.surfaces.field.pixel(cell.left + x, cell.top + y),
                      w.surfaces.sprites.pixel(source.left + x, source.top + y));
            marked += w.surfaces.sprites.pixel(source.left + x, source.top + y) !=
                      w.surfaces.sheet_picture.pixel(source.left + x, source.top + y);
        }
    EXPECT_GT(marked, 0) << "the field's balloon carries the mark";
    set_colour_marks(w, false);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x)
            EXPECT_EQ(w.surfaces.field.pixel(cell.left + x, cell.top + y),
                      w.surfaces.sheet_picture.pixel(source.left + x, source.top + y));
}
