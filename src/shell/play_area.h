#pragma once
// PlayArea: the play area of the main window.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "core/platform.h"
#include "core/world.h"

// The pixels of `r` of a surface into the top-left corner of `image` (Format_RGB32, at least as
// large), made opaque: the surfaces leave the alpha byte 0, and a Wayland compositor would blend by it.
void read_opaque(const Surface& surface, Rect r, QImage& image);
// The pixels of `r` as an image of their own.
QImage to_image(const Surface& surface, Rect r);

// The play area shows the screen surface, repainting only the rows a frame changed. A paint
// request of the window system composes a fresh frame first, as the game does on a repaint.
// Each play-area pixel shows as a sharp square of whole screen pixels, centred on black when
// the widget is larger than the picture.
class PlayArea : public QWidget {
    Q_OBJECT

public:
    explicit PlayArea(QWidget* parent);
    // The world whose picture shows, given before the area is first shown: the player's, or a
    // replay's while it is watched.
    void show_world(GameWorld& w);
    void show_frame(RowSpan changed);  // the rows of the world's screen surface that differ from the last frame

    // The picture is shown at `scale`, or smaller where the widget is too small for it; with
    // fit, as large as the widget holds: sharp at the largest whole scale, then a smooth step to
    // the size that fits.
    void set_scale(int scale, bool fit);
    double zoom() const;                                           // screen pixels a play-area pixel
    int scale() const;                                             // the whole part of it
    QRect picture_rect() const;                                    // where the play area shows, in widget pixels
    std::optional<QPoint> play_point(QPointF widget_point) const;  // nothing outside the picture

    // Plain text over the top of the sky (a replay's caption, how a pause ends), none when empty:
    // painted with the picture, so that rows under it repaint as they would without it.
    void set_caption(const QString& text);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameWorld* w_ = nullptr;
    int chosen_scale_ = 1;
    bool fit_ = false;
    bool painting_ = false;  // a paint is under way: neither compose nor repaint again
    QImage strip_;           // rows of the screen surface on their way to the window
    QString caption_;
    QImage caption_picture_;  // the caption as last painted
    QRect caption_rect() const;
    void paint_sharp(QPainter& painter, const Surface& primary, QRect area, QRect picture);
    void paint_smooth(QPainter& painter, const Surface& primary, QRect area, QRect picture);
};
