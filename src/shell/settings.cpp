#include "shell/settings.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/rounding.h"
#include "shell/ini_text.h"
#include "shell/regular_file.h"
#include "shell/settings_place.h"

namespace {

// A real settings file holds a few dozen bytes; one far longer is no settings file. The
// writer keeps within the same bound, so what the game writes it reads back.
constexpr size_t ini_max_bytes = 1 << 20;

// A missing, unreadable, special or over-long file reads as an empty one.
IniText load_ini(const std::string& path) { return parse_ini(read_regular_file(path, ini_max_bytes).value_or("")); }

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
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return round_half_even(value);
}

constexpr std::string_view record_keys[4] = {"", "HISCORE", "BALLOON", "FLY_MAX"};

// Our own section: the design's sections stay exactly as they are.
constexpr std::string_view window_section = "WINDOW", sound_section = "SOUND", keys_section = "KEYS";
constexpr std::string_view action_keys[action_count] = {"LEFT", "RIGHT",    "UP",    "DOWN",  "GAS",
                                                        "NEXT_ROW", "ITEM1", "ITEM2", "ITEM3", "PAUSE"};

// A whole number in [low, high]; nothing for any other text.
std::optional<int32_t> number_in(std::string_view text, int32_t low, int32_t high) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// A key missing or unreadable keeps its default; keys that clash give the defaults for all.
KeyBindings read_keys(const Lines& lines) {
    KeyBindings keys = default_bindings();
    for (int action = 0; action < action_count; ++action) {
        const std::string text = read_profile_string(lines, keys_section, action_keys[action], "", 32);
        if (const auto key = key_from_setting(QString::fromStdString(text))) keys.keys[size_t(action)] = *key;
    }
    for (int action = 0; action < action_count; ++action)
        if (refusal(keys, action, keys.keys[size_t(action)])) return default_bindings();
    return keys;
}

Preferences read_preferences(const Lines& lines) {
    const auto value = [&](std::string_view key) { return read_profile_string(lines, window_section, key, "", 16); };
    Preferences preferences;
    preferences.scale = number_in(value("SCALE"), 1, max_scale).value_or(0);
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
    return preferences;
}

void write_preferences(Lines& lines, const Preferences& preferences) {
    const auto write = [&](std::string_view key, const std::string& text) {
        write_profile_string(lines, window_section, key, text);
    };
    if (preferences.scale > 0) write("SCALE", std::to_string(preferences.scale));
    write("FULL_SCREEN", preferences.full_screen ? "1" : "0");
    write("PAUSE_WHEN_INACTIVE", preferences.pause_when_inactive ? "1" : "0");
    write("COLOUR_MARKS", preferences.colour_marks ? "1" : "0");
    if (preferences.position) {
        write("LEFT", std::to_string(preferences.position->first));
        write("TOP", std::to_string(preferences.position->second));
    }
    write_profile_string(lines, sound_section, "VOLUME", std::to_string(preferences.volume));
    for (int action = 0; action < action_count; ++action)
        write_profile_string(lines, keys_section, action_keys[action],
                             key_setting(preferences.keys.keys[size_t(action)]).toStdString());
    write_best_ten(lines, preferences.best_ten);
}

// A place that already holds a better record, written there by an earlier run whose own place
// failed it, keeps that record: what goes there never lowers it.
IniText with_better_record(IniText file, const std::string& place) {
    const Lines there = load_ini(place).lines;
    const std::string best = read_profile_string(there, "RECORD", record_keys[1], "0", 10);
    const std::string ours = read_profile_string(file.lines, "RECORD", record_keys[1], "0", 10);
    if (leading_number(best) <= leading_number(ours)) return file;
    for (int i = 1; i <= 3; ++i)
        write_profile_string(file.lines, "RECORD", record_keys[i],
                             fixed_width(read_profile_string(there, "RECORD", record_keys[i], "0", 10), 10));
    return file;
}

