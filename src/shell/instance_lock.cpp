#include "shell/instance_lock.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// A folder named by the environment, if it is an absolute path.
std::string folder_from(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    return value;
}
}  // namespace

InstanceLock::InstanceLock() {
    const std::string runtime = folder_from("XDG_RUNTIME_DIR");
    if (!runtime.empty()) state_ = lock_in(runtime);
    if (state_ != State::unavailable) return;
    const std::string temp = folder_from("TMPDIR");
    state_ = lock_in(temp.empty() ? "/tmp" : temp);
}

InstanceLock::InstanceLock(const std::string& dir) : state_(lock_in(dir)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::State InstanceLock::lock_in(const std::string& dir) {
    // One name per user: another user's game in a shared folder neither stops ours nor is
    // stopped by it. What the file holds does not matter, only its lock.
    const std::string path = dir + "/korvane-" + std::to_string(::getuid()) + ".lock";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return State::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return State::held;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? State::taken : State::unavailable;
}
