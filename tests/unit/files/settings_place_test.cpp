#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/world.h"
#include "desktop_home.h"
#include "files/settings_place.h"
#include "records/settings.h"
#include "scoped_env.h"
#include "settings_text.h"
#include "test_dir.h"

namespace fs = std::filesystem;

namespace {

// A writable program directory and a home of the player's own for each test.
class SettingsPlace : public ::testing::Test {
protected:
    void SetUp() override {
        root = fresh_test_dir("korvane_place");
        fs::create_directories(root / "program");
        fs::create_directories(root / "home");
        program = (root / "program").string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string program;
};

TEST_F(SettingsPlace, BesideTheProgramWhereThatFileCanBeWritten) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    EXPECT_EQ(settings_file_path(program), program + "Korvane.ini");  // no file yet, the folder takes one
    EXPECT_TRUE(fs::is_empty(program));                               // and is left as it was
    EXPECT_FALSE(fs::exists(root / "config"));                        // nothing made in the player's folder
    std::ofstream(program + "Korvane.ini") << "[STATUS]\nSE=0\n";
    EXPECT_EQ(settings_file_path(program), program + "Korvane.ini");

    // A player's file left by a read-only install does not take over a writable copy of the game.
    fs::create_directories(root / "config" / "korvane");
    std::ofstream(root / "config" / "korvane" / "Korvane.ini") << "[STATUS]\nSE=1\n";
    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    read_settings(w.launch, w.panel, home);
    EXPECT_EQ(home.ini_path, program + "Korvane.ini");
    EXPECT_FALSE(w.panel.menu_sound_checked);
}

TEST_F(SettingsPlace, ThePlayersOwnFileWhereTheProgramsCannotBeWritten) {
    const std::string home = (root / "home").string();
    const std::string config = (root / "config").string();
    struct Case {
        const char* what;
        const char* xdg_config_home;
        std::string expected_dir;
    } cases[] = {
        {"XDG_CONFIG_HOME set", config.c_str(), config + "/korvane"},
        {"XDG_CONFIG_HOME unset", nullptr, home + "/.config/korvane"},
        {"XDG_CONFIG_HOME empty", "", home + "/.config/korvane"},
        {"XDG_CONFIG_HOME relative", "relative/config", home + "/.config/korvane"},
    };
    const ScopedEnv home_env("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg_config_home);
        EXPECT_EQ(settings_file_path("/proc/"), c.expected_dir + "/Korvane.ini");  // not writable even for root
        EXPECT_TRUE(fs::is_directory(c.expected_dir));
    }
}

// A program folder the player could write to but that is not theirs to write (the system's, or
// made read-only, even for root) is read and never written: the player's own file takes the write.
TEST_F(SettingsPlace, AProgramFolderNotThePlayersIsReadNeverWritten) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    const ScopedEnv no_home("HOME", nullptr);
    const std::string players_file = (root / "config" / "korvane" / "Korvane.ini").string();
    std::ofstream(program + "Korvane.ini") << "[STATUS]\nSE=0\n";
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(settings_file_path(program), players_file);
    EXPECT_EQ(places_to_write(program), std::vector<std::string>{players_file});
    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    read_settings(w.launch, w.panel, home);
    EXPECT_FALSE(w.panel.menu_sound_checked) << "read all the same";
    w.launch.best_score = 900;
    EXPECT_TRUE(write_settings(w.launch, w.panel, home));
    EXPECT_EQ(text_of(program + "Korvane.ini"), "[STATUS]\nSE=0\n");
    EXPECT_EQ(text_of(players_file), written_settings(false, 900, 0, 0));
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(places_to_write("/usr/local/"), std::vector<std::string>{players_file}) << "the system's, even for root";
}

TEST_F(SettingsPlace, AReadOnlyFileBesideTheProgramSendsTheWritesToThePlayersFile) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    std::ofstream(program + "Korvane.ini") << "[STATUS]\nSE=0\n";
    fs::permissions(program + "Korvane.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(settings_file_path(program), (root / "config" / "korvane" / "Korvane.ini").string());
}

// Until the player has a file of their own, the run starts from the read-only one beside the
// program, and the first exit carries its values and its other keys over.
TEST_F(SettingsPlace, TheFileBesideTheProgramIsReadUntilThePlayerHasOne) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    const std::string installed = "[STATUS]\nSE=0 \n[RECORD]\nHISCORE=800       \n[EXTRA]\nKEY=kept\n";
    std::ofstream(program + "Korvane.ini") << installed;
    fs::permissions(program + "Korvane.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    read_settings(w.launch, w.panel, home);
    EXPECT_FALSE(w.panel.menu_sound_checked);
    EXPECT_EQ(w.launch.best_score, 800);
    w.launch.best_score = 900;
    write_settings(w.launch, w.panel, home);
    EXPECT_EQ(text_of(program + "Korvane.ini"), installed);
    EXPECT_EQ(text_of(root / "config" / "korvane" / "Korvane.ini"),
              written_settings(false, 900, 0, 0) + "[EXTRA]\nKEY=kept\n");
}

