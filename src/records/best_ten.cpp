/*
 * Keeps the table of the ten best games as text lines in the profile section best_ten_section,
 * under the keys 1 to 10, with the last name given under NAME. Reading turns lines into games
 * through count_in, is_table_date and clean_name, then sorts them; writing goes back through
 * line_of. A new game is first asked about with makes_best_ten and then placed with
 * add_to_best_ten, both of which rely on a table sorted best first. Nothing is held between calls:
 * the caller owns both the table and the lines.
 */
#include "records/best_ten.h"

#include <algorithm>
#include <charconv>

#include "core/utf8.h"
#include "records/local_time.h"
#include "records/unicode.h"

namespace {
constexpr int32_t number_max = 999'999'999;  // more than any score the game can reach
// Reads are cut to 255 bytes. The longest line with nine-digit counts and a cleaned name takes 27
// + 10 + 4 blanks + 32 * 4 bytes = 169, so it is not cut.
constexpr size_t line_max = 256;
// Differs from an empty value, so a key that is present but blank can be told from an absent one.
constexpr std::string_view missing = "\x01";  // what a read gives for a key the file lacks
constexpr std::string_view last_name_key = "NAME";

std::string key_of_place(size_t place) { return std::to_string(place + 1); }

// A count exactly as the table writes it: digits alone, no sign, no leading zero.
std::optional<int32_t> count_in(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign and leading zeros, and stops at the first other character.
    // Comparing with to_string refuses what the earlier tests let through: "007" reads as 7 and
    // "-0" as 0, and neither is written back the same.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > number_max ||
        text != std::to_string(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    const std::u32string text = simplified(code_points(line));
    size_t start = 0;
    // The last word has no blank after it, so the end of the text stands in for one; start then
    // goes past the end and stops the loop. For "12 5" the words end at 2 and 4, and start becomes
    // 5.
    for (size_t blank = text.find(U' '); start <= text.size(); blank = text.find(U' ', start)) {
        if (blank == std::u32string::npos) blank = text.size();
        if (blank > start) words.push_back(utf8_of(std::u32string_view(text).substr(start, blank - start)));
        start = blank + 1;
    }
    return words;
}

// "SCORE BALLOONS FLY_MAX DATE NAME", the date "-" where there is none, the name to the end.
// Read as a hand may have edited it: tabs and runs of blanks part the fields as one blank does,
// and the name is cleaned rather than the game left out.
std::optional<BestGame> game_in(std::string_view line) {
    const std::vector<std::string> fields = words_of(line);
    if (fields.size() < 4) return std::nullopt;
    const auto score = count_in(fields[0]), balloons = count_in(fields[1]), fly_max = count_in(fields[2]);
    // A score of 0 is refused here as in makes_best_ten, so no line can bring in a game that could
    // not have won a place.
    if (!score || !balloons || !fly_max || *score == 0) return std::nullopt;
    const std::string date = fields[3] == "-" ? std::string() : fields[3];
    if (!date.empty() && !is_table_date(date)) return std::nullopt;
    std::string name;
    // The name may hold blanks, so all fields from the fifth on are joined again; with only four
    // fields it stays empty.
    for (size_t i = 4; i < fields.size(); ++i) name += (i > 4 ? " " : "") + fields[i];
    return BestGame{*score, *balloons, *fly_max, date, clean_name(name)};
}

// The inverse of game_in. An empty date becomes "-" so that the name is still the fifth field, as
// in "5000 120 14 - Ann".
std::string line_of(const BestGame& game) {
    std::string line = std::to_string(game.score) + ' ' + std::to_string(game.balloons) + ' ' +
                       std::to_string(game.fly_max) + ' ' + (game.date.empty() ? "-" : game.date);
    return game.name.empty() ? line : line + ' ' + game.name;
}
}  // namespace

bool makes_best_ten(const BestTen& table, int32_t score) {
    // The size test comes first, so back() is not reached on an empty table. A score equal to the
    // last of a full table wins no place, since add_to_best_ten would put it below its equal and
    // cut it off.
    return score > 0 && (table.size() < best_ten_size || score > table.back().score);
}

size_t add_to_best_ten(BestTen& table, BestGame game) {
    const auto place =
        std::find_if(table.begin(), table.end(), [&](const BestGame& g) { return g.score < game.score; });
    // Taken before the insert, which may invalidate the iterator. It counts from 0: 700 added to
    // 900, 700, 500 gives 2, which is key 3 in the file. In a full table a score that beats none
    // gives 10, and the game is dropped again.
    const size_t index = size_t(place - table.begin());
    table.insert(place, std::move(game));
    if (table.size() > best_ten_size) table.resize(best_ten_size);
    return index;
}

std::string today() { return local_time("%Y-%m-%d"); }

bool is_table_date(std::string_view text) {
    const auto digits = [&](size_t at, size_t count) {
        int value = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The length comes first, as the indexing here and in digits relies on it.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    // A part with a non-digit comes back as -1 and fails here. The month must be in range before
    // it indexes month_days.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024-02-29 passes with 28 + 1 days, while 1900-02-29 fails: 1900 divides by 100 but not by
    // 400.
    return day <= month_days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string clean_name(std::string_view typed) {
    // Control characters part words; format characters (the direction overrides, the joiners)
    // and bytes where no character starts are left out.
    std::u32string kept;
    for (size_t i = 0; i < typed.size();) {
        const auto c = utf8_char_at(typed, i);
        i += c ? c->length : 1;
        if (!c) continue;
        if (is_control(c->code) || is_space(c->code)) kept += U' ';
        else if (!is_format(c->code)) kept += c->code;
    }
    std::u32string words = simplified(kept);
    if (words.size() > size_t(best_ten_name_max)) words.resize(best_ten_name_max);
    // The cut counts characters, not bytes, so it splits none. It may fall just after a blank, so
    // the text is simplified a second time: 31 letters, a blank and another word end as the 31
    // letters.
    return utf8_of(simplified(words));
}

bool is_best_ten_key(std::string_view key) {
    if (key == last_name_key) return true;
    for (size_t place = 0; place < best_ten_size; ++place)
        if (key == key_of_place(place)) return true;
    return false;
}

std::string read_last_name(const Lines& lines) {
    return clean_name(read_profile_string(lines, best_ten_section, last_name_key, "", line_max));
}

void write_last_name(Lines& lines, const std::string& name) {
    if (!name.empty()) write_profile_string(lines, best_ten_section, last_name_key, name);
}

BestTen read_best_ten(const Lines& lines, const BestGame& record) {
    BestTen table;
    bool has_section = false;
    for (size_t place = 0; place < best_ten_size; ++place) {
        const std::string line = read_profile_string(lines, best_ten_section, key_of_place(place), missing, line_max);
        if (line == missing) continue;
        // Set even when the line does not read as a game, so a damaged table is not replaced by
        // the record. NAME alone does not set it.
        has_section = true;
        if (auto game = game_in(line)) table.push_back(*game);
    }
    if (!has_section && record.score > 0) table.push_back(record);
    // A hand may have reordered the lines, and the other functions need the order. Games of equal
    // score keep their order in the file.
    std::stable_sort(table.begin(), table.end(),
                     [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    return table;
}

void write_best_ten(Lines& lines, const BestTen& table) {
    for (size_t place = 0; place < best_ten_size; ++place) {
        const std::string key = key_of_place(place);
        if (place < table.size()) write_profile_string(lines, best_ten_section, key, line_of(table[place]));
        else if (read_profile_string(lines, best_ten_section, key, missing, 2) != missing)
            write_profile_string(lines, best_ten_section, key, "");  // no line of an older table stays
    }
}
