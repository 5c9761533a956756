#include "records/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/ini_text.h"
#include "records/local_time.h"
#include "records/words.h"

namespace {

// A real settings file holds a few dozen bytes. The writer keeps within a bound; the reader
// takes far more, so that the game's own sections count wherever another program put them.
constexpr size_t ini_max_bytes = 1 << 20;
constexpr size_t ini_read_cap = 16 << 20;

struct LoadedIni {
    IniText ini;
    bool whole = true;  // false: only the start of a longer file was read
};

// A missing, unreadable or special file reads as an empty one; of an over-long one, the whole
// lines of its start.
LoadedIni load_ini(Storage& storage, const std::string& path) {
    const auto start = storage.read_start(path, ini_read_cap);
    if (!start) return {};
    return {parse_ini(start->bytes, start->whole), start->whole};
}

// Fixed-width text: left-justified, padded with spaces or cut to the width.
std::string fixed_width(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The number at the start of a record text, halves to the even neighbour; 0 if there is
// none. Plain decimals only, so "1e300" reads as 1; nine characters stay in 32 bits.
// The score panel has no minus sign: a negative record from a damaged file counts as 0.
int32_t leading_number(std::string_view text) {
    if (text.starts_with('-')) return 0;
    if (text.starts_with('+')) text.remove_prefix(1);
    const bool digit_first = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
    const bool point_first = text.size() > 1 && text[0] == '.' && std::isdigit(static_cast<unsigned char>(text[1]));
    if (!digit_first && !point_first) return 0;
    // Decimally, digit by digit: exactly as the nearest double of so short a text rounds.
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    int64_t whole = 0;
    size_t at = 0;
    for (; at < text.size() && is_digit(text[at]); ++at)
        whole = std::min<int64_t>(whole * 10 + (text[at] - '0'), INT32_MAX);
    if (at + 1 < text.size() && text[at] == '.' && is_digit(text[at + 1])) {
        const char first = text[at + 1];
        bool beyond_half = false;
        for (size_t k = at + 2; k < text.size() && is_digit(text[k]); ++k) beyond_half = beyond_half || text[k] != '0';
        const bool up = first > '5' || (first == '5' && (beyond_half || whole % 2 == 1));
        if (up) whole = std::min<int64_t>(whole + 1, INT32_MAX);
    }
    return int32_t(whole);
}

constexpr std::string_view record_keys[4] = {"", "HISCORE", "BALLOON", "FLY_MAX"};

// Our own section: the design's sections stay exactly as they are.
constexpr std::string_view window_section = "WINDOW", sound_section = "SOUND", keys_section = "KEYS";
constexpr std::string_view action_keys[action_count] = {"LEFT",     "RIGHT", "UP",    "DOWN",  "GAS",
                                                        "NEXT_ROW", "ITEM1", "ITEM2", "ITEM3", "PAUSE"};

// A whole number in [low, high]; nothing for any other text.
std::optional<int32_t> number_in(std::string_view text, int32_t low, int32_t high) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The keys the file binds, an action each: nothing for an action whose line is missing, names
// no key the game can use, or names a key that another line names too.
std::array<std::optional<int>, action_count> keys_in(const Lines& lines) {
    std::array<std::optional<int>, action_count> keys;
    const KeyBindings none{};
    for (int action = 0; action < action_count; ++action) {
        const std::string text = read_profile_string(lines, keys_section, action_keys[action], "", 32);
        const auto key = key_from_setting(text);
        if (key && !refusal(none, action, *key)) keys[size_t(action)] = key;
    }
    for (int action = 0; action < action_count; ++action)
        for (int other = 0; other < action_count; ++other)
            if (other != action && keys[size_t(action)] && keys[size_t(action)] == keys[size_t(other)]) {
                keys[size_t(action)].reset();
                keys[size_t(other)].reset();
            }
    return keys;
}

// An action the file does not bind keeps its default. Only when a default is taken by another
// action's key do all the keys go back to the defaults.
KeyBindings read_keys(const Lines& lines) {
    const auto in_file = keys_in(lines);
    KeyBindings keys = default_bindings();
    for (int action = 0; action < action_count; ++action)
        if (in_file[size_t(action)]) keys.keys[size_t(action)] = *in_file[size_t(action)];
    for (int action = 0; action < action_count; ++action)
        if (refusal(keys, action, keys.keys[size_t(action)])) return default_bindings();
    return keys;
}

// A line the game could not use stays as the player wrote it while the action keeps its
// default; a short one, so that the game's own lines stay within the bound.
void write_keys(Lines& lines, const KeyBindings& keys) {
    constexpr size_t kept_line_max = 64;
    const auto in_file = keys_in(lines);
    const KeyBindings defaults = default_bindings();
    for (int action = 0; action < action_count; ++action) {
        const int key = keys.keys[size_t(action)];
        const std::string written =
            read_profile_string(lines, keys_section, action_keys[action], "", kept_line_max + 1);
        const bool unusable_line = !in_file[size_t(action)] && !written.empty() && written.size() <= kept_line_max;
        if (unusable_line && key == defaults.keys[size_t(action)]) continue;
        write_profile_string(lines, keys_section, action_keys[action], key_setting(key));
    }
}

Preferences read_preferences(const Lines& lines) {
    const auto value = [&](std::string_view key) { return read_profile_string(lines, window_section, key, "", 16); };
    Preferences preferences;
    preferences.scale = value("SCALE") == "FIT" ? fit_scale : number_in(value("SCALE"), 1, max_scale).value_or(0);
    preferences.full_screen = value("FULL_SCREEN") == "1";
    preferences.pause_when_inactive = value("PAUSE_WHEN_INACTIVE") != "0";
    preferences.colour_marks = value("COLOUR_MARKS") == "1";
    const auto volume = number_in(read_profile_string(lines, sound_section, "VOLUME", "", 16), 0, 100);
    if (volume && std::find(std::begin(volume_steps), std::end(volume_steps), *volume) != std::end(volume_steps))
        preferences.volume = *volume;
    constexpr int32_t far = 1 << 20;  // farther than any desktop reaches
    const auto left = number_in(value("LEFT"), -far, far), top = number_in(value("TOP"), -far, far);
    if (left && top) preferences.position = {{*left, *top}};
    preferences.keys = read_keys(lines);
    preferences.last_name = read_last_name(lines);
    return preferences;
}

void write_preferences(Lines& lines, const Preferences& preferences) {
    const auto write = [&](std::string_view key, const std::string& text) {
        write_profile_string(lines, window_section, key, text);
    };
    if (preferences.scale > 0)
        write("SCALE", preferences.scale == fit_scale ? "FIT" : std::to_string(preferences.scale));
    write("FULL_SCREEN", preferences.full_screen ? "1" : "0");
    write("PAUSE_WHEN_INACTIVE", preferences.pause_when_inactive ? "1" : "0");
    write("COLOUR_MARKS", preferences.colour_marks ? "1" : "0");
    if (preferences.position) {
        write("LEFT", std::to_string(preferences.position->first));
        write("TOP", std::to_string(preferences.position->second));
    }
    write_profile_string(lines, sound_section, "VOLUME", std::to_string(preferences.volume));
    write_keys(lines, preferences.keys);
    write_best_ten(lines, preferences.best_ten);
    write_last_name(lines, preferences.last_name);
}

// The keys of the game's sections that it reads; every other line of them may go to fit the bound.
bool read_by_the_game(std::string_view section, std::string_view key) {
    const auto among = [&](std::initializer_list<std::string_view> keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    if (section == "STATUS") return key == "SE";
    if (section == "RECORD") return among({record_keys[1], record_keys[2], record_keys[3]});
    if (section == window_section)
        return among({"SCALE", "FULL_SCREEN", "PAUSE_WHEN_INACTIVE", "COLOUR_MARKS", "LEFT", "TOP"});
    if (section == sound_section) return key == "VOLUME";
    if (section == keys_section)
        return std::find(std::begin(action_keys), std::end(action_keys), key) != std::end(action_keys);
    return section == best_ten_section && is_best_ten_key(key);
}
const std::vector<std::string_view> game_sections{"STATUS",      "RECORD",     window_section,
                                                  sound_section, keys_section, best_ten_section};

struct RecordTexts {
    std::string texts[4];  // by the design's numbers: 1 the score, 2 the balloons, 3 the most flying
    int32_t score() const { return leading_number(texts[1]); }
};
RecordTexts record_in(const Lines& lines) {
    RecordTexts record;
    for (int i = 1; i <= 3; ++i) record.texts[i] = read_profile_string(lines, "RECORD", record_keys[i], "0", 10);
    return record;
}

// A place that already holds a better record, written there by an earlier run whose own place
// failed it, keeps that record: what goes there never lowers it.
void keep_better_record(Lines& lines, const RecordTexts& there) {
    if (there.score() <= record_in(lines).score()) return;
    for (int i = 1; i <= 3; ++i) write_profile_string(lines, "RECORD", record_keys[i], fixed_width(there.texts[i], 10));
}

// Whether the same game: an entry without a date is the record a table started from.
bool same_game(const BestGame& a, const BestGame& b) {
    return a.score == b.score && a.balloons == b.balloons && a.fly_max == b.fly_max &&
           (a.date == b.date || a.date.empty() || b.date.empty());
}

// The tables of every place as one: each game once, as the first place names it.
BestTen merged(const std::vector<BestTen>& tables) {
    BestTen all;
    for (const BestTen& table : tables)
        for (const BestGame& game : table)
            if (std::none_of(all.begin(), all.end(), [&](const BestGame& g) { return same_game(g, game); }))
                all.push_back(game);
    std::stable_sort(all.begin(), all.end(), [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    if (all.size() > best_ten_size) all.resize(best_ten_size);
    return all;
}

BestTen best_ten_in(const Lines& lines) {
    const RecordTexts record = record_in(lines);
    return read_best_ten(
        lines, BestGame{record.score(), leading_number(record.texts[2]), leading_number(record.texts[3]), {}, {}});
}

// The places other than the chosen one, with the files they hold.
std::vector<std::pair<std::string, LoadedIni>> other_places(Storage& storage, const std::string& chosen) {
    std::vector<std::pair<std::string, LoadedIni>> others;
    for (const std::string& place : storage.settings_places())
        if (place != chosen) others.emplace_back(place, load_ini(storage, place));
    return others;
}

// A file the game could read only the start of is not lost to the write: it stays whole beside
// the new one as Korvane.ini.unreadable-DATE. False when it could not be kept.
bool keep_unread_file(Storage& storage, const std::string& place) {
    const std::string aside = place + ".unreadable-" + local_time("%Y%m%d-%H%M%S");
    const std::string error = storage.keep_aside(place, aside);
    say(!error.empty()
            ? with_args(words::translate("Settings", "Korvane: %1 は長すぎて読み切れず、残すこともできません: %2"),
                        {place, error})
            : with_args(words::translate("Settings", "Korvane: %1 は長すぎて読み切れないため、%2 として残しました"),
                        {place, aside}));
    return error.empty();
}

// What the places hold of the snapshot when none took the write: the parts that are nowhere.
SettingsParts parts_not_kept(const SettingsSnapshot& snapshot, const Lines& base,
                             const std::vector<std::pair<std::string, LoadedIni>>& others) {
    std::vector<BestTen> tables{best_ten_in(base)};
    int32_t best_kept = record_in(base).score();
    for (const auto& [place, file] : others) {
        tables.push_back(best_ten_in(file.ini.lines));
        best_kept = std::max(best_kept, record_in(file.ini.lines).score());
    }
    SettingsParts parts;
    if (snapshot.score > best_kept) parts.push_back(SettingsPart::record);
    const auto kept_somewhere = [&](const BestGame& game) {
        return std::any_of(tables.begin(), tables.end(), [&](const BestTen& table) {
            return std::find(table.begin(), table.end(), game) != table.end();
        });
    };
    if (snapshot.preferences &&
        !std::all_of(snapshot.preferences->best_ten.begin(), snapshot.preferences->best_ten.end(), kept_somewhere))
        parts.push_back(SettingsPart::best_ten);
    bool settings_kept = (trim(read_profile_string(base, "STATUS", "SE", "1", 2)) == "1") == snapshot.se;
    if (snapshot.preferences) {
        Preferences there = read_preferences(base);
        there.best_ten = snapshot.preferences->best_ten;
        there.last_name = snapshot.preferences->last_name;
        settings_kept = settings_kept && there == *snapshot.preferences;
    }
    if (!settings_kept) parts.push_back(SettingsPart::choices);
    return parts;
}

// Chosen once, at the first read or write of a run: the exit writes where the start chose.
void set_ini_path(SettingsHome& home) {
    if (home.ini_path.empty()) home.ini_path = home.storage->first_writable_place();
}

// The file a run starts from: the chosen one, or the first place while the player has no file
// of their own yet (its values and other keys carry over at the first write).
std::string file_to_read(Storage& storage, const std::string& ini_path) {
    return storage.exists(ini_path) ? ini_path : storage.settings_places().front();
}

std::string record_text(int32_t value) { return fixed_width(std::to_string(value), 10); }

void say_link_once(SettingsHome& home, const std::string& place) {
    if (std::find(home.links_said.begin(), home.links_said.end(), place) != home.links_said.end()) return;
    home.links_said.push_back(place);
    say(with_args(words::translate("Settings", "Korvane: %1 はシンボリックリンクなので、書き込みません"), {place}));
}

}  // namespace

std::string names_of(const SettingsParts& parts) {
    std::string names;
    for (const SettingsPart part : parts) {
        if (!names.empty()) names += words::translate("Settings", "と");
        names += part == SettingsPart::record     ? words::translate("Settings", "記録")
                 : part == SettingsPart::best_ten ? words::translate("Settings", "ベスト10")
                                                  : words::translate("Settings", "設定");
    }
    return names;
}

void read_settings(LaunchState& launch, PanelState& panel, SettingsHome& home, Preferences* preferences) {
    set_ini_path(home);
    Storage& storage = *home.storage;
    for (const std::string& place : storage.settings_places())
        if (storage.is_link(place)) say_link_once(home, place);
    const std::string to_read = file_to_read(storage, home.ini_path);
    const LoadedIni loaded = load_ini(storage, to_read);
    const Lines& lines = loaded.ini.lines;
    home.unread = loaded.whole ? std::string() : to_read;

    // Only 1 puts the check mark on; 0, any other digit, a sign or a letter leave sound off.
    const std::string se = read_profile_string(lines, "STATUS", "SE", "1", 2);
    panel.menu_sound_checked = trim(fixed_width(se, 2)) == "1";
    // The record is the best that any place holds: a run whose own place failed it left it in
    // the next, and the first place may have taken writes again since.
    RecordTexts record = record_in(lines);
    std::vector<BestTen> tables{best_ten_in(lines)};
    for (const auto& [place, file] : other_places(storage, to_read)) {
        if (record_in(file.ini.lines).score() > record.score()) record = record_in(file.ini.lines);
        tables.push_back(best_ten_in(file.ini.lines));
    }
    launch.best_score = leading_number(fixed_width(record.texts[1], 10));
    launch.best_balloons = leading_number(fixed_width(record.texts[2], 10));
    launch.best_fly_max = leading_number(fixed_width(record.texts[3], 10));
    if (preferences) {
        *preferences = read_preferences(lines);
        preferences->best_ten = merged(tables);
    }
}

SettingsSnapshot snapshot_for_writing(const LaunchState& launch, const PanelState& panel, SettingsHome& home,
                                      const Preferences* preferences) {
    set_ini_path(home);
    return {home.storage,
            home.ini_path,
            panel.menu_sound_checked,
            launch.best_score,
            {record_text(launch.best_score), record_text(launch.best_balloons), record_text(launch.best_fly_max)},
            preferences ? std::optional(*preferences) : std::nullopt};
}

SettingsSaved save_settings(const SettingsSnapshot& snapshot) {
    Storage& storage = *snapshot.storage;
    const std::string base_path = file_to_read(storage, snapshot.ini_path);
    const LoadedIni base = load_ini(storage, base_path);
    IniText file = base.ini;
    merge_repeated_sections(file.lines, game_sections, read_by_the_game);
    write_profile_string(file.lines, "STATUS", "SE", fixed_width(snapshot.se ? "1" : "0", 2));
    for (int i = 1; i <= 3; ++i)
        write_profile_string(file.lines, "RECORD", record_keys[i], snapshot.record_texts[size_t(i - 1)]);
    if (snapshot.preferences) write_preferences(file.lines, *snapshot.preferences);

    // The chosen place first, then the others in turn: a place that takes no write hands the
    // settings on to the next, which later writes of the run then keep to. Another place's file
    // is read only when the write gets to it.
    std::vector<std::string> places = storage.places_to_write();
    if (const auto chosen = std::find(places.begin(), places.end(), snapshot.ini_path); chosen != places.end())
        std::rotate(places.begin(), chosen, chosen + 1);
    std::vector<std::pair<std::string, LoadedIni>> others;
    std::string refusals;
    std::vector<std::string> links;
    for (const std::string& place : places) {
        const bool chosen = place == snapshot.ini_path;
        if (!chosen) others.emplace_back(place, load_ini(storage, place));
        const LoadedIni& there = chosen ? base : others.back().second;
        IniText text = file;
        keep_better_record(text.lines, record_in(there.ini.lines));
        const BoundFit fit = fit_within_bound(text, ini_max_bytes, game_sections, read_by_the_game);
        if (fit.foreign + fit.ours > 0)
            say(with_args(words::translate("Settings",
                                           "Korvane: %1 を 1 MiB に収めるため、他のプログラムの %2 行と、"
                                           "ゲームが読まない %3 行を削除しました"),
                          {place, std::to_string(fit.foreign), std::to_string(fit.ours)}));
        const bool unread = chosen ? place == base_path && !base.whole : !there.whole;
        std::string why = unread && !keep_unread_file(storage, place) ? "not kept aside" : "";
        if (why.empty()) why = storage.replace(place, ini_bytes(text));
        if (why == symbolic_link_refusal) links.push_back(place);
        if (why.empty()) return {place, {}, {}, links};
        refusals += (refusals.empty() ? "" : "; ") + place + " (" + why + ")";
    }
    return {{}, parts_not_kept(snapshot, base.ini.lines, others), refusals, links};
}

bool take_saved(SettingsHome& home, const SettingsSaved& saved) {
    if (!saved.ini_path.empty()) home.ini_path = saved.ini_path;
    for (const std::string& link : saved.links) say_link_once(home, link);
    // Said once for each loss: a run that keeps failing the same parts says it no more.
    const std::string unkept = names_of(saved.unkept);
    if (saved.ini_path.empty() && !saved.unkept.empty() && std::exchange(home.unkept_said, unkept) != unkept)
        say(with_args(words::translate("Settings", "Korvane: %1を保存できません: %2"), {unkept, saved.refusals}));
    return !saved.ini_path.empty();
}

bool write_settings(const LaunchState& launch, const PanelState& panel, SettingsHome& home,
                    const Preferences* preferences) {
    return take_saved(home, save_settings(snapshot_for_writing(launch, panel, home, preferences)));
}
