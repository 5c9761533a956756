// The settings reader and writer under clang's coverage-guided fuzzer, with the sanitizers:
// every file reads without a fault, what the game writes of it keeps the bound, and it reads
// back as it was written.
//
// In the suite for a few seconds from the committed corpus (tests/fuzz/corpus/settings); by hand:
//     build/fuzzers/tests/fuzz/settings_fuzz -max_total_time=600 NEW_DIR tests/fuzz/corpus/settings
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "desktop_home.h"
#include "records/settings.h"

namespace fs = std::filesystem;

namespace {
fs::path folder;

// A failure is a crash, whose file the fuzzer keeps.
void expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fs::temp_directory_path() / ("korvane_settings_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);  // the player's own place is the fuzzer's too
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fs::remove_all(folder / "config");
    std::ofstream(folder / "Korvane.ini", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    GameWorld w;
    DesktopHome home_files{folder.string() + "/"};
    SettingsHome& home = home_files.home;
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    expect(write_settings(w.launch, w.panel, home, &preferences), "no write");
    expect(fs::file_size(home.ini_path) <= (1u << 20), "over the bound");
    GameWorld again;
    DesktopHome again_home_files{home_files.storage.app_dir()};
    SettingsHome& again_home = again_home_files.home;
    Preferences read_back;
    read_settings(again.launch, again.panel, again_home, &read_back);
    expect(again.launch.best_score == w.launch.best_score && again.launch.best_balloons == w.launch.best_balloons &&
               again.launch.best_fly_max == w.launch.best_fly_max &&
               again.panel.menu_sound_checked == w.panel.menu_sound_checked,
           "the record read back otherwise");
    expect(read_back == preferences, "the preferences read back otherwise");
    return 0;
}
