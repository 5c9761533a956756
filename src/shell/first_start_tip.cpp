#include "shell/first_start_tip.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "shell/note_look.h"
#include "shell/window_place.h"

FirstStartTip::FirstStartTip(QWidget* main_window) : QLabel(main_window, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click reaches what is under it
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    give_note_look(*this);
    qApp->installEventFilter(this);
    QTimer::singleShot(10000, this, &QObject::deleteLater);
}

bool FirstStartTip::eventFilter(QObject*, QEvent* event) {
    // A key that is a menu's shortcut comes as a shortcut override, never as a key press.
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress) deleteLater();
    return false;
}

void FirstStartTip::place(QRect frame, QRect screen_area, QPoint start_button, double scale) {
    const QString text = tr("▶ をクリックするか F2 キーを押すとゲームが始まります。F1 キーで遊び方を表示します。");
    const int width = std::max(240, int(180 * scale));
    const auto height_of = [&](const QString& shown) {
        setText(shown);
        return heightForWidth(width);
    };
    const int below = height_of("▲\n" + text), beside = height_of("◀ " + text);
    const std::pair<QString, QRect> places[] = {
        {"▲\n" + text, QRect(start_button.x() - width / 2, frame.bottom() + 2, width, below)},
        {"◀ " + text, QRect(frame.right() + 2, start_button.y() - beside / 2, width, beside)},
        {text + " ▶", QRect(frame.left() - 2 - width, start_button.y() - beside / 2, width, beside)},
    };
    const auto* chosen = std::find_if(std::begin(places), std::end(places),
                                      [&](const auto& p) { return screen_area.contains(p.second); });
    if (chosen == std::end(places)) chosen = &places[0];  // no room anywhere: below, as far as the screen goes
    setText(chosen->first);
    setGeometry(within(chosen->second, screen_area));
    show();
}
