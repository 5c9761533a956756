#include "shell/instance_lock.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>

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
    path_ = dir + "/korvane-" + std::to_string(::getuid()) + ".lock";
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return State::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Without the number the lock still holds; a later launch then only ends.
        [[maybe_unused]] const bool named =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
        return State::held;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? State::taken : State::unavailable;
}

bool InstanceLock::call_holder() const {
    if (state_ != State::taken) return false;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // Only a plain file of our own, written by our own game, names the process to ask.
    struct stat info;
    char text[16] = {};
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid();
    const ssize_t length = ours ? ::read(fd, text, sizeof text - 1) : -1;
    ::close(fd);
    pid_t pid = 0;
    if (length <= 0 || std::from_chars(text, text + length, pid).ec != std::errc()) return false;
    return pid > 1 && pid != ::getpid() && ::kill(pid, SIGUSR1) == 0;
}
