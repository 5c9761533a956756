#include "shell/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QSocketNotifier>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A folder named by the environment, if it is an absolute path.
std::string folder_from(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    return value;
}

std::string user_part() { return "korvane-" + std::to_string(::getuid()); }

// Empty when the folder is the player's alone: a real folder (no link), owned by the player,
// that nobody else may write to. Else why not.
std::string not_own_folder(const std::string& dir) {
    struct stat info;
    if (::lstat(dir.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "not a folder";
    if (info.st_uid != ::getuid()) return "owned by another user";
    if (info.st_mode & (S_IWGRP | S_IWOTH)) return "others may write to it";
    return {};
}

// The player's own folder for the lock where the session has no runtime folder: under
// $XDG_CACHE_HOME, or ~/.cache, never a folder that others share.
std::string cache_folder() {
    std::string cache = folder_from("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = folder_from("HOME");
        if (home.empty()) return {};
        cache = home + "/.cache";
    }
    return cache + "/korvane";
}

constexpr int call_timeout_ms = 2000;
// A holder started at the same moment listens once its window is made: a launch waits that long.
constexpr int holder_start_ms = 5000;
constexpr int retry_ms = 50;
constexpr qsizetype max_call_bytes = 8192;  // a path and a word
const QByteArray replay_word = "replay ";
}  // namespace

InstanceLock::InstanceLock() {
    const std::string runtime = folder_from("XDG_RUNTIME_DIR");
    if (!runtime.empty() && not_own_folder(runtime).empty()) state_ = lock_in(runtime);
    if (state_ != State::unavailable) return;
    const std::string own = cache_folder();
    if (own.empty()) {
        refusal_ = "no home folder";
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(own).parent_path(), error);
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
        refusal_ = own + ": " + std::strerror(errno);
        return;
    }
    if (const std::string why = not_own_folder(own); !why.empty()) {
        refusal_ = own + ": " + why;
        return;
    }
    state_ = lock_in(own);
}

InstanceLock::InstanceLock(const std::string& dir) : state_(lock_in(dir)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::State InstanceLock::lock_in(const std::string& dir) {
    dir_ = dir;
    const std::string path = dir + "/" + user_part() + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return State::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return State::held;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? State::taken : State::unavailable;
}

namespace {
// The address of the holder's socket; nothing for a path longer than an address holds.
std::optional<sockaddr_un> socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// One launch's call: its line, read as it comes, answered once whole (or once the caller has
// said all it will).
class Call : public QObject {
public:
    Call(int fd, std::function<void(const std::string&)> come_forward, QObject* parent)
        : QObject(parent), fd_(fd), readable_(fd, QSocketNotifier::Read, this), come_forward_(std::move(come_forward)) {
        connect(&readable_, &QSocketNotifier::activated, this, [this] { read_on(); });
    }
    ~Call() override { ::close(fd_); }

private:
    void read_on() {
        char bytes[512];
        const ssize_t n = ::read(fd_, bytes, sizeof bytes);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (n > 0) line_.append(bytes, qsizetype(n));
        const qsizetype end = line_.indexOf('\n');
        if (n > 0 && end < 0 && line_.size() < max_call_bytes) return;
        readable_.setEnabled(false);
        // A launch says one line: come forward, and open the replay it names, if any.
        const QByteArray line = line_.left(end < 0 ? 0 : end);
        const QByteArray path = QByteArray::fromPercentEncoding(line.mid(replay_word.size()));
        if (end >= 0) come_forward_(line.startsWith(replay_word) ? path.toStdString() : std::string());
        deleteLater();
    }

    int fd_;
    QSocketNotifier readable_;
    std::function<void(const std::string&)> come_forward_;
    QByteArray line_;
};

// The holder's socket, listening while it lives; each call to it is answered in the event loop.
class Listener : public QObject {
public:
    Listener(int fd, std::function<void(const std::string&)> come_forward)
        : fd_(fd), incoming_(fd, QSocketNotifier::Read, this), come_forward_(std::move(come_forward)) {
        connect(&incoming_, &QSocketNotifier::activated, this, [this] {
            while (true) {
                const int caller = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (caller < 0) return;
                new Call(caller, come_forward_, this);
            }
        });
    }
    ~Listener() override { ::close(fd_); }

private:
    int fd_;
    QSocketNotifier incoming_;
    std::function<void(const std::string&)> come_forward_;
};
}  // namespace

std::unique_ptr<QObject> InstanceLock::answer_launches(std::function<void(const std::string&)> come_forward) const {
    if (state_ != State::held) return nullptr;
    const std::string path = dir_ + "/" + user_part() + ".socket";
    const auto address = socket_address(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ::unlink(path.c_str());  // what a copy that died left: the lock says none runs
    const bool listening = address && fd >= 0 &&
                           ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                           ::listen(fd, 16) == 0;
    if (!listening) {
        std::fprintf(stderr, "Korvane: %s: %s\n", path.c_str(),
                     address ? std::strerror(errno) : "too long a path for a socket");
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::make_unique<Listener>(fd, std::move(come_forward));
}

bool InstanceLock::call_holder(const std::string& replay) const {
    if (state_ != State::taken) return false;
    const auto address = socket_address(dir_ + "/" + user_part() + ".socket");
    if (!address) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const timeval timeout{call_timeout_ms / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const auto started = std::chrono::steady_clock::now();
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        const bool not_listening_yet = errno == ENOENT || errno == ECONNREFUSED;
        if (!not_listening_yet ||
            std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(holder_start_ms)) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retry_ms));
    }
    // One line whatever the path holds: a newline in it would end the line early.
    const QByteArray line = replay.empty()
                                ? QByteArray("forward\n")
                                : replay_word + QByteArray::fromStdString(replay).toPercentEncoding("/") + '\n';
    const bool said = ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size();
    ::close(fd);
    return said;
}
