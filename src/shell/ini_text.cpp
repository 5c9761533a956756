#include "shell/ini_text.h"

#include <algorithm>
#include <cctype>

#include <QString>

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
    return QString::fromStdU16String(units).toStdString();
}

std::string utf8_to_utf16(std::string_view text, Encoding encoding) {
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU16String()) {
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes += encoding == Encoding::utf16_le ? std::string{low, high} : std::string{high, low};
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

IniText parse_ini(std::string_view bytes) {
    IniText file;
    std::string text(bytes);
    if (text.starts_with("\xFF\xFE")) file.encoding = Encoding::utf16_le;
    if (text.starts_with("\xFE\xFF")) file.encoding = Encoding::utf16_be;
    if (file.encoding != Encoding::bytes) text = utf16_to_utf8(std::string_view(text).substr(2), file.encoding);
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        file.lines.push_back(std::move(line));
        start = end + 1;
    }
    return file;
}


std::string ini_bytes(const IniText& file) {
    std::string text;
    for (const auto& line : file.lines) text.append(line).append("\n");
    return file.encoding == Encoding::bytes ? text : utf8_to_utf16(text, file.encoding);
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

size_t fit_within_bound(IniText& file, size_t bound, const std::vector<std::string_view>& kept) {
    const auto line_bytes = [&](const std::string& line) {
        if (file.encoding == Encoding::bytes) return line.size() + 1;
        return 2 * (size_t(QString::fromUtf8(line.data(), qsizetype(line.size())).size()) + 1);
    };
    size_t total = file.encoding == Encoding::bytes ? 0 : 2;  // the byte-order mark
    for (const auto& line : file.lines) total += line_bytes(line);
    std::vector<bool> ours(file.lines.size());
    bool in_ours = false;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        if (const auto name = section_name(file.lines[i]))
            in_ours = std::any_of(kept.begin(), kept.end(), [&](std::string_view k) { return same_name(*name, k); });
        ours[i] = in_ours;
    }
    size_t dropped = 0;
    for (size_t i = file.lines.size(); i-- > 0 && total > bound;) {
        if (ours[i]) continue;
        total -= line_bytes(file.lines[i]);
        file.lines.erase(file.lines.begin() + std::ptrdiff_t(i));
        ++dropped;
    }
    return dropped;
}

