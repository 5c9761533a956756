// Makes the desktop icons from the balloons of the sprite sheet: one red full balloon at the
// smallest size, three (blue, yellow and a red one in front) from 48 pixels up, enlarged by
// whole pixels so they stay as crisp as in the game. The sheet's black key is transparent.
// make_icons <sprites.png> <out dir>  writes korvane-<size>.png for every size.
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

#include "sheet_layout.h"

using namespace sheet;

namespace {

constexpr int kSizes[] = {32, 48, 64, 128, 192, 256, 512};  // 192 and 512 for a page added to a home screen

// One full balloon of the sheet, its black key turned transparent.
QImage full_balloon(const QImage& sheet, int colour) {
    const Rect r = cell_balloon(colour, kStages - 1);
    QImage balloon = sheet.copy(r.left, r.top, r.width(), r.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < balloon.height(); ++y)
        for (int x = 0; x < balloon.width(); ++x)
            if ((balloon.pixel(x, y) & 0xFFFFFFu) == 0) balloon.setPixel(x, y, 0);
    return balloon;
}

// The smallest rectangle holding every visible pixel.
QImage cropped(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return picture.copy(box);
}

QImage single(const QImage& sheet) { return cropped(full_balloon(sheet, 0)); }

// Blue behind on the left, yellow behind on the right, red in front between them and lower.
QImage trio(const QImage& sheet) {
    const int cell = cell_balloon(0, 0).width();
    QImage picture(cell * 2, cell + cell / 3, QImage::Format_ARGB32);
    picture.fill(0);
    QPainter p(&picture);
    p.drawImage(0, 0, full_balloon(sheet, 2));
    p.drawImage(cell, 0, full_balloon(sheet, 3));
    p.drawImage(cell / 2, cell / 3, full_balloon(sheet, 0));
    p.end();
    return cropped(picture);
}

QImage icon(const QImage& picture, int size) {
    const int scale = size / std::max(picture.width(), picture.height());
    const QImage big = picture.scaled(picture.width() * scale, picture.height() * scale, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(0);
    QPainter p(&out);
    p.drawImage((size - big.width()) / 2, (size - big.height()) / 2, big);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <sprites.png> <out dir>\n");
        return 2;
    }
    const QImage sheet(QString::fromLocal8Bit(argv[1]));
    if (sheet.width() != kWidth || sheet.height() != kHeight) {
        std::fprintf(stderr, "make_icons: %s is not the sprite sheet\n", argv[1]);
        return 1;
    }
    const QImage one = single(sheet);
    const QImage three = trio(sheet);
    for (int size : kSizes) {
        const QImage& picture = std::max(three.width(), three.height()) <= size ? three : one;
        const std::string path = std::string(argv[2]) + "/korvane-" + std::to_string(size) + ".png";
        if (!icon(picture, size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
