#include "shell/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QLocalServer>
#include <QLocalSocket>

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

constexpr int call_timeout_ms = 2000;
constexpr qint64 max_call_bytes = 8192;  // a path and a word
const QByteArray replay_word = "replay ";
}  // namespace

InstanceLock::InstanceLock() {
    const std::string runtime = folder_from("XDG_RUNTIME_DIR");
    if (!runtime.empty() && not_own_folder(runtime).empty()) state_ = lock_in(runtime);
    if (state_ != State::unavailable) return;
    // A shared temporary folder holds a folder of the player's own, never the lock itself:
    // another user can neither plant a lock there nor read what it points to.
    const std::string temp = folder_from("TMPDIR");
    const std::string own = (temp.empty() ? "/tmp" : temp) + "/" + user_part();
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return;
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
    if (!server->listen(name)) return nullptr;
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, come_forward] {
        while (QLocalSocket* caller = listening->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            // A launch says one line: come forward, and open the replay it names, if any.
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, come_forward] {
                if (!caller->canReadLine() && caller->bytesAvailable() < max_call_bytes) return;
                const QByteArray line = caller->readLine(max_call_bytes).chopped(1);
                caller->disconnectFromServer();
                come_forward(line.startsWith(replay_word) ? line.mid(replay_word.size()).toStdString() : std::string());
            });
        }
    });
    return server;
}

bool InstanceLock::call_holder(const std::string& replay) const {
    if (state_ != State::taken) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(dir_ + "/" + user_part() + ".socket"));
    if (!socket.waitForConnected(call_timeout_ms)) return false;
    socket.write(replay.empty() ? QByteArray("forward\n") : replay_word + QByteArray::fromStdString(replay) + '\n');
    socket.waitForBytesWritten(call_timeout_ms);
    socket.disconnectFromServer();
    return true;
}
