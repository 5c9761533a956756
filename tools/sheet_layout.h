// Where every picture lives on the sprite sheet. Shared by the generator,
// the review picture and the asset tests so all three agree on the places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

constexpr int kWidth = 436;
constexpr int kHeight = 490;

// The standard 16-colour palette; black is the transparent key.
enum Colour : std::uint8_t {
  Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
  Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

// (left, top)-(right, bottom), right and bottom exclusive.
struct Rect {
  int left, top, right, bottom;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

constexpr int kColours = 5;  // red, green, blue, yellow, magenta
constexpr int kStages = 4;   // 0 thin sliver .. 3 full
constexpr int kItems = 3;
constexpr int kHoseFrames = 12;
constexpr int kHandFrames = 8;

// Right part: balloons, bursts, items, signs, gauge and the Stop/Quit looks.
inline Rect cell_balloon(int colour, int stage) {
  return {265 + 33 * stage, 33 * colour, 298 + 33 * stage, 33 * colour + 33};
}
inline Rect silhouette(int stage) { return {397, 33 * stage, 430, 33 * stage + 33}; }
constexpr Rect kFlashSquare{398, 133, 429, 164};
constexpr Rect kEmptyCell{265, 165, 298, 198};
constexpr Rect kBadgeBalloon{298, 165, 331, 198};
constexpr Rect kGreyBalloon{331, 165, 364, 198};
constexpr Rect kNavyBalloon{364, 165, 397, 198};
constexpr Rect kFramedBox{398, 165, 431, 198};
inline Rect burst_whole(int colour) { return {265, 198 + 37 * colour, 298, 235 + 37 * colour}; }
inline Rect burst_split(int colour) { return {298, 198 + 37 * colour, 331, 235 + 37 * colour}; }
inline Rect burst_pieces(int colour) { return {331, 198 + 43 * colour, 374, 241 + 43 * colour}; }
inline Rect item_unlit(int item) { return {374, 167 + 31 * item, 405, 198 + 31 * item}; }
inline Rect item_lit(int item) { return {405, 167 + 31 * item, 436, 198 + 31 * item}; }
inline Rect item_framed(int item) { return {374, 258 + 33 * item, 407, 291 + 33 * item}; }
constexpr Rect kShadowRight{407, 291, 422, 331};
constexpr Rect kShadowBottom{407, 332, 422, 342};
constexpr Rect kWordUs{407, 373, 436, 390};
constexpr Rect kWordBon{374, 390, 422, 407};
constexpr Rect kItemSign{265, 383, 324, 416};
constexpr Rect kWordGet{266, 400, 323, 416};
constexpr Rect kWordGameOver{265, 416, 406, 431};
constexpr Rect kDangerLit{265, 431, 336, 436};
constexpr Rect kDangerUnlit{265, 436, 336, 441};
constexpr Rect kWordPause{365, 431, 433, 446};
inline Rect gauge_band(int band) { return {265, 442 + 16 * band, 365, 458 + 16 * band}; }  // green, yellow, red
constexpr Rect kStopRaised{379, 448, 436, 469};
constexpr Rect kStopPressed{379, 469, 436, 490};

// Sprites kept inside the sky window of the left part.
inline Rect large_digit(int d) { return {17 + 16 * d, 71, 33 + 16 * d, 92}; }
constexpr Rect kLargePlus{177, 71, 193, 92};
inline Rect count_digit(int n) { return {193 + 7 * (n - 1), 71, 200 + 7 * (n - 1), 81}; }
inline Rect drooping_balloon(int colour) { return {239, 71 + 23 * colour, 248, 94 + 23 * colour}; }
inline Rect digit_balloon_blue(int d) { return {17 + 22 * d, 92, 39 + 22 * d, 118}; }
inline Rect digit_balloon_red(int d) { return {17 + 22 * d, 118, 39 + 22 * d, 144}; }
inline Rect hose_frame(int k) {
  return k < 11 ? Rect{17 + 20 * k, 144, 37 + 20 * k, 187} : Rect{198, 187, 218, 230};
}
inline Rect small_digit_blue(int d) { return {17 + 9 * d, 187, 26 + 9 * d, 199}; }
inline Rect small_digit_red(int d) { return {107 + 9 * d, 187, 116 + 9 * d, 199}; }
constexpr Rect kCylinder{218, 187, 248, 230};
constexpr Rect kTitle{17, 199, 197, 218};
constexpr Rect kPauseInactive{17, 220, 74, 241};
constexpr Rect kPauseAvailable{74, 220, 131, 241};
constexpr Rect kPausePaused{131, 220, 188, 241};
constexpr Rect kStartReady{17, 241, 138, 262};
constexpr Rect kStartPlaying{17, 262, 138, 283};
constexpr Rect kCrownRaised{138, 241, 195, 262};
constexpr Rect kCrownPressed{138, 262, 195, 283};
constexpr Rect kTimerBalloon{198, 231, 231, 264};
inline Rect stopwatch_hand(int frame) { return {198 + 5 * (frame - 1), 265, 203 + 5 * (frame - 1), 270}; }
constexpr Rect kSmallCloud{17, 283, 248, 336};
constexpr Rect kBigCloud{17, 336, 248, 401};

// Panel places of the left part, the play area's background.
constexpr Rect kPanel{0, 0, 265, 490};
constexpr Rect kSkyWindow{17, 71, 248, 401};
constexpr Rect kCrownPlace{15, 39, 72, 60};
constexpr Rect kStopPlace{15, 459, 72, 480};
constexpr Rect kStartPlace{72, 459, 193, 480};
constexpr Rect kPausePlace{193, 459, 250, 480};
constexpr Rect kDangerPlace{97, 467, 168, 472};
constexpr Rect kGaugeBar{148, 421, 248, 437};
constexpr Rect kGaugeCylinder{133, 414, 148, 445};
inline Rect item_slot(int item) { return {17 + 39 * (item - 1), 414, 48 + 39 * (item - 1), 445}; }
// Place i (1 = units) of the score row (row 1) or the balloon row (row 2).
inline Rect digit_place(int row, int i) {
  const int top = row == 1 ? 7 : 37;
  return {251 - 22 * i, top, 273 - 22 * i, top + 26};
}
constexpr int kScorePlaces = 7;
constexpr int kBalloonPlaces = 4;

struct Region {
  std::string name;
  Rect rect;
};

inline std::string label(const char* prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

// Every sprite region, for the review picture.
inline std::vector<Region> sprite_regions() {
  std::vector<Region> r;
  const char* const colour_names[] = {"red", "green", "blue", "yellow", "magenta"};
  for (int k = 0; k < kColours; ++k) {
    for (int s = 0; s < kStages; ++s) r.push_back({label(colour_names[k], s), cell_balloon(k, s)});
    r.push_back({"burst1", burst_whole(k)});
    r.push_back({"burst2", burst_split(k)});
    r.push_back({"burst3", burst_pieces(k)});
    r.push_back({"droop", drooping_balloon(k)});
  }
  for (int s = 0; s < kStages; ++s) r.push_back({label("white", s), silhouette(s)});
  for (int i = 1; i <= kItems; ++i) {
    r.push_back({label("unlit", i), item_unlit(i)});
    r.push_back({label("lit", i), item_lit(i)});
    r.push_back({label("framed", i), item_framed(i)});
    r.push_back({label("count", i), count_digit(i)});
    r.push_back({label("slot", i), item_slot(i)});
  }
  for (int d = 0; d < 10; ++d) {
    r.push_back({label("", d), large_digit(d)});
    r.push_back({label("b", d), digit_balloon_blue(d)});
    r.push_back({label("r", d), digit_balloon_red(d)});
    r.push_back({"", small_digit_blue(d)});
    r.push_back({"", small_digit_red(d)});
  }
  for (int k = 0; k < kHoseFrames; ++k) r.push_back({label("hose", k), hose_frame(k)});
  for (int f = 1; f <= kHandFrames; ++f) r.push_back({label("", f), stopwatch_hand(f)});
  for (int i = 1; i <= kScorePlaces; ++i) r.push_back({"", digit_place(1, i)});
  for (int i = 1; i <= kBalloonPlaces; ++i) r.push_back({"", digit_place(2, i)});
  const std::vector<Region> singles = {
      {"flash", kFlashSquare}, {"empty", kEmptyCell}, {"badge", kBadgeBalloon},
      {"grey", kGreyBalloon}, {"shadow", kNavyBalloon}, {"box", kFramedBox},
      {"shadow R", kShadowRight}, {"shadow B", kShadowBottom}, {"US", kWordUs},
      {"BON", kWordBon}, {"ITEM GET!!", kItemSign}, {"GET!!", kWordGet},
      {"GAME OVER", kWordGameOver}, {"danger lit", kDangerLit}, {"danger unlit", kDangerUnlit},
      {"PAUSE", kWordPause}, {"gauge green", gauge_band(0)}, {"gauge yellow", gauge_band(1)},
      {"gauge red", gauge_band(2)}, {"stop raised", kStopRaised}, {"stop pressed", kStopPressed},
      {"+", kLargePlus}, {"cylinder", kCylinder}, {"title", kTitle},
      {"pause inactive", kPauseInactive}, {"pause avail", kPauseAvailable},
      {"pause paused", kPausePaused}, {"start ready", kStartReady},
      {"start playing", kStartPlaying}, {"crown up", kCrownRaised}, {"crown down", kCrownPressed},
      {"timer", kTimerBalloon}, {"small cloud", kSmallCloud}, {"big cloud", kBigCloud},
      {"crown", kCrownPlace}, {"stop", kStopPlace}, {"start", kStartPlace}, {"pause", kPausePlace},
      {"danger", kDangerPlace}, {"gauge", kGaugeBar}, {"gas", kGaugeCylinder}};
  r.insert(r.end(), singles.begin(), singles.end());
  return r;
}

}  // namespace sheet
