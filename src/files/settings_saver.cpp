/*
 * Hands settings to a background thread and brings each result back. save fills waiting_,
 * write_in_turn moves it out and writes it, and take empties done_, all three under mutex_. The
 * one condition variable wakes both the writer and finish, hence notify_all.
 */
#include "files/settings_saver.h"

#include <utility>

SettingsSaver::~SettingsSaver() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    // Joined with the lock released, since the thread needs it to finish its last write.
    if (thread_.joinable()) thread_.join();
}

void SettingsSaver::save(SettingsSnapshot snapshot) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(snapshot);
        if (!thread_.joinable()) thread_ = std::thread([this] { write_in_turn(); });
    }
    changed_.notify_all();
}

std::optional<SettingsSaved> SettingsSaver::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(done_, std::nullopt);
}

void SettingsSaver::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SettingsSaver::write_in_turn() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) return;  // ending, with every write asked for done
        const SettingsSnapshot snapshot = *std::exchange(waiting_, std::nullopt);
        // Set under the same lock that emptied waiting_, so finish cannot look in between and miss
        // this write.
        writing_ = true;
        lock.unlock();
        SettingsSaved saved = save_settings(snapshot);
        lock.lock();
        writing_ = false;
        done_ = std::move(saved);
        changed_.notify_all();
    }
}
