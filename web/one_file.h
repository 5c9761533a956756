/*
 * Answers Storage calls from memory: reads and existence checks compare against a single name, the
 * path lists are empty, and attempts to write return an error text. The members are set at
 * construction and no method here changes them.
 */
#pragma once
// A storage of one named text, for a replay file the page or node read: nothing else is kept.
#include "records/storage.h"

class OneFile : public Storage {
public:
    OneFile(std::string name, std::string bytes, bool readable)
        : name_(std::move(name)), bytes_(std::move(bytes)), readable_(readable) {}
    std::vector<std::string> settings_places() override { return {}; }
    std::vector<std::string> places_to_write() override { return {}; }
    std::string first_writable_place() override { return {}; }
    std::optional<FileStart> read_start(const std::string& name, size_t max_bytes) override {
        // An unreadable file is reported just like an unknown name, so it isn't mistaken for an
        // empty one.
        if (name != name_ || !readable_) return std::nullopt;
        // With 10 bytes held, a max_bytes of 4 gives 4 bytes and false; 10 gives all 10 and true.
        return FileStart{bytes_.substr(0, max_bytes), bytes_.size() <= max_bytes};
    }
    bool exists(const std::string& name) override { return name == name_ && readable_; }
    bool is_link(const std::string&) override { return false; }
    std::string replace(const std::string&, std::string_view) override { return "nothing is written"; }
    std::string keep_aside(const std::string&, const std::string&) override { return "nothing is written"; }
    std::string replays_folder() override { return {}; }
    bool is_players_own(const std::string&, bool) override { return false; }
    void remove(const std::string&) override {}

private:
    std::string name_, bytes_;
    bool readable_;
};
