// Renders the sprite sheet enlarged three times with every region outlined
// and named, for looking the sheet over: make_sheet_review <sheet.png> <out.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "sheet_layout.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sheet_review <sheet.png> <out.png>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);  // fonts need the application
    const QImage sheet(QString::fromLocal8Bit(argv[1]));
    if (sheet.isNull()) {
        std::fprintf(stderr, "make_sheet_review: cannot read %s\n", argv[1]);
        return 1;
    }
    constexpr int kScale = 3;
    QImage out =
        sheet.convertToFormat(QImage::Format_RGB32)
            .scaled(sheet.width() * kScale, sheet.height() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&out);
    QFont font("DejaVu Sans", 7);
    p.setFont(font);
    const QColor outline[2] = {QColor(255, 128, 0), QColor(255, 0, 128)};
    int n = 0;
    for (const sheet::Region& r : sheet::sprite_regions()) {
        const QRect box(r.rect.left * kScale, r.rect.top * kScale, r.rect.width() * kScale - 1,
                        r.rect.height() * kScale - 1);
        p.setPen(outline[n++ % 2]);
        p.drawRect(box);
        if (r.name.empty()) continue;
        const QString name = QString::fromStdString(r.name);
        const QRect label = p.fontMetrics().boundingRect(name).translated(box.left() + 2, box.top() + 10);
        p.fillRect(label, QColor(0, 0, 0, 160));
        p.setPen(Qt::white);
        p.drawText(box.left() + 2, box.top() + 10, name);
    }
    p.end();
    return out.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
