/*
 * Carries out the storage interface on the desktop's file system, handing the program's folder to
 * the settings place functions and file names to the plain file ones. The two calls that write
 * return an empty text on success, else the reason. The program's folder is the only state kept.
 */
#include "files/desktop_storage.h"

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"
#include "files/settings_place.h"

namespace fs = std::filesystem;

std::vector<std::string> DesktopStorage::settings_places() { return ::settings_places(app_dir_); }

std::vector<std::string> DesktopStorage::places_to_write() { return ::places_to_write(app_dir_); }

std::string DesktopStorage::first_writable_place() { return settings_file_path(app_dir_); }

std::optional<FileStart> DesktopStorage::read_start(const std::string& name, size_t max_bytes) {
    return read_regular_file_start(name, max_bytes);
}

bool DesktopStorage::exists(const std::string& name) {
    std::error_code error;
    return fs::exists(name, error);
}

// Looks at the name itself, so a link whose target is gone is true here but false in exists().
bool DesktopStorage::is_link(const std::string& name) {
    std::error_code error;
    return fs::is_symlink(name, error);
}

std::string DesktopStorage::replace(const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(name).parent_path(), error);
    if (error) return error.message();
    return replace_regular_file(name, bytes);
}

std::string DesktopStorage::keep_aside(const std::string& name, const std::string& aside) {
    std::error_code error;
    // Neither the link nor the copy overwrites an existing aside; the copy, for file systems
    // without hard links, resets error when it succeeds.
    fs::create_hard_link(name, aside, error);
    if (error) fs::copy_file(name, aside, error);
    return error ? error.message() : std::string();
}

std::string DesktopStorage::replays_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path data;
    // An empty or relative value falls through: with HOME=/home/player the result is
    // /home/player/.local/share/korvane/replays/.
    if (xdg && xdg[0] == '/') data = xdg;
    else if (home && home[0] == '/') data = fs::path(home) / ".local" / "share";
    else return {};
    return (data / "korvane" / "replays").string() + '/';
}

bool DesktopStorage::is_players_own(const std::string& name, bool folder) {
    struct stat info;
    const mode_t type = folder ? S_IFDIR : S_IFREG;
    // lstat does not follow links, so a symbolic link matches neither type and is refused.
    return ::lstat(name.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid();
}

void DesktopStorage::remove(const std::string& name) { ::unlink(name.c_str()); }
