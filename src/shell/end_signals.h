#pragma once
// The end of a session (logout: SIGHUP or SIGTERM) or Ctrl+C (SIGINT) unloads the main
// window as closing it does, so the record and the sound switch are written. A signal itself
// only wakes the event loop; what it asks for runs in a frame's event delivery.
#include <memory>

class QObject;
class QWidget;

// Watches the signals until the returned object goes: each end signal closes main_window.
std::unique_ptr<QObject> watch_signals(QWidget& main_window);
