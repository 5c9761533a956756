#include "shell/instance_lock.h"

#include <QDir>

std::unique_ptr<QLockFile> lock_single_instance() {
    auto lock = std::make_unique<QLockFile>(QDir::tempPath() + "/korvane.lock");
    // A game may run for hours: only a dead owner makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}
