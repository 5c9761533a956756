#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "records/best_ten.h"
#include "records/key_bindings.h"
#include "records/storage.h"

// What the player chose for the window, the sound and the keys, and the best ten games, kept
// in sections of their own beside the design's keys.
struct Preferences {
    int32_t scale = 0;  // play-area pixels are scale x scale screen pixels, 1 to 4, or fit_scale; 0: not chosen yet
    bool full_screen = false;
    std::optional<std::pair<int32_t, int32_t>> position;  // the window frame's last top-left corner
    bool pause_when_inactive = true;                      // a game pauses when the player turns to another program
    int32_t volume = 100;                                 // of the sounds, in percent; off is still the design's switch
    bool colour_marks = false;                            // every balloon carries a mark of its colour
    KeyBindings keys = default_bindings();
    BestTen best_ten = {};  // not a choice, but kept the same way
    std::string last_name;  // the name given last for the best ten; empty before the first
    bool operator==(const Preferences&) const = default;
};
constexpr int32_t max_scale = 4;
constexpr int32_t fit_scale = max_scale + 1;  // as large as the screen holds, sharp and then smoothed
constexpr int32_t volume_steps[] = {100, 75, 50, 25};

// Where this run keeps its settings: the front end's storage, the file chosen at the run's first
// read or write (the exit writes where the start chose), and the last loss said on stderr.
struct SettingsHome {
    explicit SettingsHome(Storage& kept_in) : storage(&kept_in) {}
    Storage* storage;
    std::string ini_path;
    std::string unkept_said;
    std::string unread;                   // the file too long to be read whole at the start, if any
    std::vector<std::string> links_said;  // places refused as symbolic links, said once each
};

// Korvane.ini beside the program (or the player's own copy): the SE check mark and the record,
// and the preferences when asked for. A write without preferences keeps those in the file.
// The record is the best that any place holds, and the best ten the games of every place; the
// rest comes from the place that the run writes.
void read_settings(LaunchState& launch, PanelState& panel, SettingsHome& home, Preferences* preferences = nullptr);
// True when a place took the write.
bool write_settings(const LaunchState& launch, const PanelState& panel, SettingsHome& home,
                    const Preferences* preferences = nullptr);

// A write in two halves, so that the files can be written away from the frame: what is to be
// written, taken from the world, and the write itself, which touches nothing but the files.
struct SettingsSnapshot {
    Storage* storage;
    std::string ini_path;
    bool se = true;
    int32_t score = 0;
    std::array<std::string, 3> record_texts;  // the score, balloons and most flying, padded
    std::optional<Preferences> preferences;
};
enum class SettingsPart { record, best_ten, choices };  // the choices: sound, window, keys
using SettingsParts = std::vector<SettingsPart>;
std::string names_of(const SettingsParts& parts);  // "記録とベスト10", in the player's language

struct SettingsSaved {
    std::string ini_path;            // where the settings went; empty when no place took them
    SettingsParts unkept;            // then, what of them no place holds
    std::string refusals;            // and where they were tried, and why each refused
    std::vector<std::string> links;  // places passed over as symbolic links
};
SettingsSnapshot snapshot_for_writing(const LaunchState& launch, const PanelState& panel, SettingsHome& home,
                                      const Preferences* preferences);
SettingsSaved save_settings(const SettingsSnapshot& snapshot);
// The run writes where the settings went from then on; a loss is said on stderr, once for each.
// True when a place took the write.
bool take_saved(SettingsHome& home, const SettingsSaved& saved);
