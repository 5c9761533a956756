#pragma once
// Korvane.ini as text: "[SECTION]" headers, then KEY=value lines, as profile files are. Every
// line is kept as it was, so sections and keys the game does not know survive a write. Text
// in, text out: the files themselves are the front end's (records/storage.h).
#include <functional>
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

// A UTF-8 byte-order mark, NULs and every kind of line end read as nothing more than the lines.
// The start of a longer file (`whole` false) loses the line it ends in the middle of.
IniText parse_ini(std::string_view bytes, bool whole = true);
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

// Whether the game reads this key (in capitals) of this section of its own.
using KeyTest = std::function<bool(std::string_view section, std::string_view key)>;

// Each of these sections once: the lines of its repeats join the first, but for the keys it has
// and the keys the game reads, which a repeat never gave the game.
void merge_repeated_sections(Lines& lines, const std::vector<std::string_view>& sections,
                             const KeyTest& read_by_the_game);

// How many lines went to fit the bound: other programs' lines, and the game's own comments and
// lines it does not read.
struct BoundFit {
    size_t foreign = 0, ours = 0;
};
// Drops lines until the bytes fit `bound`: other programs' lines (outside the `kept` sections)
// from the end first, then the `kept` sections' lines the game does not read, the oldest first.
// A section header of the game's and a key it reads (the first of its name in the section) stay.
BoundFit fit_within_bound(IniText& ini, size_t bound, const std::vector<std::string_view>& kept,
                          const KeyTest& read_by_the_game);
