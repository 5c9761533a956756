// What a save costs the frame that asks for it, with a settings file of 524,288 lines (1 MiB):
// the frame only hands the state to the saver; the file is read, rebuilt and replaced on the
// saver's thread. Prints the longest and the median hand-over of N saves, and what one whole
// write takes where it runs.
//
// settings_save [N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "desktop_home.h"
#include "files/settings_saver.h"
#include "records/settings.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int main(int argc, char** argv) {
    const int saves = argc > 1 ? std::atoi(argv[1]) : 40;
    const fs::path dir = fs::temp_directory_path() / ("korvane_bench_save_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream file(dir / "Korvane.ini", std::ios::binary);
        file << "[STATUS]\nSE=1\n[RECORD]\nHISCORE=100\nBALLOON=4\nFLY_MAX=4\n[OTHER]\n";
        for (int i = 0; i < 524'200; ++i) file << "x\n";
    }
    GameWorld w;
    DesktopHome home_files{dir.string() + "/"};
    SettingsHome& home = home_files.home;
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);

    SettingsSaver saver;
    std::vector<double> hand_overs;
    for (int i = 0; i < saves; ++i) {
        w.launch.best_score += 100;  // a record climbing, as the saves every two seconds see it
        const auto start = Clock::now();
        saver.save(snapshot_for_writing(w.launch, w.panel, home, &preferences));
        hand_overs.push_back(ms_since(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(25));  // a frame
    }
    saver.finish();
    const auto start = Clock::now();
    write_settings(w.launch, w.panel, home, &preferences);
    const double whole = ms_since(start);
    std::sort(hand_overs.begin(), hand_overs.end());
    std::printf(
        "settings save, 1 MiB file: hand-over longest %.3f ms, median %.3f ms over %d saves; a whole write %.1f ms\n",
        hand_overs.back(), hand_overs[hand_overs.size() / 2], saves, whole);
    fs::remove_all(dir);
    return 0;
}
