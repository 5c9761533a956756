#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/world.h"
#include "scoped_env.h"
#include "shell/settings.h"
#include "shell/settings_place.h"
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

    std::string text_of(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    std::string program;
};

TEST_F(SettingsPlace, BesideTheProgramWhereThatFileCanBeWritten) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (root / "config").c_str());
    EXPECT_EQ(settings_file_path(program), program + "Korvane.ini");  // no file yet, the folder takes one
    EXPECT_TRUE(fs::is_empty(program));                                // and is left as it was
    EXPECT_FALSE(fs::exists(root / "config"));                         // nothing made in the player's folder
    std::ofstream(program + "Korvane.ini") << "[STATUS]\nSE=0\n";
    EXPECT_EQ(settings_file_path(program), program + "Korvane.ini");

    // A player's file left by a read-only install does not take over a writable copy of the game.
    fs::create_directories(root / "config" / "korvane");
    std::ofstream(root / "config" / "korvane" / "Korvane.ini") << "[STATUS]\nSE=1\n";
    GameWorld w;
    w.app_dir = program;
    read_settings(w);
    EXPECT_EQ(w.ini_path, program + "Korvane.ini");
    EXPECT_FALSE(w.menu_se_checked);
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
    w.app_dir = program;
    read_settings(w);
    EXPECT_FALSE(w.menu_se_checked);
    EXPECT_EQ(w.best_score, 800);
    w.best_score = 900;
    write_settings(w);
    EXPECT_EQ(text_of(program + "Korvane.ini"), installed);
    EXPECT_EQ(text_of(root / "config" / "korvane" / "Korvane.ini"),
              "[STATUS]\nSE=0 \n[RECORD]\nHISCORE=900       \nBALLOON=0         \nFLY_MAX=0         \n"
              "[EXTRA]\nKEY=kept\n");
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
    first.app_dir = "/proc/";
    read_settings(first);
    EXPECT_TRUE(first.menu_se_checked);
    EXPECT_EQ(first.best_score, 0);
    first.menu_se_checked = false;
    first.best_score = 800;
    first.best_balloons = 25;
    first.best_fly_max = 7;
    write_settings(first);
    EXPECT_EQ(first.last_result, 1);
    EXPECT_EQ(text_of(players_file),
              "[STATUS]\nSE=0 \n[RECORD]\nHISCORE=800       \nBALLOON=25        \nFLY_MAX=7         \n");

    GameWorld second;
    second.app_dir = "/proc/";
    read_settings(second);
    EXPECT_EQ(second.ini_path, players_file.string());
    EXPECT_FALSE(second.menu_se_checked);
    EXPECT_EQ(second.best_score, 800);
    EXPECT_EQ(second.best_balloons, 25);
    EXPECT_EQ(second.best_fly_max, 7);
}

}  // namespace
