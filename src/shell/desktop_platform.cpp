#include "shell/desktop_platform.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "shell/gamepads.h"
#include "shell/main_window.h"
#include "shell/sound_player.h"

uint32_t DesktopPlatform::clock_ms() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void DesktopPlatform::sleep_ms(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void DesktopPlatform::deliver_events() {
    sound_.rest_when_silent(clock_ms());
    // The pads before the window: once the window is unloaded nothing may reach the game.
    gamepads_.deliver_events();
    QApplication::processEvents();
    // While a menu is pulled down no frame runs: the game stands still until it closes.
    while (QApplication::activePopupWidget()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int32_t DesktopPlatform::play_buffer(int sound) { return sound_.play(sound); }

void DesktopPlatform::present(const Surface&, RowSpan changed) { form1_.present(changed); }

void DesktopPlatform::start_timer(Timer timer) { form1_.start_timer(timer); }
