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

// Screen pixels of a length of the play area at a zoom (screen pixels a play-area pixel), whole.
int picture_length(int play_pixels, double zoom);
// The framed window at a zoom.
QSize framed_size(double zoom, int menu_bar_height, QMargins frame);
// The zoom of a scale on an area: the scale itself, the largest that fits where it does not,
// and for fit_scale the largest zoom, 1 at least, whose framed window fits.
double zoom_for(int scale, QSize available, int menu_bar_height, QMargins frame = usual_frame);
// The largest scale, 1 at least, whose framed window fits the area.
int largest_scale_for(QSize available, int menu_bar_height, QMargins frame = usual_frame);
// The frame moved as little as it takes to lie within the area; one larger than the area keeps
// its top-left corner in it, so the title bar and the menu stay reachable.
QRect within(QRect frame, QRect area);

struct WindowPlace {
    int scale;
    QRect frame;
};
// The window at `scale` where it fits the area (fit_scale: as large as it holds), else at the largest scale that does,
// centred where `around` was (the area's centre when there is nothing to keep), and within the area.
WindowPlace place_window(QRect area, QMargins frame, int menu_bar_height, int scale, std::optional<QRect> around);