TEST_F(SettingsPlace, NoPlayersFolderKeepsTheFileBesideTheProgram) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    const ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(settings_file_path("/proc/"), "/proc/Korvane.ini");
}

// Two runs from a read-only program directory: the first starts from the install's file,
// the second finds the record and the sound switch the first left in the player's file.
TEST_F(SettingsPlace, AReadOnlyProgramDirectoryKeepsTheRecordAcrossRuns) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    const fs::path players_file = root / "config" / "korvane" / "Korvane.ini";

    GameWorld first;
    DesktopHome first_home_files{"/proc/"};
    SettingsHome& first_home = first_home_files.home;
    read_settings(first.launch, first.panel, first_home);
    EXPECT_TRUE(first.panel.menu_sound_checked);
    EXPECT_EQ(first.launch.best_score, 0);
    first.panel.menu_sound_checked = false;
    first.launch.best_score = 800;
    first.launch.best_balloons = 25;
    first.launch.best_fly_max = 7;
    EXPECT_TRUE(write_settings(first.launch, first.panel, first_home));
    EXPECT_EQ(text_of(players_file), written_settings(false, 800, 25, 7));

    GameWorld second;
    DesktopHome second_home_files{"/proc/"};
    SettingsHome& second_home = second_home_files.home;
    read_settings(second.launch, second.panel, second_home);
    EXPECT_EQ(second_home.ini_path, players_file.string());
    EXPECT_FALSE(second.panel.menu_sound_checked);
    EXPECT_EQ(second.launch.best_score, 800);
    EXPECT_EQ(second.launch.best_balloons, 25);
    EXPECT_EQ(second.launch.best_fly_max, 7);
}

}  // namespace

// Whatever keeps the file beside the program from taking the write, the player's own file
// takes it; an unusable $XDG_CONFIG_HOME leaves ~/.config; nowhere at all says so once.
TEST_F(SettingsPlace, APlaceThatTakesNoWriteHandsTheSettingsOn) {
    const std::string home = (root / "home").string();
    const ScopedEnv home_env("HOME", home.c_str());
    const fs::path home_file = root / "home" / ".config" / "korvane" / "Korvane.ini";
    std::ofstream(root / "a-file") << "not a folder";
    const struct Case {
        const char* what;
        std::function<void()> make;
        std::string xdg;
        fs::path expected;
    } cases[] = {
        {"a folder named Korvane.ini", [&] { fs::create_directories(program + "Korvane.ini"); },
         (root / "config").string(), root / "config" / "korvane" / "Korvane.ini"},
        {"a pipe named Korvane.ini", [&] { ASSERT_EQ(::mkfifo((program + "Korvane.ini").c_str(), 0644), 0); },
         (root / "config").string(), root / "config" / "korvane" / "Korvane.ini"},
        {"XDG_CONFIG_HOME names a file", [&] { fs::create_directories(program + "Korvane.ini"); },
         (root / "a-file").string(), home_file},
        {"XDG_CONFIG_HOME too long", [&] { fs::create_directories(program + "Korvane.ini"); },
         (root / std::string(5000, 'x')).string(), home_file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "program");
        fs::remove_all(root / "config");
        fs::remove_all(root / "home");
        fs::create_directories(root / "program");
        c.make();
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg.c_str());
        GameWorld w;
        DesktopHome home_files{program};
        SettingsHome& home = home_files.home;
        read_settings(w.launch, w.panel, home);
        w.launch.best_score = 700;
        EXPECT_TRUE(write_settings(w.launch, w.panel, home));
        EXPECT_EQ(home.ini_path, c.expected.string());
        EXPECT_NE(text_of(c.expected).find("HISCORE=700"), std::string::npos);
    }
}

