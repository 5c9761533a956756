#pragma once
// Files the game reads at start-up come from a folder the player controls: read them only
// when they are plain files of a sensible size, so that a pipe, a device or a huge file can
// neither hold the start nor fill the memory.
#include <cstddef>
#include <optional>
#include <string>

// The whole file; nothing when it is missing, unreadable, not a regular file (a pipe, a
// device, a folder) or longer than max_bytes.
std::optional<std::string> read_regular_file(const std::string& path, size_t max_bytes);
