// A record beaten in a run whose settings no place takes is said once in the window; a record
// that is kept says nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <filesystem>

#include "qt_application.h"
#include "scoped_env.h"
#include "settings_text.h"
#include "shell/main_window.h"
#include "shell/play_area.h"
#include "test_dir.h"
#include "window_session.h"

namespace {
int notices(const MainWindow& main_window) {
    int shown = 0;
    for (const QLabel* label : main_window.findChildren<QLabel*>()) shown += label->isVisibleTo(&main_window) ? 1 : 0;
    return shown;
}

// A game that beats the record by the given score and ends.
void play_game_to(GameWorld& w, MainWindow& main_window, int32_t score) {
    main_window.menus_changed(MenuChange::game_started);
    main_window.keep_records(0);
    w.launch.best_score = score;
    main_window.menus_changed(MenuChange::game_ended);
    main_window.keep_records(0);
}
}  // namespace

TEST(MainWindow, ARecordThatCannotBeKeptIsSaidOnceInTheWindow) {
    start_application();
    const auto dir = fresh_test_dir("korvane_notice");
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "nowhere to keep it");
        const ScopedEnv xdg("XDG_CONFIG_HOME", kept ? dir.c_str() : "/proc/no-config");
        const ScopedEnv home("HOME", "/proc/no-home");
        GameWorld w;
        Preferences preferences;
        WindowSession rig(w, "/proc/", preferences);  // no place beside the program, even for root
        read_settings(w.launch, w.panel, rig.files.home, &preferences);
        preferences.position = {{0, 0}};  // where the window, never shown, stays: no other choice is lost
        MainWindow main_window(w, rig.session, rig.sound, preferences);
        ::testing::internal::CaptureStderr();
        play_game_to(w, main_window, 500);
        EXPECT_EQ(notices(main_window), kept ? 0 : 1);
        play_game_to(w, main_window, 600);
        rig.session.end();
        EXPECT_EQ(notices(main_window), kept ? 0 : 1) << "said once only";
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), kept ? 0 : 1) << said;
        if (kept) {
            EXPECT_NE(text_of(dir / "korvane" / "Korvane.ini").find("HISCORE=600"), std::string::npos);
        }
    }
    std::filesystem::remove_all(dir);
}

// A settings file too long to read whole: the window says the record could not be read, rather
// than showing 0 as if it were the record.
TEST(MainWindow, ARecordThatCouldNotBeReadIsSaidInTheWindow) {
    start_application();
    for (const bool unread : {false, true}) {
        SCOPED_TRACE(unread ? "unread" : "read");
        GameWorld w;
        Preferences preferences;
        preferences.position = {{0, 0}};
        WindowSession rig(w, "/proc/", preferences);
        if (unread) rig.files.home.unread = "/proc/Korvane.ini";
        MainWindow main_window(w, rig.session, rig.sound, preferences);
        main_window.show_as_chosen();
        EXPECT_EQ(notices(main_window), unread ? 1 : 0);
    }
}

// A file from a larger screen: the size that the screen cannot show is greyed, and the tick is on
// the size in use.
TEST(MainWindow, WindowSizeTicksTheSizeInUse) {
    start_application();
    GameWorld w;
    Preferences preferences;
    preferences.scale = max_scale;  // chosen on a 4K screen; the test's screen shows x1 at most
    preferences.position = {{0, 0}};
    WindowSession rig(w, "/proc/", preferences);
    MainWindow main_window(w, rig.session, rig.sound, preferences);
    main_window.set_up_window();
    main_window.show_as_chosen();
    const auto item = [&](const QString& text) {
        for (QAction* action : main_window.findChildren<QAction*>())
            if (action->text() == text) return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(item("×1(&1)") && item("×4(&4)"));
    EXPECT_TRUE(item("×1(&1)")->isChecked());
    EXPECT_FALSE(item("×4(&4)")->isChecked());
    EXPECT_FALSE(item("×4(&4)")->isEnabled());
}

// A pause says over the sky how it ends, with the key the player chose; going on takes it away.
TEST(MainWindow, APauseSaysHowToGoOn) {
    start_application();
    GameWorld w;
    Preferences preferences;
    preferences.position = {{0, 0}};
    preferences.keys.keys[pause_action] = Qt::Key_Q;
    WindowSession rig(w, "/proc/", preferences);
    MainWindow main_window(w, rig.session, rig.sound, preferences);
    main_window.show_as_chosen();
    const auto caption = [&] { return main_window.findChild<PlayArea*>()->caption(); };
    main_window.menus_changed(MenuChange::game_started);
    EXPECT_EQ(caption(), "");
    main_window.menus_changed(MenuChange::paused);
    EXPECT_TRUE(caption().contains("Q")) << caption().toStdString();
    main_window.menus_changed(MenuChange::resumed);
    EXPECT_EQ(caption(), "");
    main_window.menus_changed(MenuChange::paused);
    main_window.menus_changed(MenuChange::game_ended);  // Stop while paused
    EXPECT_EQ(caption(), "");
}
