/*
 * Drives keyboard_step with scripted key events and checks what each call does to the game world.
 * Events go into w.keys through key_went_down and key_went_up, or as bits written straight into
 * it. One call of keyboard_step then stands for one frame, so an event must be entered before the
 * step that is to see it. Results are read from the cursor, the repeat counters, the task
 * switches, the item fields and the recorded sounds. The table tests call reset() before each
 * case, because all of them work on the same world w.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "game/keyboard.h"
#include "platform_fixture.h"

namespace {
// A game in play as a new game leaves it, with a balloon under the cursor.
struct Keyboard : PlatformFixture {
    void SetUp() override {
        for (auto& row : w.field.grid)
            for (int32_t& cell : row) cell = cell_empty;
        w.field.cursor_col = 4;
        w.field.cursor_row = 3;
        // The grid is indexed row first, so this is the cell at cursor_row 3 and cursor_col 4. It
        // must not be empty, since Space and B do nothing on an empty cell.
        w.field.grid[3][4] = 12;
        // A delay of 1 is the resting value, with which a fresh press moves the cursor in the very
        // next step. The first move raises the delay to 8 and the second lowers it to 2.
        for (int32_t* delay : {&w.keyboard.repeat_delay_left, &w.keyboard.repeat_delay_right,
                               &w.keyboard.repeat_delay_up, &w.keyboard.repeat_delay_down})
            *delay = 1;
        w.items.gas = 100;
        w.field.inflate_step = -1;
        // Must differ from 0: the Enter test clears row_timer and recognises a called row by the
        // timer jumping to this interval.
        w.field.row_interval = 120;
        w.tasks[Task::inflation].period = 1;
        switch_task(w.tasks, Task::sky, true);
        // The row timer has to run beforehand, so that the item test can see it being held when an
        // interlude starts.
        switch_task(w.tasks, Task::row_timer, true);
        for (int i = 1; i <= 3; ++i) w.items.item_stock[i] = 1;
    }
};

// One key change in a scripted run. Frames count from 1, and events of the same frame are applied
// in the order they are listed, so a down followed by an up in one frame makes a tap that is over
// before the poll.
struct KeyEvent {
    int frame;
    Key key;
    bool down;
};

enum class Axis { column, row };

// With the delays 8 and 2, a key held from frame 1 moves the cursor in frames 1, 9, 11, 13 and so
// on. Right raises the column and Left lowers it; Up raises the row and Down lowers it. In the
// first case the step due in frame 19 leaves the cursor at column 7, where it already stood in
// frame 17.
TEST_F(Keyboard, ArrowKeysRepeatFrameByFrame) {
    struct Case {
        const char* name;
        Axis axis;
        int32_t start;
        std::vector<KeyEvent> events;    // each comes before the keyboard step of its frame
        std::vector<int32_t> positions;  // after the keyboard step of frames 1, 2, ...
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {"holding Right from column 1 moves in frames 1, 9, 11, 13, 15, 17",
         Axis::column, 1, {{1, key_right, true}},
         {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 7}},
        {"holding Down from row 10", Axis::row, 10, {{1, key_down, true}}, {9, 9, 9, 9, 9, 9, 9, 9, 8, 8, 7}},
        {"Right joins a held Left and stops it; released, Left goes on at its rate",
         Axis::column, 7, {{1, key_left, true}, {12, key_right, true}, {16, key_right, false}},
         {6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1}},
        {"Left and Right in one frame: Left moves once, then neither; Right goes on when Left is let go",
         Axis::column, 4, {{1, key_left, true}, {1, key_right, true}, {13, key_left, false}},
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}},
        {"Up and Down in one frame: Up moves once", Axis::row, 4, {{1, key_down, true}, {1, key_up, true}},
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {"a tap between two polls moves once, and so does the next",
         Axis::column, 4, {{1, key_right, true}, {1, key_right, false}, {3, key_right, true}, {3, key_right, false}},
         {5, 5, 6, 6}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // A reference, not a copy: it writes the start position into the world and later reads the
        // cursor after each step.
        int32_t& position = c.axis == Axis::column ? w.field.cursor_col : w.field.cursor_row;
        position = c.start;
        std::vector<int32_t> seen;
        for (int frame = 1; frame <= int(c.positions.size()); ++frame) {
            // All events of the frame go in before the single poll. The conditional picks one of
            // two functions with the same signature and calls it.
            for (const KeyEvent& e : c.events)
                if (e.frame == frame) (e.down ? key_went_down : key_went_up)(w.keys, e.key);
            keyboard_step(w);
            seen.push_back(position);
        }
        EXPECT_EQ(seen, c.positions);
    }
}

// Row 1 is the lowest row the cursor reaches. Steps fall due in frames 1 and 9, so the step count
// is 2 and the delay has gone from 1 to 8 to 2, although the cursor has not moved.
TEST_F(Keyboard, CountingGoesOnAtTheEdge) {
    w.field.cursor_row = 1;
    key_went_down(w.keys, key_down);
    for (int frame = 1; frame <= 9; ++frame) keyboard_step(w);
    EXPECT_EQ(w.field.cursor_row, 1);
    EXPECT_EQ(w.keyboard.repeat_steps_down, 2);
    EXPECT_EQ(w.keyboard.repeat_delay_down, 2);
    EXPECT_EQ(w.keyboard.held_down, 1);
}

TEST_F(Keyboard, OutsideAGameArrowsSeenUpResetButArrowsSeenDownDoNothing) {
    struct Case {
        const char* name;
        int32_t stopped, paused;
    };
    const Case cases[] = {{"paused", 0, 1}, {"idle", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        w.play.stopped = c.stopped;
        w.play.paused = c.paused;
        // Left looks as if it were in the middle of repeating while its key is up in w.keys. The
        // step must bring all four counters back to rest even though no game is in play.
        w.keyboard.held_left = 1;
        w.keyboard.repeat_tick_left = 1;
        w.keyboard.repeat_delay_left = 2;
        w.keyboard.repeat_steps_left = 3;
        key_went_down(w.keys, key_right);
        keyboard_step(w);
        EXPECT_EQ(w.field.cursor_col, 4);
        // The pressed Right leaves no trace in its own counters, so a key that is down outside
        // play is not yet counted as held.
        EXPECT_EQ(w.keyboard.held_right, 0);
        EXPECT_EQ(w.keyboard.repeat_steps_right, 0);
        EXPECT_EQ(w.keyboard.held_left, 0);
        EXPECT_EQ(w.keyboard.repeat_tick_left, 0);
        EXPECT_EQ(w.keyboard.repeat_delay_left, 1);
        EXPECT_EQ(w.keyboard.repeat_steps_left, 0);
    }
}

TEST_F(Keyboard, ArrowsWaitForTheInflationAndAreResetAfterIt) {
    key_went_down(w.keys, key_right);
    keyboard_step(w);
    ASSERT_EQ(w.field.cursor_col, 5);
    // From here the arrows are not looked at, so the release in the next line goes unnoticed while
    // the inflation runs.
    switch_task(w.tasks, Task::inflation, true);
    key_went_up(w.keys, key_right);
    // Twelve steps are more than the delay of 8, so a counter that still ran would have come due.
    // The values left by the first move, held 1 and delay 8, must survive unchanged.
    for (int frame = 0; frame < 12; ++frame) keyboard_step(w);
    EXPECT_EQ(w.keyboard.held_right, 1);
    EXPECT_EQ(w.keyboard.repeat_delay_right, 8);

    switch_task(w.tasks, Task::inflation, false);
    // The first step after the inflation finds the key up and resets its counters. Without that
    // the next press would count as part of the old hold and wait out the delay of 8.
    keyboard_step(w);
    EXPECT_EQ(w.keyboard.held_right, 0);
    EXPECT_EQ(w.keyboard.repeat_delay_right, 1);
    key_went_down(w.keys, key_right);
    keyboard_step(w);
    EXPECT_EQ(w.field.cursor_col, 6);  // a new press moves at once
}

// Steps taken during the inflation must not use up a press of an arrow. The tap is over before the
// first poll, yet it still moves the cursor from 4 to 3 once the inflation has ended.
TEST_F(Keyboard, ArrowTapDuringTheInflationMovesTheCursorAfterIt) {
    switch_task(w.tasks, Task::inflation, true);
    key_went_down(w.keys, key_left);
    key_went_up(w.keys, key_left);
    keyboard_step(w);
    EXPECT_EQ(w.field.cursor_col, 4);
    switch_task(w.tasks, Task::inflation, false);
    keyboard_step(w);
    EXPECT_EQ(w.field.cursor_col, 3);
}

TEST_F(Keyboard, SpaceStartsAnInflationOnAFreshPressOnly) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // a single condition of the state that reset() leaves.
        void (*setup)(GameWorld&);
        KeyBits space;
        bool starts;
    };
    // The first bit says that the key is down now, the second that it went down since the last
    // poll. Space needs both: a held key lacks the second bit and a tap lacks the first.
    const KeyBits fresh{true, true}, held{true, false}, tap{false, true};
    const Case cases[] = {
        {"fresh press on a balloon", [](GameWorld&) {}, fresh, true},
        {"the last unit of gas", [](GameWorld& w) { w.items.gas = 1; }, fresh, true},
        {"held press", [](GameWorld&) {}, held, false},
        {"tap between polls", [](GameWorld&) {}, tap, false},
        {"paused", [](GameWorld& w) { w.play.paused = 1; }, fresh, false},
        {"idle", [](GameWorld& w) { w.play.stopped = 1; }, fresh, false},
        {"no gas", [](GameWorld& w) { w.items.gas = 0; }, fresh, false},
        {"falling", [](GameWorld& w) { switch_task(w.tasks, Task::fall, true); }, fresh, false},
        {"launch blinking", [](GameWorld& w) { switch_task(w.tasks, Task::launch_blink, true); }, fresh, false},
        {"filling", [](GameWorld& w) { switch_task(w.tasks, Task::colour_fill, true); }, fresh, false},
        {"item interlude", [](GameWorld& w) { switch_task(w.tasks, Task::item_interlude, true); }, fresh, false},
        {"empty cell", [](GameWorld& w) { w.field.grid[3][4] = cell_empty; }, fresh, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setup(w);
        w.keys[key_space] = c.space;
        keyboard_step(w);
        EXPECT_EQ(task_on(w.tasks, Task::inflation), c.starts);
        EXPECT_EQ(platform.sounds, c.starts ? std::vector<std::string>{"GAS"} : std::vector<std::string>{});
        // The inflation finds its sequence at rest, counted from its first frame.
        EXPECT_EQ(w.field.inflate_step, -1);
        // Checked in every case, so a refused press must leave the period and counter of the
        // inflation alone as well.
        EXPECT_EQ(w.tasks[Task::inflation].period, 1);
        EXPECT_EQ(w.tasks[Task::inflation].counter, 0);
    }
}

TEST_F(Keyboard, SpaceHeldDownInflatesOnceAndAPressDuringTheInflationWaitsForItsEnd) {
    key_went_down(w.keys, key_space);
    keyboard_step(w);
    ASSERT_TRUE(task_on(w.tasks, Task::inflation));
    switch_task(w.tasks, Task::inflation, false);  // the inflation ends with the key still down
    // The key is still down, but its press was used up by the first step, so no second inflation
    // starts.
    keyboard_step(w);
    EXPECT_FALSE(task_on(w.tasks, Task::inflation));

    switch_task(w.tasks, Task::inflation, true);
    key_went_up(w.keys, key_space);
    key_went_down(w.keys, key_space);
    // This poll comes while the inflation runs and must leave the new press in place. The step
    // after the inflation then finds it and starts the second one, which gives the second GAS.
    keyboard_step(w);
    switch_task(w.tasks, Task::inflation, false);
    keyboard_step(w);
    EXPECT_TRUE(task_on(w.tasks, Task::inflation));
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"GAS", "GAS"}));
}

// A row is called on the second poll of a press, when the key is down but no longer fresh, and a
// latch then blocks further rows until a release is seen. In the first case the press of frame 1
// calls in frame 2, and the release in frame 5 lets the press of frame 6 call in frame 7. In the
// last case the release falls into the rise of frames 3 to 5, so it is missed and the latch stays.
TEST_F(Keyboard, EnterCallsOneRowPerPress) {
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
        std::vector<int> gate_frames;  // frames with task 3 on
        std::vector<bool> calls;       // a row called in frames 1, 2, ...
    };
    const Case cases[] = {
        {"held: one row on the second poll; pressed again: the next",
         {{1, key_enter, true}, {5, key_enter, false}, {6, key_enter, true}},
         {},
         {false, true, false, false, false, false, true, false}},
        {"a tap between polls calls nothing", {{1, key_enter, true}, {1, key_enter, false}}, {}, {false, false}},
        {"let go while a rise runs: the latch stays and the next press calls nothing",
         {{1, key_enter, true}, {4, key_enter, false}, {5, key_enter, true}},
         {3, 4, 5},
         {false, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        std::vector<bool> calls;
        for (int frame = 1; frame <= int(c.calls.size()); ++frame) {
            for (const KeyEvent& e : c.events)
                if (e.frame == frame) (e.down ? key_went_down : key_went_up)(w.keys, e.key);
            switch_task(w.tasks, Task::rise,
                        std::find(c.gate_frames.begin(), c.gate_frames.end(), frame) != c.gate_frames.end());
            // Cleared before every step, so that a timer equal to row_interval can only come from
            // this frame's call.
            w.field.row_timer = 0;
            keyboard_step(w);
            calls.push_back(w.field.row_timer == w.field.row_interval);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Keyboard, ItemKeysStartTheirItemOnAHeldPressWhenAllowed) {
    struct Case {
        const char* name;
        Key key;
        void (*setup)(GameWorld&);
        // The number is also the index into item_stock: V uses slot 1, B slot 2 and N slot 3.
        int32_t item;  // 0: nothing happens
    };
    const Case cases[] = {
        {"V", key_v, [](GameWorld&) {}, 1},
        {"V during a freeze", key_v, [](GameWorld& w) { w.items.freeze_active = 1; }, 0},
        {"V during an interlude", key_v, [](GameWorld& w) { switch_task(w.tasks, Task::item_interlude, true); }, 0},
        {"V without stock", key_v, [](GameWorld& w) { w.items.item_stock[1] = 0; }, 0},
        {"V paused", key_v, [](GameWorld& w) { w.play.paused = 1; }, 0},
        {"B", key_b, [](GameWorld&) {}, 2},
        {"B during a freeze", key_b, [](GameWorld& w) { w.items.freeze_active = 1; }, 2},
        {"B on an empty cell", key_b, [](GameWorld& w) { w.field.grid[3][4] = cell_empty; }, 0},
        {"B during a rise", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::rise, true); }, 0},
        {"B during an inflation", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::inflation, true); }, 0},
        {"B during a fall", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::fall, true); }, 0},
        {"B during a launch blink", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::launch_blink, true); }, 0},
        {"B during a fill", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::colour_fill, true); }, 0},
        {"B during an interlude", key_b, [](GameWorld& w) { switch_task(w.tasks, Task::item_interlude, true); }, 0},
        {"B without stock", key_b, [](GameWorld& w) { w.items.item_stock[2] = 0; }, 0},
        {"N", key_n, [](GameWorld&) {}, 3},
        {"N during a freeze", key_n, [](GameWorld& w) { w.items.freeze_active = 1; }, 3},
        {"N during an interlude", key_n, [](GameWorld& w) { switch_task(w.tasks, Task::item_interlude, true); }, 0},
        {"N without stock", key_n, [](GameWorld& w) { w.items.item_stock[3] = 0; }, 0},
        {"N idle", key_n, [](GameWorld& w) { w.play.stopped = 1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setup(w);
        // Some cases switch the interlude on themselves, so a refused key must leave it on rather
        // than off.
        bool interlude_before = task_on(w.tasks, Task::item_interlude);
        // Copies slots 1 to 3; the end pointer lies one past slot 3.
        const std::vector<int32_t> stock(w.items.item_stock + 1, w.items.item_stock + 4);
        key_went_down(w.keys, c.key);
        keyboard_step(w);  // a fresh press is not enough
        EXPECT_EQ(w.items.item_active, 0);
        keyboard_step(w);
        EXPECT_EQ(w.items.item_active, c.item);
        EXPECT_EQ(task_on(w.tasks, Task::item_interlude), c.item != 0 || interlude_before);
        EXPECT_EQ(platform.sounds, c.item ? std::vector<std::string>{"ITEM"} : std::vector<std::string>{});
        if (c.item != 0) {
            EXPECT_TRUE(w.tasks[Task::row_timer].on_when_held);  // the row timer is held, not lost
            EXPECT_FALSE(task_on(w.tasks, Task::row_timer));
        }
        // The item is spent only when its interlude has run to the end.
        EXPECT_EQ(std::vector<int32_t>(w.items.item_stock + 1, w.items.item_stock + 4), stock);
    }
}

TEST_F(Keyboard, OneItemPerFrameInKeyOrder) {
    // The bits are those of a held press, so a single step is enough here. V and N are both
    // allowed, but only V's item starts and only one sound plays.
    w.keys[key_v] = {true, false};
    w.keys[key_n] = {true, false};
    keyboard_step(w);
    EXPECT_EQ(w.items.item_active, 1);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"ITEM"});
}
}  // namespace
