#include "shell/window_place.h"

#include <algorithm>
#include <cmath>

#include "gfx/layout.h"
#include "records/settings.h"

int picture_length(int play_pixels, double zoom) { return int(std::floor(play_pixels * zoom + 1e-9)); }

QSize framed_size(double zoom, int menu_bar_height, QMargins frame) {
    return QSize(picture_length(play_width, zoom) + frame.left() + frame.right(),
                 menu_bar_height + picture_length(play_height, zoom) + frame.top() + frame.bottom());
}

int largest_scale_for(QSize available, int menu_bar_height, QMargins frame) {
    for (int scale = max_scale; scale > 1; --scale) {
        const QSize size = framed_size(scale, menu_bar_height, frame);
        if (size.width() <= available.width() && size.height() <= available.height()) return scale;
    }
    return 1;
}

double zoom_for(int scale, QSize available, int menu_bar_height, QMargins frame) {
    if (scale != fit_scale) return std::min(scale, largest_scale_for(available, menu_bar_height, frame));
    const double across = double(available.width() - frame.left() - frame.right()) / play_width;
    const double down = double(available.height() - frame.top() - frame.bottom() - menu_bar_height) / play_height;
    return std::max(1.0, std::min(across, down));
}

QRect within(QRect frame, QRect area) {
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

WindowPlace place_window(QRect area, QMargins frame, int menu_bar_height, int scale, std::optional<QRect> around) {
    const double zoom = zoom_for(scale, area.size(), menu_bar_height, frame);
    if (scale != fit_scale) scale = int(zoom);
    QRect placed(QPoint(), framed_size(zoom, menu_bar_height, frame));
    placed.moveCenter(around ? around->center() : area.center());
    return {scale, within(placed, area)};
}
