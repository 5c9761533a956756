#include "game/replay_watch.h"

#include <algorithm>

#include "game/panel.h"
#include "game/replay.h"

ReplayWatch::ReplayWatch(Platform& host, const GameSurfaces& shown, bool sound_on, GameRecord record)
    : machine_(host, *this) {
    world.platform = &machine_;
    world.surfaces.colour_marks = shown.colour_marks;
    world.panel.menu_sound_checked = sound_on;
    start_up_world(world, shown.sheet_picture);
    start_replay(world, std::move(record));
}

void ReplayWatch::Machine::timer_ran_out(Timer timer) {
    if (timer == Timer::stop_button && watch.world.tape.mode != GameTape::Mode::replaying)
        take_command(watch.world, Command::stop_raised);
}

void steer_watch(WatchControls& controls, WatchControl control) {
    switch (control) {
        case WatchControl::pause: controls.paused = !controls.paused; break;
        case WatchControl::faster: controls.speed = std::min(2 * controls.speed, max_watch_speed); break;
        case WatchControl::slower: controls.speed = std::max(controls.speed / 2, 1); break;
        case WatchControl::end: controls.ended = true; break;
        case WatchControl::hold: controls.paused = true; break;
    }
}
