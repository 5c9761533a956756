#pragma once
// One copy of the game at a time, held by a file lock that the system lets go of when the
// process ends, however it ends: a copy that died can never keep the next one out. The lock
// and the holder's socket live in a folder only the player can write to, so a later launch of
// the player's own can ask the holder, and nobody else, to bring its window forward.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QObject;

class InstanceLock {
public:
    enum class State {
        held,         // this copy holds the lock
        taken,        // another running copy holds it: end at once
        unavailable,  // no lock could be had (no folder, no rights, a folder not the player's): run anyway
    };

    // Locks korvane-<user>.lock in $XDG_RUNTIME_DIR, or else in the player's own folder
    // korvane (mode 0700) in $XDG_CACHE_HOME or ~/.cache. The lock lasts as long as the object.
    InstanceLock();
    // The same in the given folder alone.
    explicit InstanceLock(const std::string& dir);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    State state() const { return state_; }
    // Why there is no lock, when there is none for a reason the player may want to know.
    const std::string& refusal() const { return refusal_; }

    // With the lock held: answers the later launches (come_forward runs in the event loop, with
    // the replay file a launch was given, or an empty path) for as long as the returned object
    // lives. Needs the Qt application.
    std::unique_ptr<QObject> answer_launches(std::function<void(const std::string& replay)> come_forward) const;
    // With the lock taken: asks the holder to bring its window forward, and to open a replay
    // file when one is given (an absolute path). A holder that has not begun to listen yet is
    // waited for a few seconds. False when none answers.
    bool call_holder(const std::string& replay = {}) const;

private:
    State lock_in(const std::string& dir);

    int fd_ = -1;
    std::string dir_;
    State state_ = State::unavailable;
    std::string refusal_;
};
