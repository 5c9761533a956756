#pragma once
// The local time as text, by the C library: Qt's time zone data may be gone when a dying display
// ends the run through an exit handler.
#include <ctime>
#include <string>

#include <time.h>

// `format` as strftime takes it; empty when the local time cannot be had.
inline std::string local_time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, format, &local);
    return text;
}
