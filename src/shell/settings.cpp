#include "shell/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rounding.h"
#include "shell/settings_place.h"

namespace {

// Korvane.ini as a profile file: "[SECTION]" headers, then KEY=value lines. Every line is
// kept as it was, so sections and keys the game does not know survive a write.
using Lines = std::vector<std::string>;

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

// The name of a "[SECTION]" line; nothing for any other line.
std::optional<std::string_view> section_name(std::string_view line) {
    line = trim(line);
    const auto close = line.find(']');
    if (!line.starts_with('[') || close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

Lines load_lines(const std::string& path) {
    Lines lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

struct Section {
    size_t first, last;  // its KEY=value lines are [first, last)
};

// The first section of this name, as profile files look it up.
std::optional<Section> find_section(const Lines& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = section_name(lines[i]);
        if (!name || !same_name(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && !section_name(lines[end])) ++end;
        return Section{i + 1, end};
    }
    return std::nullopt;
}

// Index of the first KEY=value line of the section; npos if none.
size_t find_key(const Lines& lines, std::string_view section, std::string_view key) {
    const auto found = find_section(lines, section);
    if (!found) return std::string::npos;
    for (size_t i = found->first; i < found->last; ++i) {
        const auto eq = lines[i].find('=');
        if (eq != std::string::npos && same_name(trim(std::string_view(lines[i]).substr(0, eq)), key)) return i;
    }
    return std::string::npos;
}

// Like a profile read into a buffer of `buffer_size` characters with its terminating zero:
// the value without surrounding blanks, cut to buffer_size - 1 characters.
std::string read_profile_string(const Lines& lines, std::string_view section, std::string_view key,
                                std::string_view fallback, size_t buffer_size) {
    const size_t at = find_key(lines, section, key);
    std::string_view value = fallback;
    if (at != std::string::npos) value = trim(std::string_view(lines[at]).substr(lines[at].find('=') + 1));
    return std::string(value.substr(0, buffer_size - 1));
}

// Replaces the value of the key, or adds the key at the end of its section, or adds the
// section at the end of the file.
void write_profile_string(Lines& lines, std::string_view section, std::string_view key, std::string_view value) {
    const size_t at = find_key(lines, section, key);
    if (at != std::string::npos) {
        lines[at].replace(lines[at].find('=') + 1, std::string::npos, value);
        return;
    }
    const std::string line = std::string(key) + "=" + std::string(value);
    const auto found = find_section(lines, section);
    if (!found) {
        lines.push_back(std::string("[").append(section).append("]"));
        lines.push_back(line);
        return;
    }
    size_t end = found->last;
    while (end > found->first && trim(lines[end - 1]).empty()) --end;  // before the blank lines that part sections
    lines.insert(lines.begin() + std::ptrdiff_t(end), line);
}

// Written beside the old file and renamed over it, so a crash leaves either the old file
// or the new one, never half of one. Returns false if anything failed; the old file stays.
// A file the player made read-only is kept, as a write into it would fail.
bool save_lines(const std::string& path, const Lines& lines) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return false;
    const std::string temp = path + ".tmp";
    bool written;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines) out << line << '\n';
        out.flush();
        written = bool(out);
    }
    if (written) std::filesystem::rename(temp, path, error);
    if (!written || error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

// Fixed-width text: left-justified, padded with spaces or cut to the width.
std::string fixed_width(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The number at the start of a record text, halves to the even neighbour; 0 if there is
// none. Plain decimals only, so "1e300" reads as 1; nine characters stay in 32 bits.
int32_t leading_number(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool digit_first = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
    const bool point_first = text.size() > 1 && text[0] == '.' && std::isdigit(static_cast<unsigned char>(text[1]));
    if (!digit_first && !point_first) return 0;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return round_half_even(negative ? -value : value);
}

constexpr std::string_view record_keys[4] = {"", "HISCORE", "BALLOON", "FLY_MAX"};

// Chosen once, at the first read or write of a run: the exit writes where the start chose.
void set_ini_path(GameWorld& w) {
    if (w.ini_path.empty()) w.ini_path = settings_file_path(w.app_dir);
}

}  // namespace

void read_settings(GameWorld& w) {
    set_ini_path(w);
    const Lines lines = load_lines(settings_file_to_read(w.ini_path, w.app_dir));

    const std::string se = read_profile_string(lines, "STATUS", "SE", "1", 2);
    w.last_result = int32_t(se.size());
    w.ini_se = fixed_width(se, 2);
    for (int i = 1; i <= 3; ++i) {
        const std::string record = read_profile_string(lines, "RECORD", record_keys[i], "0", 10);
        w.last_result = int32_t(record.size());
        w.ini_records[i] = fixed_width(record, 10);
    }

    // Only 1 puts the check mark on; 0, any other digit, a sign or a letter leave sound off.
    w.menu_se_checked = trim(w.ini_se) == "1";
    w.best_score = leading_number(w.ini_records[1]);
    w.best_balloons = leading_number(w.ini_records[2]);
    w.best_fly_max = leading_number(w.ini_records[3]);
}

void write_settings(GameWorld& w) {
    set_ini_path(w);
    w.ini_se = fixed_width(w.menu_se_checked ? "1" : "0", 2);
    w.ini_records[1] = fixed_width(std::to_string(w.best_score), 10);
    w.ini_records[2] = fixed_width(std::to_string(w.best_balloons), 10);
    w.ini_records[3] = fixed_width(std::to_string(w.best_fly_max), 10);

    Lines lines = load_lines(settings_file_to_read(w.ini_path, w.app_dir));
    write_profile_string(lines, "STATUS", "SE", w.ini_se);
    for (int i = 1; i <= 3; ++i) write_profile_string(lines, "RECORD", record_keys[i], w.ini_records[i]);
    // Nothing is said when the file cannot be written; the next run reads the old one.
    w.last_result = save_lines(w.ini_path, lines) ? 1 : 0;
}
