// The menus' checkable items show nothing beside their caption until they are checked, and
// then a check mark without a box, in every style this Qt offers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QStyleFactory>
#include <memory>

#include "qt_application.h"
#include "shell/menu_style.h"

namespace {
// The first pixel column of an item with more colours than the background and the menu's
// frame give it: where its caption begins.
int caption_left(const QImage& item) {
    for (int x = 0; x < item.width(); ++x) {
        QSet<QRgb> colours;
        for (int y = 0; y < item.height(); ++y) colours.insert(item.pixel(x, y));
        if (colours.size() >= 3) return x;
    }
    return item.width();
}

enum class Item { plain, unchecked, checked };

// The first item of a menu; a checked item below it makes it a menu with check marks in every case.
QImage first_item(QStyle* base, Item kind) {
    MenuStyle style(base);
    QMenu menu;
    menu.setStyle(&style);
    QAction* first = menu.addAction(QString::fromUtf8("ﾎﾟｰｽﾞ(&P)"));
    first->setCheckable(kind != Item::plain);
    first->setChecked(kind == Item::checked);
    QAction* sound = menu.addAction(QString::fromUtf8("効果音(&S)"));
    sound->setCheckable(true);
    sound->setChecked(true);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    return menu.grab().toImage().copy(menu.actionGeometry(first));
}
}  // namespace

TEST(MenuStyle, CheckMarkOnlyWhenCheckedAndNeverABox) {
    start_application();
    ASSERT_FALSE(QStyleFactory::keys().isEmpty());
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        // The strip left of the caption, where a style puts its check mark.
        QImage plain = first_item(QStyleFactory::create(key), Item::plain);
        const QRect strip(0, 0, caption_left(plain) - 1, plain.height());
        plain = plain.copy(strip);
        const QImage unchecked = first_item(QStyleFactory::create(key), Item::unchecked).copy(strip);
        const QImage checked = first_item(QStyleFactory::create(key), Item::checked).copy(strip);
        ASSERT_GE(strip.width(), 10);
        EXPECT_TRUE(unchecked == plain) << "an unchecked item shows something beside its caption";

        // The check mark: the pixels that differ from the plain item, and their bounding box.
        QRect mark;
        for (int y = 0; y < checked.height(); ++y)
            for (int x = 0; x < checked.width(); ++x)
                if (checked.pixel(x, y) != plain.pixel(x, y)) mark |= QRect(x, y, 1, 1);
        ASSERT_FALSE(mark.isEmpty()) << "a checked item shows no check mark";
        EXPECT_LE(mark.width(), 16);
        EXPECT_LE(mark.height(), 16);
        // A box fills all four corners of its bounding box; a tick leaves most of them empty.
        int corners = 0;
        for (QPoint p : {mark.topLeft(), mark.topRight(), mark.bottomLeft(), mark.bottomRight()})
            corners += checked.pixel(p) != plain.pixel(p);
        EXPECT_LE(corners, 2) << "the check mark sits in a box";
    }
}
