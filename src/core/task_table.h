#pragma once
// The thirteen tasks, named by what they do, in the order a frame steps them: every timed
// behaviour of the game is one of them.
#include <array>
#include <cstddef>
#include <cstdint>

enum class Task : uint8_t {
    sky = 1,         // the sky redrawn, the clouds on, the timer balloon
    row_timer,       // counts towards the next rise
    rise,            // the field moves up a row
    inflation,       // the balloon under the cursor fills, or a full one bursts
    fall,            // balloons slide down into emptied cells
    launch_blink,    // the launched group blinks, then scores
    flight,          // the flying balloons
    gauge,           // the gas gauge moves towards the gas
    item_blink,      // the item balloons blink
    freeze,          // the freeze countdown
    colour_fill,     // one colour fills the field
    item_interlude,  // an item's picture, then its effect
    game_over,       // the game-over sequence
};

constexpr std::array<Task, 13> every_task{Task::sky,        Task::row_timer,    Task::rise,        Task::inflation,
                                          Task::fall,       Task::launch_blink, Task::flight,      Task::gauge,
                                          Task::item_blink, Task::freeze,       Task::colour_fill, Task::item_interlude,
                                          Task::game_over};

struct TaskEntry {
    bool on = false;
    int32_t period = 0;           // frames from one step to the next
    int32_t counter = 0;          // frames counted since the last step
    bool on_when_paused = false;  // the flag as the pause found it
    bool on_when_held = false;    // the flag as an item's picture found it
};

// Indexed by task: what a container of thirteen in the task order needs.
template <typename Entry>
class ByTask {
public:
    Entry& operator[](Task t) { return entries_[size_t(t)]; }
    const Entry& operator[](Task t) const { return entries_[size_t(t)]; }

private:
    std::array<Entry, size_t(Task::game_over) + 1> entries_{};
};

using TaskTable = ByTask<TaskEntry>;
