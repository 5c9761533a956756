#pragma once
// The game's machine on the desktop: the steady clock, a plain sleep, Qt's events,
// the pads, the window's play area and timers, and the sound player.
#include "core/platform.h"
#include "core/surface.h"

class Form1;
class Gamepads;
class SoundPlayer;

class DesktopPlatform : public Platform {
public:
    DesktopPlatform(Form1& form1, SoundPlayer& sound, Gamepads& gamepads)
        : form1_(form1), sound_(sound), gamepads_(gamepads) {}

    uint32_t clock_ms() override;
    void sleep_ms(uint32_t ms) override;
    void deliver_events() override;
    int32_t play_buffer(int sound) override;
    void present(const Surface& primary, RowSpan changed) override;
    void start_timer(Timer timer) override;
    bool picture_seen() override;
    void rest_until(uint32_t wake_ms, const std::function<void()>& catch_up) override;

private:
    Form1& form1_;
    SoundPlayer& sound_;
    Gamepads& gamepads_;
};
