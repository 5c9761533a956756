#include "files/settings_place.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file is written in place when it exists, made in the directory when it does not. A file
// the player made read-only counts as unwritable even for root, as the writer keeps it, and so
// does anything that is no plain file (a folder, a pipe, a device, a symbolic link).
bool can_be_written(const std::string& path) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) == 0)
        return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) && ::access(path.c_str(), W_OK) == 0;
    if (errno != ENOENT) return false;
    // Only trying tells whether the folder takes a new file: root passes every permission test
    // and yet some file systems refuse. An empty file left by a crash here reads as no file.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) return false;
    ::close(made);
    ::unlink(path.c_str());
    return true;
}

// The player's configuration directories, in the order the base directory rules give: a
// relative $XDG_CONFIG_HOME is ignored, and one that cannot be used leaves ~/.config.
std::vector<std::filesystem::path> config_homes() {
    std::vector<std::filesystem::path> homes;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') homes.emplace_back(xdg);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') homes.push_back(std::filesystem::path(home) / ".config");
    return homes;
}

bool program_dir_is_players(const std::string& app_dir) {
    if (app_dir.starts_with("/usr/")) return false;
    struct stat info{};
    return ::stat(app_dir.c_str(), &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR);
}

// Makes the folder of a place; empty when it is there, else why it is not.
std::string make_place_folder(const std::string& place) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(place).parent_path(), error);
    return error ? error.message() : std::string();
}

}  // namespace

std::vector<std::string> settings_places(const std::string& app_dir) {
    std::vector<std::string> places{app_dir + "Korvane.ini"};
    for (const auto& home : config_homes()) {
        const std::string place = (home / "korvane" / "Korvane.ini").string();
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    }
    return places;
}

std::vector<std::string> places_to_write(const std::string& app_dir) {
    auto places = settings_places(app_dir);
    if (!program_dir_is_players(app_dir)) places.erase(places.begin());
    return places;
}

std::string settings_file_path(const std::string& app_dir) {
    const std::string beside = app_dir + "Korvane.ini";
    const auto places = places_to_write(app_dir);
    for (const std::string& place : places)
        if ((place == beside || make_place_folder(place).empty()) && can_be_written(place)) return place;
    return places.empty() ? beside : places.front();  // nowhere better: the writes try every place in turn
}

bool any_settings_file(const std::string& app_dir) {
    const auto places = settings_places(app_dir);
    return std::any_of(places.begin(), places.end(), [](const std::string& place) {
        std::error_code error;
        return std::filesystem::exists(place, error);
    });
}
