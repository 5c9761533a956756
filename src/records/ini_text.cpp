#include "records/ini_text.h"

#include <algorithm>
#include <functional>

#include "records/unicode.h"

std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

namespace {
// ASCII alone: the C library's toupper follows the locale, and a Turkish one leaves "i" as it is.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
std::string ascii_upper(std::string_view s) {
    std::string upper(s);
    for (char& c : upper) c = ascii_upper(c);
    return upper;
}
}  // namespace

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

namespace {

// The name of a "[SECTION]" line; nothing for any other line.
std::optional<std::string_view> section_name(std::string_view line) {
    line = trim(line);
    const auto close = line.find(']');
    if (!line.starts_with('[') || close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

std::string utf16_to_utf8(std::string_view bytes, Encoding encoding) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const auto first = uint8_t(bytes[2 * i]), second = uint8_t(bytes[2 * i + 1]);
        units[i] = encoding == Encoding::utf16_le ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    }
    std::u32string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool pair =
            unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        if (pair) text += char32_t(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        else text += unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : char32_t(unit);  // half of no pair
    }
    return utf8_of(text);
}

std::string utf8_to_utf16(std::string_view text, Encoding encoding) {
    std::string bytes;
    const auto put = [&](char32_t unit) {
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes += encoding == Encoding::utf16_le ? std::string{low, high} : std::string{high, low};
    };
    put(0xFEFF);
    for (const char32_t c : code_points(text)) {
        if (c < 0x10000) {
            put(c);
        } else {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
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

}  // namespace

IniText parse_ini(std::string_view bytes, bool whole) {
    IniText file;
    std::string text(bytes);
    if (text.starts_with("\xFF\xFE")) file.encoding = Encoding::utf16_le;
    if (text.starts_with("\xFE\xFF")) file.encoding = Encoding::utf16_be;
    if (file.encoding != Encoding::bytes) text = utf16_to_utf8(std::string_view(text).substr(2), file.encoding);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // UTF-8's mark, as Windows editors write it
    std::erase(text, '\0');
    // Lines end in LF, CR LF or a CR alone.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        file.lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // The start of a file longer than was read ends in the middle of a line, which is not read.
    if (!whole && !text.empty() && !text.ends_with('\n') && !text.ends_with('\r')) file.lines.pop_back();
    return file;
}

std::string ini_bytes(const IniText& file) {
    std::string text;
    for (const auto& line : file.lines) text.append(line).append("\n");
    if (file.encoding != Encoding::bytes) return utf8_to_utf16(text, file.encoding);
    // A first line that begins as a UTF-16 mark (it followed UTF-8's mark) would be read as
    // UTF-16 next time: UTF-8's mark before it keeps it a line.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) text.insert(0, "\xEF\xBB\xBF");
    return text;
}

std::string read_profile_string(const Lines& lines, std::string_view section, std::string_view key,
                                std::string_view fallback, size_t buffer_size) {
    const size_t at = find_key(lines, section, key);
    std::string_view value = fallback;
    if (at != std::string::npos) value = trim(std::string_view(lines[at]).substr(lines[at].find('=') + 1));
    return std::string(value.substr(0, buffer_size - 1));
}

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

void merge_repeated_sections(Lines& lines, const std::vector<std::string_view>& sections,
                             const KeyTest& read_by_the_game) {
    for (const std::string_view section : sections) {
        const auto first = find_section(lines, section);
        if (!first) continue;
        Lines moved;
        Lines kept(lines.begin(), lines.begin() + std::ptrdiff_t(first->last));
        bool repeated = false;
        for (size_t i = first->last; i < lines.size(); ++i) {
            if (const auto name = section_name(lines[i])) {
                repeated = same_name(*name, section);
                if (repeated) continue;
            }
            if (!repeated) {
                kept.push_back(lines[i]);
                continue;
            }
            const auto eq = lines[i].find('=');
            const std::string key =
                eq == std::string::npos ? "" : ascii_upper(trim(std::string_view(lines[i]).substr(0, eq)));
            const bool known = eq != std::string::npos &&
                               (read_by_the_game(section, key) || find_key(kept, section, key) != std::string::npos);
            if (!known && !trim(lines[i]).empty()) moved.push_back(lines[i]);
        }
        if (kept.size() + moved.size() == lines.size()) continue;  // nothing repeated
        size_t end = first->last;
        while (end > first->first && trim(kept[end - 1]).empty()) --end;
        kept.insert(kept.begin() + std::ptrdiff_t(end), moved.begin(), moved.end());
        lines = std::move(kept);
    }
}

BoundFit fit_within_bound(IniText& file, size_t bound, const std::vector<std::string_view>& kept,
                          const KeyTest& read_by_the_game) {
    const auto line_bytes = [&](const std::string& line) {
        if (file.encoding == Encoding::bytes) return line.size() + 1;
        size_t units = 1;  // the line end
        for (const char32_t c : code_points(line)) units += c < 0x10000 ? 1 : 2;
        return 2 * units;
    };
    size_t total = file.encoding == Encoding::bytes ? 0 : 2;  // the byte-order mark
    for (const auto& line : file.lines) total += line_bytes(line);

    enum class Kind { foreign, ours, needed };
    std::vector<Kind> kinds(file.lines.size(), Kind::foreign);
    std::optional<std::string_view> in;  // the game's section the line is in
    std::vector<std::string> seen;       // its keys met so far: only the first of a name is read
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        if (const auto name = section_name(line)) {
            in.reset();
            seen.clear();
            for (const std::string_view k : kept)
                if (same_name(*name, k)) in = k;
            if (in) kinds[i] = Kind::needed;
            continue;
        }
        if (!in) continue;
        kinds[i] = Kind::ours;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = ascii_upper(trim(std::string_view(line).substr(0, eq)));
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        if (read_by_the_game(*in, key)) kinds[i] = Kind::needed;
        seen.push_back(std::move(key));
    }

    BoundFit fit;
    std::vector<bool> dropped(file.lines.size());
    // Other programs' lines first, the last first; then the game's own comments and unknown
    // lines, the oldest first. A line the game reads is never dropped.
    for (size_t i = file.lines.size(); i-- > 0 && total > bound;)
        if (kinds[i] == Kind::foreign) {
            total -= line_bytes(file.lines[i]);
            dropped[i] = true;
            ++fit.foreign;
        }
    for (size_t i = 0; i < file.lines.size() && total > bound; ++i)
        if (kinds[i] == Kind::ours) {
            total -= line_bytes(file.lines[i]);
            dropped[i] = true;
            ++fit.ours;
        }
    if (fit.foreign + fit.ours == 0) return fit;
    Lines left;
    for (size_t i = 0; i < file.lines.size(); ++i)
        if (!dropped[i]) left.push_back(std::move(file.lines[i]));
    file.lines = std::move(left);
    return fit;
}
