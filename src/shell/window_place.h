#pragma once
// Where the main window goes: the whole of it, the window manager's frame and the menu bar
// included, within the available area of its screen, at the chosen scale where that fits and
// at the largest that does where it does not.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

// The window manager's frame around the window before it is known: a usual title bar and border.
constexpr QMargins usual_frame{8, 40, 8, 8};

// The framed window at a scale.
QSize framed_size(int scale, int menu_bar_height, QMargins frame);
// The largest scale, 1 at least, whose framed window fits the area.
int largest_scale_for(QSize available, int menu_bar_height, QMargins frame = usual_frame);
// The frame moved as little as it takes to lie within the area; one larger than the area keeps
// its top-left corner in it, so the title bar and the menu stay reachable.
QRect within(QRect frame, QRect area);

struct WindowPlace {
    int scale;
    QRect frame;
};
// The window at `scale` where it fits the area, else at the largest scale that does, centred where
// `around` was (the area's centre when there is nothing to keep), and within the area.
WindowPlace place_window(QRect area, QMargins frame, int menu_bar_height, int scale, std::optional<QRect> around);
