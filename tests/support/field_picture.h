#pragma once
// Fields built from pictures, and read back from the grid or from the field surface.
// A picture line is one row, columns 1..7 left to right, the top line highest:
//   {"R3 R3 R3 R3 .. .. ..", "G0 B1 Y2 M3 .. .. .."}
// A cell is a colour letter (R G B Y M) and a stage digit (0..3), or ".." when empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/surface.h"
#include "core/tasks.h"
#include "core/world.h"
#include "field/inflation.h"
#include "field/launch.h"
#include "field/rows.h"
#include "game/game_states.h"
#include "game/group_check.h"
#include "game/task_steps.h"
#include "gfx/layout.h"
#include "items/gas.h"
#include "test_platform.h"
#include "test_sheet.h"

using FieldPicture = std::vector<std::string>;

inline constexpr char colour_letters[] = "RGBYM";

inline int32_t code_of(const std::string& cell) {
    if (cell == "..") return cell_empty;
    size_t colour = cell.size() == 2 ? std::string(colour_letters).find(cell[0]) : std::string::npos;
    int stage = colour == std::string::npos ? -1 : cell[1] - '0';
    if (stage < 0 || stage > 3) {
        ADD_FAILURE() << "bad cell in field picture: " << cell;  // a fault of the test's own picture
        return cell_empty;
    }
    return int32_t(10 * colour + stage);
}

inline std::string text_of(int32_t code) {
    if (code == cell_empty) return "..";
    if (code < 0 || code >= 50 || code % 10 > 3) return "??";
    return std::string{colour_letters[code / 10], char('0' + code % 10)};
}

// Empties rows 0..11 with their items and signs, then puts the picture's bottom line on lowest_row.
inline void set_field(GameWorld& w, const FieldPicture& picture, int lowest_row = 1) {
    for (auto& row : w.field.grid)
        for (int32_t& cell : row) cell = cell_empty;
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 7; ++c) w.field.item_grid[r][c] = w.field.sign_grid[r][c] = 0;
    for (size_t line = 0; line < picture.size(); ++line) {
        int row = lowest_row + int(picture.size() - 1 - line);
        if (picture[line].size() != 20) {
            ADD_FAILURE() << "field picture line needs 7 cells: " << picture[line];
            return;
        }
        for (int c = 1; c <= 7; ++c) w.field.grid[row][c] = code_of(picture[line].substr(3 * (c - 1), 2));
    }
}

// Rows top..bottom of the grid, in the picture notation.
inline FieldPicture field_picture(const GameWorld& w, int top = 10, int bottom = 1) {
    FieldPicture out;
    for (int r = top; r >= bottom; --r) {
        std::string line;
        for (int c = 1; c <= 7; ++c) line += text_of(w.field.grid[r][c]) + (c < 7 ? " " : "");
        out.push_back(line);
    }
    return out;
}

// The code whose sprite shows at the top-left corner of cell (c, r) of surfaces.field, shifted
// down by dy pixels; "??" when it is no cell sprite's corner.
inline std::string drawn_cell(const Surface& field, int c, int r, int dy = 0) {
    SheetPoint p = sheet_point(field.pixel(cell_origin({c, r}).x, cell_origin({c, r}).y + dy));
    if (p.x < 265 || (p.x - 265) % 33 != 0 || p.y % 33 != 0) return "??";
    int32_t code = 10 * (p.y / 33) + (p.x - 265) / 33;
    return code == cell_empty || (code < 50 && code % 10 <= 3) ? text_of(code) : "??";
}

inline FieldPicture drawn_field(const Surface& field, int top = 10, int bottom = 1) {
    FieldPicture out;
    for (int r = top; r >= bottom; --r) {
        std::string line;
        for (int c = 1; c <= 7; ++c) line += drawn_cell(field, c, r) + (c < 7 ? " " : "");
        out.push_back(line);
    }
    return out;
}

// The steps of the field's tasks: row timer, rise, inflation, fall, launch blink and gauge.
inline TaskSteps field_task_steps() {
    TaskSteps s;
    s[Task::row_timer] = game_task_steps()[Task::row_timer];
    s[Task::rise] = game_task_steps()[Task::rise];
    s[Task::inflation] = game_task_steps()[Task::inflation];
    s[Task::fall] = [](GameWorld& w) { carry_out(w, fall_task_step(w.field, w.surfaces, w.tasks)); };
    s[Task::launch_blink] = game_task_steps()[Task::launch_blink];
    s[Task::gauge] = game_task_steps()[Task::gauge];
    return s;
}

// A game just started on test surfaces, with its gauge already full and no sound heard yet.
struct FieldWorld : PlatformWorld {
    TaskSteps steps = field_task_steps();

    FieldWorld() {
        w.surfaces.sprites = make_test_sheet();
        w.surfaces.field = make_surface(231, 396);
        start_new_game(w);
        w.items.gauge_gas = w.items.gas;
        switch_task(w.tasks, Task::gauge, false);
        platform.sounds.clear();
    }
    FieldWorld(const FieldWorld&) = delete;

    // Sets the grid and draws rows 0..11 as they are, like a field that has been played.
    void set(const FieldPicture& picture, int lowest_row = 1) {
        set_field(w, picture, lowest_row);
        for (int r = 0; r <= 11; ++r)
            for (int c = 1; c <= 7; ++c) {
                int32_t code = w.field.grid[r][c];
                Rect sprite{265 + 33 * (code % 10), 33 * (code / 10), 298 + 33 * (code % 10), 33 * (code / 10) + 33};
                blt_fast(w.surfaces.field, cell_origin({c, r}).x, cell_origin({c, r}).y, w.surfaces.sprites, sprite,
                         Copy::opaque);
            }
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) run_task_step(w, steps);
    }
};
