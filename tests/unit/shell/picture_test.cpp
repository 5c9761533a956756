// The play area sends the window system only the rows a frame changed, and nothing at all for
// a frame equal to the one on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <vector>

#include "core/surface.h"
#include "core/world.h"
#include "qt_application.h"
#include "shell/play_area.h"

namespace {
struct PaintLog : QObject {
    std::vector<QRect> areas;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};
}  // namespace

TEST(PlayArea, SendsOnlyTheRowsAFrameChanged) {
    start_application();
    GameWorld w;  // not set up for drawing: a paint request composes nothing
    w.surfaces.primary = make_surface(265, 490, 0x123456);
    PlayArea picture(nullptr);
    picture.show_world(w);
    picture.resize(265, 490);
    picture.show();
    QApplication::processEvents();
    PaintLog log;
    picture.installEventFilter(&log);

    picture.show_frame(RowSpan{0, 490});
    ASSERT_EQ(log.areas.size(), 1u);
    EXPECT_EQ(log.areas[0], QRect(0, 0, 265, 490));

    picture.show_frame(RowSpan{});
    EXPECT_EQ(log.areas.size(), 1u) << "an unchanged frame was sent again";

    w.surfaces.primary.set_pixel(10, 100, 0x0000FF);
    w.surfaces.primary.set_pixel(200, 130, 0x00FF00);
    picture.show_frame(RowSpan{100, 131});
    ASSERT_EQ(log.areas.size(), 2u);
    EXPECT_EQ(log.areas[1], QRect(0, 100, 265, 31));

    // The 0x00RRGGBB pixels show as they are.
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 100), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(200, 130), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x12, 0x34, 0x56));

    // After the unload the surfaces are gone: the area paints black rather than read them.
    release_surface(w.surfaces.primary);
    EXPECT_EQ(picture.grab().toImage().pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PlayArea, ShowsWholePixelSquaresCentredAndMapsThePointerBack) {
    start_application();
    GameWorld w;
    w.surfaces.primary = make_surface(265, 490, 0x123456);
    w.surfaces.primary.set_pixel(0, 0, 0xFF0000);
    w.surfaces.primary.set_pixel(264, 489, 0x00FF00);
    PlayArea picture(nullptr);
    picture.show_world(w);
    picture.resize(600, 1000);
    picture.set_scale(2, false);
    picture.show();
    QApplication::processEvents();
    const QRect shown = picture.picture_rect();
    EXPECT_EQ(shown, QRect(35, 10, 530, 980));  // centred on black

    const QImage image = picture.grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(599, 999), qRgb(0, 0, 0));
    for (const QPoint p : {QPoint(35, 10), QPoint(36, 11)}) EXPECT_EQ(image.pixel(p), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(37, 10), qRgb(0x12, 0x34, 0x56));
    for (const QPoint p : {QPoint(563, 988), QPoint(564, 989)}) EXPECT_EQ(image.pixel(p), qRgb(0, 255, 0));

    EXPECT_EQ(picture.play_point(QPointF(35, 10)), QPoint(0, 0));
    EXPECT_EQ(picture.play_point(QPointF(36.9, 11.9)), QPoint(0, 0));
    EXPECT_EQ(picture.play_point(QPointF(37, 12)), QPoint(1, 1));
    EXPECT_EQ(picture.play_point(QPointF(564.5, 989.5)), QPoint(264, 489));
    EXPECT_EQ(picture.play_point(QPointF(34.9, 500)), std::nullopt);
    EXPECT_EQ(picture.play_point(QPointF(565, 500)), std::nullopt);

    // A changed row is sent as its squares' rows.
    PaintLog log;
    picture.installEventFilter(&log);
    w.surfaces.primary.set_pixel(5, 100, 0x0000FF);
    picture.show_frame(RowSpan{100, 101});
    ASSERT_EQ(log.areas.size(), 1u);
    EXPECT_EQ(log.areas[0], QRect(35, 210, 530, 2));

    // Filling, the picture takes the largest whole scale the widget holds; too small a widget
    // shows the chosen scale no larger than it fits.
    picture.set_scale(1, true);
    EXPECT_EQ(picture.scale(), 2);
    picture.resize(900, 1500);
    EXPECT_EQ(picture.scale(), 3);
    picture.set_scale(4, false);
    EXPECT_EQ(picture.scale(), 3);
}
