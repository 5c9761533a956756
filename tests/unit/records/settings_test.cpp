/*
 * Checks how the settings file is read and written, against real files in a directory made new for
 * each test. Most tests put a text in the file, let read_settings fill the world and sometimes the
 * Preferences, change a value, call write_settings, and then compare the file's exact text or read
 * it again with a world that knows nothing of the first. The home shared by these calls remembers
 * in ini_path which file was chosen, so a test that rebuilds the directory for another kind of
 * file builds the home again too. The last tests leave that path for the saver, which writes on
 * its own thread, and for the function that replaces one file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/world.h"
#include "desktop_home.h"
#include "files/regular_file.h"
#include "files/settings_saver.h"
#include "records/settings.h"
#include "scoped_env.h"
#include "settings_text.h"
#include "test_dir.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A program directory of its own for each test.
class SettingsFile : public ::testing::Test {
public:
    // The home member was built from storage before this runs and is not built again here. The
    // first test expects it to find the new directory, so storage is assigned in place.
    void SetUp() override {
        dir = fresh_test_dir("korvane_settings");
        storage = DesktopStorage(dir.string() + "/");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path ini() const { return dir / "Korvane.ini"; }
    // Binary mode and a std::string keep CR, NUL and bytes above 127 as the test gives them. The
    // stream is a temporary that closes at the end of the statement, so the text is in the file
    // before the next call reads it.
    void put(const std::string& text) const { std::ofstream(ini(), std::ios::binary) << text; }
    std::string file_text() const { return text_of(ini()); }
    // The end of a run whose record is 800, 25, 7.
    bool write_800_25_7(bool se) {
        // The record is the same in each use, so the check mark is the one thing a caller picks.
        // Tests pass false where a file without SE would read as sound on, so that the mark seen
        // later must come from this write.
        w.panel.menu_sound_checked = se;
        w.launch.best_score = 800;
        w.launch.best_balloons = 25;
        w.launch.best_fly_max = 7;
        return write_settings(w.launch, w.panel, home);
    }
    // What the next run reads from the file now there.
    GameWorld next_run() const {
        // A new world and a new home, so nothing that w or home still holds can make a value look
        // as if it had been saved. Just the directory's name is taken over from the fixture.
        GameWorld next;
        DesktopHome next_home_files{storage.app_dir()};
        SettingsHome& next_home = next_home_files.home;
        read_settings(next.launch, next.panel, next_home);
        return next;
    }

    fs::path dir;
    GameWorld w;
    // Must stay declared before home, whose initialiser uses it: members are built in the order
    // they are declared.
    DesktopStorage storage{{}};
    SettingsHome home{storage};
};

// Each record value is padded with blanks to ten characters and SE's to two, so 800 is followed by
// seven blanks, 25 by eight, 7 by nine and the mark by one. The exact comparisons below rest on
// these widths.
const std::string written_800_25_7 = written_settings(true, 800, 25, 7);

TEST_F(SettingsFile, NoFileGivesSoundOnAndZeroRecord) {
    // A record other than zero beforehand shows that the read sets zero itself when there is no
    // file, and does not just leave the fields alone.
    w.launch.best_score = 5;
    read_settings(w.launch, w.panel, home);
    EXPECT_EQ(home.ini_path, storage.app_dir() + "Korvane.ini");
    EXPECT_TRUE(w.panel.menu_sound_checked);
    EXPECT_EQ(w.launch.best_score, 0);
    EXPECT_EQ(w.launch.best_balloons, 0);
    EXPECT_EQ(w.launch.best_fly_max, 0);

    // With no file to start from, the write makes one with both sections, zeros included.
    EXPECT_TRUE(write_settings(w.launch, w.panel, home));
    EXPECT_EQ(file_text(), written_settings(true, 0, 0, 0));
}

TEST_F(SettingsFile, SeValueSetsTheCheckMark) {
    struct Case {
        std::string line;
        bool checked;
    };
    // Blanks around the value are skipped and then its first character decides: 1 sets the mark,
    // anything else clears it. So 10 and 1.5 count as on, and 01 and -1 as off. An empty value is
    // off too, unlike a missing key, which leaves the sound on.
    const Case cases[] = {
        {"SE=1", true},   {"SE=0", false},    {"SE=2", false},     {"SE=10", true},  // only "1" of 10 is read
        {"SE=01", false}, {"SE=  1  ", true}, {"SE=\t0\t", false}, {"SE=a", false}, {"SE=", false},
        {"SE=-1", false}, {"SE=1.5", true},   {"se = 0", false},   {"Se=0", false}, {"SE=   ", false},
    };
    for (const auto& c : cases) {
        put("[status]\n" + c.line + "\n");
        // Starts from the opposite of what is expected, so a read that leaves the mark alone fails
        // in each row.
        w.panel.menu_sound_checked = !c.checked;
        read_settings(w.launch, w.panel, home);
        EXPECT_EQ(w.panel.menu_sound_checked, c.checked) << c.line;
    }
}

TEST_F(SettingsFile, RecordValueIsTheNumberAtItsStart) {
    struct Case {
        std::string value;
        int32_t best;
    };
    // At most nine characters of a value count, which keeps the number within int32_t: 2147483648
    // is cut to 214748364. A fraction is rounded with halves to the even neighbour, so 12.5 gives
    // 12, 13.5 gives 14, .5 gives 0 and .51 gives 1. Exponents are not read, so 1e300 gives 1.
    // What is below zero or no number gives 0.
    const Case cases[] = {
        {"800", 800},
        {"12abc", 12},
        {"12.5", 12},
        {"13.5", 14},
        {"-12.5", 0},
        {"0.5", 0},
        {".5", 0},
        {".51", 1},
        {"+7", 7},
        {"   42   ", 42},
        {"1234567890", 123456789},
        {"999999999999", 999999999},
        {"-99999999", 0},
        {"-999999999", 0},
        {"-0.4", 0},
        {"-1", 0},
        {"1e300", 1},
        {"-1e300", 0},
        {"   ", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x1F", 0},
        {".", 0},
        {"12.5.7", 12},
        {"2147483648", 214748364},
    };
    for (const auto& c : cases) {
        // The same text goes to the three keys, so one table shows that they share one rule.
        put("[RECORD]\nHISCORE=" + c.value + "\nBALLOON=" + c.value + "\nFLY_MAX=" + c.value + "\n");
        read_settings(w.launch, w.panel, home);
        EXPECT_EQ(w.launch.best_score, c.best) << c.value;
        EXPECT_EQ(w.launch.best_balloons, c.best) << c.value;
        EXPECT_EQ(w.launch.best_fly_max, c.best) << c.value;
    }
}

TEST_F(SettingsFile, KeysAreFoundOnlyInTheirOwnSection) {
    struct Case {
        std::string name;
        std::string text;
        bool se;
        int32_t score, balloons, fly_max;
    };
    // Names match in either case and with blanks around them, inside the brackets too. The first
    // section of a name and the first key in it count: in "first of two" BALLOON=4 stands in the
    // second [RECORD] and is not read, so the balloons are 0. A header without its closing bracket
    // opens no section.
    const Case cases[] = {
        {"plain", "[STATUS]\nSE=0\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n", false, 800, 25, 7},
        {"lower case", "[status]\nse=0\n[record]\nhiscore=800\nballoon=25\nfly_max=7\n", false, 800, 25, 7},
        {"CRLF", "[STATUS]\r\nSE=0\r\n[RECORD]\r\nHISCORE=800\r\nBALLOON=25\r\nFLY_MAX=7\r\n", false, 800, 25, 7},
        {"no sections", "SE=0\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n", true, 0, 0, 0},
        {"swapped sections", "[RECORD]\nSE=0\n[STATUS]\nHISCORE=800\n", true, 0, 0, 0},
        {"blanks and other keys", "  [ RECORD ]  \nX=1\n  BALLOON  =  25  \n\n[OTHER]\nFLY_MAX=7\n", true, 0, 25, 0},
        {"first of two", "[RECORD]\nHISCORE=1\nHISCORE=2\n[RECORD]\nHISCORE=3\nBALLOON=4\n", true, 1, 0, 0},
        {"no line end", "[RECORD]\nHISCORE=800", true, 800, 0, 0},
        {"header cut off", "[RECORD\nHISCORE=800\n", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        put(c.text);
        // The world is not reset between rows. A key that is missing must bring back its default,
        // or the 800 of the third row would still be there in the fourth.
        read_settings(w.launch, w.panel, home);
        EXPECT_EQ(w.panel.menu_sound_checked, c.se) << c.name;
        EXPECT_EQ(w.launch.best_score, c.score) << c.name;
        EXPECT_EQ(w.launch.best_balloons, c.balloons) << c.name;
        EXPECT_EQ(w.launch.best_fly_max, c.fly_max) << c.name;
    }
}

TEST_F(SettingsFile, WriteStoresThePaddedValues) {
    // No read comes before this write, so write_settings has to choose the path itself.
    write_800_25_7(true);
    EXPECT_EQ(home.ini_path, storage.app_dir() + "Korvane.ini");
    EXPECT_EQ(file_text(), written_800_25_7);

    // Every exit writes all four keys again, changed or not; a record lower than the file's
    // (another run's since) never goes over it.
    put("[STATUS]\nSE=1\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n");
    w.panel.menu_sound_checked = false;
    write_settings(w.launch, w.panel, home);
    EXPECT_EQ(file_text(), written_settings(false, 800, 25, 7));
    // The file's 900 beats the 800 in w, and its balloons and fly_max of 1 and 2 come with it
    // although w has 25 and 7. The three numbers are kept as one record, not as the best of each.
    // The sound is no part of this and is taken from w.
    put(written_settings(true, 900, 1, 2));
    write_settings(w.launch, w.panel, home);
    EXPECT_EQ(file_text(), written_settings(false, 900, 1, 2));
}

TEST_F(SettingsFile, WrittenValuesReadBackAsTheyWere) {
    struct Case {
        bool se;
        int32_t score, balloons, fly_max;
    };
    // No value has more than nine digits, the most the reader takes; a longer one would come back
    // cut.
    const Case cases[] = {
        {true, 0, 0, 0},
        {false, 9999900, 412, 31},
        {true, 999999999, 99999999, 1},
        {false, 1, 12, 123456789},
    };
    for (const auto& c : cases) {
        // Without this the last row would fail: its score of 1 would lose to the 999999999 that
        // the row before left in the file.
        fs::remove(ini());
        w.panel.menu_sound_checked = c.se;
        w.launch.best_score = c.score;
        w.launch.best_balloons = c.balloons;
        w.launch.best_fly_max = c.fly_max;
        write_settings(w.launch, w.panel, home);
        const GameWorld next = next_run();
        EXPECT_EQ(next.panel.menu_sound_checked, c.se) << c.score;
        EXPECT_EQ(next.launch.best_score, c.score);
        EXPECT_EQ(next.launch.best_balloons, c.balloons);
        EXPECT_EQ(next.launch.best_fly_max, c.fly_max);
    }
}

TEST_F(SettingsFile, SeTwoIsWrittenBackAsZero) {
    // A value other than 0 or 1 does not survive: it reads as off, and off is written as 0.
    put("[STATUS]\nSE=2\n");
    read_settings(w.launch, w.panel, home);
    write_settings(w.launch, w.panel, home);
    EXPECT_EQ(file_text(), written_settings(false, 0, 0, 0));
    EXPECT_FALSE(next_run().panel.menu_sound_checked);
}

TEST_F(SettingsFile, WriteKeepsEverythingElseInTheFile) {
    put("; made by hand\r\n[Other]\r\nA=1\r\n\r\n[record]\r\n hiscore = 5\r\nNOTE=keep\r\n\r\n[Last]\r\nB=2\r\n");
    // The write finds the player's own spelling, here " hiscore ", and puts the new value after
    // its equals sign. Keys that are missing go after the section's last line that is not blank,
    // so the empty line before [Last] stays where it was, and a missing section goes to the end of
    // the file. CR LF becomes LF throughout.
    write_800_25_7(true);
    EXPECT_EQ(file_text(),
              "; made by hand\n[Other]\nA=1\n\n[record]\n hiscore =800       \nNOTE=keep\n"
              "BALLOON=25        \nFLY_MAX=7         \n\n[Last]\nB=2\n[STATUS]\nSE=1 \n");
}

TEST_F(SettingsFile, HostileFilesAreSurvivedAndRewrittenWellFormed) {
    struct Case {
        std::string name;
        std::string text;
    };
    // The first text is about two million bytes, past the 1 << 20 that later tests hold a written
    // file to, so here the write has to shorten as well as add.
    std::vector<Case> cases = {
        {"million character line",
         std::string(1'000'000, 'x') + "\n[OTHER]\nVALUE=" + std::string(1'000'000, '9') + "\n"},
        {"million character header", "[" + std::string(1'000'000, 'R') + "]\nSE=0\n"},
        {"only separators", std::string(1000, '\n') + std::string(1000, '[') + std::string(1000, '=')},
    };
    // Fixed seeds: the standard lays down the numbers mt19937 gives, so a failure named by its
    // seed can be run again with the same bytes.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 bytes(seed);
        std::string text(64 * 1024, '\0');
        for (auto& b : text) b = char(bytes() % 256);
        cases.push_back({"random bytes " + std::to_string(seed), text});
    }
    for (const auto& c : cases) {
        put(c.text);
        read_settings(w.launch, w.panel, home);
        // None of the prepared texts is meant to hold a record, so 800, 25 and 7 can be found
        // afterwards only if the new lines can be read among whatever was kept of the old text.
        EXPECT_TRUE(write_800_25_7(false)) << c.name;
        const GameWorld next = next_run();
        EXPECT_FALSE(next.panel.menu_sound_checked) << c.name;
        EXPECT_EQ(next.launch.best_score, 800) << c.name;
        EXPECT_EQ(next.launch.best_balloons, 25) << c.name;
        EXPECT_EQ(next.launch.best_fly_max, 7) << c.name;
    }
}

// Where the temporary file cannot be made, the file is written in place.
TEST_F(SettingsFile, WithoutRoomForTheTemporaryFileTheFileIsWrittenInPlace) {
    // Line ends of two characters: the new text is shorter, so the old one must be cut.
    put("[STATUS]\r\nSE=0 \r\n[RECORD]\r\nHISCORE=12        \r\nBALLOON=0         \r\nFLY_MAX=0         \r\n; a long "
        "tail\r\n");
    fs::create_directory(dir / "Korvane.ini.tmp");  // the temporary file's place is taken
    EXPECT_TRUE(write_800_25_7(true));
    // The values have the same width as before, so the new text is shorter by the seven CRs alone.
    // If the old text were not cut, its last seven bytes, " tail" with CR LF, would still stand at
    // the end.
    EXPECT_EQ(file_text(),
              "[STATUS]\nSE=1 \n[RECORD]\nHISCORE=800       \nBALLOON=25        \nFLY_MAX=7         \n; a long tail\n");
}

// The player's read-only file is kept; the record goes to the player's own file instead.
TEST_F(SettingsFile, ReadOnlyFileIsKept) {
    // Keeps the write that goes elsewhere inside the test directory; otherwise it would land in
    // the settings folder of whoever runs the tests.
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").c_str());
    put(written_800_25_7);
    fs::permissions(ini(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    w.launch.best_score = 1;
    EXPECT_TRUE(write_settings(w.launch, w.panel, home));
    EXPECT_EQ(home.ini_path, (dir / "config" / "korvane" / "Korvane.ini").string());
    EXPECT_EQ(file_text(), written_800_25_7);
    // The write must also leave nothing beside a file it may not replace.
    EXPECT_FALSE(fs::exists(dir / "Korvane.ini.tmp"));
}

TEST_F(SettingsFile, FailedRenameLeavesNoTemporaryFile) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").c_str());
    // A file cannot be renamed over a directory, so the write gets as far as its temporary file
    // and fails at the last step. The folder inside keeps it from being an empty directory that
    // could simply be removed.
    fs::create_directories(ini() / "inside");  // the settings file's place is taken
    read_settings(w.launch, w.panel, home);
    EXPECT_TRUE(w.panel.menu_sound_checked);
    EXPECT_EQ(w.launch.best_score, 0);
    home.ini_path = ini().string();     // as a run that chose it before the folder took its place
    EXPECT_TRUE(write_800_25_7(true));  // the player's own file took the write
    EXPECT_EQ(home.ini_path, (dir / "config" / "korvane" / "Korvane.ini").string());
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(dir)) entries.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. Sorted by bytes, capitals come before small
    // letters, so Korvane.ini stands before config.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Korvane.ini", "config"}));  // no temporary file left
    EXPECT_TRUE(fs::is_directory(ini()));
}

// A link in the settings file's place may lead to any file of the player's: it is said, once,
// and the player's own file takes the write; what the link leads to stays as it was.
TEST_F(SettingsFile, ALinkIsNeverWrittenThrough) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").c_str());
    const fs::path own = dir / "config" / "korvane" / "Korvane.ini";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to no file" : "a link to a file");
        // Clears the link and the player's own file that the first pass made, so the second pass
        // has to make that file again.
        fs::remove_all(dir);
        fs::create_directories(dir / "elsewhere");
        const fs::path behind = dir / "elsewhere" / "real.ini";
        if (!dangling) std::ofstream(behind) << "[STATUS]\nSE=0\n";
        fs::create_symlink(behind, ini());
        // The first pass leaves ini_path at the player's own file. With the same home the second
        // pass could go straight there and not meet the link at all.
        home = SettingsHome{storage};
        ::testing::internal::CaptureStderr();
        read_settings(w.launch, w.panel, home);
        // The linked file says SE=0, so the mark is off when there is a file behind the link; a
        // link to nothing reads as no file, which means sound on. That is why the expected mark
        // equals dangling.
        EXPECT_EQ(w.panel.menu_sound_checked, dangling);  // read through, as any file is
        EXPECT_TRUE(write_800_25_7(true));
        // The second write is there for the count below: it must not report the link again.
        EXPECT_TRUE(write_800_25_7(true));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(home.ini_path, own.string());
        EXPECT_EQ(text_of(own), written_800_25_7);
        EXPECT_TRUE(fs::is_symlink(ini()));
        EXPECT_EQ(fs::exists(behind), !dangling);
        if (!dangling) {
            EXPECT_EQ(text_of(behind), "[STATUS]\nSE=0\n");
        }
        // The first and the last place found are the same when the path is named once, but also
        // when it is not named at all, since both are then npos. The next check rules that out.
        EXPECT_EQ(said.find(ini().string()), said.rfind(ini().string())) << "said once: " << said;
        EXPECT_NE(said.find(ini().string()), std::string::npos) << said;
    }
}

TEST_F(SettingsFile, WriteKeepsWhatThePlayerHas) {
    // The steps take the fixture as an argument because the loop runs them after it has made the
    // directory again.
    struct Case {
        std::string name;
        std::function<void(SettingsFile&)> prepare;
        std::function<void(SettingsFile&)> check;
    };
    const auto mode_of = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    const Case cases[] = {
        {"group-writable file keeps its mode",
         [](SettingsFile& t) {
             t.put("[STATUS]\nSE=0\n");
             // Sets the mode outright, whatever the umask is. A file newly made under a common
             // umask such as 022 would get 0644, so 0664 can be found afterwards only if the write
             // carried the mode over.
             fs::permissions(t.ini(), fs::perms(0664));
         },
         [&](SettingsFile& t) { EXPECT_EQ(mode_of(t.ini()), fs::perms(0664)); }},
        {"private file keeps its mode",
         [](SettingsFile& t) {
             t.put("[STATUS]\nSE=0\n");
             fs::permissions(t.ini(), fs::perms(0600));
         },
         [&](SettingsFile& t) { EXPECT_EQ(mode_of(t.ini()), fs::perms(0600)); }},
        {"a leftover temporary file goes",
         [](SettingsFile& t) {
             t.put("[STATUS]\nSE=0\n");
             // What a run that stopped in the middle of a write could leave: a text cut off after
             // SE=. It must neither stop the next write nor end up in the settings.
             std::ofstream(t.dir / "Korvane.ini.tmp") << "[STATUS]\nSE=";
         },
         [](SettingsFile& t) { EXPECT_FALSE(fs::exists(t.dir / "Korvane.ini.tmp")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(*this);
        read_settings(w.launch, w.panel, home);
        EXPECT_TRUE(write_800_25_7(true));
        EXPECT_EQ(file_text(), written_800_25_7);
        c.check(*this);
    }
}

// What some editors save: UTF-16 with a byte-order mark, either byte order.
TEST_F(SettingsFile, Utf16FileIsReadAndWrittenBackWholeInUtf16) {
    // Turns each 16-bit unit into two bytes, the mark included, so U+FEFF comes out as FF FE in
    // little-endian order and as FE FF in big-endian.
    const auto utf16 = [](const std::u16string& text, bool little_endian) {
        std::string bytes;
        for (const char16_t unit : u"\uFEFF" + text) {
            const char low = char(unit & 0xFF), high = char(unit >> 8);
            bytes += little_endian ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    for (const bool little_endian : {true, false}) {
        SCOPED_TRACE(little_endian ? "little-endian" : "big-endian");
        put(utf16(u"[STATUS]\r\nSE=0\r\n[RECORD]\r\nHISCORE=800\r\nBALLOON=25\r\n[メモ]\r\n名前=風船\r\n",
                  little_endian));
        read_settings(w.launch, w.panel, home);
        EXPECT_FALSE(w.panel.menu_sound_checked);
        EXPECT_EQ(w.launch.best_score, 800);
        EXPECT_EQ(w.launch.best_balloons, 25);
        // FLY_MAX is missing from the file, so the write has to add a line to [RECORD], ahead of a
        // section whose name is not ASCII, and do it in the file's own byte order.
        w.launch.best_fly_max = 7;
        EXPECT_TRUE(write_settings(w.launch, w.panel, home));
        EXPECT_EQ(file_text(), utf16(u"[STATUS]\nSE=0 \n[RECORD]\nHISCORE=800       \nBALLOON=25        \n"
                                     u"FLY_MAX=7         \n[メモ]\n名前=風船\n",
                                     little_endian));
    }
}

// Files that are no settings file read as none; a write leaves anything but a plain file alone
// and goes to the player's own file instead.
TEST_F(SettingsFile, SpecialFilesReadAsNone) {
    struct Case {
        std::string name;
        std::function<void(SettingsFile&)> make;
    };
    // Opening a pipe to read waits until somebody opens it to write, and /dev/zero has no end. The
    // kind of file must therefore be known before its content is read.
    const Case cases[] = {
        {"pipe", [](SettingsFile& t) { ASSERT_EQ(::mkfifo(t.ini().c_str(), 0644), 0); }},
        {"link to /dev/zero", [](SettingsFile& t) { fs::create_symlink("/dev/zero", t.ini()); }},
        {"folder", [](SettingsFile& t) { fs::create_directory(t.ini()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "config").c_str());
        const fs::path players_file = dir / "config" / "korvane" / "Korvane.ini";
        c.make(*this);
        // symlink_status looks at the link itself; status would follow it and tell of /dev/zero.
        const auto kind = fs::symlink_status(ini()).type();
        // The pass before left the record 800 in w and the player's own file in home. World,
        // storage and home start again, so each kind of file is met for the first time.
        w = GameWorld();
        storage = DesktopStorage(dir.string() + "/");
        home = SettingsHome{storage};
        w.panel.menu_sound_checked = false;
        w.launch.best_score = 1;
        read_settings(w.launch, w.panel, home);  // would hang on the pipe or fill the memory from /dev/zero
        EXPECT_TRUE(w.panel.menu_sound_checked);
        EXPECT_EQ(w.launch.best_score, 0);
        EXPECT_TRUE(write_800_25_7(true));
        EXPECT_EQ(fs::symlink_status(ini()).type(), kind);  // the thing stays as it is
        EXPECT_EQ(text_of(players_file), written_800_25_7);
        EXPECT_FALSE(fs::exists(dir / "Korvane.ini.tmp"));
    }
}

}  // namespace

// What a write with unchanged keys puts at the end of the file. The order of the lines counts,
// since the text is compared whole.
const std::string default_keys_section =
    "[KEYS]\nLEFT=Left\nRIGHT=Right\nUP=Up\nDOWN=Down\nGAS=Space\nNEXT_ROW=Return\nITEM1=V\nITEM2=B\nITEM3=N\n"
    "PAUSE=P\n";

TEST_F(SettingsFile, WindowPreferencesLiveInASectionOfTheirOwn) {
    put(written_800_25_7);
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(preferences.scale, 0) << "a file of the older version leaves the scale to the screen";
    EXPECT_FALSE(preferences.full_screen);
    EXPECT_TRUE(preferences.pause_when_inactive);
    EXPECT_FALSE(preferences.position);
    EXPECT_FALSE(preferences.colour_marks) << "the design's balloons unless the player asks";

    // In member order: scale, full screen, position, pause when inactive, volume, colour marks,
    // keys, and two that stay empty. The first six differ from the defaults, so one that is not
    // written or not read back shows up.
    preferences = {3, true, {{-40, 1200}}, false, 50, true, default_bindings(), {}, {}};
    write_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(file_text(),
              written_800_25_7 +
                  "[WINDOW]\nSCALE=3\nFULL_SCREEN=1\nPAUSE_WHEN_INACTIVE=0\nCOLOUR_MARKS=1\nLEFT=-40\nTOP=1200\n"
                  "[SOUND]\nVOLUME=50\n" +
                  default_keys_section);
    Preferences again;
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(again.scale, 3);
    EXPECT_TRUE(again.full_screen);
    EXPECT_FALSE(again.pause_when_inactive);
    EXPECT_EQ(again.position, (std::pair<int32_t, int32_t>{-40, 1200}));
    EXPECT_EQ(again.volume, 50);
    EXPECT_TRUE(again.colour_marks);

    // A write that knows no preferences keeps them; values out of reach read as the defaults.
    write_settings(w.launch, w.panel, home);
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(again.scale, 3);
    // A position needs both numbers, each a whole one that fits int32_t: 1e3 and 3x are not plain
    // numbers, 9999999999 is too large, and the third text has no LEFT at all. One bad half drops
    // the other, so a window is not placed by TOP alone.
    for (const char* bad : {"SCALE=5\nLEFT=1e3\nTOP=2\n", "SCALE=0\nLEFT=9999999999\nTOP=1\n", "SCALE=two\nTOP=7\n",
                            "SCALE=-1\nLEFT=3x\nTOP=4\n"}) {
        put(written_800_25_7 + "[WINDOW]\n" + bad);
        read_settings(w.launch, w.panel, home, &again);
        EXPECT_EQ(again.scale, 0) << bad;
        EXPECT_FALSE(again.position) << bad;
    }
    // Fit in its own word: no number an older version could take for a scale.
    again.scale = fit_scale;
    write_settings(w.launch, w.panel, home, &again);
    EXPECT_NE(file_text().find("SCALE=FIT\n"), std::string::npos);
    // Read into the object that still holds scale 3, so FIT has to replace a value and not just
    // fill an empty one.
    read_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(preferences.scale, fit_scale);
    // Being between 0 and 100 is not enough: 60 is refused and gives 100, while 25 and 50 are read
    // back as they are in other tests.
    for (const char* volume : {"60", "101", "-25", "fifty", ""}) {
        put(written_800_25_7 + "[SOUND]\nVOLUME=" + volume + "\n");
        read_settings(w.launch, w.panel, home, &again);
        EXPECT_EQ(again.volume, 100) << volume;
    }
}

TEST_F(SettingsFile, ChosenKeysAreKeptAndAFileThatClashesGivesTheDefaults) {
    put(written_800_25_7);
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(preferences.keys, default_bindings()) << "a file of the older version has the design's keys";

    preferences.keys.keys[key_left] = 'A';
    preferences.keys.keys[key_enter] = 0x01000034;
    // Space is the default key of GAS, so pause can have it only because GAS gets another key
    // below, before anything is written. Two actions on one key would not be read back.
    preferences.keys.keys[pause_action] = key_code::space;
    preferences.keys.keys[key_space] = 0x3B;
    write_settings(w.launch, w.panel, home, &preferences);
    // The file has its own names for the actions: key_enter is written as NEXT_ROW and key_space
    // as GAS. The codes become key names, 0x01000034 turning into F5 and 0x3B into a semicolon.
    EXPECT_NE(file_text().find("LEFT=A\nRIGHT=Right\nUP=Up\nDOWN=Down\nGAS=;\nNEXT_ROW=F5\n"), std::string::npos)
        << file_text();
    Preferences again;
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(again.keys, preferences.keys);

    struct Case {
        const char* keys;
        int left;  // what Left is bound to afterwards
    };
    for (Case c : {Case{"LEFT=Q\n", 'Q'}, Case{"LEFT=Ctrl+Q\n", key_code::left}, Case{"LEFT=Q W\n", key_code::left},
                   Case{"LEFT=nothing\n", key_code::left}, Case{"LEFT=\n", key_code::left},
                   Case{"LEFT=Esc\n", key_code::left},         // kept for the window: all defaults
                   Case{"LEFT=Q\nRIGHT=Q\n", key_code::left},  // one key twice: all defaults
                   Case{"LEFT=B\n", key_code::left}}) {        // item 2's key
        // The same Preferences object is read into each time, and the first row leaves Q in it.
        // The rows after it pass only if a refused line brings the default back.
        put(written_800_25_7 + "[KEYS]\n" + c.keys);
        read_settings(w.launch, w.panel, home, &again);
        EXPECT_EQ(again.keys.keys[key_left], c.left) << c.keys;
        EXPECT_EQ(again.keys.keys[key_right], key_code::right) << c.keys;
    }
}

TEST_F(SettingsFile, WhatTheGameWritesItReadsBackEvenAtTheBound) {
    // Exactly the reader's bound, with the record at the top and other programs' lines after it:
    // the padded values make the text longer than the file it came from.
    const std::string head = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n[OTHER]\n";
    std::string text = head;
    while (text.size() < (1 << 20)) text += "KEY" + std::to_string(text.size()) + "=x\n";
    // The loop stops somewhat past the bound, so the text is cut to exactly 1048576 bytes and its
    // last byte made a line end, which leaves no half line.
    text.resize(1 << 20);
    text.back() = '\n';
    put(text);
    read_settings(w.launch, w.panel, home);
    ASSERT_EQ(w.launch.best_score, 800);
    w.launch.best_score = 900;
    ::testing::internal::CaptureStderr();
    // Padding adds one blank to SE, seven to HISCORE, eight to BALLOON and nine to FLY_MAX, 25
    // bytes in all. With a file already at the bound, some of the other lines have to go, and the
    // message checked below says so.
    const bool written = write_settings(w.launch, w.panel, home);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(written);
    EXPECT_LE(fs::file_size(ini()), size_t(1 << 20));
    EXPECT_NE(said.find("他のプログラムの"), std::string::npos) << said;
    const GameWorld next = next_run();
    EXPECT_EQ(next.launch.best_score, 900);
    EXPECT_EQ(next.launch.best_balloons, 25);
    // The game's sections keep their place at the top; making room does not move them.
    EXPECT_TRUE(file_text().starts_with("[STATUS]\nSE=1 \n[RECORD]\nHISCORE=900       \n"))
        << file_text().substr(0, 80);
}

namespace {
// The entries of the folder whose names start so.
std::vector<fs::path> files_starting(const fs::path& dir, const std::string& start) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
    return found;
}

size_t count_of(const std::string& text, const std::string& part) {
    // Goes on one character after each find, so overlapping finds count too: "aa" is in "aaa"
    // twice.
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

// Another program's lines before the game's own sections: past the write's bound, the record
// and the best ten still count, and the write brings the file back within the bound.
TEST_F(SettingsFile, TheGameSectionsCountWhereverTheyStand) {
    std::string text = "[OTHER]\n";
    // These lines take about 989000 bytes, so the game's sections begin near the end of the bound,
    // and the comments after them carry the file 200 bytes or more past it. That is still far
    // below the 16 << 20 bytes of the reader's cap.
    for (int i = 0; i < 10000; ++i) text += "KEY" + std::to_string(i) + "=" + std::string(90, 'x') + "\n";
    text += "[RECORD]\nHISCORE=123400\nBALLOON=25\nFLY_MAX=7\n[BEST]\n1=123400 25 7 2026-12-01 Ann\n";
    while (text.size() < (1 << 20) + 200) text += "; " + std::string(40, 'y') + "\n";
    put(text);
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    EXPECT_EQ(w.launch.best_score, 123400);
    EXPECT_EQ(w.launch.best_balloons, 25);
    ASSERT_EQ(preferences.best_ten.size(), 1u);
    EXPECT_EQ(preferences.best_ten[0].name, "Ann");
    // An empty path here means the file was read whole. Being over the write's bound alone does
    // not make it unread.
    EXPECT_TRUE(home.unread.empty());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(write_settings(w.launch, w.panel, home, &preferences));
    ::testing::internal::GetCapturedStderr();
    EXPECT_LE(fs::file_size(ini()), size_t(1 << 20));
    EXPECT_EQ(next_run().launch.best_score, 123400);
}

// A file past even the reader's cap: the game's own lines at its start are read, the run says
// it could not read the file whole, the write keeps the bound, and the whole file stays beside
// the new one.
TEST_F(SettingsFile, AFileOverTheCapKeepsItsRecordAndStaysWholeBesideTheNewOne) {
    std::string text = "[STATUS]\nSE=0\n[RECORD]\nHISCORE=123400\nBALLOON=25\nFLY_MAX=7\n[OTHER]\n";
    const size_t cap = 16 << 20;
    for (int i = 0; text.size() <= cap; ++i) text += "KEY" + std::to_string(i) + "=" + std::string(990, 'x') + "\n";
    // One byte over the cap, the smallest file that cannot be read whole.
    text.resize(cap + 1);
    put(text);
    read_settings(w.launch, w.panel, home);
    EXPECT_EQ(w.launch.best_score, 123400);
    EXPECT_FALSE(w.panel.menu_sound_checked);
    EXPECT_EQ(home.unread, ini().string());
    ::testing::internal::CaptureStderr();
    // This first write sets the large file aside and puts a short one in its place.
    write_settings(w.launch, w.panel, home);
    const bool written = write_settings(w.launch, w.panel,
                                        home);  // a second write finds a file it reads whole, and keeps no second copy
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(written);
    EXPECT_LE(fs::file_size(ini()), size_t(1 << 20));
    const GameWorld next = next_run();
    EXPECT_EQ(next.launch.best_score, 123400);
    EXPECT_EQ(next.launch.best_balloons, 25);
    EXPECT_FALSE(next.panel.menu_sound_checked);
    const auto aside = files_starting(dir, "Korvane.ini.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    // Compared to the last byte, so the copy also holds what lay past the cap and was not read.
    EXPECT_EQ(text_of(aside[0]), text);
    EXPECT_NE(said.find(aside[0].string()), std::string::npos) << said;
}

// To keep the bound, other programs' lines go first, then the game's own comments and lines it
// does not read, the oldest first; never a key the game reads.
TEST_F(SettingsFile, TheWriteKeepsTheBoundWithoutAKeyTheGameReads) {
    std::string text = "[OTHER]\nA=1\n" + written_800_25_7 + "[BEST]\n1=800 25 7 2026-12-01 Ann\n";
    // Stops with at most 40 bytes free. The [KEYS] section the write adds takes 100 bytes, and
    // dropping the two lines of [OTHER] gives back just 12, so some of the comments have to go as
    // well.
    for (int i = 0; text.size() < (1 << 20) - 40; ++i) text += "; note " + std::to_string(i) + "\n";
    put(text);
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    ASSERT_EQ(preferences.best_ten.size(), 1u);
    preferences.keys.keys[key_left] = 'A';
    w.launch.best_score = 900;
    ::testing::internal::CaptureStderr();
    write_settings(w.launch, w.panel, home, &preferences);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string written = file_text();
    EXPECT_LE(written.size(), size_t(1 << 20));
    EXPECT_EQ(written.find("[OTHER]"), std::string::npos);
    EXPECT_EQ(written.find("; note 0\n"), std::string::npos) << "the oldest comment goes";
    EXPECT_NE(written.find("; note 1000\n"), std::string::npos) << "only as many as the bound needs";
    EXPECT_NE(said.find(" 2 "), std::string::npos) << said;  // the other program's two lines
    Preferences again;
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(w.launch.best_score, 900);
    // The score of 900 is in [RECORD] alone. The table still has its one line with 800, and
    // neither changes the other.
    EXPECT_EQ(again.best_ten, preferences.best_ten);
    EXPECT_EQ(again.keys.keys[key_left], 'A');
}

// What editors and other desktops write: the same keys, and a file written back in the game's
// own form, each section once.
TEST_F(SettingsFile, AnyEncodingTheDesktopWritesReadsTheSameKeys) {
    const std::string plain = "[STATUS]\nSE=0\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n[WINDOW]\nSCALE=2\n";
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = plain;
        // Goes on behind the text just put in. Otherwise turning LF into CR LF would find the same
        // LF again and never end.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    std::string lower = plain;
    // The cast matters because tolower is undefined for a negative char other than EOF.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        std::string name, text;
    };
    // The s suffix keeps the NUL in the replacement; as a plain literal the string would end at
    // the equals sign.
    for (const Case& c : {Case{"UTF-8 mark", "\xEF\xBB\xBF" + plain}, Case{"CR LF", with("\n", "\r\n")},
                          Case{"CR alone", with("\n", "\r")}, Case{"NULs", with("=", "=\0"s) + std::string(3, '\0')},
                          Case{"stray blanks", with("\n", " \t\v\f\n")}, Case{"lower case", lower}}) {
        SCOPED_TRACE(c.name);
        put(c.text);
        Preferences preferences;
        read_settings(w.launch, w.panel, home, &preferences);
        EXPECT_FALSE(w.panel.menu_sound_checked);
        EXPECT_EQ(w.launch.best_score, 800);
        EXPECT_EQ(w.launch.best_fly_max, 7);
        EXPECT_EQ(preferences.scale, 2);
        write_settings(w.launch, w.panel, home, &preferences);
        const std::string written = file_text();
        EXPECT_FALSE(written.starts_with("\xEF\xBB\xBF"));
        EXPECT_EQ(written.find('\r'), std::string::npos);
        EXPECT_EQ(written.find('\0'), std::string::npos);
        std::string upper = written;
        // A section keeps the case it was written in, so the names are raised to capitals before
        // they are counted. A [STATUS] added beside a [status] would then count as two.
        for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        for (const char* section : {"[STATUS]", "[RECORD]", "[WINDOW]"})
            EXPECT_EQ(count_of(upper, section), 1u) << section;
        EXPECT_EQ(next_run().launch.best_score, 800);
    }
}

// Bytes of a UTF-16 mark just after UTF-8's mark, as the fuzzer made them: read as a line of
// the file, and written so that the next run reads them so again.
TEST_F(SettingsFile, AUtf16MarkAfterTheUtf8MarkIsReadAsTheSameLineAgain) {
    for (const std::string mark : {"\xFF\xFE", "\xFE\xFF"}) {
        put("\xEF\xBB\xBF" + mark + "; made by hand\n[RECORD]\nHISCORE=800\n[WINDOW]\nSCALE=2\n");
        Preferences preferences;
        read_settings(w.launch, w.panel, home, &preferences);
        ASSERT_EQ(w.launch.best_score, 800);
        // The write leaves out UTF-8's mark, as the test before shows. If the two bytes after it
        // then came first in the file, the next run would take the whole text for UTF-16 and find
        // no record.
        EXPECT_TRUE(write_settings(w.launch, w.panel, home, &preferences));
        EXPECT_EQ(next_run().launch.best_score, 800);
    }
}

// A file that an older copy made twice of a section: the first is read, and the write leaves
// one, with the keys only the repeat had.
TEST_F(SettingsFile, RepeatedSectionsBecomeOne) {
    // [record] is the same section as [RECORD]. Its HISCORE=0 gives way to the first one's 800,
    // and NOTE, which the first lacks, moves up into it before the missing BALLOON and FLY_MAX are
    // added.
    put("[RECORD]\nHISCORE=800\n[OTHER]\nX=1\n[record]\n\nHISCORE=0\nNOTE=kept\n  \n");
    read_settings(w.launch, w.panel, home);
    EXPECT_EQ(w.launch.best_score, 800);
    write_settings(w.launch, w.panel, home);
    // The repeat's blank lines go with it.
    EXPECT_EQ(file_text(),
              "[RECORD]\nHISCORE=800       \nNOTE=kept\nBALLOON=0         \nFLY_MAX=0         \n"
              "[OTHER]\nX=1\n[STATUS]\nSE=1 \n");
}

// The C library's case rules follow the locale: in a Turkish one "i" has no plain capital.
TEST_F(SettingsFile, NamesReadTheSameInATurkishLocale) {
    const fs::path locales = dir / "locales";
    fs::create_directories(locales);
    // Builds the locale inside the test directory, so it need not be installed. The machine does
    // need localedef and the tr_TR source, or the test stops here.
    ASSERT_EQ(std::system(
                  ("localedef -i tr_TR -f UTF-8 '" + (locales / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1").c_str()),
              0);
    // Has to be set before setlocale, which looks for the locale in this folder.
    const ScopedEnv locale_path("LOCPATH", locales.c_str());
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr);
    put("[status]\nse=0\n[record]\nhiscore=800\nballoon=25\nfly_max=7\n[window]\nscale=2\n");
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    write_settings(w.launch, w.panel, home, &preferences);
    // The locale belongs to the whole process, so it goes back before the checks and the tests
    // that follow. Both the read and the write have run under the Turkish one by now.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(w.launch.best_score, 800);
    EXPECT_EQ(preferences.scale, 2);
    EXPECT_EQ(count_of(file_text(), "[RECORD]") + count_of(file_text(), "[record]"), 1u) << file_text();
    EXPECT_EQ(count_of(file_text(), "[WINDOW]") + count_of(file_text(), "[window]"), 1u) << file_text();
}

TEST_F(SettingsFile, ABadKeyLineResetsItsActionAloneAndStaysAsWritten) {
    struct Case {
        const char* keys;
        int left, right, up;
    };
    // In the third row LEFT and RIGHT both ask for Q and both get their defaults, while UP keeps
    // W. In the last row LEFT asks for the key that RIGHT has by default, without a line of its
    // own, and there UP goes back to its default as well.
    for (const Case c :
         {Case{"LEFT=F11\nRIGHT=A\nUP=W\n", key_code::left, 'A', 'W'},                   // kept for the window
          Case{"LEFT=nothing\nRIGHT=A\nUP=W\n", key_code::left, 'A', 'W'},               // no key
          Case{"LEFT=Q\nRIGHT=Q\nUP=W\n", key_code::left, key_code::right, 'W'},         // a clash: both
          Case{"LEFT=Right\nUP=W\n", key_code::left, key_code::right, key_code::up}}) {  // takes a default
        SCOPED_TRACE(c.keys);
        put(written_800_25_7 + "[KEYS]\n" + c.keys);
        Preferences preferences;
        read_settings(w.launch, w.panel, home, &preferences);
        EXPECT_EQ(preferences.keys.keys[key_left], c.left);
        EXPECT_EQ(preferences.keys.keys[key_right], c.right);
        EXPECT_EQ(preferences.keys.keys[key_up], c.up);
    }
    put(written_800_25_7 + "[KEYS]\nLEFT=F11\nRIGHT=A\nGAS=nothing\n");
    Preferences preferences;
    read_settings(w.launch, w.panel, home, &preferences);
    // LEFT and GAS hold their defaults in memory, because their lines could not be used. Since
    // neither was changed after the read, the write leaves the player's words as they are and adds
    // lines just for the actions that had none.
    write_settings(w.launch, w.panel, home, &preferences);
    for (const char* line : {"LEFT=F11\n", "RIGHT=A\n", "GAS=nothing\n", "UP=Up\n"})
        EXPECT_NE(file_text().find(line), std::string::npos) << line << " in " << file_text();
    preferences.keys.keys[key_left] = 0x01001250;  // a key Qt's names do not read back
    // Now LEFT has really changed, so its F11 line must give way, and to a form that reads back as
    // the same code.
    write_settings(w.launch, w.panel, home, &preferences);
    Preferences again;
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(again.keys, preferences.keys);
}

// Writes go on a thread of their own, one at a time; the last state asked for is what the file holds.
TEST_F(SettingsFile, TheSaverWritesTheLatestState) {
    SettingsSaver saver;
    Preferences preferences;
    for (const int32_t score : {100, 200, 300}) {
        w.launch.best_score = score;
        // Score and volume change together, so a file that mixed two states would show: 300
        // belongs with 25, the earlier scores with 50.
        preferences.volume = score == 300 ? 25 : 50;
        saver.save(snapshot_for_writing(w.launch, w.panel, home, &preferences));
    }
    // Must come before the file is read below, since the writing is done on another thread.
    saver.finish();
    const auto saved = saver.take();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ini_path, ini().string());
    EXPECT_FALSE(saver.take()) << "told once";
    Preferences again;
    read_settings(w.launch, w.panel, home, &again);
    EXPECT_EQ(w.launch.best_score, 300);
    EXPECT_EQ(again.volume, 25);
}

// What the player made read-only, and what is no plain file, is never replaced, even by root.
TEST_F(SettingsFile, AReadOnlyFileOrAFolderIsNeverReplaced) {
    put("[STATUS]\nSE=0\n");
    fs::permissions(ini(), fs::perms(0444));
    // The answer is the reason for a refusal, and an empty string means the file was written. The
    // mode itself has to be looked at, because root could open a 0444 file for writing all the
    // same.
    EXPECT_EQ(replace_regular_file(ini().string(), "new"), "read-only");
    EXPECT_EQ(file_text(), "[STATUS]\nSE=0\n");
    fs::create_directory(dir / "folder");
    EXPECT_NE(replace_regular_file((dir / "folder").string(), "new"), "");
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    // A path with no file yet is no reason to refuse: the file is made.
    EXPECT_EQ(replace_regular_file((dir / "made.ini").string(), "new"), "");
    EXPECT_EQ(text_of(dir / "made.ini"), "new");
}
