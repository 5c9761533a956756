#include "shell/play_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "game/panel.h"
#include "game/surfaces.h"
#include "gfx/layout.h"
#include "shell/window_place.h"

void read_opaque(const Surface& surface, Rect r, QImage& image) {
    auto* first = reinterpret_cast<uint32_t*>(image.bits());
    const size_t stride = size_t(image.bytesPerLine()) / sizeof(uint32_t);
    surface.read(r, first, stride);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) first[size_t(y) * stride + size_t(x)] |= 0xFF000000u;
}

QImage to_image(const Surface& surface, Rect r) {
    QImage image(r.width(), r.height(), QImage::Format_RGB32);
    read_opaque(surface, r, image);
    return image;
}

PlayArea::PlayArea(QWidget* parent) : QWidget(parent), strip_(play_width, 32, QImage::Format_RGB32) {
    setMinimumSize(play_width, play_height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayArea::set_scale(int scale, bool fit) {
    chosen_scale_ = scale;
    fit_ = fit;
    update();
}

double PlayArea::zoom() const {
    const double fitting = std::max(1.0, std::min(double(width()) / play_width, double(height()) / play_height));
    return fit_ ? fitting : std::min(double(chosen_scale_), std::floor(fitting));
}

int PlayArea::scale() const { return int(zoom()); }

QRect PlayArea::picture_rect() const {
    const double z = zoom();
    QRect picture(0, 0, picture_length(play_width, z), picture_length(play_height, z));
    picture.moveCenter(rect().center());
    picture.moveTopLeft(QPoint(std::max(0, picture.left()), std::max(0, picture.top())));
    return picture;
}

std::optional<QPoint> PlayArea::play_point(QPointF widget_point) const {
    const QRect picture = picture_rect();
    const QPointF p = (widget_point - picture.topLeft()) / zoom();
    if (p.x() < 0 || p.y() < 0 || p.x() >= play_width || p.y() >= play_height) return std::nullopt;
    return QPoint(int(p.x()), int(p.y()));
}

void PlayArea::set_caption(const QString& text) {
    if (text == caption_) return;
    update(caption_rect());
    caption_ = text;
    caption_picture_ = QImage();
    update(caption_rect());
}

QRect PlayArea::caption_rect() const {
    if (caption_.isEmpty()) return {};
    constexpr int padding = 3;
    const QRect picture = picture_rect();
    const double z = zoom();
    const int width = picture_length(sky_width, z);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * padding, 10 * play_height),
                                                  Qt::AlignCenter | Qt::TextWordWrap, caption_);
    return {picture.left() + picture_length(sky_left, z), picture.top() + picture_length(sky_top, z), width,
            text.height() + 2 * padding};
}

void PlayArea::show_world(GameWorld& w) {
    w_ = &w;
    update();
}

void PlayArea::show_frame(RowSpan changed) {
    // A frame equal to the one on screen is not sent to the window system again.
    if (changed.empty()) return;
    const QRect picture = picture_rect();
    const double z = zoom();
    const int reach = scale() == z ? 0 : 1;  // a smoothed row's edge reaches into the rows beside it
    const int top = int(std::floor(changed.top * z)) - reach, bottom = int(std::ceil(changed.bottom * z)) + reach;
    const QRect rows = QRect(picture.left(), picture.top() + top, picture.width(), bottom - top) & picture;
    // A frame composed for a paint request shows only inside that paint's area: the rest is
    // left to a paint of its own.
    if (painting_) return update(rows);
    painting_ = true;
    repaint(rows);
    painting_ = false;
}

// The whole play-area pixels under the area, each drawn as a square without smoothing, a strip of
// rows at a time through one small image, never a copy of the whole picture.
void PlayArea::paint_sharp(QPainter& painter, const Surface& primary, QRect area, QRect picture) {
    const int s = scale();
    const QRect source(QPoint((area.left() - picture.left()) / s, (area.top() - picture.top()) / s),
                       QPoint((area.right() - picture.left()) / s, (area.bottom() - picture.top()) / s));
    for (int top = source.top(); top <= source.bottom(); top += strip_.height()) {
        const int rows = std::min(strip_.height(), source.bottom() + 1 - top);
        read_opaque(primary, {source.left(), top, source.right() + 1, top + rows}, strip_);
        const QPoint at = picture.topLeft() + QPoint(source.left(), top) * s;
        painter.drawImage(QRect(at, QSize(source.width(), rows) * s), strip_, QRect(0, 0, source.width(), rows));
    }
}

// Each strip of rows made sharp at the whole scale, with a row of its neighbours either side,
// then smoothed to the picture's size: no seam where two strips meet.
void PlayArea::paint_smooth(QPainter& painter, const Surface& primary, QRect area, QRect picture) {
    const double z = zoom();
    const int s = scale();
    const int first = std::max(0, int((area.top() - picture.top()) / z)),
              last = std::min(play_height - 1, int((area.bottom() - picture.top()) / z));
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int rows_a_strip = strip_.height() - 2;
    for (int top = first; top <= last; top += rows_a_strip) {
        const int rows = std::min(rows_a_strip, last + 1 - top);
        const int from = std::max(0, top - 1), to = std::min(play_height, top + rows + 1);
        read_opaque(primary, {0, from, play_width, to}, strip_);
        const QImage sharp = strip_.copy(0, 0, play_width, to - from).scaled(play_width * s, (to - from) * s);
        const QRectF target(picture.left(), picture.top() + top * z, picture.width(), rows * z);
        painter.drawImage(target, sharp, QRectF(0, (top - from) * s, play_width * s, rows * s));
    }
    painter.setClipping(false);
}

void PlayArea::paintEvent(QPaintEvent* event) {
    // A paint request of the window system composes, as a frame does; none after the unload,
    // when the surfaces are gone. A game being replayed composes only as its record says.
    if (!painting_ && w_->quit_requested == 0 && w_->tape.mode != GameTape::Mode::replaying) {
        painting_ = true;
        take_command(*w_, Command::repaint);
        painting_ = false;
    }
    QPainter painter(this);
    const QRect picture = picture_rect();
    for (const QRect& border : QRegion(event->rect()).subtracted(picture)) painter.fillRect(border, Qt::black);
    const Surface& primary = w_->surfaces.primary;
    if (!primary.exists()) return painter.fillRect(event->rect() & picture, Qt::black);
    const QRect area = event->rect() & picture;
    if (area.isEmpty()) return;
    if (scale() == zoom()) paint_sharp(painter, primary, area, picture);
    else paint_smooth(painter, primary, area, picture);
    const QRect caption = caption_rect();
    if (!caption.intersects(event->rect())) return;
    // Laid out once for its size: the sky under it repaints at every step of the clouds.
    if (caption_picture_.size() != caption.size()) {
        caption_picture_ = QImage(caption.size(), QImage::Format_RGB32);
        caption_picture_.fill(QColor(0xFF, 0xFF, 0xE0));
        QPainter text(&caption_picture_);
        text.setPen(Qt::black);
        text.setFont(font());
        text.drawRect(caption_picture_.rect().adjusted(0, 0, -1, -1));
        text.drawText(caption_picture_.rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
    painter.drawImage(caption.topLeft(), caption_picture_);
}
