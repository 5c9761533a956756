#pragma once
// Korvane.ini as the tests read and expect it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole file, bytes as they are; empty when there is none.
inline std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a write of the sound switch and the record makes of a file that had neither, each value
// padded as the game pads it.
inline std::string written_settings(bool se, int32_t score, int32_t balloons, int32_t fly_max) {
    char text[128];
    std::snprintf(text, sizeof text, "[STATUS]\nSE=%d \n[RECORD]\nHISCORE=%-10d\nBALLOON=%-10d\nFLY_MAX=%-10d\n",
                  se ? 1 : 0, score, balloons, fly_max);
    return text;
}
