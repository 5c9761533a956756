#pragma once
// Where every picture is on the sprite sheet and where it goes in the play area: the one table
// of the game's rectangles, which the sheet's generator in tools/ draws by.
#include <cstdint>

#include "core/surface.h"

namespace sheet {

// Right part: balloons, bursts, items, signs, gauge and the Stop/Quit looks.
constexpr Rect cell_balloon(int32_t colour, int32_t stage) {
    return {265 + 33 * stage, 33 * colour, 298 + 33 * stage, 33 * colour + 33};
}
constexpr Rect silhouette(int32_t stage) { return {397, 33 * stage, 430, 33 * stage + 33}; }
constexpr Rect flash_square{398, 133, 429, 164};
constexpr Rect empty_cell{265, 165, 298, 198};
constexpr Rect badge_balloon{298, 165, 331, 198};
constexpr Rect grey_balloon{331, 165, 364, 198};
constexpr Rect navy_balloon{364, 165, 397, 198};
constexpr Rect framed_box{398, 165, 431, 198};
constexpr Rect burst_whole(int32_t colour) { return {265, 198 + 37 * colour, 298, 235 + 37 * colour}; }
constexpr Rect burst_split(int32_t colour) { return {298, 198 + 37 * colour, 331, 235 + 37 * colour}; }
constexpr Rect burst_pieces(int32_t colour) { return {331, 198 + 43 * colour, 374, 241 + 43 * colour}; }
constexpr Rect item_unlit(int32_t item) { return {374, 167 + 31 * item, 405, 198 + 31 * item}; }
constexpr Rect item_lit(int32_t item) { return {405, 167 + 31 * item, 436, 198 + 31 * item}; }
constexpr Rect item_framed(int32_t item) { return {374, 258 + 33 * item, 407, 291 + 33 * item}; }
constexpr Rect shadow_right{407, 291, 422, 331};
constexpr Rect shadow_bottom{407, 332, 422, 342};
constexpr Rect word_us{407, 373, 436, 390};
constexpr Rect word_bon{374, 390, 422, 407};
constexpr Rect item_sign{265, 383, 324, 416};
constexpr Rect word_get{266, 400, 323, 416};
constexpr Rect word_game_over{265, 416, 406, 431};
constexpr Rect danger_lit{265, 431, 336, 436};
constexpr Rect danger_unlit{265, 436, 336, 441};
constexpr Rect word_pause{365, 431, 433, 446};
constexpr Rect gauge_band(int32_t band) { return {265, 442 + 16 * band, 365, 458 + 16 * band}; }  // green, yellow, red
constexpr Rect stop_raised{379, 448, 436, 469};
constexpr Rect stop_pressed{379, 469, 436, 490};

// Sprites kept inside the sky window of the left part.
constexpr Rect large_digit(int32_t d) { return {17 + 16 * d, 71, 33 + 16 * d, 92}; }
constexpr Rect large_plus{177, 71, 193, 92};
constexpr Rect count_digit(int32_t n) { return {193 + 7 * (n - 1), 71, 200 + 7 * (n - 1), 81}; }
constexpr Rect drooping_balloon(int32_t colour) { return {239, 71 + 23 * colour, 248, 94 + 23 * colour}; }
constexpr Rect digit_balloon_blue(int32_t d) { return {17 + 22 * d, 92, 39 + 22 * d, 118}; }
constexpr Rect digit_balloon_red(int32_t d) { return {17 + 22 * d, 118, 39 + 22 * d, 144}; }
constexpr Rect hose_frame(int32_t k) {
    return k < 11 ? Rect{17 + 20 * k, 144, 37 + 20 * k, 187} : Rect{198, 187, 218, 230};
}
constexpr Rect small_digit_blue(int32_t d) { return {17 + 9 * d, 187, 26 + 9 * d, 199}; }
constexpr Rect small_digit_red(int32_t d) { return {107 + 9 * d, 187, 116 + 9 * d, 199}; }
constexpr Rect cylinder{218, 187, 248, 230};
constexpr Rect title{17, 199, 197, 218};
constexpr Rect pause_inactive{17, 220, 74, 241};
constexpr Rect pause_available{74, 220, 131, 241};
constexpr Rect pause_paused{131, 220, 188, 241};
constexpr Rect start_ready{17, 241, 138, 262};
constexpr Rect start_playing{17, 262, 138, 283};
constexpr Rect crown_raised{138, 241, 195, 262};
constexpr Rect crown_pressed{138, 262, 195, 283};
constexpr Rect timer_balloon{198, 231, 231, 264};
constexpr Rect stopwatch_hand(int32_t frame) { return {198 + 5 * (frame - 1), 265, 203 + 5 * (frame - 1), 270}; }
constexpr Rect small_cloud{17, 283, 248, 336};
constexpr Rect big_cloud{17, 336, 248, 401};

// Panel places of the left part, the play area's background.
constexpr Rect panel{0, 0, 265, 490};
constexpr Rect sky_window{17, 71, 248, 401};
constexpr Rect crown_place{15, 39, 72, 60};
constexpr Rect stop_place{15, 459, 72, 480};
constexpr Rect start_place{72, 459, 193, 480};
constexpr Rect pause_place{193, 459, 250, 480};
constexpr Rect danger_place{97, 467, 168, 472};
constexpr Rect gauge_bar{148, 421, 248, 437};
constexpr Rect gauge_cylinder{133, 414, 148, 445};
constexpr Rect item_slot(int32_t item) { return {17 + 39 * (item - 1), 414, 48 + 39 * (item - 1), 445}; }
// Place i (1 = units) of the score row (row 1) or the balloon row (row 2).
constexpr Rect digit_place(int32_t row, int32_t i) {
    const int32_t top = row == 1 ? 7 : 37;
    return {251 - 22 * i, top, 273 - 22 * i, top + 26};
}

// A cell code's balloon (10 * colour + stage).
constexpr Rect cell_sprite(int32_t code) { return cell_balloon(code / 10, code % 10); }

}  // namespace sheet
