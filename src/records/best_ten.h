#pragma once
// The ten best games, with the name of who played them, kept beside the design's record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/ini_text.h"

struct BestGame {
    int32_t score = 0, balloons = 0, fly_max = 0;  // balloons flown, most flying at once
    std::string date;                              // "2026-12-13"; empty for the record a table started from
    std::string name;                              // UTF-8
    bool operator==(const BestGame&) const = default;
};
using BestTen = std::vector<BestGame>;  // best first, at most best_ten_size
constexpr size_t best_ten_size = 10;

// Whether a game of this score takes a place: a free one, or one from a lower score.
bool makes_best_ten(const BestTen& table, int32_t score);
// Puts the game in below the games of its score and above the lower ones; the place it took.
size_t add_to_best_ten(BestTen& table, BestGame game);

// Today's date as a table keeps it, "2026-12-13", by the C library's clock.
std::string today();
// Whether the text is a date exactly as the table writes it: anything glued to one would grow
// with every write, and a file named by it could lead out of its folder.
bool is_table_date(std::string_view text);

// Every printable character as typed, of any plane; without control and format characters,
// blanks at the ends, runs of blanks or more than 32 characters.
std::string clean_name(std::string_view typed);
constexpr int best_ten_name_max = 32;  // characters of a name

// Section BEST of Korvane.ini, a line per place. A line that does not read as a game is left
// out; a file without the section starts the table from the record it holds.
BestTen read_best_ten(const Lines& lines, const BestGame& record);
void write_best_ten(Lines& lines, const BestTen& table);
constexpr std::string_view best_ten_section = "BEST";
bool is_best_ten_key(std::string_view key);  // a place's number, or the last name

// The name given last, kept in the same section.
std::string read_last_name(const Lines& lines);
void write_last_name(Lines& lines, const std::string& name);
