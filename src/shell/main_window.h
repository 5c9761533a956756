#pragma once
// MainWindow: the main window with its menu bar and the play area PlayArea (shell/play_area.h). Its
// handlers run only while the frame loop delivers window events.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "core/platform.h"
#include "core/world.h"
#include "game/frame_loop.h"
#include "game/replay_file.h"
#include "game/replay_watch.h"
#include "records/session.h"
#include "shell/first_start_tip.h"
#include "shell/play_area.h"

class QAction;
class QLabel;
class QMenu;
class QScreen;
class SoundPlayer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(GameWorld& w, Session& session, SoundPlayer& sound, Preferences& preferences);

    // Sized for the chosen scale (the largest that fits the screen on a first start, and never
    // larger than fits) and put where it was last, within the screen, or centred on it.
    void set_up_window();
    void show_as_chosen();  // full screen when the player left it so
    // On a player's very first start: a tip over the Start button that says how a game starts,
    // until the first key or click, or for ten seconds.
    void show_first_start_tip();
    void set_icon(const Surface& sheet);
    void present(RowSpan changed);
    // Once a frame, before its window events: the session's writes that are due, and a loss of
    // the records said in the window.
    void keep_records(uint32_t now_ms);
    void timer_ran_out(Timer timer);        // the game counted its half second
    void menus_changed(MenuChange change);  // by the player's game: its Game menu as the rules leave it
    void come_forward();                    // another launch asked for this window
    // The game's timers ring at their end even while a menu or a modal box holds the loop.
    void arm_button_timers();
    bool picture_seen() const;  // exposed and not minimised
    // Minimised or not exposed, with no game in play (idle, paused, the game-over sequence over).
    bool hidden_at_rest();
    // Plays a kept game in the window, in a world of its own, until the watcher ends it: the
    // player's game, record, best ten and settings stay as they are. Only with no game in play.
    void watch(ReplayFile file);
    void watch_file(const std::string& path);  // says why, in the window, when it cannot
    void open_replay();                        // a replay file the player chooses
    // Start and Back of a pad: the game's, or the replay's while one is watched.
    void take_pad_command(Command command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* add_item(QMenu* menu, const QString& caption, std::function<void()> handler);
    void build_menus();
    QMenu* add_volume_menu(QMenu* option);
    QMenu* add_size_menu(QMenu* option);
    void mirror_menu_state();   // the Game menu as the game left it, every frame
    void mirror_preferences();  // the window's own items, when they change
    void show_tooltip(QPoint global_pos);
    QMargins frame_margins() const;  // the window manager's frame, or a usual one before it is known
    int menu_bar_height() const;
    int fitting_scale() const;  // the largest scale the window's screen shows whole
    int scale_in_use() const;   // the chosen scale where the screen shows it, or fit_scale
    double zoom_of(int scale) const;
    void follow_screen(QScreen* on);
    void keep_on_screen();
    void show_scale(int scale);
    void resize_keeping_centre(int scale);
    void set_scale(int scale);
    void set_full_screen(bool full);
    void pause_while_away();
    void place_first_start_tip();
    void ask_best_ten_name(size_t place);
    void show_best_ten_table(std::optional<size_t> new_place = std::nullopt);
    void save_replay_as(const std::string& kept);
    void play_replay(const ReplayFile& file);
    void watch_key(int key);
    void show_replay_caption();
    void end_watch();
    void show_notice(const QString& text);
    void unload();

    GameWorld& w_;
    Session& session_;
    SoundPlayer& sound_;
    Preferences& preferences_;
    PlayArea* play_area_;
    QAction* start_item_;
    QAction* pause_item_;
    QAction* stop_item_;
    QAction* watch_last_;
    QAction* open_replay_;
    QAction* save_last_;
    QAction* sound_item_;
    QAction* pause_when_inactive_;
    QAction* colour_marks_;
    QAction* scale_items_[fit_scale + 1] = {};  // x1 to x4, then Fit
    std::vector<QAction*> volume_items_;        // in the order of volume_steps
    QAction* full_screen_;
    int shown_scale_ = 1;                   // the chosen scale, or the largest that fits the screen
    std::optional<QRect> normal_geometry_;  // where the window stood before full screen
    QMetaObject::Connection screen_watch_;
    GameMenus game_menus_;      // as the player's game switched them
    std::string tooltip_;       // the panel's, for the mouse where it last moved; UTF-8
    QLabel* notice_ = nullptr;  // says what of this run cannot be kept, once for each loss
    struct Watching {
        ReplayWatch& replay;
        const ReplayFile& file;
    };
    Watching* watching_ = nullptr;
    QPointer<FirstStartTip> first_start_tip_;
    QTimer button_timers_;               // wakes at the end of the game's timers while a menu or a box holds the loop
    std::optional<uint32_t> armed_end_;  // the end it is set for
};
