#pragma once
#include <string>

// Where Korvane.ini is kept: beside the program where that file can be written, else in the
// player's own $XDG_CONFIG_HOME/korvane/ (~/.config/korvane/ when unset), so that a
// system-wide or read-only install still keeps the record and the sound switch.
std::string settings_file_path(const std::string& app_dir);

// The file a run starts from: the chosen one, or the one beside the program while the player
// has no file of their own yet (its values and other keys carry over at the first exit).
std::string settings_file_to_read(const std::string& ini_path, const std::string& app_dir);
