#pragma once
// The page's storage: the same named texts the desktop keeps in files (Korvane.ini, the
// replays), kept by the page in the browser's storage through korvane.js.
#include "records/storage.h"

class PageStorage : public Storage {
public:
    std::vector<std::string> settings_places() override { return {"Korvane.ini"}; }
    std::vector<std::string> places_to_write() override { return {"Korvane.ini"}; }
    std::string first_writable_place() override { return "Korvane.ini"; }
    std::optional<FileStart> read_start(const std::string& name, size_t max_bytes) override;
    bool exists(const std::string& name) override;
    bool is_link(const std::string&) override { return false; }
    std::string replace(const std::string& name, std::string_view bytes) override;
    std::string keep_aside(const std::string& name, const std::string& aside) override;
    std::string replays_folder() override { return "replays/"; }
    bool is_players_own(const std::string& name, bool folder) override { return folder || exists(name); }
    void remove(const std::string& name) override;
};