TEST_F(SettingsPlace, NowhereToWriteIsSaidOnceNamingEveryPlaceTried) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "/proc/no-config");
    const ScopedEnv no_home("HOME", "/proc/no-home");
    GameWorld w;
    DesktopHome home_files{"/proc/"};
    SettingsHome& home = home_files.home;
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    ::testing::internal::CaptureStderr();
    write_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing new, nothing lost";

    // The line names what is lost, once for each loss.
    preferences.best_ten.push_back({300, 10, 2, "2026-12-01", "Ann"});
    ::testing::internal::CaptureStderr();
    write_settings(w.launch, w.panel, home, &preferences);
    const bool written = write_settings(w.launch, w.panel, home, &preferences);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("ベスト10を"), std::string::npos) << said;
    EXPECT_EQ(said.find("記録"), std::string::npos) << "the record is not lost: " << said;
    for (const char* place : {"/proc/no-config/korvane/Korvane.ini", "/proc/no-home/.config/korvane/Korvane.ini"})
        EXPECT_NE(said.find(place), std::string::npos) << place << " in " << said;
    EXPECT_EQ(said.find("/proc/Korvane.ini"), std::string::npos) << "a program folder made read-only is never tried";

    w.launch.best_score = 300;
    w.panel.menu_sound_checked = false;
    ::testing::internal::CaptureStderr();
    write_settings(w.launch, w.panel, home, &preferences);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("記録とベスト10と設定を"), std::string::npos) << said;
}

// A record kept in the player's file while the program's own was read-only is still the record
// once the program's file takes writes again, and both places' games make the best ten.
TEST_F(SettingsPlace, TheBetterRecordAndTheGamesOfBothPlacesAreRead) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    const fs::path beside = program + "Korvane.ini", players = root / "config" / "korvane" / "Korvane.ini";
    std::ofstream(beside) << "[RECORD]\nHISCORE=100\nBALLOON=5\nFLY_MAX=2\n[BEST]\n1=100 5 2 2026-11-30 Old\n";
    fs::permissions(beside, fs::perms(0444));
    {
        GameWorld w;
        DesktopHome home_files{program};
        SettingsHome& home = home_files.home;
        Preferences preferences;
        read_settings(w.launch, w.panel, home, &preferences);
        w.launch.best_score = 400;
        w.launch.best_balloons = 20;
        add_to_best_ten(preferences.best_ten, {400, 20, 5, "2026-12-01", "New"});
        write_settings(w.launch, w.panel, home, &preferences);
        EXPECT_EQ(home.ini_path, players.string());
    }
    fs::permissions(beside, fs::perms(0644));
    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(home.ini_path, beside.string());
    EXPECT_EQ(w.launch.best_score, 400);
    EXPECT_EQ(w.launch.best_balloons, 20);
    ASSERT_EQ(preferences.best_ten.size(), 2u);
    EXPECT_EQ(preferences.best_ten[0].name, "New");
    EXPECT_EQ(preferences.best_ten[1].name, "Old");
    write_settings(w.launch, w.panel, home, &preferences);
    for (const fs::path& file : {beside, players}) {
        EXPECT_NE(text_of(file).find("HISCORE=400"), std::string::npos) << file << ": " << text_of(file);
        EXPECT_NE(text_of(file).find("400 20 5 2026-12-01 New"), std::string::npos) << file << ": " << text_of(file);
    }
    EXPECT_NE(text_of(beside).find("100 5 2 2026-11-30 Old"), std::string::npos) << text_of(beside);
}

// A run whose own place failed left its record in the player's file; a later run that starts
// from an older file never writes a lower record over it.
// A table started from a record (no date) and a table that holds the same game with its date
// are one game, not two.
TEST_F(SettingsPlace, TheSameGameInBothPlacesCountsOnce) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    fs::create_directories(root / "config" / "korvane");
    std::ofstream(program + "Korvane.ini") << "[RECORD]\nHISCORE=400\nBALLOON=20\nFLY_MAX=5\n";
    std::ofstream(root / "config" / "korvane" / "Korvane.ini")
        << "[BEST]\n1=400 20 5 2026-12-01 New\n2=300 9 3 2026-11-01 Ann\n";
    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    ASSERT_EQ(preferences.best_ten.size(), 2u);
    EXPECT_EQ(preferences.best_ten[0].score, 400);
    EXPECT_EQ(preferences.best_ten[1].name, "Ann");
}

TEST_F(SettingsPlace, TheFallbackFileNeverLosesABetterRecord) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    const fs::path players = root / "config" / "korvane" / "Korvane.ini";
    fs::create_directories(players.parent_path());
    std::ofstream(players) << "[RECORD]\nHISCORE=900\nBALLOON=30\nFLY_MAX=9\n";
    fs::create_directories(program + "Korvane.ini");  // the program's place takes no write
    GameWorld w;
    DesktopHome home_files{program};
    SettingsHome& home = home_files.home;
    read_settings(w.launch, w.panel, home);
    home.ini_path = program + "Korvane.ini";  // as a run that chose it when it still worked
    w.launch.best_score = 400;
    write_settings(w.launch, w.panel, home);
    EXPECT_EQ(home.ini_path, players.string());
    EXPECT_NE(text_of(players).find("HISCORE=900"), std::string::npos) << text_of(players);
    EXPECT_NE(text_of(players).find("BALLOON=30"), std::string::npos) << text_of(players);
}
