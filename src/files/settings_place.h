#pragma once
#include <string>
#include <vector>

// Where Korvane.ini may be kept, in the order tried: beside the program, then the player's own
// $XDG_CONFIG_HOME/korvane/ (when that is an absolute path) and ~/.config/korvane/, so that a
// system-wide or read-only install, or a full program directory, still keeps the record and
// the sound switch.
std::vector<std::string> settings_places(const std::string& app_dir);

// The places a run may write, in the same order: beside the program only when the program's
// folder is the player's own (not the system's under /usr, not another user's, not made
// read-only), so that a system install is never written and its removal leaves nothing.
std::vector<std::string> places_to_write(const std::string& app_dir);

// The first place to write whose file can be written, its folder made where needed; the first
// place to write when none can, or the one beside the program when there is none at all.
std::string settings_file_path(const std::string& app_dir);

// Whether any place holds a settings file: none on a player's very first start.
bool any_settings_file(const std::string& app_dir);
