#pragma once
// AboutBox: the version box, shown modally over the main window.
#include <string>

#include "records/version.h"

class QWidget;

// "Korvane v" major "." minor revision: minor and revision run together (1.0.1 gives v1.01).
std::string version_label(int major, int minor, int revision);

// Returns when the box is closed; until then the game stands still.
void show_about_box(QWidget* main_window);
