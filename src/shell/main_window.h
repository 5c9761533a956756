#pragma once
// Form1: the main window with its menu bar and the play area Picture1. Its handlers run
// only while the frame loop delivers window events.
#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "core/platform.h"
#include "core/world.h"

class QAction;
class QMenu;
class SoundPlayer;

// The play area shows the screen surface, repainting only the rows a frame changed. A paint
// request of the window system composes a fresh frame first, as the game does on a repaint.
class Picture1 : public QWidget {
public:
    Picture1(GameWorld& w, QWidget* parent);
    void show_frame(RowSpan changed);  // the rows of w.surf_primary that differ from the last frame

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameWorld& w_;
    QRect unshown_;   // rows of the screen surface the window may not show yet
    bool painting_ = false;  // a paint is under way: neither compose nor repaint again
};

class Form1 : public QMainWindow {
public:
    Form1(GameWorld& w, SoundPlayer& sound);

    void set_up_window();  // fixed size for the menu bar and the play area, centred on the screen
    void set_icon(const Surface& sheet);
    void present(RowSpan changed);
    void start_timer(Timer timer);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* add_item(QMenu* menu, const char* caption, std::function<void()> handler);
    void mirror_menu_state();
    void show_tooltip(QPoint global_pos);
    void unload();

    GameWorld& w_;
    SoundPlayer& sound_;
    Picture1* picture1_;
    QAction* startg_;
    QAction* pauseg_;
    QAction* stopg_;
    QAction* se_;
    QTimer timer1_;  // delays the quit so the pressed Stop/Quit button can be seen
    QTimer timer2_;  // gives the Stop/Quit button its raised look back
};
