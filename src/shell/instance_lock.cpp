#include "shell/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
constexpr qint64 max_call_bytes = 8192;  // a path and a word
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

std::unique_ptr<QObject> InstanceLock::answer_launches(std::function<void(const std::string&)> come_forward) const {
    if (state_ != State::held) return nullptr;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QString::fromStdString(dir_ + "/" + user_part() + ".socket");
    QLocalServer::removeServer(name);  // what a copy that died left: the lock says none runs
    if (!server->listen(name)) {
        std::fprintf(stderr, "Korvane: %s: %s\n", name.toLocal8Bit().constData(),
                     server->errorString().toLocal8Bit().constData());
        return nullptr;
    }
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, come_forward] {
        while (QLocalSocket* caller = listening->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            // A launch says one line: come forward, and open the replay it names, if any.
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, come_forward] {
                if (!caller->canReadLine() && caller->bytesAvailable() < max_call_bytes) return;
                const QByteArray line = caller->readLine(max_call_bytes).chopped(1);
                caller->disconnectFromServer();
                const QByteArray path = QByteArray::fromPercentEncoding(line.mid(replay_word.size()));
                come_forward(line.startsWith(replay_word) ? path.toStdString() : std::string());
            });
        }
    });
    return server;
}

bool InstanceLock::call_holder(const std::string& replay) const {
    if (state_ != State::taken) return false;
    QLocalSocket socket;
    const QString name = QString::fromStdString(dir_ + "/" + user_part() + ".socket");
    QElapsedTimer waited;
    waited.start();
    while (true) {
        socket.connectToServer(name);
        if (socket.waitForConnected(call_timeout_ms)) break;
        const bool not_listening_yet = socket.error() == QLocalSocket::ServerNotFoundError ||
                                       socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!not_listening_yet || waited.elapsed() >= holder_start_ms) return false;
        QThread::msleep(retry_ms);
    }
    // One line whatever the path holds: a newline in it would end the line early.
    socket.write(replay.empty() ? QByteArray("forward\n")
                                : replay_word + QByteArray::fromStdString(replay).toPercentEncoding("/") + '\n');
    socket.waitForBytesWritten(call_timeout_ms);
    socket.disconnectFromServer();
    return true;
}
