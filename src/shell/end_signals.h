#pragma once
// The end of a session (logout: SIGHUP or SIGTERM) or Ctrl+C (SIGINT) unloads the main
// window as closing it does, so the record and the sound switch are written. SIGUSR1, sent by
// a second launch, brings the window forward. A signal itself only wakes the event loop; what
// it asks for runs in a frame's event delivery.
#include <functional>
#include <memory>

class QObject;
class QWidget;

// A second launch before the watch starts is let go of rather than ending this copy.
void ignore_forward_requests();

// Watches the signals until the returned object goes: each end signal closes main_window,
// SIGUSR1 calls come_forward.
std::unique_ptr<QObject> watch_signals(QWidget& main_window, std::function<void()> come_forward);
