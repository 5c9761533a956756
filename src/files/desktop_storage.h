#pragma once
// The desktop's storage: Korvane.ini beside the program or in the player's configuration
// folders (files/settings_place.h), the replays in $XDG_DATA_HOME/korvane/replays/
// (~/.local/share/korvane/replays/ when that is unset or not an absolute path), every text a
// plain file replaced safely (files/regular_file.h).
#include "records/storage.h"

class DesktopStorage : public Storage {
public:
    explicit DesktopStorage(std::string program_dir) : app_dir_(std::move(program_dir)) {}
    const std::string& app_dir() const { return app_dir_; }  // ends with a slash

    std::vector<std::string> settings_places() override;
    std::vector<std::string> places_to_write() override;
    std::string first_writable_place() override;
    std::optional<FileStart> read_start(const std::string& name, size_t max_bytes) override;
    bool exists(const std::string& name) override;
    bool is_link(const std::string& name) override;
    std::string replace(const std::string& name, std::string_view bytes) override;
    std::string keep_aside(const std::string& name, const std::string& aside) override;
    std::string replays_folder() override;
    bool is_players_own(const std::string& name, bool folder) override;
    void remove(const std::string& name) override;

private:
    std::string app_dir_;
};
