#pragma once
// A replay watched in a world of its own, on the front end's machine but for the Game menu and
// the quit, which stay with the player's game: nothing of the player's game, record, best ten or
// settings can change meanwhile. While the game replays its record raises the Stop button; once
// it is over, the replay's own timer does.
#include "core/platform.h"
#include "core/world.h"
#include "game/frame_loop.h"

class ReplayWatch {
public:
    // The replay starts as the player's world shows it: the same sheet, colour marks and sound switch.
    ReplayWatch(Platform& host, const GameSurfaces& shown, bool sound_on, GameRecord record);
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

private:
    struct Machine : Platform {
        Machine(Platform& on, ReplayWatch& of) : host(on), watch(of) {}
        uint32_t clock_ms() override { return host.clock_ms(); }
        void sleep_ms(uint32_t ms) override { host.sleep_ms(ms); }
        void deliver_events() override { host.deliver_events(); }
        void play_buffer(int sound) override { host.play_buffer(sound); }
        void present(const Surface& primary, RowSpan changed) override { host.present(primary, changed); }
        bool picture_seen() override { return host.picture_seen(); }
        void timer_ran_out(Timer timer) override;
        Platform& host;
        ReplayWatch& watch;
    };
    Machine machine_;

public:
    GameWorld world;
    WatchControls controls;
    FrameLoop loop{world};
};

// The watcher's keys: pause or go on, twice or half the speed, the end; `hold` pauses only.
enum class WatchControl { pause, faster, slower, end, hold };
void steer_watch(WatchControls& controls, WatchControl control);
