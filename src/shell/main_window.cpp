#include "shell/main_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/keys.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "game/surfaces.h"
#include "records/tooltip.h"
#include "shell/best_ten_dialog.h"
#include "shell/key_names.h"
#include "shell/note_look.h"
#include "shell/sound_player.h"
#include "shell/translation.h"
#include "shell/window_place.h"

namespace {
constexpr Rect icon_balloon = sheet::cell_sprite(3);  // the red full balloon

}  // namespace

MainWindow::MainWindow(GameWorld& w, Session& session, SoundPlayer& sound, Preferences& preferences)
    : w_(w), session_(session), sound_(sound), preferences_(preferences), play_area_(new PlayArea(this)) {
    play_area_->show_world(w);
    setWindowTitle("Korvane");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);  // the panel explains itself even while another window has the focus
    setCentralWidget(play_area_);
    play_area_->installEventFilter(this);
    build_menus();
    button_timers_.setSingleShot(true);
    button_timers_.setTimerType(Qt::PreciseTimer);
    connect(&button_timers_, &QTimer::timeout, this, [this] {
        ring_button_timers(w_.timers, *w_.platform, w_.platform->clock_ms());
        arm_button_timers();
    });

    // Only a change to another program counts: the game's own menus and boxes keep it active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) pause_while_away();
    });
    mirror_menu_state();
    mirror_preferences();
}

QMargins MainWindow::frame_margins() const {
    const QRect frame = frameGeometry(), inner = geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    return known.isNull() ? usual_frame : known;
}

int MainWindow::menu_bar_height() const { return menuBar()->sizeHint().height(); }

int MainWindow::fitting_scale() const {
    return largest_scale_for(screen()->availableGeometry().size(), menu_bar_height(), frame_margins());
}

int MainWindow::scale_in_use() const {
    return preferences_.scale == fit_scale ? fit_scale : std::min(preferences_.scale, fitting_scale());
}

void MainWindow::set_up_window() {
    QScreen* on = screen();
    // The last place, where the middle of the window as it was is still on a screen.
    std::optional<QRect> last;
    if (preferences_.position && preferences_.scale > 0) {
        const QRect there(
            QPoint(preferences_.position->first, preferences_.position->second),
            framed_size(preferences_.scale == fit_scale ? 1 : preferences_.scale, menu_bar_height(), QMargins()));
        if (QScreen* showing = QGuiApplication::screenAt(there.center())) {
            on = showing;
            last = there;
        }
    }
    setScreen(on);
    const QRect area = on->availableGeometry();
    if (preferences_.scale == 0) preferences_.scale = largest_scale_for(area.size(), menu_bar_height());
    // Sized for a usual frame, but placed as the window alone: where no window manager frames it,
    // it stands centred, and a frame that reaches past the screen is taken care of once known.
    const WindowPlace place = place_window(area, QMargins(), menu_bar_height(), preferences_.scale, last);
    show_scale(place.scale);
    move(place.frame.topLeft());
}

void MainWindow::show_as_chosen() {
    if (preferences_.full_screen) set_full_screen(true);
    else show();
    // The native window exists once shown.
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::follow_screen);
    follow_screen(screen());
    // The window manager's frame is known once the window is shown.
    QTimer::singleShot(200, this, &MainWindow::keep_on_screen);
    // A record of 0 on the panel would look like the record itself.
    if (session_.record_unread())
        show_notice(tr("設定ファイルが長すぎて読み切れないため、記録を読めませんでした。ファイルはそのまま残します。"));
}

// A window on another screen, or a screen whose area changed, is fitted again.
void MainWindow::follow_screen(QScreen* on) {
    disconnect(screen_watch_);
    screen_watch_ = connect(on, &QScreen::availableGeometryChanged, this, &MainWindow::keep_on_screen);
    keep_on_screen();
}

void MainWindow::keep_on_screen() {
    if (isVisible() && !isFullScreen()) {
        const QRect frame = frameGeometry();
        const int scale = scale_in_use();
        const bool fit_changed =
            scale == fit_scale && frame.size() != framed_size(zoom_of(scale), menu_bar_height(), frame_margins());
        if (scale != shown_scale_ || fit_changed || within(frame, screen()->availableGeometry()) != frame)
            resize_keeping_centre(scale);
        mirror_preferences();
    }
    place_first_start_tip();  // where the window now stands, in the frame the window manager gave it
}

void MainWindow::show_scale(int scale) {
    shown_scale_ = scale;
    setFixedSize(framed_size(zoom_of(scale), menu_bar_height(), QMargins()));
    play_area_->set_scale(scale, scale == fit_scale);
}

// Screen pixels a play-area pixel at a scale in use: for Fit, on the window's screen, its frame counted.
double MainWindow::zoom_of(int scale) const {
    if (scale != fit_scale) return scale;
    return zoom_for(fit_scale, screen()->availableGeometry().size(), menu_bar_height(), frame_margins());
}

