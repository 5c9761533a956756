// Throws damaged settings files at the reader and the writer, built with the sanitizers: random
// bytes, a real file cut at every length, and random changes to it. Every file must read
// without a fault, and what the game writes of it must read back as it was written.
//
// settings_fuzz [SECONDS [SEED]]: a few seconds in the suite, as long as you like by hand.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

const std::string real_file =
    "\xEF\xBB\xBF; made by hand\r\n[STATUS]\r\nSE=0 \r\n[RECORD]\r\nHISCORE=123400    \r\nBALLOON=412       \r\n"
    "FLY_MAX=31        \r\n[WINDOW]\r\nSCALE=2\r\nFULL_SCREEN=0\r\nPAUSE_WHEN_INACTIVE=1\r\nCOLOUR_MARKS=1\r\nLEFT=40\r\n"
    "TOP=-20\r\n[SOUND]\r\nVOLUME=75\r\n[KEYS]\r\nLEFT=A\r\nRIGHT=0x1001252\r\nUP=W\r\nDOWN=S\r\nGAS=Space\r\n"
    "NEXT_ROW=Return\r\nITEM1=V\r\nITEM2=B\r\nITEM3=N\r\nPAUSE=P\r\n[BEST]\r\n1=123400 412 31 2026-12-01 山田 太郎\r\n"
    "2=9000 40 6 - 🎈 𠮷野家\r\n3=800\t25 7 2026-11-30  Ann  Lee\r\nNAME=Ann\r\n[OTHER]\r\nA=1\r\n";

// The pieces a damaged file is most likely made of.
const std::vector<std::string> pieces = {"[",    "]",     "=",     "\r",        "\n",    "\r\n", std::string(1, '\0'),
                                         "\xEF\xBB\xBF", "\xFF\xFE", "[RECORD]", "[record]", "HISCORE=", "[BEST]",
                                         "1=", "0x",    "-",     "999999999999", " ",   "\t",    "\xF0\x9F", "[KEYS]"};

std::string mutated(std::string text, std::mt19937& random) {
    const int changes = 1 + int(random() % 8);
    for (int i = 0; i < changes; ++i) {
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 4) {
            case 0: if (at < text.size()) text[at] = char(random()); break;
            case 1: text.insert(at, pieces[random() % pieces.size()]); break;
            case 2: text.erase(at, random() % 16); break;
            default: text.insert(at, text.substr(random() % (text.size() + 1), random() % 64)); break;
        }
    }
    return text;
}

int failures = 0;
void expect(bool holds, const std::string& what, const std::string& file) {
    if (holds) return;
    ++failures;
    // Kept for the one who reads the failure: the file as the fuzzer wrote it.
    const fs::path kept = fs::temp_directory_path() / "korvane_settings_fuzz_failure.ini";
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << file;
    std::fprintf(stderr, "settings_fuzz: %s for a file of %zu bytes, kept as %s\n", what.c_str(), file.size(),
                 kept.c_str());
}

// Reads the file, writes it back and reads that again.
void try_file(const fs::path& dir, const std::string& text) {
    std::ofstream(dir / "Korvane.ini", std::ios::binary | std::ios::trunc) << text;
    GameWorld w;
    SettingsHome home{dir.string() + "/"};
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    expect(write_settings(w.launch, w.panel, home, &preferences), "no write", text);
    expect(fs::file_size(dir / "Korvane.ini") <= (1u << 20), "over the bound", text);
    GameWorld again;
    SettingsHome again_home{home.app_dir};
    Preferences read_back;
    read_settings(again.launch, again.panel, again_home, &read_back);
    expect(again.launch.best_score == w.launch.best_score && again.launch.best_balloons == w.launch.best_balloons &&
               again.launch.best_fly_max == w.launch.best_fly_max && again.panel.menu_sound_checked == w.panel.menu_sound_checked,
           "the record read back otherwise", text);
    expect(read_back == preferences, "the preferences read back otherwise", text);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3;
    const unsigned seed = argc > 2 ? unsigned(std::atol(argv[2])) : std::random_device{}();
    const fs::path dir = fs::temp_directory_path() / ("korvane_settings_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);  // the player's own place is the fuzzer's too
    std::mt19937 random(seed);

    size_t files = 0;
    for (size_t length = 0; length <= real_file.size(); ++length, ++files) try_file(dir, real_file.substr(0, length));
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && failures == 0) {
        for (int i = 0; i < 20; ++i, ++files) try_file(dir, mutated(real_file, random));
        std::string noise(random() % 4096, '\0');
        for (char& c : noise) c = char(random());
        try_file(dir, noise);
        ++files;
    }
    fs::remove_all(dir);
    std::printf("settings_fuzz: %zu files, seed %u, %d failures\n", files, seed, failures);
    return failures == 0 ? 0 : 1;
}
