#pragma once
// The game's machine on the desktop: the steady clock, a plain sleep, Qt's events,
// the pads, the window's play area, and the sound player.
#include <functional>

#include "core/platform.h"
#include "core/surface.h"
#include "core/world.h"

class MainWindow;
class Gamepads;
class SoundPlayer;

class DesktopPlatform : public Platform {
public:
    DesktopPlatform(MainWindow& main_window, SoundPlayer& sound, Gamepads& gamepads)
        : main_window_(main_window), sound_(sound), gamepads_(gamepads) {}

    uint32_t clock_ms() override;
    void sleep_ms(uint32_t ms) override;
    void deliver_events() override;
    void play_buffer(int sound) override;
    void present(const Surface& primary, RowSpan changed) override;
    void timer_ran_out(Timer timer) override;
    void menus_changed(MenuChange change) override;
    bool picture_seen() override;
    void rest_until(uint32_t wake_ms, const std::function<void()>& catch_up) override;

private:
    MainWindow& main_window_;
    SoundPlayer& sound_;
    Gamepads& gamepads_;
};

// The machine of a replay in the window: the desktop's, but for the Game menu and the quit,
// which stay with the player's game. While the game replays its record raises the Stop button;
// once it is over, the replay's own timer does.
class WatchPlatform : public Platform {
public:
    // `raise_stop_button`: the replay's own Stop/Quit button, raised when its game is over.
    WatchPlatform(Platform& desktop, const GameTape& tape, std::function<void()> raise_stop_button)
        : desktop_(desktop), tape_(tape), raise_stop_button_(std::move(raise_stop_button)) {}

    uint32_t clock_ms() override { return desktop_.clock_ms(); }
    void sleep_ms(uint32_t ms) override { desktop_.sleep_ms(ms); }
    void deliver_events() override { desktop_.deliver_events(); }
    void play_buffer(int sound) override { desktop_.play_buffer(sound); }
    void present(const Surface& primary, RowSpan changed) override { desktop_.present(primary, changed); }
    bool picture_seen() override { return desktop_.picture_seen(); }
    void timer_ran_out(Timer timer) override;

private:
    Platform& desktop_;
    const GameTape& tape_;
    std::function<void()> raise_stop_button_;
};
