#pragma once
#include <string>
#include <vector>

// Where Korvane.ini may be kept, in the order tried: beside the program, then the player's own
// $XDG_CONFIG_HOME/korvane/ (when that is an absolute path) and ~/.config/korvane/, so that a
// system-wide or read-only install, or a full program directory, still keeps the record and
// the sound switch.
std::vector<std::string> settings_places(const std::string& app_dir);

// The first place whose file can be written, its folder made where needed; the one beside the
// program when none can.
std::string settings_file_path(const std::string& app_dir);

// Makes the folder of a place; empty when it is there, else why it is not.
std::string make_place_folder(const std::string& place);

// The file a run starts from: the chosen one, or the one beside the program while the player
// has no file of their own yet (its values and other keys carry over at the first exit).
std::string settings_file_to_read(const std::string& ini_path, const std::string& app_dir);

// Whether any place holds a settings file: none on a player's very first start.
bool any_settings_file(const std::string& app_dir);
