#pragma once
// One copy of the game at a time, held by a file lock that the system lets go of when the
// process ends, however it ends: a copy that died can never keep the next one out. The holder
// writes its process number into the file, so that a later launch can call its window forward.
#include <string>

class InstanceLock {
public:
    enum class State {
        held,         // this copy holds the lock
        taken,        // another running copy holds it: end at once
        unavailable,  // no lock could be had (no folder, no rights): run anyway
    };

    // Locks korvane-<user>.lock in $XDG_RUNTIME_DIR, or in the temporary folder when that
    // is unset or unusable. The lock lasts as long as the object.
    InstanceLock();
    // The same in the given folder alone.
    explicit InstanceLock(const std::string& dir);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    State state() const { return state_; }

    // With the lock taken: asks the running copy, by SIGUSR1, to bring its window forward.
    // False when the file names no process of this user's to ask.
    bool call_holder() const;

private:
    State lock_in(const std::string& dir);

    int fd_ = -1;
    std::string path_;
    State state_ = State::unavailable;
};
