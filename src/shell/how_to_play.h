#pragma once
// The rules at hand, opened from the Options menu or with F1 and shown modally like the About
// box, so a game stands still while the player reads, on three pages: how to start and the keys
// as the player bound them, the rules, and a picture of the screen with every part named.
#include "core/surface.h"
#include "records/key_bindings.h"

class QDialog;
class QWidget;

void show_how_to_play(QWidget* main_window, const KeyBindings& keys, const Surface& sheet);
// The dialog, made ready to show; every page is whole or scrolls on the main window's screen.
QDialog* make_how_to_play(QWidget* main_window, const KeyBindings& keys, const Surface& sheet);

// The pages' texts as rich text.
QString start_page(const KeyBindings& keys);
QString rules_page();
QString screen_parts();
