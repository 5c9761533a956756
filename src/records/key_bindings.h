#pragma once
// The keys the player chose for play and for pause, by key codes of Qt's numbering (every front
// end maps its own keys to them). The game still sees only its own key bits: the front end turns
// a bound key into the game's Key.
#include <array>
#include <optional>
#include <string>

#include "core/keys.h"

// One action per game key, in the order of Key, and pause after them.
constexpr int pause_action = key_count;
constexpr int action_count = key_count + 1;

// The codes the rules of binding name.
namespace key_code {
constexpr int space = 0x20, b = 0x42, n = 0x4E, p = 0x50, v = 0x56;
constexpr int escape = 0x01000000, tab = 0x01000001, backtab = 0x01000002, return_key = 0x01000004, enter = 0x01000005,
              pause = 0x01000008, left = 0x01000012, up = 0x01000013, right = 0x01000014, down = 0x01000015,
              shift = 0x01000020, control = 0x01000021, meta = 0x01000022, alt = 0x01000023, caps_lock = 0x01000024,
              num_lock = 0x01000025, scroll_lock = 0x01000026, f1 = 0x01000030, f2 = 0x01000031, f11 = 0x0100003A,
              super_l = 0x01000053, super_r = 0x01000054, menu = 0x01000055, alt_gr = 0x01001103, unknown = 0x01FFFFFF;
constexpr unsigned max = 0x01FFFFFF;  // no modifier bits
}  // namespace key_code

struct KeyBindings {
    std::array<int, action_count> keys;  // a key code per action
    bool operator==(const KeyBindings&) const = default;
};

KeyBindings default_bindings();  // arrows, Space, Enter, V, B, N and P

// The keypad's Enter and the main Enter are one key to a player.
int same_key(int key);

// The game key a key press means; the keypad's Enter counts as Enter.
std::optional<Key> bound_game_key(const KeyBindings& bindings, int key);

// Why a key cannot be bound to an action: kept for the window (Escape, Tab, F1, F2, F11, the
// Pause key, modifiers), or taken by another action.
struct KeyRefusal {
    int key;
    std::optional<int> taken_by;  // the action that has it
};
std::optional<KeyRefusal> refusal(const KeyBindings& bindings, int action, int key);

// Binds when nothing refuses it; the refusal otherwise.
std::optional<KeyRefusal> bind(KeyBindings& bindings, int action, int key);

// An action by its name, and why a key was refused, in the player's language; the key by the
// name the front end gives it.
std::string action_name(int action);
std::string refusal_text(const KeyRefusal& refusal, const std::string& key_name);

// Keys as kept in Korvane.ini: Qt's portable name ("Left", "Space", "V") where it reads back as
// the same key in plain ASCII, else the key's number ("0x1001252"). One key per text.
std::string key_setting(int key);
std::optional<int> key_from_setting(std::string_view text);
