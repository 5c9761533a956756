#include "shell/window_place.h"

#include <algorithm>

#include "gfx/layout.h"
#include "shell/settings.h"

QSize framed_size(int scale, int menu_bar_height, QMargins frame) {
    return QSize(play_width * scale + frame.left() + frame.right(),
                 menu_bar_height + play_height * scale + frame.top() + frame.bottom());
}

int largest_scale_for(QSize available, int menu_bar_height, QMargins frame) {
    for (int scale = max_scale; scale > 1; --scale) {
        const QSize size = framed_size(scale, menu_bar_height, frame);
        if (size.width() <= available.width() && size.height() <= available.height()) return scale;
    }
    return 1;
}

QRect within(QRect frame, QRect area) {
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

WindowPlace place_window(QRect area, QMargins frame, int menu_bar_height, int scale, std::optional<QRect> around) {
    scale = std::min(scale, largest_scale_for(area.size(), menu_bar_height, frame));
    QRect placed(QPoint(), framed_size(scale, menu_bar_height, frame));
    placed.moveCenter(around ? around->center() : area.center());
    return {scale, within(placed, area)};
}
