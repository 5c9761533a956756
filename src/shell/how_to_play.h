#pragma once
// The rules at hand: one page, opened from the Options menu or with F1, shown modally like the
// About box, so a game stands still while the player reads.
class QWidget;

void show_how_to_play(QWidget* main_window);
