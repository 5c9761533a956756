#include "shell/desktop_platform.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "game/panel.h"
#include "shell/gamepads.h"
#include "shell/main_window.h"
#include "shell/sound_player.h"

namespace {
constexpr int rest_check_ms = 500;  // how often a sleeping game looks whether its sound may rest

// Runs `before` once, ahead of the first event that any window, menu or timer of the program
// receives.
class FirstEventWatch : public QObject {
public:
    explicit FirstEventWatch(const std::function<void()>& before) : before_(before) { qApp->installEventFilter(this); }
    bool fired() const { return fired_; }
    void fire() {
        if (fired_) return;
        fired_ = true;  // before the call: what it sends on its way is no first event
        before_();
    }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        fire();
        return false;
    }

private:
    const std::function<void()>& before_;
    bool fired_ = false;
};
}  // namespace

uint32_t DesktopPlatform::clock_ms() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void DesktopPlatform::sleep_ms(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void DesktopPlatform::deliver_events() {
    main_window_.keep_records(clock_ms());
    sound_.rest_when_silent(clock_ms());
    // The pads before the window: once the window is unloaded nothing may reach the game.
    gamepads_.deliver_events(clock_ms());
    QApplication::processEvents();
    main_window_.arm_button_timers();
    // While a menu is pulled down no frame runs: the game stands still until it closes.
    while (QApplication::activePopupWidget()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Hidden with no game in play, nothing the game would draw can be seen: it sleeps until an
    // event (the window shown again, a signal, a second launch, a timer), waking only to let the
    // sound device rest once it falls silent.
    while (main_window_.hidden_at_rest()) {
        sound_.rest_when_silent(clock_ms());
        if (sound_.is_open() && !sound_.is_resting()) QTimer::singleShot(rest_check_ms, [] {});
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void DesktopPlatform::play_buffer(int sound) { sound_.play(sound); }

void DesktopPlatform::present(const Surface&, RowSpan changed) { main_window_.present(changed); }

void DesktopPlatform::timer_ran_out(Timer timer) { main_window_.timer_ran_out(timer); }

void DesktopPlatform::menus_changed(MenuChange change) { main_window_.menus_changed(change); }

bool DesktopPlatform::picture_seen() { return main_window_.picture_seen(); }

void DesktopPlatform::rest_until(uint32_t wake_ms, const std::function<void()>& catch_up) {
    FirstEventWatch watch(catch_up);
    const int32_t left = int32_t(wake_ms - clock_ms());
    if (left > 0) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(left);
        while (!watch.fired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    watch.fire();
}
