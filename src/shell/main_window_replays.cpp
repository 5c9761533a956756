// The main window's replays: the games it keeps, and a kept game watched in a world of its own.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "files/regular_file.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "game/replay.h"
#include "gfx/layout.h"
#include "records/replay_caption.h"
#include "records/replay_store.h"
#include "shell/about_box.h"
#include "shell/best_ten_dialog.h"
#include "shell/desktop_platform.h"
#include "shell/main_window.h"
#include "shell/translation.h"

namespace {
QString replay_file_filter() { return MainWindow::tr("Korvane のリプレイ (*.kvreplay)"); }
}  // namespace

void MainWindow::show_best_ten_table(std::optional<size_t> new_place) {
    const BestTen& table = preferences_.best_ten;
    // A kept game can be watched only while no game is in play; the whole file is read only
    // for the game that is watched.
    std::vector<bool> watchable(table.size(), false);
    if (game_menus_.start_enabled && !watching_)
        for (size_t i = 0; i < table.size(); ++i) watchable[i] = has_best_game_replay(session_.storage(), table[i]);
    const auto chosen = show_best_ten(this, table, new_place, watchable);
    if (!chosen) return;
    const std::string path = best_game_replay_path(session_.storage(), table[chosen->place]);
    chosen->action == BestTenChoice::Action::watch ? watch_file(path) : save_replay_as(path);
}

void MainWindow::open_replay() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("リプレイを開く"), QDir::homePath(), replay_file_filter());
    activateWindow();  // the keys of the replay are the window's, with or without a window manager
    if (!path.isEmpty()) watch_file(path.toStdString());
}

// A kept game into a file of the player's choosing, to send to a friend: checked as any replay
// is read, and written whole, never through a link.
void MainWindow::save_replay_as(const std::string& kept) {
    ReplayLoad load = load_replay(session_.storage(), kept);
    if (!load.file) return show_notice(QString::fromStdString(load.refusal));
    const ReplayFile& file = *load.file;
    const QString suggested = QString::fromStdString(replay_file_name(file));
    const QString path = QFileDialog::getSaveFileName(this, tr("リプレイを保存"), QDir::home().filePath(suggested),
                                                      replay_file_filter());
    activateWindow();
    if (path.isEmpty()) return;
    const std::string why = replace_regular_file(path.toStdString(), encode_replay(file));
    if (why.empty()) return;
    const QString said = tr("リプレイを保存できません: %1").arg(QString::fromStdString(why));
    say("Korvane: " + said);
    show_notice(said);
}

void MainWindow::watch_file(const std::string& path) {
    ReplayLoad load = load_replay(session_.storage(), path);
    if (load.file) return watch(std::move(*load.file));
    const QString refusal = QString::fromStdString(load.refusal);
    say("Korvane: " + refusal);
    show_notice(refusal);
}

void MainWindow::watch(ReplayFile file) {
    // Once the handler that asked for it is over: a menu still closing keeps keys from the window.
    QTimer::singleShot(0, this, [this, file = std::move(file)] { play_replay(file); });
}

void MainWindow::play_replay(const ReplayFile& file) {
    update_game_state(w_.play);
    if (watching_ || w_.quit_requested != 0) return;
    if (w_.play.game_state != GameState::idle)  // a launch may hand one over in the middle of a game
        return show_notice(tr("ゲーム中はリプレイを見られません。ゲームを終えてからもう一度どうぞ。"));
    ReplayWatch replay(*w_.platform, w_.surfaces, w_.panel.menu_sound_checked, file.record);
    Watching watching{replay, file};
    watching_ = &watching;
    play_area_->show_world(replay.world);
    show_replay_caption();
    // A shortcut, not a key: after the menus were used by keys, the menu bar has the focus and
    // keeps Escape for itself.
    stop_item_->setShortcut(QKeySequence(Qt::Key_Escape));
    mirror_menu_state();
    replay.loop.watch(replay.controls);
    stop_item_->setShortcut(QKeySequence());
    watching_ = nullptr;
    play_area_->set_caption({});
    play_area_->show_world(w_);
    for (int key = 0; key < key_count; ++key) key_went_up(w_.keys, Key(key));  // a pad may have pressed some meanwhile
    mirror_menu_state();
}

void MainWindow::take_pad_command(Command command) {
    if (!watching_) return take_command(w_, command);
    if (command == Command::menu_pause) watch_key(Qt::Key_P);
}

void MainWindow::watch_key(int key) {
    WatchControls& controls = watching_->replay.controls;
    switch (key) {
        case Qt::Key_P:
        case Qt::Key_Space: steer_watch(controls, WatchControl::pause); break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: steer_watch(controls, WatchControl::faster); break;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: steer_watch(controls, WatchControl::slower); break;
        default: return;
    }
    show_replay_caption();
    mirror_menu_state();
}

void MainWindow::end_watch() {
    if (watching_) steer_watch(watching_->replay.controls, WatchControl::end);
}

void MainWindow::show_replay_caption() {
    play_area_->set_caption(QString::fromStdString(replay_caption(watching_->file, watching_->replay.controls)));
}
