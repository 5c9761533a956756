#pragma once
// The end of a session (logout: SIGHUP or SIGTERM) or Ctrl+C (SIGINT) unloads the main
// window as closing it does, so the record and the sound switch are written. The signal
// itself only wakes the event loop; the unload runs in a frame's event delivery.
#include <memory>

class QObject;
class QWidget;

// Watches the three signals until the returned object goes; each one closes main_window.
std::unique_ptr<QObject> close_on_end_signals(QWidget& main_window);
