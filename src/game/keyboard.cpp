#include "game/keyboard.h"

#include <initializer_list>

#include "core/sound.h"
#include "core/tasks.h"
#include "items/item_stock.h"

namespace {
struct ArrowKey {
    Key key;
    int32_t& held;
    int32_t& tick;
    int32_t& delay;
    int32_t& steps;
    const int32_t& opposite_held;
    int32_t& position;  // cursor_col or cursor_row
    int32_t direction;  // -1 or +1
    int32_t last;       // 7 columns, 10 rows
};

bool game_runs(const PlayState& play) { return play.stopped + play.paused == 0; }

bool any_task_on(const TaskTable& tasks, std::initializer_list<Task> which) {
    for (Task t : which)
        if (task_on(tasks, t)) return true;
    return false;
}

bool cursor_on_balloon(const FieldState& field) { return field.grid[field.cursor_row][field.cursor_col] != cell_empty; }

void arrow_key(GameWorld& w, const ArrowKey& k) {
    // The cursor stays on its balloon while the gas flows, also while an item's picture holds
    // the inflation: it goes on at the cursor once the picture is over.
    if (task_on(w.tasks, Task::inflation) || task_held_for_item(w.tasks, w.items, Task::inflation)) return;
    KeyPoll poll = poll_key(w.keys, k.key);
    if (poll.up()) {
        k.held = 0;
        k.tick = 0;
        k.delay = 1;
        k.steps = 0;
        return;
    }
    if (!game_runs(w.play)) return;
    k.held = 1;
    // Both keys of a pair down: neither counts until the other is seen up.
    if (k.opposite_held != 0) return;
    k.tick += 1;
    if (k.tick != k.delay) return;
    k.tick = 0;
    k.steps += 1;
    k.delay = k.steps == 1 ? 8 : 2;
    int32_t next = k.position + k.direction;
    if (next >= 1 && next <= k.last) k.position = next;  // at the edge only the move is dropped
}

void space_key(GameWorld& w) {
    if (task_on(w.tasks, Task::inflation)) return;
    // Nothing inflates during an item's interlude: the held tasks would cut it off halfway.
    if (poll_key(w.keys, key_space).fresh_press() && game_runs(w.play) && w.items.gas >= 1 &&
        !any_task_on(w.tasks, {Task::fall, Task::launch_blink, Task::colour_fill, Task::item_interlude}) &&
        cursor_on_balloon(w.field)) {
        play_sound(w.sound_out(), Sound::gas);
        switch_task(w.tasks, Task::inflation, true);
    }
}

void enter_key(GameWorld& w) {
    if (any_task_on(w.tasks, {Task::rise, Task::inflation, Task::fall, Task::launch_blink, Task::colour_fill})) return;
    KeyPoll poll = poll_key(w.keys, key_enter);
    if (!game_runs(w.play)) return;
    if (poll.up()) w.keyboard.enter_latched = 0;
    // The first poll of a press is a fresh one, so the row comes on the second.
    if (w.keyboard.enter_latched == 0 && poll.held_press()) {
        w.field.row_timer = w.field.row_interval;
        w.keyboard.enter_latched = 1;
    }
}

void item_key(GameWorld& w, Key key, int32_t item, bool allowed) {
    if (poll_key(w.keys, key).held_press() && game_runs(w.play) && allowed && w.items.item_stock[item] != 0)
        start_item_use(w.items, w.tasks, w.sound_out(), item);
}
}  // namespace

void keyboard_step(GameWorld& w) {
    arrow_key(w, {key_left, w.keyboard.held_left, w.keyboard.repeat_tick_left, w.keyboard.repeat_delay_left,
                  w.keyboard.repeat_steps_left, w.keyboard.held_right, w.field.cursor_col, -1, 7});
    arrow_key(w, {key_right, w.keyboard.held_right, w.keyboard.repeat_tick_right, w.keyboard.repeat_delay_right,
                  w.keyboard.repeat_steps_right, w.keyboard.held_left, w.field.cursor_col, +1, 7});
    arrow_key(w, {key_up, w.keyboard.held_up, w.keyboard.repeat_tick_up, w.keyboard.repeat_delay_up,
                  w.keyboard.repeat_steps_up, w.keyboard.held_down, w.field.cursor_row, +1, 10});
    arrow_key(w, {key_down, w.keyboard.held_down, w.keyboard.repeat_tick_down, w.keyboard.repeat_delay_down,
                  w.keyboard.repeat_steps_down, w.keyboard.held_up, w.field.cursor_row, -1, 10});
    space_key(w);
    enter_key(w);
    item_key(w, key_v, 1, w.items.freeze_active == 0 && !task_on(w.tasks, Task::item_interlude));
    item_key(w, key_b, 2,
             !any_task_on(w.tasks, {Task::rise, Task::inflation, Task::fall, Task::launch_blink, Task::colour_fill,
                                    Task::item_interlude}) &&
                 cursor_on_balloon(w.field));
    item_key(w, key_n, 3, !task_on(w.tasks, Task::item_interlude));
}