void say(const QString& line) { std::fprintf(stderr, "%s\n", line.toUtf8().constData()); }

// The chosen place first, then the others in turn: a place that takes no write hands the
// settings on to the next, which later writes of the run then keep to. When none takes them,
// one line says where they were tried and why they were refused, once a run however often the
// game tries.
bool save_in_the_first_place_that_takes_it(GameWorld& w, const IniText& file) {
    std::vector<std::string> places{w.ini_path};
    for (const std::string& place : settings_places(w.app_dir))
        if (place != w.ini_path) places.push_back(place);
    QStringList refusals;
    for (const std::string& place : places) {
        std::string why = place == w.app_dir + "Korvane.ini" ? "" : make_place_folder(place);
        if (why.empty())
            why = replace_regular_file(place, ini_bytes(place == w.ini_path ? file : with_better_record(file, place)));
        if (why.empty()) {
            w.ini_path = place;
            return true;
        }
        refusals << QString::fromStdString(place + " (" + why + ")");
    }
    if (!std::exchange(w.ini_refusal_said, true))
        say(QCoreApplication::translate("Settings", "Korvane: 設定と記録を保存できません: %1").arg(refusals.join("; ")));
    return false;
}

// Chosen once, at the first read or write of a run: the exit writes where the start chose.
void set_ini_path(GameWorld& w) {
    if (w.ini_path.empty()) w.ini_path = settings_file_path(w.app_dir);
}

}  // namespace

void read_settings(GameWorld& w, Preferences* preferences) {
    set_ini_path(w);
    const Lines lines = load_ini(settings_file_to_read(w.ini_path, w.app_dir)).lines;

    const std::string se = read_profile_string(lines, "STATUS", "SE", "1", 2);
    w.last_result = int32_t(se.size());
    w.ini_se = fixed_width(se, 2);
    for (int i = 1; i <= 3; ++i) {
        const std::string record = read_profile_string(lines, "RECORD", record_keys[i], "0", 10);
        w.last_result = int32_t(record.size());
        w.ini_records[i] = fixed_width(record, 10);
    }

    // Only 1 puts the check mark on; 0, any other digit, a sign or a letter leave sound off.
    w.menu_se_checked = trim(w.ini_se) == "1";
    w.best_score = leading_number(w.ini_records[1]);
    w.best_balloons = leading_number(w.ini_records[2]);
    w.best_fly_max = leading_number(w.ini_records[3]);
    if (preferences) {
        *preferences = read_preferences(lines);
        preferences->best_ten = read_best_ten(lines, BestGame{w.best_score, w.best_balloons, w.best_fly_max, {}, {}});
    }
}

void write_settings(GameWorld& w, const Preferences* preferences) {
    set_ini_path(w);
    w.ini_se = fixed_width(w.menu_se_checked ? "1" : "0", 2);
    w.ini_records[1] = fixed_width(std::to_string(w.best_score), 10);
    w.ini_records[2] = fixed_width(std::to_string(w.best_balloons), 10);
    w.ini_records[3] = fixed_width(std::to_string(w.best_fly_max), 10);

    IniText file = load_ini(settings_file_to_read(w.ini_path, w.app_dir));
    write_profile_string(file.lines, "STATUS", "SE", w.ini_se);
    for (int i = 1; i <= 3; ++i) write_profile_string(file.lines, "RECORD", record_keys[i], w.ini_records[i]);
    if (preferences) write_preferences(file.lines, *preferences);
    const std::vector<std::string_view> kept{"STATUS", "RECORD", window_section, sound_section, keys_section, best_ten_section};
    if (const size_t dropped = fit_within_bound(file, ini_max_bytes, kept))
        say(QCoreApplication::translate("Settings", "Korvane: %1 を 1 MiB に収めるため、他のプログラムの %2 行を削除しました")
                .arg(QString::fromStdString(w.ini_path))
                .arg(dropped));

    w.last_result = save_in_the_first_place_that_takes_it(w, file) ? 1 : 0;
}
