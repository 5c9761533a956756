#include "shell/about_box.h"
#include "shell/fixed_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr QSize outer_size{216, 132};  // 3240 x 1980 twips, frame and caption included
// Where the window system gives the box no frame, the client is what a fixed dialog border
// would leave: 3 pixels on every side and a 19-pixel caption.
constexpr QMargins plain_dialog_frame{3, 22, 3, 3};

QMargins frame_margins(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Its OK button, Enter, Escape or the window's close button close the box. Its frame and
// caption fit into the outer size, and the framed box sits centred on the framed main window.
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* main_window) : QDialog(main_window), main_window_(main_window) {
        const QMargins main_frame = frame_margins(*main_window);
        fit_into_frame(main_frame.isNull() ? plain_dialog_frame : main_frame, false);  // until its own frame is known
    }

protected:
    bool event(QEvent* event) override {
        // The window manager frames the box after it is shown; it then moves it into the frame.
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
            const QMargins frame = frame_margins(*this);
            if (!frame.isNull() && (!framed_ || frame != frame_)) fit_into_frame(frame, true);
        }
        return QDialog::event(event);
    }

private:
    // Without a frame of its own the box shows just its client, and that is what is centred.
    void fit_into_frame(QMargins frame, bool framed) {
        frame_ = frame;
        framed_ = framed;
        setFixedSize(outer_size.shrunkBy(frame));
        const QSize shown = framed ? outer_size : size();
        const QRect main = main_window_->frameGeometry();
        move(main.left() + (main.width() - shown.width()) / 2, main.top() + (main.height() - shown.height()) / 2);
    }

    QWidget* main_window_;
    QMargins frame_;
    bool framed_ = false;
};

// The box is laid out in twips; 15 twips make one pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QLabel* centred_label(const QString& text, QRect place, QWidget* form) {
    auto* label = new QLabel(text, form);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

std::string version_label(int major, int minor, int revision) {
    return "Korvane v" + std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

void show_about_box(QWidget* main_window) {
    AboutBox box(main_window);
    box.setWindowTitle(QCoreApplication::translate("AboutBox", "ﾊﾞｰｼﾞｮﾝ情報"));
    make_fixed_dialog(box);
    box.setWindowIcon(main_window->windowIcon());

    auto* icon = new QLabel(&box);
    icon->setGeometry(twips(240, 120, 480, 480));
    icon->setPixmap(main_window->windowIcon().pixmap(icon->size()));
    centred_label(QString::fromStdString(version_label(version_major, version_minor, version_revision)),
                  twips(720, 240, 2295, 255), &box);
    centred_label("© 2026 The Korvane team", twips(120, 720, 2895, 255), &box);
    auto* ok = new QPushButton("OK", &box);
    ok->setGeometry(twips(1080, 1080, 975, 375));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    box.exec();
}
