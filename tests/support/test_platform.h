#pragma once
// A platform for headless tests: a clock the test sets, sounds and timers recorded,
// frames counted, window events supplied by the test.
#include <functional>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/sound.h"
#include "core/surface.h"
#include "core/world.h"

struct TestPlatform : Platform {
    uint32_t now = 1000;
    uint32_t advance_per_read = 0;  // ms the clock moves on at each read
    std::vector<uint32_t> sleeps;
    std::vector<std::string> sounds;
    std::vector<Timer> timers_ran_out;
    GameMenus menus;  // the Game menu as the window would show it
    int presented = 0;
    Surface last_frame;
    std::function<void()> on_events;           // runs as step 1 of a frame
    std::function<void(MenuChange)> on_menus;  // hears the game's menus as the window would

    uint32_t clock_ms() override {
        uint32_t t = now;
        now += advance_per_read;
        return t;
    }
    void sleep_ms(uint32_t ms) override {
        sleeps.push_back(ms);
        now += ms;
    }
    void deliver_events() override {
        if (on_events) on_events();
    }
    void play_buffer(int sound) override { sounds.emplace_back(sound_names[sound]); }
    void present(const Surface& primary, RowSpan) override {
        ++presented;
        last_frame = primary;
    }
    void timer_ran_out(Timer timer) override { timers_ran_out.push_back(timer); }
    void menus_changed(MenuChange change) override {
        menus.apply(change);
        if (on_menus) on_menus(change);
    }
};

// A world that plays through a test platform, its sound switch on, nothing drawn yet.
struct PlatformWorld {
    TestPlatform platform;
    GameWorld w;
    PlatformWorld() { start_afresh(); }
    void start_afresh() {
        platform = TestPlatform{};
        w = GameWorld{};
        w.platform = &platform;
        w.panel.menu_sound_checked = true;
    }
};
