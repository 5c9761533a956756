#include "shell/end_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array end_signals = {SIGTERM, SIGHUP, SIGINT};

int wake_pipe[2] = {-1, -1};  // the handler writes the signal's number; the event loop reads it

void on_signal(int signal) {
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] auto n = ::write(wake_pipe[1], &byte, 1);  // a full pipe is awake already
    errno = saved;
}

class EndSignalWatch : public QObject {
public:
    explicit EndSignalWatch(QWidget& main_window) : notifier_(wake_pipe[0], QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [&main_window] {
            char bytes[64];
            bool end = false;
            for (ssize_t n; (n = ::read(wake_pipe[0], bytes, sizeof bytes)) > 0;) end = true;
            if (!end) return;
            // A pulled-down menu or the About box would hold the frame: put them away first.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            main_window.close();
        });
    }
    ~EndSignalWatch() override {
        for (int signal : end_signals) std::signal(signal, SIG_DFL);
    }

private:
    QSocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<QObject> watch_signals(QWidget& main_window) {
    if (wake_pipe[0] < 0 && ::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    auto watch = std::make_unique<EndSignalWatch>(main_window);
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reads and sleeps under way go on
    for (int signal : end_signals) sigaction(signal, &action, nullptr);
    return watch;
}
