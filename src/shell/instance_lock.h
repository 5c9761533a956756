#pragma once
// One copy of the game at a time.
#include <QLockFile>
#include <memory>

// Takes the lock in the temporary directory; null when another copy holds it.
// The lock lasts as long as the returned object.
std::unique_ptr<QLockFile> lock_single_instance();
