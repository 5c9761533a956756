#include "shell/main_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "core/game_states.h"
#include "core/keys.h"
#include "gfx/compose.h"
#include "gfx/surfaces.h"
#include "shell/about_box.h"
#include "shell/menu_style.h"
#include "shell/panel.h"
#include "shell/settings.h"
#include "shell/sound_player.h"

namespace {
constexpr int timer_ms = 500;
constexpr Rect icon_balloon{364, 0, 397, 33};  // the red full balloon

std::optional<Key> game_key(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Left: return key_left;
        case Qt::Key_Right: return key_right;
        case Qt::Key_Up: return key_up;
        case Qt::Key_Down: return key_down;
        case Qt::Key_Space: return key_space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key_enter;
        case Qt::Key_V: return key_v;
        case Qt::Key_B: return key_b;
        case Qt::Key_N: return key_n;
        default: return std::nullopt;
    }
}

QImage to_image(const Surface& surface, Rect rect) {
    QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) line[x] = 0xFF000000u | surface.at(rect.left + x, rect.top + y);
    }
    return image;
}
}  // namespace

Picture1::Picture1(GameWorld& w, QWidget* parent) : QWidget(parent), w_(w) {
    setFixedSize(play_width, play_height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture1::show_frame(RowSpan changed) {
    const QRect rows = changed.empty() ? QRect() : QRect(0, changed.top, width(), changed.bottom - changed.top);
    const QRect unshown = rows | unshown_;
    // A frame composed for a paint request shows only inside that paint's area: the next
    // frame sends the rest.
    unshown_ = painting_ ? unshown : QRect();
    // A frame equal to the one on screen is not sent to the window system again.
    if (painting_ || unshown.isEmpty()) return;
    painting_ = true;
    repaint(unshown);
    painting_ = false;
}

void Picture1::paintEvent(QPaintEvent* event) {
    // A paint request of the window system composes, as a frame does; none after the unload,
    // when the surfaces are gone.
    if (!painting_ && w_.quit_requested == 0) {
        painting_ = true;
        compose_frame(w_);
        painting_ = false;
    }
    QPainter painter(this);
    const Surface& primary = w_.surf_primary;
    if (!primary.exists()) return painter.fillRect(event->rect(), Qt::black);
    // 0x00RRGGBB is what Format_RGB32 holds: the screen surface shows as it is, uncopied.
    const QImage frame(reinterpret_cast<const uchar*>(primary.pixels.data()), primary.width, primary.height,
                       qsizetype(primary.width) * qsizetype(sizeof(uint32_t)), QImage::Format_RGB32);
    painter.drawImage(event->rect(), frame, event->rect());
}

Form1::Form1(GameWorld& w, SoundPlayer& sound)
    : w_(w), sound_(sound), picture1_(new Picture1(w, this)) {
    setWindowTitle("Korvane");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);  // the panel explains itself even while another window has the focus
    setCentralWidget(picture1_);
    picture1_->installEventFilter(this);

    QMenu* game = menuBar()->addMenu("ｹﾞｰﾑ(&G)");
    startg_ = add_item(game, "ｽﾀｰﾄ(&S)", [this] { on_startg(w_); });
    pauseg_ = add_item(game, "ﾎﾟｰｽﾞ(&P)", [this] { on_pauseg(w_); });
    pauseg_->setCheckable(true);
    stopg_ = add_item(game, "ｹﾞｰﾑ中止(&Q)", [this] { on_stopg(w_); });
    game->addSeparator();
    add_item(game, "Korvane の終了(&X)", [this] { on_quit_menu(w_); });

    QMenu* option = menuBar()->addMenu("ｵﾌﾟｼｮﾝ(&O)");
    se_ = add_item(option, "効果音(&S)", [this] { on_se_menu(w_); });
    se_->setCheckable(true);
    option->addSeparator();
    add_item(option, "ﾊﾞｰｼﾞｮﾝ情報(&A)", [this] { show_about_box(this); });

    auto* menu_style = new MenuStyle;  // on the application's style: check marks without boxes
    menu_style->setParent(this);
    for (QMenu* menu : {game, option}) menu->setStyle(menu_style);

    for (QTimer* timer : {&timer1_, &timer2_}) {
        timer->setSingleShot(true);  // a tick stops its timer
        timer->setInterval(timer_ms);
    }
    connect(&timer1_, &QTimer::timeout, this, [this] { close(); });
    connect(&timer2_, &QTimer::timeout, this, [this] {
        on_timer2(w_);
        mirror_menu_state();
    });
    mirror_menu_state();
}

QAction* Form1::add_item(QMenu* menu, const char* caption, std::function<void()> handler) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        mirror_menu_state();
    });
    return action;
}

void Form1::set_up_window() {
    setFixedSize(play_width, menuBar()->sizeHint().height() + play_height);
    QRect frame(QPoint(), size());
    frame.moveCenter(screen()->geometry().center());
    move(frame.topLeft());
}

void Form1::set_icon(const Surface& sheet) {
    QPixmap balloon = QPixmap::fromImage(to_image(sheet, icon_balloon));
    balloon.setMask(balloon.createMaskFromColor(Qt::black));  // black is the sheet's transparent colour
    setWindowIcon(QIcon(balloon));
}

void Form1::present(RowSpan changed) {
    picture1_->show_frame(changed);
    mirror_menu_state();
}

void Form1::start_timer(Timer timer) { (timer == Timer::quit ? timer1_ : timer2_).start(); }

void Form1::mirror_menu_state() {
    startg_->setEnabled(w_.menu_startg_enabled);
    pauseg_->setEnabled(w_.menu_pauseg_enabled);
    pauseg_->setChecked(w_.menu_pauseg_checked);
    stopg_->setEnabled(w_.menu_stopg_enabled);
    se_->setChecked(w_.menu_se_checked);
}

void Form1::show_tooltip(QPoint global_pos) {
    const QString tip = QString::fromStdString(w_.tooltip);
    if (tip == picture1_->toolTip()) return;
    picture1_->setToolTip(tip);
    // A tip already shown follows the pointer onto the next part of the panel.
    if (QToolTip::isVisible()) QToolTip::showText(global_pos, tip, picture1_);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture1_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {  // the second press of a double click is a press too
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            panel_mouse_down(w_, p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            panel_mouse_up(w_, p.x(), p.y());
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            panel_mouse_move(w_, p.x(), p.y());
            show_tooltip(mouse->globalPosition().toPoint());
            break;
        }
        default: return false;
    }
    mirror_menu_state();
    return true;
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const auto key = game_key(event->key());
    if (!key) return QMainWindow::keyPressEvent(event);
    if (!event->isAutoRepeat()) key_went_down(w_, *key);  // the game has its own key repeat
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
    const auto key = game_key(event->key());
    if (!key) return QMainWindow::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) key_went_up(w_, *key);
}

void Form1::changeEvent(QEvent* event) {
    // A key let go while another window has the focus never reaches us: let go of all.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        for (int key = 0; key < key_count; ++key) key_went_up(w_, Key(key));
    QMainWindow::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The quit timer may still tick after the window system closed the window.
    if (w_.quit_requested == 0) unload();
    event->accept();
}

void Form1::unload() {
    write_settings(w_);
    w_.quit_requested = 1;
    timer1_.stop();
    timer2_.stop();
    sound_.close();
    release_surfaces(w_);
    setEnabled(false);  // events still queued in this delivery must not reach the game
    // A menu pulled down or the About box opened after the quit was asked for closes with the
    // window, so that the frame loop can end.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
}
