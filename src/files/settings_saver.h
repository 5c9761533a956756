#pragma once
// The settings written away from the frame: a file of any size costs the frame loop nothing.
// One write at a time, on a thread of the saver's own made at the first; a write asked for
// while another runs waits, and a newer one takes its place, so the latest state wins.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "records/session.h"

class SettingsSaver : public SettingsWriter {
public:
    SettingsSaver() = default;
    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;
    ~SettingsSaver() override;

    void save(SettingsSnapshot snapshot) override;
    // What the last finished write came to, once.
    std::optional<SettingsSaved> take() override;
    // Returns when no write waits or runs.
    void finish() override;

private:
    void write_in_turn();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<SettingsSnapshot> waiting_;
    bool writing_ = false;
    bool ending_ = false;
    std::optional<SettingsSaved> done_;
    std::thread thread_;
};
