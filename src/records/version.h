#pragma once
#include <string>

constexpr int version_major = 1, version_minor = 0, version_revision = 1;

// "1.0.1": for --version and the replay files.
inline std::string game_version() {
    return std::to_string(version_major) + '.' + std::to_string(version_minor) + '.' + std::to_string(version_revision);
}
