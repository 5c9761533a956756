#include "field/groups.h"

#include <algorithm>
#include <cmath>

#include "core/tasks.h"
#include "gfx/layout.h"

namespace {
enum Dir { left, down, right, up };
constexpr Dir first_dirs[4] = {left, down, right, up};
constexpr int32_t dir_col[4] = {-1, 0, 1, 0};
constexpr int32_t dir_row[4] = {0, -1, 0, 1};

// Each later step turns right, goes straight on, then turns left; it never goes back.
constexpr Dir turns[4][3] = {
    {up, left, down},     // after left
    {left, down, right},  // after down
    {down, right, up},    // after right
    {right, up, left},    // after up
};

Cell moved(Cell cell, Dir d) { return {cell.col + dir_col[d], cell.row + dir_row[d]}; }

bool matches(const FieldState& field, Cell cell, int32_t code) {
    return cell.col >= 1 && cell.col <= 7 && cell.row >= 1 && cell.row <= 10 && field.grid[cell.row][cell.col] == code;
}

// The order of this search decides which four cells a start marks when several shapes fit.
bool find_group(const FieldState& field, Cell s, Cell (&group)[4]) {
    int32_t l = field.grid[s.row][s.col];
    for (Dir d1 : first_dirs) {
        Cell a = moved(s, d1);
        if (!matches(field, a, l)) continue;
        // T test: S is the stem, the bar runs through A across d1.
        bool sideways = d1 == left || d1 == right;
        Cell b1 = moved(a, sideways ? up : left), b2 = moved(a, sideways ? down : right);
        if (matches(field, b1, l) && matches(field, b2, l)) {
            group[0] = s, group[1] = a, group[2] = b1, group[3] = b2;
            return true;
        }
        for (Dir d2 : turns[d1]) {
            Cell p2 = moved(a, d2);
            if (!matches(field, p2, l)) continue;
            for (Dir d3 : turns[d2]) {
                Cell p3 = moved(p2, d3);
                if (matches(field, p3, l)) {
                    group[0] = s, group[1] = a, group[2] = p2, group[3] = p3;
                    return true;
                }
            }
        }
    }
    return false;
}

void mark_groups(const FieldState& field, LaunchState& launch) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            // Only the start is tested: a marked cell may still belong to a later group.
            if (launch.launch_marks[r][c] != 0 || !is_full(field.grid[r][c])) continue;
            Cell group[4];
            if (!find_group(field, Cell{c, r}, group)) continue;
            for (Cell g : group) launch.launch_marks[g.row][g.col] = 1;
            launch.launch_found = 1;
        }
}

// The stock as it stood before this check decides between a won item and a bonus.
void take_item(FieldState& field, LaunchState& launch, const int32_t (&item_stock)[4], GroupCheck& check, int32_t r,
               int32_t c) {
    int32_t i = item_kind(field.item_grid[r][c]);
    if (i == 0) return;
    if (item_stock[i] <= 2) {
        launch.item_new[i] += 1;
    } else {
        field.sign_grid[r][c] = bonus_mark;
        launch.bonus_items += 1;
    }
    launch.item_got = 1;
    field.item_grid[r][c] = 0;
    field.item_balloons -= 1;
    if (field.item_balloons == 0) check.item_balloons_gone = true;
}

void remove_marked(FieldState& field, LaunchState& launch, const int32_t (&item_stock)[4], GroupCheck& check,
                   int32_t (&per_colour)[6]) {
    for (int32_t c = 1; c <= 7; ++c)
        for (int32_t r = 1; r <= 10; ++r) {
            launch.grid_snapshot[r][c] = field.grid[r][c];
            if (launch.launch_marks[r][c] != 1) continue;
            per_colour[field.grid[r][c] / 10 + 1] += 1;
            field.grid[r][c] = cell_empty;
            take_item(field, launch, item_stock, check, r, c);
        }
}

// Balloons already flying raise the points of every launch.
int32_t flyer_multiplier(int32_t f) {
    if (f == 0) return 1;
    int32_t d = f <= 8 ? 4 : f <= 12 ? 3 : f <= 16 ? 2 : 1;
    return f / d + 1;
}

void score_colours(FieldState& field, LaunchState& launch, GroupCheck& check, int32_t flyer_count,
                   const int32_t (&per_colour)[6]) {
    int32_t f = flyer_count;
    for (int32_t h = 1; h <= 5; ++h) {
        int32_t n = per_colour[h];
        if (n == 0) continue;
        int32_t b = flyer_multiplier(f) * (n - 3) * 100;
        launch.launch_points += b * n * launch.chain_count;
        // The bonus of full-stock items is paid once for every colour launched.
        launch.launch_points += 5000 * launch.bonus_items;
        if (f >= 17) launch.launch_points += b * (f - 16);
        check.gas_back += (3 * n - 4) * launch.chain_count;
        field.launched_by_colour[h] += n;
        launch.launch_balloons += n;
    }
}

}  // namespace

GroupCheck check_groups(FieldState& field, LaunchState& launch, const int32_t (&item_stock)[4], int32_t flyer_count) {
    GroupCheck check;
    for (int32_t r = 1; r <= 10; ++r)
        for (int32_t c = 1; c <= 7; ++c) launch.launch_marks[r][c] = 0;
    for (int32_t i = 1; i <= 3; ++i) launch.item_new[i] = 0;
    launch.launch_points = launch.launch_balloons = launch.bonus_items = launch.launch_found = 0;

    mark_groups(field, launch);
    if (launch.launch_found != 1) return check;

    check.found = true;
    int32_t per_colour[6] = {};  // marked balloons by colour, 1..5
    remove_marked(field, launch, item_stock, check, per_colour);
    score_colours(field, launch, check, flyer_count, per_colour);
    return check;
}