void MainWindow::resize_keeping_centre(int scale) {
    const QRect old = frameGeometry();
    const WindowPlace place =
        place_window(screen()->availableGeometry(), frame_margins(), menu_bar_height(), scale, old);
    show_scale(place.scale);
    move(place.frame.topLeft());
}

void MainWindow::set_scale(int scale) {
    preferences_.scale = scale;
    if (isFullScreen()) return set_full_screen(false);
    resize_keeping_centre(scale_in_use());
    mirror_preferences();
}

void MainWindow::set_full_screen(bool full) {
    preferences_.full_screen = full;
    if (full) {
        if (!isFullScreen() && isVisible()) {
            normal_geometry_ = geometry();
            preferences_.position = {{pos().x(), pos().y()}};
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        play_area_->set_scale(preferences_.scale, true);
        showFullScreen();
    } else {
        const int scale = scale_in_use();
        const QSize size = framed_size(zoom_of(scale), menu_bar_height(), QMargins());
        // Fixed in size before the window manager frames it again: a window framed as resizable
        // may keep the resize grip (openbox) after it became fixed.
        windowHandle()->setMinimumSize(size);
        windowHandle()->setMaximumSize(size);
        showNormal();
        // Place and size in one request, exactly where it stood before: a size alone would be asked
        // for at the full screen's corner, where the window manager may put it after the place.
        if (normal_geometry_) setGeometry(QRect(normal_geometry_->topLeft(), size));
        show_scale(scale);
        QTimer::singleShot(200, this, &MainWindow::keep_on_screen);
    }
    mirror_preferences();
}

void MainWindow::come_forward() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool MainWindow::picture_seen() const {
    const QWindow* window = windowHandle();
    return window && window->isExposed() && !isMinimized();
}

bool MainWindow::hidden_at_rest() {
    if (!windowHandle() || w_.quit_requested != 0 || picture_seen()) return false;
    update_game_state(w_.play);
    return w_.play.game_state == GameState::idle || w_.play.game_state == GameState::paused;
}

void MainWindow::pause_while_away() {
    if (!preferences_.pause_when_inactive || w_.quit_requested != 0) return;
    if (watching_ && !watching_->replay.controls.paused) return watch_key(Qt::Key_P);  // a replay waits as a game does
    update_game_state(w_.play);
    if (w_.play.game_state == GameState::playing)
        take_command(w_, Command::menu_pause);  // it stays paused until the player resumes
    mirror_menu_state();
}

void MainWindow::show_first_start_tip() {
    // Shown once the window manager has placed and framed the window (keep_on_screen).
    first_start_tip_ = new FirstStartTip(this);
}

void MainWindow::place_first_start_tip() {
    if (!first_start_tip_) return;
    const QRect picture = play_area_->picture_rect();
    const double scale = double(picture.width()) / play_width;
    const QPoint button =
        play_area_->mapToGlobal(QPoint(picture.left() + int(132 * scale), picture.top() + int(470 * scale)));
    first_start_tip_->place(geometry().marginsAdded(frame_margins()), screen()->availableGeometry(), button, scale);
}

void MainWindow::set_icon(const Surface& sheet) {
    QPixmap balloon = QPixmap::fromImage(to_image(sheet, icon_balloon));
    balloon.setMask(balloon.createMaskFromColor(Qt::black));  // black is the sheet's transparent colour
    setWindowIcon(QIcon(balloon));
}

void MainWindow::present(RowSpan changed) {
    play_area_->show_frame(changed);
    mirror_menu_state();
}

void MainWindow::keep_records(uint32_t now_ms) {
    if (const auto lost = session_.frame_done(now_ms))
        show_notice(
            tr("この%1は保存できません。理由はターミナルに出ています。").arg(QString::fromStdString(names_of(*lost))));
}

// A line over the top of the picture for eight seconds.
void MainWindow::show_notice(const QString& text) {
    if (!notice_) {
        notice_ = new QLabel(play_area_);
        notice_->setTextFormat(Qt::PlainText);
        notice_->setWordWrap(true);
        notice_->setAlignment(Qt::AlignCenter);
        give_note_look(*notice_);
    }
    notice_->setText(text);
    const QRect picture = play_area_->picture_rect();
    notice_->setGeometry(picture.left() + 8, picture.top() + 8, picture.width() - 16, 48);
    notice_->show();
    QTimer::singleShot(8000, notice_, &QWidget::hide);
}

void MainWindow::ask_best_ten_name(size_t place) {
    const QString name = ask_name(this, QString::fromStdString(preferences_.best_ten[place].name));
    if (w_.quit_requested != 0) return;
    session_.name_given(place, name.toStdString());
    show_best_ten_table(place);
}

void MainWindow::arm_button_timers() {
    const auto end = w_.timers.first_end();
    if (end == armed_end_ && (!end || button_timers_.isActive())) return;  // set for that end already
    armed_end_ = end;
    if (!end) return button_timers_.stop();
    button_timers_.start(std::max(int32_t(*end - w_.platform->clock_ms()), 0));
}

void MainWindow::timer_ran_out(Timer timer) {
    if (timer == Timer::quit) return void(close());
    take_command(w_, Command::stop_raised);
    mirror_menu_state();
}

void MainWindow::menus_changed(MenuChange change) {
    game_menus_.apply(change);
    session_.menus_changed(change);
    // Asked when the frame is over, as a menu's box is; the game is kept already.
    if (const auto place = session_.take_new_place())
        QTimer::singleShot(0, this, [this, place] { ask_best_ten_name(*place); });
    // The pause picture is the game's; how to go on is said above it.
    if (change == MenuChange::paused)
        play_area_->set_caption(
            tr("一時停止中: %1 キーか ❚❚ のボタンで再開します").arg(key_name(preferences_.keys.keys[pause_action])));
    else if (change == MenuChange::resumed || change == MenuChange::game_ended) play_area_->set_caption({});
}

void MainWindow::mirror_menu_state() {
    arm_button_timers();
    // While a replay shows, Pause and Stop are the watcher's.
    const bool watching = watching_ != nullptr;
    start_item_->setEnabled(!watching && game_menus_.start_enabled);
    pause_item_->setEnabled(watching || game_menus_.pause_enabled);
    pause_item_->setChecked(watching ? watching_->replay.controls.paused : game_menus_.pause_checked);
    stop_item_->setEnabled(watching || game_menus_.stop_enabled);
    watch_last_->setEnabled(!watching && game_menus_.start_enabled && session_.last_game_kept());
    open_replay_->setEnabled(!watching && game_menus_.start_enabled);
    save_last_->setEnabled(session_.last_game_kept());
    sound_item_->setChecked(w_.panel.menu_sound_checked);
}

void MainWindow::mirror_preferences() {
    pause_when_inactive_->setChecked(preferences_.pause_when_inactive);
    colour_marks_->setChecked(preferences_.colour_marks);
    for (size_t i = 0; i < volume_items_.size(); ++i)
        volume_items_[i]->setChecked(volume_steps[i] == preferences_.volume);
    const int fitting = fitting_scale();
    for (int scale = 1; scale <= fit_scale; ++scale) {
        scale_items_[scale]->setChecked(!preferences_.full_screen && shown_scale_ == scale);  // the size in use
        scale_items_[scale]->setEnabled(scale <= fitting || scale == fit_scale);  // a size the screen cannot show whole
    }
    full_screen_->setChecked(preferences_.full_screen);
    // The Pause key pauses whatever key the player chose.
    pause_item_->setShortcuts({QKeySequence(preferences_.keys.keys[pause_action]), QKeySequence(Qt::Key_Pause)});
}

void MainWindow::show_tooltip(QPoint global_pos) {
    const QString tip = QString::fromStdString(translated_tooltip(tooltip_));
    if (tip == play_area_->toolTip()) return;
    play_area_->setToolTip(tip);
    // A tip already shown follows the pointer onto the next part of the panel.
    if (QToolTip::isVisible()) QToolTip::showText(global_pos, tip, play_area_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != play_area_) return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto p = play_area_->play_point(mouse->position());
    if (!p) return true;  // the black around the picture is no part of the panel
    if (watching_) {      // of the panel only the Stop button is the watcher's
        if (type == QEvent::MouseButtonPress && on_stop_button(p->x(), p->y())) end_watch();
        return true;
    }
    if (type == QEvent::MouseMove) {
        panel_mouse_move(w_.items, w_.panel, w_.play, p->x(), p->y(), tooltip_);
        show_tooltip(mouse->globalPosition().toPoint());
    } else if (type == QEvent::MouseButtonRelease) {
        take_command(w_, Command::panel_up, p->x(), p->y());
    } else {  // the second press of a double click is a press too
        take_command(w_, Command::panel_down, p->x(), p->y());
    }
    mirror_menu_state();
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (watching_) return watch_key(event->key());  // the player's own keys do not steer a replay
    const auto key = bound_game_key(preferences_.keys, event->key());
    if (!key) return QMainWindow::keyPressEvent(event);
    if (!event->isAutoRepeat()) key_went_down(w_.keys, *key);  // the game has its own key repeat
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (watching_) return;
    const auto key = bound_game_key(preferences_.keys, event->key());
    if (!key) return QMainWindow::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) key_went_up(w_.keys, *key);
}

void MainWindow::changeEvent(QEvent* event) {
    // A key let go while another window has the focus never reaches us: let go of all.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        for (int key = 0; key < key_count; ++key) key_went_up(w_.keys, Key(key));
    if (event->type() == QEvent::WindowStateChange && isMinimized()) pause_while_away();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The quit timer may still tick after the window system closed the window.
    if (w_.quit_requested == 0) unload();
    event->accept();
}

void MainWindow::unload() {
    end_watch();
    if (!isFullScreen()) preferences_.position = {{pos().x(), pos().y()}};
    session_.end();
    w_.quit_requested = 1;
    sound_.close();
    release_surfaces(w_.surfaces);
    setEnabled(false);  // events still queued in this delivery must not reach the game
    // A menu pulled down or the About box opened after the quit was asked for closes with the
    // window, so that the frame loop can end.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
}
