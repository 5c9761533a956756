#pragma once
// The committed sprite sheet as the game loads it, read through Qt: for the shell's tests.
#include <QImage>
#include <vector>

#include "core/surface.h"

inline Surface real_sheet() {
    const QImage image = QImage(KORVANE_ASSETS "/sprites.png").convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return Surface(image.width(), image.height(), std::move(pixels));
}
