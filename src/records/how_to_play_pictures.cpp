#include "records/how_to_play_pictures.h"

#include "gfx/layout.h"
#include "gfx/sheet.h"

namespace {
// Black is the sheet's transparent colour: a keyed copy leaves what lies under it.
void put(Surface& picture, Rect sprite, Point at, const Surface& sheet) {
    blt_fast(picture, at.x, at.y, sheet, sprite, Copy::keyed);
}
Rect sprite_at(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, left + width, top + height};
}
}  // namespace

Surface item_balloon_picture(const Surface& sheet) {
    Surface picture = make_surface(2 * cell_size, cell_size, colour::cyan);  // the sky
    put(picture, sheet::cell_sprite(3 + 10 * 2), {0, 0}, sheet);
    put(picture, sheet::silhouette(3), {cell_size, 0}, sheet);
    return picture;
}

Surface screen_picture(const Surface& sheet) {
    Surface picture = make_surface(play_width, play_height);
    blt_fast(picture, 0, 0, sheet, {0, 0, play_width, play_height}, Copy::opaque);
    const Surface sky = make_surface(sky_width, sky_height, colour::cyan);
    blt_fast(picture, sky_left, sky_top, sky, {0, 0, sky_width, sky_height}, Copy::opaque);
    for (int32_t row = 0; row < 2; ++row)  // the two lowest rows of the field: balloons of every colour and size
        for (int32_t column = 0; column < 7; ++column)
            put(picture,
                sprite_at(265 + cell_size * ((column + row * 2) % 4), cell_size * ((column * 3 + row) % 5), cell_size,
                          cell_size),
                cell_on_play_area({column + 1, row + 1}), sheet);
    put(picture, sprite_at(198, 231, 33, 33), {150, 270}, sheet);  // the stopwatch balloon
    put(picture, sprite_at(177, 71, 16, 21), {100, 226}, sheet);   // "+400"
    for (int32_t k = 1; k <= 3; ++k)
        put(picture, sprite_at(17 + 16 * (k == 1 ? 4 : 0), 71, 16, 21), {100 + 16 * k, 226}, sheet);
    put(picture, sprite_at(298, 165, 33, 33), {101, 35}, sheet);  // the badge with a 5
    put(picture, sprite_at(17 + 9 * 5, 187, 9, 12), {114, 42}, sheet);
    return picture;
}
