// The main window's menus: the Game menu as the rules switch it, and the Options menu of the
// player's choices.
#include <QActionGroup>
#include <QMenuBar>

#include "game/panel.h"
#include "game/surfaces.h"
#include "gfx/layout.h"
#include "records/replay_store.h"
#include "shell/about_box.h"
#include "shell/how_to_play.h"
#include "shell/keys_dialog.h"
#include "shell/main_window.h"
#include "shell/menu_style.h"
#include "shell/sound_player.h"

// Fills the member pointers to the items, so it has to run before anything that switches or checks
// them. Handlers look up paths, keys and game state when an item is chosen, not when the menu is
// built.
void MainWindow::build_menus() {
    QMenu* game = menuBar()->addMenu(tr("ｹﾞｰﾑ(&G)"));
    start_item_ = add_item(game, tr("ｽﾀｰﾄ(&S)"), [this] { take_command(w_, Command::menu_start); });
    start_item_->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // While a replay is watched the item acts as its P key does, through watch_key; otherwise the
    // command goes to the player's game.
    pause_item_ = add_item(game, tr("ﾎﾟｰｽﾞ(&P)"),
                           [this] { watching_ ? watch_key(Qt::Key_P) : take_command(w_, Command::menu_pause); });
    pause_item_->setCheckable(true);
    // end_watch only steers the replay's controls to their end; play_replay then puts the player's
    // world back once its loop returns. It also lends this item Escape for that time.
    stop_item_ =
        add_item(game, tr("ｹﾞｰﾑ中止(&Q)"), [this] { watching_ ? end_watch() : take_command(w_, Command::menu_stop); });
    add_item(game, tr("ﾍﾞｽﾄ10(&B)"), [this] { show_best_ten_table(); });
    watch_last_ =
        add_item(game, tr("前回のｹﾞｰﾑを見る(&W)"), [this] { watch_file(last_game_replay_path(session_.storage())); });
    open_replay_ = add_item(game, tr("ﾘﾌﾟﾚｲを開く(&O)…"), [this] { open_replay(); });
    save_last_ = add_item(game, tr("前回のｹﾞｰﾑを保存(&A)…"),
                          [this] { save_replay_as(last_game_replay_path(session_.storage())); });
    game->addSeparator();
    add_item(game, tr("Korvane の終了(&X)"), [this] { on_quit_menu(w_.panel, w_.platform, w_.timers, w_.surfaces); });

    QMenu* option = menuBar()->addMenu(tr("ｵﾌﾟｼｮﾝ(&O)"));
    sound_item_ = add_item(option, tr("効果音(&S)"), [this] { on_se_menu(w_.panel); });
    sound_item_->setCheckable(true);
    pause_when_inactive_ = add_item(option, tr("他のｳｨﾝﾄﾞｳに移ったらﾎﾟｰｽﾞ(&I)"),
                                    [this] { preferences_.pause_when_inactive = !preferences_.pause_when_inactive; });
    pause_when_inactive_->setCheckable(true);
    // The choice is kept in the preferences and also handed to the running world, which is told of
    // it separately.
    colour_marks_ = add_item(option, tr("色の印(&C)"), [this] {
        preferences_.colour_marks = !preferences_.colour_marks;
        set_colour_marks(w_, preferences_.colour_marks);
    });
    colour_marks_->setCheckable(true);
    QMenu* volume = add_volume_menu(option);
    QMenu* size = add_size_menu(option);
    add_item(option, tr("ｷｰ設定(&K)"), [this] {
        // No value back from the dialog leaves the keys as they were.
        if (const auto keys = choose_keys(this, preferences_.keys)) preferences_.keys = *keys;
    });
    option->addSeparator();
    QAction* rules = add_item(option, tr("遊び方(&H)"),
                              [this] { show_how_to_play(this, preferences_.keys, w_.surfaces.sheet_picture); });
    rules->setShortcut(QKeySequence(Qt::Key_F1));
    add_item(option, tr("ﾊﾞｰｼﾞｮﾝ情報(&A)"), [this] { show_about_box(this); });

    // setStyle does not take ownership, hence the window as parent. A widget's style does not pass
    // to its children either, so both submenus are named in the loop too.
    auto* menu_style = new MenuStyle;  // on the application's style: check marks without boxes
    menu_style->setParent(this);
    for (QMenu* menu : {game, option, volume, size}) menu->setStyle(menu_style);
}

QMenu* MainWindow::add_volume_menu(QMenu* option) {
    QMenu* volume = option->addMenu(tr("音量(&V)"));
    // A QActionGroup is exclusive by default: checking one volume unchecks the one before.
    auto* volumes = new QActionGroup(volume);
    for (const int32_t percent : volume_steps) {
        // Only %1 is replaced and the last % stays: a step of 50 reads 50%, with 5 as its access
        // key.
        QAction* item = add_item(volume, QString("&%1%").arg(percent), [this, percent] {
            preferences_.volume = percent;
            sound_.set_volume(percent);
        });
        item->setCheckable(true);
        volumes->addAction(item);
        volume_items_.push_back(item);
    }
    return volume;
}

QMenu* MainWindow::add_size_menu(QMenu* option) {
    QMenu* size = option->addMenu(tr("ｳｨﾝﾄﾞｳｻｲｽﾞ(&W)"));
    // The scale is itself the index, so scale_items_[0] stays null.
    for (int scale = 1; scale <= max_scale; ++scale)
        scale_items_[scale] = add_item(size, tr("×%1(&%1)").arg(scale), [this, scale] { set_scale(scale); });
    scale_items_[fit_scale] = add_item(size, tr("ﾌｨｯﾄ(&T)"), [this] { set_scale(fit_scale); });
    size->addSeparator();
    full_screen_ = add_item(size, tr("全画面表示(&F)"), [this] { set_full_screen(!isFullScreen()); });
    full_screen_->setShortcut(QKeySequence(Qt::Key_F11));
    // These items share no group, so a scale and full screen can be checked together, and Qt
    // unchecks no other size on a click.
    for (QAction* item : size->actions()) item->setCheckable(true);
    return size;
}

QAction* MainWindow::add_item(QMenu* menu, const QString& caption, std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    // Qt flips a checkable item's mark before this runs, so both mirrors follow every handler,
    // even one that changed nothing. A handler that opens a modal box delays them until it closes.
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        mirror_menu_state();
        mirror_preferences();
    });
    return action;
}
