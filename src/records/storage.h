#pragma once
// Where the player's records are kept, as the front end keeps files: named texts read whole and
// replaced whole, so that no crash leaves one half written. The desktop's are files in the
// player's folders (files/desktop_storage.h); another front end keeps the same texts in storage
// of its own under the same names.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The first max_bytes of a text, and whether they are all of it.
struct FileStart {
    std::string bytes;
    bool whole;
};

// Why a write was refused when the name is a symbolic link: it may lead to any file of the player's.
constexpr std::string_view symbolic_link_refusal = "a symbolic link, never written through";

class Storage {
public:
    virtual ~Storage() = default;

    // The places Korvane.ini may be kept, in the order read; those of them a run may write, in
    // the same order; and the first of those that takes a write now.
    virtual std::vector<std::string> settings_places() = 0;
    virtual std::vector<std::string> places_to_write() = 0;
    virtual std::string first_writable_place() = 0;

    // Nothing when the text is missing, unreadable or no plain file (a pipe, a device, a folder).
    virtual std::optional<FileStart> read_start(const std::string& name, size_t max_bytes) = 0;
    virtual bool exists(const std::string& name) = 0;
    virtual bool is_link(const std::string& name) = 0;
    // The text as the whole of the name, its folder made where needed: empty when written, else
    // why not, and what was there then stays as it was.
    virtual std::string replace(const std::string& name, std::string_view bytes) = 0;
    // A copy of the text under another name: empty when kept, else why not.
    virtual std::string keep_aside(const std::string& name, const std::string& aside) = 0;

    // The replays' folder, ending with a slash; empty where there is none.
    virtual std::string replays_folder() = 0;
    // Whether a folder (ending without the slash) or a plain text is the player's own and no link.
    virtual bool is_players_own(const std::string& name, bool folder) = 0;
    virtual void remove(const std::string& name) = 0;
};
