#include "shell/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/rounding.h"
#include "shell/regular_file.h"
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

// The file as it was saved: bytes as they are, or UTF-16 with a byte-order mark, as some
// editors save it. A write gives the whole file back in the encoding it was read in.
enum class Encoding { bytes, utf16_le, utf16_be };

struct IniFile {
    Lines lines;
    Encoding encoding = Encoding::bytes;
};

constexpr size_t ini_max_bytes = 1 << 20;  // the bound of both the reader and the writer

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

// A missing, unreadable, special or over-long file reads as an empty one.
IniFile load_ini(const std::string& path) {
    IniFile file;
    const auto bytes = read_regular_file(path, ini_max_bytes);
    if (!bytes) return file;
    std::string text = *bytes;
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

// The file a settings path names: a symbolic link is followed to the file it points to, so
// the link stays and the file behind it is written.
std::string link_target(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) break;
        const auto link = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = link.is_absolute() ? link.string() : (std::filesystem::path(path).parent_path() / link).string();
    }
    return path;
}

// 0 when the whole text went out, else why not.
int write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return n < 0 ? errno : EIO;
        text.remove_prefix(size_t(n));
    }
    return 0;
}

// The first failure of a chain of calls: 0 while every call succeeded.
int first_failure(std::initializer_list<std::function<int()>> steps) {
    for (const auto& step : steps)
        if (const int error = step()) return error;
    return 0;
}
int errno_unless(bool done) { return done ? 0 : errno; }

// Written beside the old file, synced, renamed over it and the folder synced, so a crash or
// a power loss leaves either the old file or the new one, never half of one or an empty one.
// The new file keeps the old one's permissions. 0, or why it failed; the old file then stays.
int replace_through_temp(const std::string& target, const struct stat* old, std::string_view text) {
    const std::string temp = target + ".tmp";
    ::unlink(temp.c_str());  // what a killed write left behind
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = first_failure({
        [&] { return errno_unless(!old || ::fchmod(fd, old->st_mode & 07777) == 0); },
        [&] { return write_all(fd, text); },
        [&] { return errno_unless(::fsync(fd) == 0); },
    });
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());  // a full disk keeps nothing of the attempt
        return error;
    }
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
    return 0;
}

// For a folder that takes no new files but a file that may be written. The whole new length
// is reserved first: on a full disk nothing is written, rather than a file cut short.
int write_in_place(const std::string& target, std::string_view text) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info;
    int error = first_failure({
        [&] { return errno_unless(::fstat(fd, &info) == 0); },
        [&] { return S_ISREG(info.st_mode) ? 0 : EINVAL; },
        [&] { return text.empty() ? 0 : ::posix_fallocate(fd, 0, off_t(text.size())); },
        [&] { return write_all(fd, text); },
        [&] { return errno_unless(::ftruncate(fd, off_t(text.size())) == 0); },
        [&] { return errno_unless(::fsync(fd) == 0); },
    });
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

std::string file_text(const IniFile& file) {
    std::string text;
    for (const auto& line : file.lines) text.append(line).append("\n");
    return file.encoding == Encoding::bytes ? text : utf8_to_utf16(text, file.encoding);
}

// The writer keeps within the reader's bound, so what the game writes it reads back: other
// programs' lines are dropped from the end until the file fits, the game's own sections stay
// whole. Returns how many lines went.
size_t fit_within_bound(IniFile& file) {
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
            in_ours = same_name(*name, "STATUS") || same_name(*name, "RECORD") || same_name(*name, "WINDOW");
        ours[i] = in_ours;
    }
    size_t dropped = 0;
    for (size_t i = file.lines.size(); i-- > 0 && total > ini_max_bytes;) {
        if (ours[i]) continue;
        total -= line_bytes(file.lines[i]);
        file.lines.erase(file.lines.begin() + std::ptrdiff_t(i));
        ++dropped;
    }
    return dropped;
}

// Empty when the file was written, else why not; the old one then stays as it was. A file
// the player made read-only is kept, and so is anything that is no plain file.
std::string save_ini(const std::string& path, const IniFile& file) {
    const std::string text = file_text(file);
    const std::string target = link_target(path);
    struct stat old;
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return "not a plain file";
    if (exists && !(old.st_mode & S_IWUSR)) return "read-only";
    const int error = replace_through_temp(target, exists ? &old : nullptr, text);
    if (error == 0) return {};
    if (!exists) return std::strerror(error);
    const int in_place = write_in_place(target, text);
    return in_place == 0 ? std::string() : std::strerror(in_place);
}

