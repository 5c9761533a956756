#pragma once
// The game's machine on the desktop: the steady clock, a plain sleep, Qt's events,
// the pads, the window's play area, and the sound player.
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
