#pragma once
// What the game asks of the machine it runs on. The desktop shell provides the real one;
// tests provide one whose clock they set and whose sounds and frames they read back, and a
// world made without one has the null machine (core/null_platform.h).
#include <cstdint>
#include <functional>

class Surface;
struct RowSpan;

// The main window's two timers, counted by the game from the clock its loop is handed: the
// quit, and the Stop/Quit button's raised look given back.
enum class Timer { quit, stop_button };
constexpr uint32_t button_timer_ms = 500;

constexpr uint32_t frame_ms = 25;  // a frame takes this long at least: 40 frames a second

// The Game menu's items as the rules switch them: the window shows them, the game keeps none.
enum class MenuChange { game_started, game_ended, paused, resumed };
struct GameMenus {
    bool start_enabled = true, pause_enabled = false, pause_checked = false, stop_enabled = false;

    void apply(MenuChange change) {
        switch (change) {
            case MenuChange::game_started:
                start_enabled = false;
                pause_enabled = stop_enabled = true;
                break;
            case MenuChange::game_ended:
                start_enabled = true;
                pause_enabled = stop_enabled = false;
                break;
            case MenuChange::paused: pause_checked = true; break;
            case MenuChange::resumed: pause_checked = false; break;
        }
    }
};

struct Platform {
    virtual ~Platform() = default;
    virtual uint32_t clock_ms() = 0;  // 32-bit, wrapping
    virtual void sleep_ms(uint32_t ms) = 0;
    virtual void deliver_events() = 0;        // window handlers run here and nowhere else
    virtual void play_buffer(int sound) = 0;  // sound index in load order
    // `changed`: the rows that differ from the frame presented before.
    virtual void present(const Surface& primary, RowSpan changed) = 0;
    // A timer's half second is over: the window quits, or raises the Stop/Quit button again.
    virtual void timer_ran_out(Timer /*timer*/) {}
    virtual void menus_changed(MenuChange /*change*/) {}
    // Whether the player can see the picture now; an unseen frame is not drawn.
    virtual bool picture_seen() { return true; }
    // At rest the loop need not wake for frames that cannot change the picture: it sleeps until
    // `wake_ms` on the clock, or less when a window event comes first. Either way `catch_up`
    // runs once, before the handler of any such event, so the frames that went by are counted
    // before the event acts. A platform that sleeps frame by frame only returns at once without
    // calling it.
    virtual void rest_until(uint32_t /*wake_ms*/, const std::function<void()>& /*catch_up*/) {}
};
