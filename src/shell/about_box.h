#pragma once
// AboutBox: the version box, shown modally over the main window.
#include <string>

class QWidget;

constexpr int version_major = 1, version_minor = 0, version_revision = 1;

// "1.0.1": for --version and the replay files.
std::string game_version();

// "Korvane v" major "." minor revision: minor and revision run together (1.0.1 gives v1.01).
std::string version_label(int major, int minor, int revision);

// Returns when the box is closed; until then the game stands still.
void show_about_box(QWidget* main_window);
