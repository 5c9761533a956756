/*
 * Drives the search for groups of full balloons and what follows a find: marks, removal, points,
 * gas, items, flyers and the chain. Some tests call check_groups with just the field, launch
 * record, stock and flyer count; the others call run_group_check on the whole world and also read
 * gas, flyers, tasks and sounds. A typical case draws a field from text, runs one check and reads
 * the results back. SetUp has to come before set_field, because it replaces the world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/tasks.h"
#include "field/groups.h"
#include "field_picture.h"
#include "game/group_check.h"
#include "game/task_steps.h"

namespace {
using Cells = std::set<std::pair<int32_t, int32_t>>;  // (column, row)

struct GroupCheck : ::testing::Test {
    TestPlatform platform;
    GameWorld w;

    // Also called by table tests to start each case afresh.
    void SetUp() override {
        // The new world loses the platform pointer and both surfaces, so they are set again after
        // it. The platform itself lives on, which is why its recorded sounds are cleared by hand.
        w = GameWorld{};
        platform.sounds.clear();
        w.platform = &platform;
        w.panel.menu_sound_checked = true;
        w.surfaces.sprites = make_surface(436, 490);
        w.surfaces.field = make_surface(231, 396);
        w.sky.flyers.assign(1, Flyer{});
        // Gas and gauge start equal, so a gauge task found on after a check is due to the gas that
        // check added.
        w.items.gas = w.items.gauge_gas = 50;
    }

    Cells marked() const {
        Cells cells;
        for (int32_t c = 1; c <= 7; ++c)
            for (int32_t r = 1; r <= 10; ++r)
                if (w.launch.launch_marks[r][c] == 1) cells.insert({c, r});
        return cells;
    }
};

TEST_F(GroupCheck, MarksEveryCellOfTheGroupsTheSearchFinds) {
    struct Case {
        const char* name;
        // A picture lists rows from the top down, and its last string is lowest_row: four strings
        // with lowest_row 8 fill rows 8 to 11, of which only three can join. The letter gives the
        // colour and the digit the stage, so R3 is code 3, G3 is 13 and B3 is 23.
        FieldPicture picture;
        int lowest_row;
        Cells expected;
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {"three in a row are no group", {".. R3 R3 R3 .. .. .."}, 1, {}},
        {"four in a row found going right", {".. R3 R3 R3 R3 .. .."}, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"five in a row: the fifth starts its own search left",
         {"R3 R3 R3 R3 R3 .. .."}, 1,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"T found from its stem only", {".. .. R3 .. .. .. ..", ".. R3 R3 R3 .. .. .."}, 1, {{2, 1}, {3, 1}, {4, 1}, {3, 2}}},
        {"upright T found from the stem sideways",
         {".. R3 .. .. .. .. ..", ".. R3 R3 .. .. .. ..", ".. R3 .. .. .. .. .."}, 1,
         {{2, 1}, {2, 2}, {2, 3}, {3, 2}}},
        {"square by right, up, left", {"G3 G3 .. .. .. .. ..", "G3 G3 .. .. .. .. .."}, 1, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {"L shape", {"B3 .. .. .. .. .. ..", "B3 .. .. .. .. .. ..", "B3 B3 .. .. .. .. .."}, 1, {{1, 1}, {1, 2}, {1, 3}, {2, 1}}},
        {"S shape", {".. .. .. Y3 Y3 .. ..", ".. .. Y3 Y3 .. .. .."}, 1, {{3, 1}, {4, 1}, {4, 2}, {5, 2}}},
        {"vertical line at the top", {"M3 .. .. .. .. .. ..", "M3 .. .. .. .. .. ..", "M3 .. .. .. .. .. ..",
                                      "M3 .. .. .. .. .. .."}, 7, {{1, 7}, {1, 8}, {1, 9}, {1, 10}}},
        {"the overflow row never joins", {"M3 .. .. .. .. .. ..", "M3 .. .. .. .. .. ..", "M3 .. .. .. .. .. ..",
                                          "M3 .. .. .. .. .. .."}, 8, {}},
        {"one balloon at stage 2 breaks the group", {".. R3 R3 R2 R3 .. .."}, 1, {}},
        {"other colours do not join", {"R3 R3 G3 R3 R3 .. .."}, 1, {}},
        {"diagonal neighbours do not join", {".. R3 .. .. .. .. ..", "R3 .. R3 R3 .. .. .."}, 1, {}},
        {"plus shape: all five", {".. G3 .. .. .. .. ..", "G3 G3 G3 .. .. .. ..", ".. G3 .. .. .. .. .."}, 1,
         {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        set_field(w, c.picture, c.lowest_row);
        check_groups(w.field, w.launch, w.items.item_stock, w.sky.flyer_count);
        EXPECT_EQ(marked(), c.expected) << c.name;
        EXPECT_EQ(w.launch.launch_found, c.expected.empty() ? 0 : 1) << c.name;
        // A set cannot show a cell counted twice, so the count is compared as well: five in a row
        // must give 5 although two searches cover it.
        EXPECT_EQ(w.launch.launch_balloons, int32_t(c.expected.size())) << c.name;
    }
}

TEST_F(GroupCheck, RemovesMarkedBalloonsAndKeepsASnapshot) {
    set_field(w, {"R1 .. .. .. .. .. ..", "R3 R3 R3 R3 G3 .. .."});
    check_groups(w.field, w.launch, w.items.item_stock, w.sky.flyer_count);
    // Removal leaves the cells empty and does not lower R1 from row 2, since falling is a separate
    // step. The snapshot keeps the codes from before the removal, for unmarked cells too.
    for (int32_t c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.field.grid[1][c], cell_empty);
        EXPECT_EQ(w.launch.grid_snapshot[1][c], 3);
    }
    EXPECT_EQ(w.field.grid[1][5], 13);
    EXPECT_EQ(w.field.grid[2][1], 1);
    EXPECT_EQ(w.launch.grid_snapshot[2][1], 1);
    // Entries count from 1, one above the colour digit of the code: red codes 0 to 3 use entry 1,
    // green codes 10 to 13 use entry 2.
    EXPECT_EQ(w.field.launched_by_colour[1], 4);  // red counts towards its next item balloon
    EXPECT_EQ(w.field.launched_by_colour[2], 0);
}

TEST_F(GroupCheck, ACheckThatFindsNothingChangesOnlyItsResults) {
    set_field(w, {"R3 R3 R3 .. .. .. .."});
    // These are leftovers of an earlier check. Points and marks have to be cleared even when no
    // group is found, or they would pass for new results.
    w.launch.launch_points = 700;
    w.launch.launch_marks[5][5] = 1;
    check_groups(w.field, w.launch, w.items.item_stock, w.sky.flyer_count);
    EXPECT_EQ(w.launch.launch_points, 0);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(w.field.grid[1][1], 3);
    EXPECT_EQ(w.items.gas, 50);
    EXPECT_EQ(w.sky.flyer_count, 0);
}

TEST_F(GroupCheck, PointsAndGasGrowWithGroupSizeAndChain) {
    struct Case {
        const char* picture;
        int32_t chain_before, points, gas_after;
    };
    // Points are balloons x rate x chain, with a rate of 100 for four, 200 for five and 400 for
    // seven; the chain is chain_before + 1. Gas grows by 8, 11 or 17 times the chain. Four
    // balloons at chain 2 give 4 * 100 * 2 = 800 points and 50 + 16 = 66 gas.
    const Case cases[] = {
        {"R3 R3 R3 R3 .. .. ..", 0, 400, 58},
        {"R3 R3 R3 R3 R3 .. ..", 0, 1000, 61},
        {"R3 R3 R3 R3 .. .. ..", 1, 800, 66},
        {"R3 R3 R3 R3 R3 R3 R3", 2, 400 * 7 * 3, 100},  // 50 + 17 x 3 is held at a full cylinder
    };
    for (const Case& c : cases) {
        SetUp();
        set_field(w, {c.picture});
        w.launch.chain_count = c.chain_before;
        run_group_check(w);
        EXPECT_EQ(w.launch.launch_points, c.points) << c.picture;
        EXPECT_EQ(w.items.gas, c.gas_after) << c.picture;
        EXPECT_TRUE(task_on(w.tasks, Task::gauge)) << "the gauge follows the gas";
    }
}

TEST_F(GroupCheck, GasIsCappedAtAFullCylinder) {
    set_field(w, {"R3 R3 R3 R3 .. .. .."});
    // 97 + 8 would be 105, so the gain is cut to 3 and the gauge still has to move.
    w.items.gas = w.items.gauge_gas = 97;
    run_group_check(w);
    EXPECT_EQ(w.items.gas, 100);
    EXPECT_TRUE(task_on(w.tasks, Task::gauge));

    SetUp();
    set_field(w, {"R3 R3 R3 R3 .. .. .."});
    w.items.gas = w.items.gauge_gas = 100;
    run_group_check(w);
    EXPECT_EQ(w.items.gas, 100);
    EXPECT_FALSE(task_on(w.tasks, Task::gauge)) << "a gauge already showing the gas stays still";
}

TEST_F(GroupCheck, FlyingBalloonsMultiplyThePoints) {
    struct Case {
        // The count is the one before this check's own balloons join, since none flying leaves the
        // plain 400. With 17 flying the factor is 18, so 7200 + 1800 makes 9000; with 20 flying it
        // is 8400 + 8400 = 16800.
        int32_t flying, points;  // four balloons, first check of a chain
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {0, 400},   {3, 400},   {4, 800},   {7, 800},   {8, 1200},  {9, 1600},  {11, 1600},
        {12, 2000}, {13, 2800}, {14, 3200}, {15, 3200}, {16, 3600},
        {17, 18 * 400 + 18 * 100 * 1},  // M = f + 1, and b x (f - 16) on top
        {20, 21 * 400 + 21 * 100 * 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        set_field(w, {"R3 R3 R3 R3 .. .. .."});
        w.sky.flyer_count = c.flying;
        w.sky.flyers.assign(size_t(c.flying), Flyer{.flyer_code = 43});
        run_group_check(w);
        EXPECT_EQ(w.launch.launch_points, c.points) << c.flying << " flying";
    }
}

TEST_F(GroupCheck, TwoColoursInOneCheckScoreEachWithTheSameChain) {
    set_field(w, {"G3 G3 G3 G3 .. .. ..", "R3 R3 R3 R3 .. .. .."});
    w.items.item_stock[3] = 3;
    w.field.item_grid[1][2] = item_mark_refill;
    w.field.item_balloons = 1;
    // The chain goes from 1 to 2 once for the check, not once per colour. Each colour is paid as
    // its own group of four, 400 * 2 points and 8 * 2 gas, and the 5000 bonus is not multiplied by
    // the chain.
    w.launch.chain_count = 1;
    run_group_check(w);
    EXPECT_EQ(w.launch.chain_count, 2);
    // 800 per colour at chain 2, and the full-stock bonus once per colour.
    EXPECT_EQ(w.launch.launch_points, 2 * 800 + 2 * 5000);
    EXPECT_EQ(w.launch.launch_balloons, 8);
    EXPECT_EQ(w.items.gas, 50 + 2 * 16);
}

TEST_F(GroupCheck, ItemBalloonsFillTheStockOrEarnABonus) {
    struct Item {
        int32_t col, mark;
    };
    struct Case {
        const char* name;
        // Entries 1 to 3 stand for freeze, fill and refill; the checks skip entry 0.
        int32_t stock_before[4];
        std::vector<Item> items;  // on the red group in row 1
        int32_t item_new[4], stock_after[4], bonus_items, points;
        std::vector<int32_t> bonus_columns;
    };
    // What a balloon earns depends on the stock before the check. With two fills in stock, both
    // new ones count as won though only one fits. With three freezes in stock, each further one
    // gives 5000 points, so two of them make 400 + 10000 = 10400.
    const Case cases[] = {
        {"one item won", {0, 0, 0, 0}, {{2, item_mark_freeze}}, {0, 1, 0, 0}, {0, 1, 0, 0}, 0, 400, {}},
        {"two of a kind, capped at three",
         {0, 0, 2, 0},
         {{1, item_mark_fill}, {3, item_mark_fill}},
         {0, 0, 2, 0},
         {0, 0, 3, 0},
         0,
         400,
         {}},
        {"full stock gives the bonus", {0, 0, 0, 3}, {{4, item_mark_refill}}, {0, 0, 0, 0}, {0, 0, 0, 3}, 1, 5400, {4}},
        {"full kinds give bonuses, the others are won",
         {0, 3, 2, 0},
         {{1, item_mark_freeze}, {2, item_mark_fill}, {3, item_mark_freeze}},
         {0, 0, 1, 0},
         {0, 3, 3, 0},
         2,
         10400,
         {1, 3}},
    };
    for (const Case& c : cases) {
        SetUp();
        set_field(w, {"R3 R3 R3 R3 .. .. .."});
        for (int32_t i = 1; i <= 3; ++i) w.items.item_stock[i] = c.stock_before[i];
        for (const Item& item : c.items) w.field.item_grid[1][item.col] = w.field.sign_grid[1][item.col] = item.mark;
        w.field.item_balloons = int32_t(c.items.size()) + 1;  // one more item balloon elsewhere
        run_group_check(w);
        for (int32_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(w.launch.item_new[i], c.item_new[i]) << c.name << " item " << i;
            EXPECT_EQ(w.items.item_stock[i], c.stock_after[i]) << c.name << " item " << i;
        }
        EXPECT_EQ(w.launch.bonus_items, c.bonus_items) << c.name;
        EXPECT_EQ(w.launch.launch_points, c.points) << c.name;
        EXPECT_EQ(w.launch.item_got, 1) << c.name;
        EXPECT_EQ(w.field.item_balloons, 1) << c.name;
        for (const Item& item : c.items) EXPECT_EQ(w.field.item_grid[1][item.col], 0) << c.name;
        // sign_grid outlives the cleared item_grid entry, and a bonus replaces the item's sign
        // there with bonus_mark.
        for (int32_t col : c.bonus_columns)
            EXPECT_EQ(w.field.sign_grid[1][col], bonus_mark) << c.name << " col " << col;
        EXPECT_EQ(platform.sounds, (std::vector<std::string>{"COMPLETE", "ITEMGET"})) << c.name;
    }
}

TEST_F(GroupCheck, LaunchingTheLastItemBalloonStopsTheItemBlink) {
    set_field(w, {"R3 R3 R3 R3 .. .. .."});
    w.field.item_grid[1][3] = item_mark_freeze;
    w.field.item_balloons = 1;
    w.items.item_blink = 1;
    switch_task(w.tasks, Task::item_blink, true);
    run_group_check(w);  // the game ties the field's find to the items' blink
    EXPECT_EQ(w.field.item_balloons, 0);
    EXPECT_EQ(w.items.item_blink, 0);
    EXPECT_FALSE(task_on(w.tasks, Task::item_blink));
}

TEST_F(GroupCheck, AFindStartsTheBlinkAndNothingEndsTheChain) {
    set_field(w, {"R3 R3 R3 R3 .. .. .."});
    run_group_check(w);
    EXPECT_EQ(w.launch.chain_count, 1);
    EXPECT_TRUE(task_on(w.tasks, Task::launch_blink));
    // A find holds back new rows: the row timer stays off until a later check finds nothing.
    EXPECT_FALSE(task_on(w.tasks, Task::row_timer));
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"COMPLETE"}));

    // The fall closed the gaps and nothing matches: the chain ends and rows come again.
    switch_task(w.tasks, Task::launch_blink, false);
    set_field(w, {"R3 R3 R3 .. .. .. .."});
    run_group_check(w);
    EXPECT_EQ(w.launch.chain_count, 0);
    EXPECT_TRUE(task_on(w.tasks, Task::row_timer));
    EXPECT_FALSE(task_on(w.tasks, Task::launch_blink));
    EXPECT_EQ(platform.sounds.size(), 1u);
}

TEST_F(GroupCheck, FlyersAreAppendedColumnByColumnTopRowFirst) {
    set_field(w, {"B3 B3 .. .. .. .. ..", "B3 B3 .. .. .. .. .."});
    w.sky.flyer_count = 1;
    // Record 0 stands for a balloon already in the list, which the check must not overwrite.
    w.sky.flyers.assign(1, Flyer{.flyer_x = 7, .flyer_code = 43, .flying = 1});
    run_group_check(w);
    ASSERT_EQ(w.sky.flyer_count, 5);
    ASSERT_EQ(w.sky.flyers.size(), 5u);
    EXPECT_EQ(w.sky.flyers[0].flyer_x, 7) << "older flyers are kept";
    struct Expected {
        int32_t x, y;
    };
    // x is 33 * col - 33 and y is 330 - 33 * row, so (1, 2) gives {0, 264}. Column 1 is finished
    // before column 2.
    const Expected order[] = {{0, 264}, {0, 297}, {33, 264}, {33, 297}};  // (1,2) (1,1) (2,2) (2,1)
    for (int i = 0; i < 4; ++i) {
        const Flyer& f = w.sky.flyers[size_t(i + 1)];
        EXPECT_EQ(f.flyer_x, order[i].x) << "record " << i + 2;
        EXPECT_EQ(f.flyer_y, order[i].y) << "record " << i + 2;
        EXPECT_EQ(f.flyer_code, 23);
        EXPECT_TRUE(f.sway_dir == 1 || f.sway_dir == -1);
        EXPECT_EQ(f.flying, 0) << "waits for the end of the blink";
        EXPECT_EQ(f.sway_phase, 0);
        EXPECT_EQ(f.sway_begun, 0);
    }
}

TEST_F(GroupCheck, SwayDirectionIsDrawnAtRandom) {
    std::set<int32_t> seen;
    for (uint32_t run = 0; run < 16; ++run) {
        SetUp();
        // Each run gets its own clock value, and the directions of all 16 runs go into one set, so
        // no single run has to show both.
        platform.now = 5000 + 37 * run;
        set_field(w, {"R3 R3 R3 R3 .. .. .."});
        run_group_check(w);
        for (int32_t i = 0; i < w.sky.flyer_count; ++i) seen.insert(w.sky.flyers[size_t(i)].sway_dir);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-1, 1}));
}
}  // namespace
