/*
 * Decides which key stands for which action and turns key codes into settings text and back.
 * Bindings are compared by plain equality, so keys pass through same_key on the way in and the
 * keypad's Enter is held as return_key. bind changes the bindings only after refusal finds nothing
 * against the key. What key_setting writes, key_from_setting reads back, and whether an action may
 * use that key is left to refusal.
 */
#include "records/key_bindings.h"

#include <algorithm>
#include <charconv>

#include "records/key_names_table.h"
#include "records/words.h"

namespace {
bool kept_for_the_window(int key) {
    using namespace key_code;
    switch (key) {
        case escape:  // ends the choosing of a key
        case tab:     // moves the focus
        case backtab:
        case f1:     // How to Play
        case f2:     // starts a game
        case f11:    // full screen
        case pause:  // pauses besides the chosen key
        case shift:
        case control:
        case meta:
        case alt:  // opens the menus
        case alt_gr:
        case caps_lock:
        case num_lock:
        case scroll_lock:
        case super_l:
        case super_r:
        case menu:
        case unknown:
        // Zero is no key, so bindings filled with zeros clash with nothing allowed; the settings
        // reader passes such bindings to refusal to test a key by itself.
        case 0: return true;
        default: return false;
    }
}
}  // namespace

int same_key(int key) { return key == key_code::enter ? key_code::return_key : key; }

KeyBindings default_bindings() {
    KeyBindings defaults{};
    defaults.keys[key_left] = key_code::left;
    defaults.keys[key_right] = key_code::right;
    defaults.keys[key_up] = key_code::up;
    defaults.keys[key_down] = key_code::down;
    defaults.keys[key_space] = key_code::space;
    defaults.keys[key_enter] = key_code::return_key;
    defaults.keys[key_v] = key_code::v;
    defaults.keys[key_b] = key_code::b;
    defaults.keys[key_n] = key_code::n;
    defaults.keys[pause_action] = key_code::p;
    return defaults;
}

// The search stops before pause_action, which comes after the game keys: with the defaults, P
// gives nothing here. The position found is the Key's own value, so the array must stay in the
// order of Key.
std::optional<Key> bound_game_key(const KeyBindings& bindings, int key) {
    const auto game_keys = bindings.keys.begin(), end = game_keys + key_count;
    const auto found = std::find(game_keys, end, same_key(key));
    if (found == end) return std::nullopt;
    return Key(found - game_keys);
}

// The window's keys are checked first, and an empty taken_by tells refusal_text which sentence to
// use. The action's own present key is no clash, so giving it the same key again succeeds.
std::optional<KeyRefusal> refusal(const KeyBindings& bindings, int action, int key) {
    key = same_key(key);
    if (kept_for_the_window(key)) return KeyRefusal{key, std::nullopt};
    for (int other = 0; other < action_count; ++other)
        if (other != action && bindings.keys[size_t(other)] == key) return KeyRefusal{key, other};
    return std::nullopt;
}

// A refused key leaves the bindings as they were, and keys are not swapped: with the defaults, P
// goes to key_left only after pause has been given another key.
std::optional<KeyRefusal> bind(KeyBindings& bindings, int action, int key) {
    if (auto refused = refusal(bindings, action, key)) return refused;
    bindings.keys[size_t(action)] = same_key(key);
    return std::nullopt;
}

std::string action_name(int action) {
    switch (action) {
        case key_left: return words::translate("KeyBindings", "左へ");
        case key_right: return words::translate("KeyBindings", "右へ");
        case key_up: return words::translate("KeyBindings", "上へ");
        case key_down: return words::translate("KeyBindings", "下へ");
        case key_space: return words::translate("KeyBindings", "ガスを入れる");
        case key_enter: return words::translate("KeyBindings", "次の列を呼ぶ");
        case key_v: return words::translate("KeyBindings", "アイテム 1");
        case key_b: return words::translate("KeyBindings", "アイテム 2");
        case key_n: return words::translate("KeyBindings", "アイテム 3");
        default: return words::translate("KeyBindings", "ポーズ");
    }
}

std::string refusal_text(const KeyRefusal& refusal, const std::string& key_name) {
    if (!refusal.taken_by) return with_args(words::translate("KeyBindings", "「%1」は使えません。"), {key_name});
    return with_args(words::translate("KeyBindings", "「%1」はすでに「%2」に使われています。"),
                     {key_name, action_name(*refusal.taken_by)});
}

std::string key_setting(int key) {
    key = same_key(key);
    for (const KeyName& named : key_names)
        if (named.key == key) return std::string(named.name);
    // Keys whose name Qt cannot read back (dead keys, Compose, some Latin-1 letters) by number.
    char hex[16];
    // Eight hexadecimal digits hold any 32-bit code, so 16 characters are enough and the
    // conversion cannot run out of room.
    const auto end = std::to_chars(hex, hex + sizeof hex, unsigned(key), 16).ptr;
    std::string number = "0x" + std::string(hex, end);
    // The first two characters are skipped because an "0X" would not be recognised by
    // key_from_setting.
    std::transform(number.begin() + 2, number.end(), number.begin() + 2,
                   [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    return number;
}

std::optional<int> key_from_setting(std::string_view text) {
    if (text.starts_with("0x")) {
        unsigned code = 0;
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), code, 16);
        // The digits must run to the end of the text, so "0x" and "0x50 " are both turned down.
        // The upper limit keeps out modifier bits and makes the conversion to int fit.
        if (error != std::errc() || end != text.data() + text.size() || code == 0 || code > key_code::max)
            return std::nullopt;
        return same_key(int(code));
    }
    if (text == "Enter") return key_code::return_key;
    for (const KeyName& named : key_names)
        if (named.name == text) return named.key;
    return std::nullopt;
}