// Fixed-width text: left-justified, padded with spaces or cut to the width.
std::string fixed_width(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The number at the start of a record text, halves to the even neighbour; 0 if there is
// none. Plain decimals only, so "1e300" reads as 1; nine characters stay in 32 bits.
// The score panel has no minus sign: a negative record from a damaged file counts as 0.
int32_t leading_number(std::string_view text) {
    if (text.starts_with('-')) return 0;
    if (text.starts_with('+')) text.remove_prefix(1);
    const bool digit_first = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
    const bool point_first = text.size() > 1 && text[0] == '.' && std::isdigit(static_cast<unsigned char>(text[1]));
    if (!digit_first && !point_first) return 0;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return round_half_even(value);
}

constexpr std::string_view record_keys[4] = {"", "HISCORE", "BALLOON", "FLY_MAX"};

// Our own section: the design's sections stay exactly as they are.
constexpr std::string_view window_section = "WINDOW";

// A whole number in [low, high]; nothing for any other text.
std::optional<int32_t> number_in(std::string_view text, int32_t low, int32_t high) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

Preferences read_preferences(const Lines& lines) {
    const auto value = [&](std::string_view key) { return read_profile_string(lines, window_section, key, "", 16); };
    Preferences preferences;
    preferences.scale = number_in(value("SCALE"), 1, max_scale).value_or(0);
    preferences.full_screen = value("FULL_SCREEN") == "1";
    preferences.pause_when_inactive = value("PAUSE_WHEN_INACTIVE") != "0";
    constexpr int32_t far = 1 << 20;  // farther than any desktop reaches
    const auto left = number_in(value("LEFT"), -far, far), top = number_in(value("TOP"), -far, far);
    if (left && top) preferences.position = {{*left, *top}};
    return preferences;
}

void write_preferences(Lines& lines, const Preferences& preferences) {
    const auto write = [&](std::string_view key, const std::string& text) {
        write_profile_string(lines, window_section, key, text);
    };
    if (preferences.scale > 0) write("SCALE", std::to_string(preferences.scale));
    write("FULL_SCREEN", preferences.full_screen ? "1" : "0");
    write("PAUSE_WHEN_INACTIVE", preferences.pause_when_inactive ? "1" : "0");
    if (preferences.position) {
        write("LEFT", std::to_string(preferences.position->first));
        write("TOP", std::to_string(preferences.position->second));
    }
}

// A place that already holds a better record, written there by an earlier run whose own place
// failed it, keeps that record: what goes there never lowers it.
IniFile with_better_record(IniFile file, const std::string& place) {
    const Lines there = load_ini(place).lines;
    const std::string best = read_profile_string(there, "RECORD", record_keys[1], "0", 10);
    const std::string ours = read_profile_string(file.lines, "RECORD", record_keys[1], "0", 10);
    if (leading_number(best) <= leading_number(ours)) return file;
    for (int i = 1; i <= 3; ++i)
        write_profile_string(file.lines, "RECORD", record_keys[i],
                             fixed_width(read_profile_string(there, "RECORD", record_keys[i], "0", 10), 10));
    return file;
}

void say(const QString& line) { std::fprintf(stderr, "%s\n", line.toUtf8().constData()); }

// Chosen once, at the first read or write of a run: the exit writes where the start chose.
void set_ini_path(GameWorld& w) {
    if (w.ini_path.empty()) w.ini_path = settings_file_path(w.app_dir);
}

}  // namespace

void read_settings(GameWorld& w, Preferences* preferences) {
    set_ini_path(w);
    const Lines lines = load_ini(settings_file_to_read(w.ini_path, w.app_dir)).lines;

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
    if (preferences) *preferences = read_preferences(lines);
}

void write_settings(GameWorld& w, const Preferences* preferences) {
    set_ini_path(w);
    w.ini_se = fixed_width(w.menu_se_checked ? "1" : "0", 2);
    w.ini_records[1] = fixed_width(std::to_string(w.best_score), 10);
    w.ini_records[2] = fixed_width(std::to_string(w.best_balloons), 10);
    w.ini_records[3] = fixed_width(std::to_string(w.best_fly_max), 10);

    IniFile file = load_ini(settings_file_to_read(w.ini_path, w.app_dir));
    write_profile_string(file.lines, "STATUS", "SE", w.ini_se);
    for (int i = 1; i <= 3; ++i) write_profile_string(file.lines, "RECORD", record_keys[i], w.ini_records[i]);
    if (preferences) write_preferences(file.lines, *preferences);
    if (const size_t dropped = fit_within_bound(file))
        say(QCoreApplication::translate("Settings", "Korvane: %1 を 1 MiB に収めるため、他のプログラムの %2 行を削除しました")
                .arg(QString::fromStdString(w.ini_path))
                .arg(dropped));

    // The chosen place first, then the others in turn: a place that takes no write hands the
    // settings on to the next, which later writes of the run then keep to.
    std::vector<std::string> places{w.ini_path};
    for (const std::string& place : settings_places(w.app_dir))
        if (place != w.ini_path) places.push_back(place);
    QStringList refusals;
    for (const std::string& place : places) {
        std::string why = place == w.app_dir + "Korvane.ini" ? "" : make_place_folder(place);
        if (why.empty()) why = save_ini(place, place == w.ini_path ? file : with_better_record(file, place));
        if (why.empty()) {
            w.ini_path = place;
            w.last_result = 1;
            return;
        }
        refusals << QString::fromStdString(place + " (" + why + ")");
    }
    w.last_result = 0;
    static bool said = false;  // once a run, however often the game tries
    if (!std::exchange(said, true))
        say(QCoreApplication::translate("Settings", "Korvane: 設定と記録を保存できません: %1").arg(refusals.join("; ")));
}
