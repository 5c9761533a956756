/*
 * Clicks, releases and moves the mouse at fixed panel points and checks the game state, sounds,
 * timers, button faces and tooltip text that follow. The fixture paints each button face in a
 * colour of its own, so one pixel read back from the sprites surface tells which face was drawn.
 * enter() brings the game into a numbered state and then clears the traces of getting there, while
 * state_now() derives the state from the play flags. States are 1 idle, 2 playing, 3 paused and 4
 * ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tasks.h"
#include "game/game_states.h"
#include "game/panel.h"
#include "platform_fixture.h"
#include "test_sheet.h"

namespace {
constexpr uint32_t stop_raised = 0x000011, stop_pressed = 0x000022;
constexpr uint32_t switch_raised = 0x000033, switch_pressed = 0x000044;

// Points on the three buttons of the bottom row and on the score switch.
constexpr int32_t stop_x = 30, start_x = 100, pause_x = 220, buttons_y = 470;
constexpr int32_t switch_x = 40, switch_y = 50;

struct Panel : PlatformFixture {
    void SetUp() override {
        w.play.stopped = 1;
        w.surfaces.field = make_surface(231, 396);
        w.surfaces.sprites = make_surface(436, 490);
        // Rectangles are left, top, right, bottom, with right and bottom exclusive. Each face is
        // 57 by 21 pixels, the size of the button from (15, 459) to (71, 479).
        paint(w.surfaces.sprites, {379, 448, 436, 469}, stop_raised);
        paint(w.surfaces.sprites, {379, 469, 436, 490}, stop_pressed);
        paint(w.surfaces.sprites, {138, 241, 195, 262}, switch_raised);
        paint(w.surfaces.sprites, {138, 262, 195, 283}, switch_pressed);
    }

    // Into a game state with the panel's own buttons; a lost game is put in by hand.
    void enter(int state) {
        // Pause acts only on a running game, so state 3 needs the Start press first; state 4 also
        // begins from a started game.
        if (state >= 2) panel_mouse_down(w, start_x, buttons_y);
        if (state == 3) panel_mouse_down(w, pause_x, buttons_y);
        if (state == 4) {
            w.play.game_over = 1;
            clear_play_tasks(w.tasks, w.items);
            w.play.stopped = 1;
            switch_task(w.tasks, Task::game_over, true);
        }
        // The presses above have made clicks of their own. Sounds and timers are emptied so that a
        // test counts only what it does itself.
        platform.sounds.clear();
        w.timers = ButtonTimers{};
        // SetUp paints the source faces but not the button at its place on the panel. Cases that
        // expect a raised Stop button rely on this paint.
        paint(w.surfaces.sprites, {15, 459, 72, 480}, stop_raised);
    }

    int state_now() {
        // game_state is derived from the play flags and may be out of date, so it is worked out
        // afresh before it is read.
        update_game_state(w.play);
        return int(w.play.game_state);
    }
};

TEST_F(Panel, ButtonsActOnlyInTheStatesTheyFit) {
    using Timers = std::vector<Timer>;
    struct Case {
        const char* name;
        int state;
        int32_t x;
        int state_after;
        // Stop clicks once in idle, twice while playing and three times while paused; presses that
        // have no effect make no sound.
        size_t clicks;
        // Timers that must be running after the press. Stop starts the quit timer only in idle; in
        // the other states it starts the timer of the button.
        Timers timers;
        uint32_t stop_look;
    };
    const Case cases[] = {
        {"start in idle", 1, start_x, 2, 1, {}, stop_raised},
        {"start while playing", 2, start_x, 2, 0, {}, stop_raised},
        {"start while paused", 3, start_x, 3, 0, {}, stop_raised},
        {"start while ending", 4, start_x, 4, 0, {}, stop_raised},
        {"pause in idle", 1, pause_x, 1, 0, {}, stop_raised},
        {"pause while playing", 2, pause_x, 3, 1, {}, stop_raised},
        {"pause while paused resumes", 3, pause_x, 2, 1, {}, stop_raised},
        {"pause while ending", 4, pause_x, 4, 0, {}, stop_raised},
        {"stop in idle quits", 1, stop_x, 1, 1, {Timer::quit}, stop_pressed},
        {"stop while playing", 2, stop_x, 1, 2, {Timer::stop_button}, stop_pressed},
        {"stop while paused", 3, stop_x, 1, 3, {Timer::stop_button}, stop_pressed},
        {"stop while ending", 4, stop_x, 4, 1, {Timer::stop_button}, stop_pressed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        enter(c.state);
        panel_mouse_down(w, c.x, buttons_y);
        EXPECT_EQ(state_now(), c.state_after);
        EXPECT_EQ(platform.sounds, std::vector<std::string>(c.clicks, "CLICK"));
        // Both timers are checked in every case, so one that starts without being listed fails the
        // test too.
        for (const Timer timer : {Timer::quit, Timer::stop_button})
            EXPECT_EQ(w.timers.running(timer), std::find(c.timers.begin(), c.timers.end(), timer) != c.timers.end());
        EXPECT_EQ(w.surfaces.sprites.pixel(15, 459), c.stop_look);
    }
}

TEST_F(Panel, ButtonEdgesBelongToTheirButtons) {
    struct Case {
        int32_t x, y;
        int state_after;
    };
    // From play: the Stop/Quit button ends at x 71, the Start button (no effect) begins at 72.
    const Case cases[] = {{71, 459, 1},  {15, 479, 1},  {72, 459, 2},  {192, 479, 2},
                          {193, 459, 3}, {249, 479, 3}, {100, 480, 2}, {250, 470, 2}};
    for (const Case& c : cases) {
        reset();
        // In play, Stop leads to state 1 and Pause to state 3. Start and a miss both leave 2, so
        // the points (100, 480) and (250, 470) show that the neighbouring button has ended there.
        enter(2);
        panel_mouse_down(w, c.x, c.y);
        EXPECT_EQ(state_now(), c.state_after) << c.x << "," << c.y;
    }
}

TEST_F(Panel, ScoreSwitchFlipsOnPressAndSpringsBackOnlyOverItself) {
    panel_mouse_down(w, switch_x, switch_y);
    EXPECT_EQ(w.panel.show_best, 1);
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 39), switch_pressed);
    // A release away from the switch leaves it drawn pressed. The next one, at (71, 59), is on its
    // last pixel and raises it.
    panel_mouse_up(w.panel, w.surfaces, 100, 100);
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 39), switch_pressed);
    panel_mouse_up(w.panel, w.surfaces, 71, 59);
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 39), switch_raised);

    enter(2);
    panel_mouse_down(w, 15, 39);  // works during a game too
    EXPECT_EQ(w.panel.show_best, 1);
    // One click only, because enter() has dropped the sounds of the earlier presses.
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"CLICK"});
    EXPECT_EQ(state_now(), 2);
}

TEST_F(Panel, QuitMenuPressesTheButtonAndQuitsLaterEvenDuringAGame) {
    enter(2);
    on_quit_menu(w.panel, w.platform, w.timers, w.surfaces);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"CLICK"});
    // Unlike the Stop button in play, the menu starts the quit timer and leaves the game running
    // in state 2.
    EXPECT_TRUE(w.timers.running(Timer::quit));
    EXPECT_FALSE(w.timers.running(Timer::stop_button));
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 459), stop_pressed);
    EXPECT_EQ(state_now(), 2);
}

TEST_F(Panel, SecondTimerRaisesTheStopButtonAgain) {
    enter(2);
    panel_mouse_down(w, stop_x, buttons_y);
    ASSERT_EQ(w.surfaces.sprites.pixel(15, 459), stop_pressed);
    // Called directly, so the test does not have to wait for a timer. Checking opposite corners,
    // (15, 459) and (71, 479), shows that the raised face covers the whole button.
    raise_stop_button(w.panel, w.surfaces);
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 459), stop_raised);
    EXPECT_EQ(w.surfaces.sprites.pixel(71, 479), stop_raised);
}

TEST_F(Panel, SoundMenuFlipsItsCheckMark) {
    on_se_menu(w.panel);
    EXPECT_FALSE(w.panel.menu_sound_checked);
    on_se_menu(w.panel);
    EXPECT_TRUE(w.panel.menu_sound_checked);
}

TEST_F(Panel, TooltipRulesLaterMatchesWinAndGapsKeepTheOldText) {
    // Differs from the empty text, so a point that clears the tooltip can be told from one that
    // leaves it untouched.
    const std::string old = "old";
    struct Case {
        int32_t x, y;
        // The gas amount appears in the text only in states 2 and 3; in 1 and 4 the same area
        // gives a general description.
        int state, show_best, gas;
        std::string tip;
    };
    const Case cases[] = {
        {5, 100, 2, 0, 0, ""},
        {255, 470, 2, 0, 0, ""},
        {50, 20, 2, 0, 0, ""},
        {100, 45, 2, 0, 0, ""},
        {30, 4, 2, 0, 0, ""},
        {100, 200, 2, 0, 0, ""},
        {200, 450, 2, 0, 0, ""},
        {200, 485, 2, 0, 0, ""},
        {51, 420, 2, 0, 0, ""},
        {147, 413, 2, 0, 50, ""},
        {140, 412, 2, 0, 0, "old"},
        {140, 445, 2, 0, 0, "old"},
        {15, 459, 1, 0, 0, "Korvane の終了"},
        {71, 479, 2, 0, 0, "ﾌﾟﾚｲ中のｹﾞｰﾑを中止"},
        {30, 470, 4, 0, 0, "ﾌﾟﾚｲ中のｹﾞｰﾑを中止"},
        {72, 459, 1, 0, 0, "ｹﾞｰﾑｽﾀｰﾄ"},
        {192, 479, 3, 0, 0, "ﾌﾟﾚｲ中"},
        {193, 459, 1, 0, 0, "ｹﾞｰﾑを中断（無効）"},
        {249, 479, 4, 0, 0, "ｹﾞｰﾑを中断（無効）"},
        {220, 470, 2, 0, 0, "ｹﾞｰﾑを中断"},
        {220, 470, 3, 0, 0, "ｹﾞｰﾑを再開"},
        {97, 9, 1, 0, 0, "今回のｽｺｱ"},
        {249, 28, 1, 1, 0, "ﾊｲｽｺｱ"},
        {163, 39, 2, 0, 0, "今回のｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]"},
        {249, 58, 2, 1, 0, "ﾊｲｽｺｱ[飛ばした風船のﾄｰﾀﾙ／１画面中に飛んだ最大数]"},
        {15, 59, 1, 0, 0, "ｽｺｱ表示をﾊｲｽｺｱに切替え"},
        {71, 39, 1, 1, 0, "ｽｺｱ表示を今回のｽｺｱに切替え"},
        {15, 412, 2, 0, 0, "飛んでいる風船を一定時間止めます。"},
        {88, 446, 2, 0, 0, "ｶｰｿﾙ位置の風船と同色の風船をすべて最大にします。"},
        {110, 430, 2, 0, 0, "ﾎﾞﾝﾍﾞのｶﾞｽを満ﾀﾝにします。"},
        {133, 414, 1, 0, 80, "ﾎﾞﾝﾍﾞのｶﾞｽ残量を表示します。"},
        {147, 416, 2, 0, 37, "ﾎﾞﾝﾍﾞのｶﾞｽ残量は 37 です。"},
        {147, 444, 3, 0, 5, "ﾎﾞﾝﾍﾞのｶﾞｽ残量は 5 です。"},
        {200, 430, 3, 0, 0, "ﾎﾞﾝﾍﾞのｶﾞｽ残量は 0 です。"},
        {249, 419, 4, 0, 90, "ﾎﾞﾝﾍﾞのｶﾞｽ残量を表示します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " state " + std::to_string(c.state));
        // Ending shares the stopped flag with idle and differs from it only by game_over.
        w.play.stopped = c.state == 1 || c.state == 4;
        w.play.paused = c.state == 3;
        w.play.game_over = c.state == 4;
        // Gives 2, 3, 4 and 1 for the states 1 to 4, so the stored value is wrong in every case.
        w.play.game_state = GameState(c.state % 4 + 1);  // stale: the rules must derive the state afresh
        w.panel.show_best = c.show_best;
        w.items.gas = c.gas;
        std::string tooltip = old;
        panel_mouse_move(w.items, w.panel, w.play, c.x, c.y, tooltip);
        EXPECT_EQ(tooltip, c.tip);
    }
}

TEST_F(Panel, GasTooltipShowsTheAmountOfTheLastMove) {
    enter(2);
    w.items.gas = 64;
    std::string tooltip;
    panel_mouse_move(w.items, w.panel, w.play, 200, 430, tooltip);
    // The text was built during the move with 64 in it. Changing the gas afterwards does not alter
    // it until the mouse moves again.
    w.items.gas = 63;
    EXPECT_EQ(tooltip, "ﾎﾞﾝﾍﾞのｶﾞｽ残量は 64 です。");
}
}  // namespace
