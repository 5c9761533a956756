#pragma once
// On a player's very first start: a tip in a window of its own beside the main window, pointing
// at the Start button, until the first key or click anywhere in the game, or for ten seconds.
// The play area stays as the game draws it.
#include <QLabel>

class FirstStartTip : public QLabel {
    Q_OBJECT

public:
    explicit FirstStartTip(QWidget* main_window);
    // Below the main window's frame, title bar and all; beside it where the screen has no room
    // below. It never covers the window. `start_button` on the screen, the play area at `scale`.
    void place(QRect frame, QRect screen_area, QPoint start_button, double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
