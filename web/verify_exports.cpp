// korvane-verify's part of the module: a replay file the page (or node) read, checked as the
// desktop's --verify checks it, its words on the module's standard output and error.
#include <cstdio>

#include "records/verify.h"
#include "web_exports.h"

namespace {
// The one file of the check, by its name.
class OneFile : public Storage {
public:
    OneFile(std::string name, std::string bytes, bool readable)
        : name_(std::move(name)), bytes_(std::move(bytes)), readable_(readable) {}
    std::vector<std::string> settings_places() override { return {}; }
    std::vector<std::string> places_to_write() override { return {}; }
    std::string first_writable_place() override { return {}; }
    std::optional<FileStart> read_start(const std::string& name, size_t max_bytes) override {
        if (name != name_ || !readable_) return std::nullopt;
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
}  // namespace

std::string& page_input() {
    static std::string input;
    return input;
}

KORVANE_EXPORT(korvane_input) char* korvane_input(uint32_t length) {
    page_input().assign(length, '\0');
    return page_input().data();
}

// The input holds the file's name (`name_length` bytes), then its bytes; `readable` 0 when the
// file could not be read at all.
KORVANE_EXPORT(korvane_verify) int32_t korvane_verify(uint32_t name_length, int32_t readable) {
    const std::string& input = page_input();
    OneFile file(input.substr(0, name_length), input.substr(name_length), readable != 0);
    VerifyOutput said;
    const int status = verify_replay(file, input.substr(0, name_length), said);
    std::fputs(said.out.c_str(), stdout);
    std::fputs(said.err.c_str(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
