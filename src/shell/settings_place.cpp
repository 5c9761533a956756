#include "shell/settings_place.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file is written in place when it exists, made in the directory when it does not. A file
// the player made read-only counts as unwritable even for root, as the writer keeps it;
// anything else in its place is the writer's business, as beside the program it always was.
bool can_be_written(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return !S_ISREG(info.st_mode) || ((info.st_mode & S_IWUSR) && ::access(path.c_str(), W_OK) == 0);
    if (errno != ENOENT) return false;
    // Only trying tells whether the folder takes a new file: root passes every permission test
    // and yet some file systems refuse. An empty file left by a crash here reads as no file.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) return false;
    ::close(made);
    ::unlink(path.c_str());
    return true;
}

// The player's configuration directory; a relative $XDG_CONFIG_HOME is ignored, as the
// base directory rules ask. Empty when not even $HOME is known.
std::filesystem::path config_home() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".config";
    return {};
}

}  // namespace

std::string settings_file_path(const std::string& app_dir) {
    const std::string beside_program = app_dir + "Korvane.ini";
    if (can_be_written(beside_program)) return beside_program;
    const auto home = config_home();
    if (home.empty()) return beside_program;
    const auto dir = home / "korvane";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return beside_program;  // nowhere better: the old rule, the write is ignored
    return (dir / "Korvane.ini").string();
}

std::string settings_file_to_read(const std::string& ini_path, const std::string& app_dir) {
    std::error_code error;
    if (std::filesystem::exists(ini_path, error)) return ini_path;
    return app_dir + "Korvane.ini";
}
