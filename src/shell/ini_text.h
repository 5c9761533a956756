#pragma once
// Korvane.ini as text: "[SECTION]" headers, then KEY=value lines, as profile files are. Every
// line is kept as it was, so sections and keys the game does not know survive a write. Text
// in, text out: the files themselves are shell/regular_file.h's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

// The file as it was saved: bytes as they are, or UTF-16 with a byte-order mark, as some
// editors save it. A write gives the whole file back in the encoding it was read in.
enum class Encoding { bytes, utf16_le, utf16_be };

struct IniText {
    Lines lines;
    Encoding encoding = Encoding::bytes;
};

IniText parse_ini(std::string_view bytes);
std::string ini_bytes(const IniText& ini);

std::string_view trim(std::string_view s);
// Names compare as profile files compare them: ASCII letters in either case.
bool same_name(std::string_view a, std::string_view b);

// Like a profile read into a buffer of `buffer_size` characters with its terminating zero:
// the value without surrounding blanks, cut to buffer_size - 1 characters.
std::string read_profile_string(const Lines& lines, std::string_view section, std::string_view key,
                                std::string_view fallback, size_t buffer_size);
// Replaces the value of the key, or adds the key at the end of its section, or adds the
// section at the end of the file.
void write_profile_string(Lines& lines, std::string_view section, std::string_view key, std::string_view value);

// Lines outside the `kept` sections are dropped from the end until the bytes fit `bound`;
// returns how many went.
size_t fit_within_bound(IniText& ini, size_t bound, const std::vector<std::string_view>& kept);
