#pragma once
// Files the game reads at start-up come from a folder the player controls: read them only
// when they are plain files of a sensible size, so that a pipe, a device or a huge file can
// neither hold the start nor fill the memory. The one file it writes is replaced so that no
// crash, power loss or full disk leaves it worse than it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/storage.h"

// The first max_bytes of a plain file, and whether they are all of it; nothing when it is
// missing, unreadable or not a regular file.
std::optional<FileStart> read_regular_file_start(const std::string& path, size_t max_bytes);

// The whole file; nothing when it is missing, unreadable, not a regular file (a pipe, a
// device, a folder) or longer than max_bytes.
std::optional<std::string> read_regular_file(const std::string& path, size_t max_bytes);

// Writes the text as the file's whole contents: a temporary file beside it, synced, renamed
// over it and the folder synced; where the folder takes no new file, in place, with the whole
// length reserved first. Empty when written, else why not, and the old file then stays as it
// was; a file the player made read-only is kept, and so is anything that is no plain file. A
// symbolic link is never written through: it may lead to any file of the player's.
std::string replace_regular_file(const std::string& path, std::string_view text);
