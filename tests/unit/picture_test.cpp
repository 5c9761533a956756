// The play area sends the window system only the rows a frame changed, and nothing at all for
// a frame equal to the one on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <vector>

#include "gfx/surface.h"
#include "shell/main_window.h"

namespace {
// Made once and never destroyed: taking it down among the statics at exit would crash.
void start_application() {
    static int argc = 1;
    static char name[] = "picture_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

struct PaintLog : QObject {
    std::vector<QRect> areas;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};
}  // namespace

TEST(Picture1, SendsOnlyTheRowsAFrameChanged) {
    start_application();
    GameWorld w;  // not set up for drawing: a paint request composes nothing
    w.surf_primary = make_surface(265, 490, 0x123456);
    Picture1 picture(w, nullptr);
    picture.show();
    QApplication::processEvents();
    PaintLog log;
    picture.installEventFilter(&log);

    picture.show_frame(RowSpan{0, 490});
    ASSERT_EQ(log.areas.size(), 1u);
    EXPECT_EQ(log.areas[0], QRect(0, 0, 265, 490));

    picture.show_frame(RowSpan{});
    EXPECT_EQ(log.areas.size(), 1u) << "an unchanged frame was sent again";

    w.surf_primary.at(10, 100) = 0x0000FF;
    w.surf_primary.at(200, 130) = 0x00FF00;
    picture.show_frame(RowSpan{100, 131});
    ASSERT_EQ(log.areas.size(), 2u);
    EXPECT_EQ(log.areas[1], QRect(0, 100, 265, 31));

    // The 0x00RRGGBB pixels show as they are.
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 100), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(200, 130), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x12, 0x34, 0x56));

    // After the unload the surfaces are gone: the area paints black rather than read them.
    release_surface(w.surf_primary);
    EXPECT_EQ(picture.grab().toImage().pixel(0, 0), qRgb(0, 0, 0));
}
