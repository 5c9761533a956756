/*
 * Drives the game through its states by the menu handlers and checks what each transition leaves
 * behind: flags, menu entries, button pictures, running tasks, timers and sounds. The fixture
 * starts in idle and paints each look on the sprite sheet in its own colour, so one pixel tells
 * which picture a button or icon shows. Tests reach a state with enter, which then drops the
 * sounds and timers of the way there, and next send the request under test. Others fill the world
 * with wrong values before a new game, or compare its random choices with a copy of the generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "game/game_states.h"
#include "items/item_stock.h"
#include "platform_fixture.h"
#include "test_sheet.h"

namespace {
// A picture's place on the sprite sheet and the flat colour it is filled with. The colours are all
// different, so a copy can be recognised by any one of its pixels.
struct Look {
    Rect sheet;
    uint32_t colour;
};
constexpr Look start_raised{{17, 241, 138, 262}, 0x110000}, start_pressed{{17, 262, 138, 283}, 0x220000};
constexpr Look pause_dim{{17, 220, 74, 241}, 0x003300}, pause_available{{74, 220, 131, 241}, 0x004400},
    pause_pressed{{131, 220, 188, 241}, 0x005500};
constexpr Look stop_pressed{{379, 469, 436, 490}, 0x000066};
constexpr Look unlit_icons[3] = {
    {{374, 198, 405, 229}, 0x070707}, {{374, 229, 405, 260}, 0x080808}, {{374, 260, 405, 291}, 0x090909}};
constexpr Rect empty_cell{265, 165, 298, 198};
constexpr uint32_t empty_cell_colour = 0x0A0B0C;

// A world in idle as after start-up, with a sheet whose looks can be told apart by colour.
struct GameStates : PlatformFixture {
    void SetUp() override {
        // The stopped flag alone, without paused or game_over, is what makes the state idle;
        // on_menu_start is ignored in the other states.
        w.play.stopped = 1;
        switch_task(w.tasks, Task::sky, true);  // the sky runs from start-up on
        // White is used by no look and no empty cell, so a white field pixel means that nothing
        // was drawn there.
        w.surfaces.field = make_surface(231, 396, 0xFFFFFF);
        // The size just holds the stop button's pressed look, which ends at 436 and 490.
        w.surfaces.sprites = make_surface(436, 490);
        for (const Look& look : {start_raised, start_pressed, pause_dim, pause_available, pause_pressed, stop_pressed})
            paint(w.surfaces.sprites, look.sheet, look.colour);
        for (const Look& icon : unlit_icons) paint(w.surfaces.sprites, icon.sheet, icon.colour);
        paint(w.surfaces.sprites, empty_cell, empty_cell_colour);
    }

    void lose_game() {
        // Sets the flags of a loss by hand, since no play runs here that could lose. The game-over
        // task is switched on last, so that clearing the play tasks cannot undo it. No menu is
        // touched, which is why the state table expects the menus of a running game in state 4.
        w.play.game_over = 1;
        clear_play_tasks(w.tasks, w.items);
        w.play.stopped = 1;
        switch_task(w.tasks, Task::game_over, true);
    }

    // Brings the world into a game state by the routes a player takes.
    void enter(int state) {
        // Every route begins with a started game: 2 needs nothing more, 1 stops it again, 3 pauses
        // it and 4 loses it. Even idle is thus reached through a full start and stop.
        on_menu_start(w);
        if (state == 1) on_menu_stop(w);
        if (state == 3) on_menu_pause(w);
        if (state == 4) lose_game();
        // Drops the clicks and button timers of the way here, so that a test sees only what its
        // own request causes.
        platform.sounds.clear();
        w.timers = ButtonTimers{};
    }

    // The buttons on show are drawn on the sprite surface too. This point lies outside every look
    // painted in SetUp, so its colour comes from the last button picture copied there.
    uint32_t start_look() const { return w.surfaces.sprites.pixel(72, 459); }
    uint32_t pause_look() const { return w.surfaces.sprites.pixel(193, 459); }
};

TEST_F(GameStates, FlagsMenusAndButtonLooksFollowTheStateTable) {
    struct Case {
        int state, stopped, paused, game_over;
        bool startg, pauseg, pauseg_checked, stopg;
        uint32_t start_button, pause_button;
    };
    const Case cases[] = {
        {1, 1, 0, 0, true, false, false, false, start_raised.colour, pause_dim.colour},
        {2, 0, 0, 0, false, true, false, true, start_pressed.colour, pause_available.colour},
        {3, 0, 1, 0, false, true, true, true, start_pressed.colour, pause_pressed.colour},
        {4, 1, 0, 1, false, true, false, true, start_pressed.colour, pause_available.colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        reset();
        enter(c.state);
        // The state number is derived from the three flags and is not read before this call, so
        // the flags the handlers left are what is being tested.
        update_game_state(w.play);
        EXPECT_EQ(w.play.game_state, GameState(c.state));
        EXPECT_EQ(w.play.stopped, c.stopped);
        EXPECT_EQ(w.play.paused, c.paused);
        EXPECT_EQ(w.play.game_over, c.game_over);
        EXPECT_EQ(platform.menus.start_enabled, c.startg);
        EXPECT_EQ(platform.menus.pause_enabled, c.pauseg);
        EXPECT_EQ(platform.menus.pause_checked, c.pauseg_checked);
        EXPECT_EQ(platform.menus.stop_enabled, c.stopg);
        EXPECT_EQ(start_look(), c.start_button);
        EXPECT_EQ(pause_look(), c.pause_button);
    }
}

// Tests the derivation on bare flags, without the fixture. The first four cases start from state
// 0, which none of them expects, so the function must really write the result. The last starts
// from 2 and sets all three flags, a mix that fits no state, and must leave the 2 in place.
TEST(GameStateDerivation, SumOfFlagsGivesTheState) {
    struct Case {
        int stopped, paused, game_over, before, after;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 2}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 3},
        {1, 0, 1, 0, 4}, {1, 1, 1, 2, 2},  // no such state: the old value stays
    };
    for (const Case& c : cases) {
        GameWorld w;
        w.play.stopped = c.stopped;
        w.play.paused = c.paused;
        w.play.game_over = c.game_over;
        w.play.game_state = GameState(c.before);
        update_game_state(w.play);
        EXPECT_EQ(w.play.game_state, GameState(c.after)) << c.stopped << c.paused << c.game_over;
    }
}

// A refused request has to leave no trace at all: no click, no changed flag, menu tick or button
// picture, and no reset of the game in progress.
TEST_F(GameStates, RequestsThatDoNotFitTheStateDoNothing) {
    struct Case {
        int state;
        void (*handler)(GameWorld&);
        const char* name;
    };
    const Case cases[] = {
        {2, on_menu_start, "start while playing"}, {3, on_menu_start, "start while paused"},
        {4, on_menu_start, "start while ending"},  {1, on_menu_pause, "pause in idle"},
        {4, on_menu_pause, "pause while ending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        enter(c.state);
        // A new game would set the score to 0 and the cursor column to 7, so these two values give
        // away a start that slipped through.
        w.launch.score = 1234;
        w.field.cursor_col = 3;
        int32_t paused = w.play.paused;
        bool checked = platform.menus.pause_checked;
        // The looks are read after entering the state and before the request, because the right
        // picture differs from state to state.
        uint32_t start = start_look(), pause = pause_look();
        c.handler(w);
        EXPECT_TRUE(platform.sounds.empty());
        EXPECT_EQ(w.launch.score, 1234);
        EXPECT_EQ(w.field.cursor_col, 3);
        EXPECT_EQ(w.play.paused, paused);
        EXPECT_EQ(platform.menus.pause_checked, checked);
        EXPECT_EQ(start_look(), start);
        EXPECT_EQ(pause_look(), pause);
    }
}

TEST_F(GameStates, PauseSuspendsTheGameAndResumeBringsItBack) {
    enter(2);
    // A new game does not switch this task on, so finding it on after the resume shows that the
    // pause remembers which tasks ran, and does not just restart the usual set.
    switch_task(w.tasks, Task::inflation, true);
    on_menu_pause(w);
    EXPECT_EQ(w.play.paused, 1);
    EXPECT_FALSE(task_on(w.tasks, Task::row_timer));
    EXPECT_FALSE(task_on(w.tasks, Task::inflation));
    EXPECT_TRUE(task_on(w.tasks, Task::sky));  // the clouds drift on
    EXPECT_EQ(pause_look(), pause_pressed.colour);

    // The same handler pauses and resumes, depending on the paused flag.
    on_menu_pause(w);
    EXPECT_EQ(w.play.paused, 0);
    EXPECT_TRUE(task_on(w.tasks, Task::row_timer));
    EXPECT_TRUE(task_on(w.tasks, Task::inflation));
    EXPECT_FALSE(platform.menus.pause_checked);
    EXPECT_EQ(pause_look(), pause_available.colour);
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"CLICK", "CLICK"}));
}

TEST_F(GameStates, StopWhilePausedResumesThenStops) {
    enter(2);
    switch_task(w.tasks, Task::flight, true);  // flyers keep flying after a stop
    // A colour set before the stop, to show that the stop moves the balloon back to its idle place
    // at (49, 217) without choosing a new colour.
    w.compose.string_balloon.code = 23;
    on_menu_pause(w);
    // Removes the click of the pause, so the three counted below all belong to the stop.
    platform.sounds.clear();

    on_menu_stop(w);
    EXPECT_EQ(w.play.paused, 0);
    EXPECT_EQ(w.play.stopped, 1);
    EXPECT_FALSE(platform.menus.pause_checked);
    EXPECT_EQ(pause_look(), pause_dim.colour);
    EXPECT_EQ(start_look(), start_raised.colour);
    EXPECT_TRUE(task_on(w.tasks, Task::flight));
    // The list leaves out 1, the sky, 7, the flight, and 13, the game over, which are the three
    // tasks that may be on after this stop.
    for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_FALSE(task_on(w.tasks, Task(n))) << "task " << n;
    EXPECT_TRUE(task_on(w.tasks, Task::game_over));
    // A stop by the player goes straight to finished, so the task that is on does not burst
    // balloons or slide the field out.
    EXPECT_EQ(w.over.over_mode, OverMode::finished);
    EXPECT_EQ(w.compose.string_balloon.x, 49);
    EXPECT_EQ(w.compose.string_balloon.y, 217);
    EXPECT_EQ(w.compose.string_balloon.phase, 0);
    EXPECT_EQ(w.compose.string_balloon.sway_dir, -1);
    EXPECT_EQ(w.compose.string_balloon.code, 23);
    EXPECT_EQ(w.compose.string_balloon.step, 0);
    // STOPG, the resume and the return to idle each ask for a click.
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"CLICK", "CLICK", "CLICK"}));
    // The button stays pressed until this timer runs out, so right after the stop both the running
    // timer and the pressed picture are expected.
    EXPECT_TRUE(w.timers.running(Timer::stop_button));
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 459), stop_pressed.colour);
}

// An item's picture holds the flight; a stop during it lets the flyers rise away as after any stop.
TEST_F(GameStates, StopDuringAnItemPictureLetsTheFlyersGoOn) {
    // The case with an empty sky guards against a stop that switches the flight on every time
    // instead of giving back what the item had held.
    struct Case {
        const char* name;
        bool flying, paused;
    };
    for (const Case& c : {Case{"flyers in the sky", true, false}, Case{"flyers, stopped while paused", true, true},
                          Case{"an empty sky", false, false}}) {
        SCOPED_TRACE(c.name);
        reset();
        enter(2);
        switch_task(w.tasks, Task::flight, c.flying);
        // Gives the item something to use; the count is checked again at the end.
        w.items.item_stock[1] = 1;
        start_item_use(w.items, w.tasks, w.sound_out(), 1);
        // Confirms that the item picture really holds the flight; otherwise the check after the
        // stop would pass without testing anything.
        ASSERT_TRUE(!task_on(w.tasks, Task::flight));
        if (c.paused) on_menu_pause(w);

        on_menu_stop(w);
        EXPECT_EQ(task_on(w.tasks, Task::flight), c.flying);
        EXPECT_EQ(w.items.item_active, 0);
        for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_FALSE(task_on(w.tasks, Task(n))) << "task " << n;
        // A use cut short by the stop does not cost the item.
        EXPECT_EQ(w.items.item_stock[1], 1);
    }
}

// In state 4 the stop request is answered by the button alone. The ending goes on: its flag and
// task stay on and Start remains disabled.
TEST_F(GameStates, StopDuringTheLostGameOnlyPressesTheButtonAndLetsItSpringBack) {
    enter(4);
    on_menu_stop(w);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"CLICK"});
    EXPECT_EQ(w.surfaces.sprites.pixel(15, 459), stop_pressed.colour);
    EXPECT_TRUE(w.timers.running(Timer::stop_button));
    EXPECT_EQ(w.play.game_over, 1);
    EXPECT_TRUE(task_on(w.tasks, Task::game_over));
    EXPECT_FALSE(platform.menus.start_enabled);
}

// Every value is first made wrong, then start_new_game is called directly, and then the whole
// world is compared with what a fresh game needs. A value the start forgets keeps its wrong
// content and is reported by name.
TEST_F(GameStates, NewGameSetsEveryValueOfItsTable) {
    struct Value {
        const char* name;
        // Returns a reference, so the same table entry serves both to spoil the value before the
        // start and to read it afterwards.
        int32_t& (*field)(GameWorld&);
        int32_t expected;
    };
    const Value values[] = {
        {"chain_count", in_part<&GameWorld::launch, &LaunchState::chain_count>, 0},
        {"row_timer", in_part<&GameWorld::field, &FieldState::row_timer>, 80},
        {"fall_busy", in_part<&GameWorld::field, &FieldState::fall_busy>, 0},
        {"row_interval", in_part<&GameWorld::field, &FieldState::row_interval>, 120},
        {"rise_step", in_part<&GameWorld::field, &FieldState::rise_step>, 0},
        {"timer_balloon_frame", in_part<&GameWorld::sky, &SkyState::timer_balloon_frame>, 8},
        {"check_pending", in_part<&GameWorld::field, &FieldState::check_pending>, 0},
        {"launch_blink", in_part<&GameWorld::launch, &LaunchState::launch_blink>, 0},
        {"fall_pending", in_part<&GameWorld::field, &FieldState::fall_pending>, 0},
        {"flyer_count", in_part<&GameWorld::sky, &SkyState::flyer_count>, 0},
        {"nozzle_visible", in_part<&GameWorld::field, &FieldState::nozzle_visible>, 0},
        {"inflate_step", in_part<&GameWorld::field, &FieldState::inflate_step>, -1},
        {"gas", in_part<&GameWorld::items, &ItemState::gas>, 100},
        {"over_step", in_part<&GameWorld::over, &GameOverState::over_step>, 0},
        {"item_icon_blink", in_part<&GameWorld::launch, &LaunchState::item_icon_blink>, 0},
        {"item_quota", in_part<&GameWorld::field, &FieldState::item_quota>, 16},
        {"item_got", in_part<&GameWorld::launch, &LaunchState::item_got>, 0},
        {"item_anim", in_part<&GameWorld::items, &ItemState::item_anim>, 0},
        {"badge_phase", in_part<&GameWorld::panel, &PanelState::badge_phase>, 0},
        {"freeze_active", in_part<&GameWorld::items, &ItemState::freeze_active>, 0},
        {"countdown", in_part<&GameWorld::items, &ItemState::countdown>, 0},
        {"countdown_blink", in_part<&GameWorld::items, &ItemState::countdown_blink>, 0},
        {"fill_done", in_part<&GameWorld::items, &ItemState::fill_done>, 0},
        {"fill_step", in_part<&GameWorld::items, &ItemState::fill_step>, -1},
        {"points_blink", in_part<&GameWorld::panel, &PanelState::points_blink>, 42},
        {"launch_points", in_part<&GameWorld::launch, &LaunchState::launch_points>, 0},
        {"launch_balloons", in_part<&GameWorld::launch, &LaunchState::launch_balloons>, 0},
        {"last_launch_points", in_part<&GameWorld::panel, &PanelState::last_launch_points>, 0},
        {"score", in_part<&GameWorld::launch, &LaunchState::score>, 0},
        {"fly_max", in_part<&GameWorld::launch, &LaunchState::fly_max>, 0},
        {"show_best", in_part<&GameWorld::panel, &PanelState::show_best>, 0},
        {"score_capped", in_part<&GameWorld::launch, &LaunchState::score_capped>, 0},
        {"cursor_col", in_part<&GameWorld::field, &FieldState::cursor_col>, 7},
        {"cursor_row", in_part<&GameWorld::field, &FieldState::cursor_row>, 1},
        {"cursor_rides", in_part<&GameWorld::field, &FieldState::cursor_rides>, 0},
        {"cursor_lift", in_part<&GameWorld::field, &FieldState::cursor_lift>, 0},
        {"held_left", in_part<&GameWorld::keyboard, &KeyboardState::held_left>, 0},
        {"held_right", in_part<&GameWorld::keyboard, &KeyboardState::held_right>, 0},
        {"held_up", in_part<&GameWorld::keyboard, &KeyboardState::held_up>, 0},
        {"held_down", in_part<&GameWorld::keyboard, &KeyboardState::held_down>, 0},
        {"repeat_tick_left", in_part<&GameWorld::keyboard, &KeyboardState::repeat_tick_left>, 0},
        {"repeat_tick_right", in_part<&GameWorld::keyboard, &KeyboardState::repeat_tick_right>, 0},
        {"repeat_tick_up", in_part<&GameWorld::keyboard, &KeyboardState::repeat_tick_up>, 0},
        {"repeat_tick_down", in_part<&GameWorld::keyboard, &KeyboardState::repeat_tick_down>, 0},
        {"repeat_delay_left", in_part<&GameWorld::keyboard, &KeyboardState::repeat_delay_left>, 1},
        {"repeat_delay_right", in_part<&GameWorld::keyboard, &KeyboardState::repeat_delay_right>, 1},
        {"repeat_delay_up", in_part<&GameWorld::keyboard, &KeyboardState::repeat_delay_up>, 1},
        {"repeat_delay_down", in_part<&GameWorld::keyboard, &KeyboardState::repeat_delay_down>, 1},
        {"repeat_steps_left", in_part<&GameWorld::keyboard, &KeyboardState::repeat_steps_left>, 0},
        {"repeat_steps_right", in_part<&GameWorld::keyboard, &KeyboardState::repeat_steps_right>, 0},
        {"repeat_steps_up", in_part<&GameWorld::keyboard, &KeyboardState::repeat_steps_up>, 0},
        {"repeat_steps_down", in_part<&GameWorld::keyboard, &KeyboardState::repeat_steps_down>, 0},
        {"stopped", in_part<&GameWorld::play, &PlayState::stopped>, 0},
        // Left alone: the record, the latch of Enter and the gauge.
        {"best_score", in_part<&GameWorld::launch, &LaunchState::best_score>, 77},
        {"best_balloons", in_part<&GameWorld::launch, &LaunchState::best_balloons>, 77},
        {"best_fly_max", in_part<&GameWorld::launch, &LaunchState::best_fly_max>, 77},
        {"enter_latched", in_part<&GameWorld::keyboard, &KeyboardState::enter_latched>, 77},
        {"gauge_gas", in_part<&GameWorld::items, &ItemState::gauge_gas>, 77},
    };
    // No value set by a new game is expected to be 77, so a forgotten one cannot pass by luck. For
    // the entries at the end of the table 77 is the expected result: they must survive the start.
    for (const Value& v : values) v.field(w) = 77;
    // Replaces the 77 just written, so that the game starts from the flag value it has in idle.
    w.play.stopped = 1;
    // Fills the border columns as well as the seven played ones, since the check below covers
    // columns 0 to 8.
    for (auto& row : w.field.grid)
        for (int32_t& cell : row) cell = 13;
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 7; ++c) w.field.item_grid[r][c] = w.field.sign_grid[r][c] = item_mark_fill;
    for (int i = 0; i <= 7; ++i) w.field.fall_offset[i] = 9;
    w.field.item_balloons = 2;
    for (int i = 0; i <= 5; ++i) w.field.launched_by_colour[i] = w.launch.balloons_flown[i] = 2;
    for (int i = 1; i <= 3; ++i) w.items.item_stock[i] = w.launch.item_new[i] = 3;
    // Four flyers with every member set, so both the length of the list and the contents of the
    // one that remains are tested.
    w.sky.flyers.assign(4, Flyer{5, 5, 5, 5, 5, 5, 5});
    // All thirteen tasks are on with a counter of 3, so the start has to switch off those it does
    // not want and set their counters back.
    for (int n = 1; n <= 13; ++n) {
        w.tasks[Task(n)].on = true;
        w.tasks[Task(n)].counter = 3;
    }
    w.over.over_mode = OverMode::finished;

    start_new_game(w);

    for (const Value& v : values) EXPECT_EQ(v.field(w), v.expected) << v.name;
    EXPECT_EQ(w.over.over_mode, OverMode::collect);
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 8; ++c) EXPECT_EQ(w.field.grid[r][c], cell_empty) << r << "," << c;
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(w.field.item_grid[r][c], 0);
            EXPECT_EQ(w.field.sign_grid[r][c], 0);
        }
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(w.field.fall_offset[c], 0);
    EXPECT_EQ(w.field.item_balloons, 0);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.field.launched_by_colour[i] + w.launch.balloons_flown[i], 0) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.items.item_stock[i] + w.launch.item_new[i], 0) << i;
    ASSERT_EQ(w.sky.flyers.size(), 1u);
    const Flyer& f = w.sky.flyers.front();
    // The bitwise or is zero only if every member is zero, so one comparison covers the whole
    // flyer.
    EXPECT_EQ(f.flyer_x | f.flyer_y | f.sway_phase | f.sway_dir | f.flyer_code | f.sway_begun | f.flying, 0);
    // During a game the balloon hangs at (69, 80), not at the idle place (49, 217) a stop gives
    // it.
    EXPECT_EQ(w.compose.string_balloon.x, 69);
    EXPECT_EQ(w.compose.string_balloon.y, 80);
    EXPECT_EQ(w.compose.string_balloon.phase, 0);
    EXPECT_EQ(w.compose.string_balloon.sway_dir, -1);
    EXPECT_EQ(w.compose.string_balloon.step, 0);

    // Indexed by task number; entry 0 is a filler, because tasks count from 1.
    const int32_t periods[14] = {0, 4, 4, 1, 1, 1, 1, 2, 1, 2, 40, 1, 2, 1};
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(w.tasks[Task(n)].period, periods[n]) << "task " << n;
        // The sky keeps its counter of 3, as it drifts on through the start without a jump; all
        // others begin at 0.
        EXPECT_EQ(w.tasks[Task(n)].counter, n == 1 ? 3 : 0) << "task " << n;
        // A fresh game runs just the sky, the row timer and the gauge. The gauge is on here both
        // because it was before and because 77 is short of full.
        EXPECT_EQ(task_on(w.tasks, Task(n)), n <= 2 || n == 8) << "task " << n;
    }

    EXPECT_EQ(w.surfaces.field.pixel(0, 0), empty_cell_colour);      // row 11
    EXPECT_EQ(w.surfaces.field.pixel(230, 362), empty_cell_colour);  // row 1
    EXPECT_EQ(w.surfaces.field.pixel(0, 363), 0xFFFFFFu);            // the incoming row is not drawn
    // The icons are drawn 39 pixels apart, at x 17, 56 and 95, and each must show its own unlit
    // picture now that the stock is empty.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.surfaces.sprites.pixel(17 + 39 * i, 414), unlit_icons[i].colour) << i;
    EXPECT_EQ(start_look(), start_pressed.colour);
    EXPECT_EQ(pause_look(), pause_available.colour);
    EXPECT_FALSE(platform.menus.start_enabled);
    EXPECT_TRUE(platform.menus.pause_enabled);
    EXPECT_TRUE(platform.menus.stop_enabled);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"CLICK"});
}

TEST_F(GameStates, GaugeTaskFollowsTheGaugeNotTheCylinder) {
    struct Case {
        int32_t gauge_gas;
        bool task8_before, task8_after;
    };
    // Below 100 the gauge has to climb, so the task is switched on. At 100 the start leaves the
    // task as it was, off or on. The gas itself is 100 in every case, so it cannot be what
    // decides.
    const Case cases[] = {{0, false, true}, {40, false, true}, {100, false, false}, {100, true, true}};
    for (const Case& c : cases) {
        w.play.stopped = 1;
        w.items.gauge_gas = c.gauge_gas;
        switch_task(w.tasks, Task::gauge, c.task8_before);
        start_new_game(w);
        EXPECT_EQ(task_on(w.tasks, Task::gauge), c.task8_after) << c.gauge_gas << " " << c.task8_before;
        EXPECT_EQ(w.items.gas, 100);
    }
}

TEST_F(GameStates, NewGameAfterALostOneClearsTheResult) {
    enter(4);
    // Set by hand, because no frames run here that would carry the ending to its result.
    w.over.over_mode = OverMode::finished;
    return_to_idle(w);
    on_menu_start(w);
    EXPECT_EQ(w.over.over_mode, OverMode::collect);
    EXPECT_FALSE(task_on(w.tasks, Task::game_over));
    EXPECT_EQ(w.play.game_over, 0);
}

TEST_F(GameStates, TimerBalloonColumnAndPauseBalloonColourAreTwoFreshDraws) {
    platform.now = 5000;
    // A copy, taken before the start uses the world's own generator, lets the test repeat the
    // draws without disturbing them.
    Random expected = w.random;
    expected.reseed(5000);
    int32_t column = 1 + int32_t(std::floor(7 * expected.next()));
    // Each choice seeds anew from the same clock, so both use the same first number. If that were
    // 0.5, the column would be 1 + 3 = 4 and x 33 * 4 - 16 = 116, while d would be 5 and the code
    // 10 * 0 + 3 = 3.
    expected.reseed(5000);
    int32_t d = int32_t(std::floor(10 * expected.next()));

    on_menu_start(w);
    EXPECT_EQ(w.sky.timer_balloon_x, 33 * column - 16);
    EXPECT_EQ(w.compose.string_balloon.code, 10 * (d % 5) + 3);
}

TEST_F(GameStates, EveryColumnAndColourComesUpOverManyGames) {
    std::set<int32_t> xs, codes;
    for (int game = 0; game < 200; ++game) {
        // The clock is the seed, so it must move for the next game to draw something else.
        platform.now += 977;
        on_menu_start(w);
        // Without the stop the next start would be refused, and every game after the first would
        // repeat its values.
        on_menu_stop(w);
        xs.insert(w.sky.timer_balloon_x);
        codes.insert(w.compose.string_balloon.code);
    }
    // Columns 1 to 7 give 33 * column - 16, from 17 to 215. Comparing whole sets shows both that
    // each value turns up and that no other does.
    EXPECT_EQ(xs, (std::set<int32_t>{17, 50, 83, 116, 149, 182, 215}));
    // The five full balloons, one of each colour: 10 * k + 3 for k from 0 to 4.
    EXPECT_EQ(codes, (std::set<int32_t>{3, 13, 23, 33, 43}));
}
}  // namespace
