#pragma once
// The keyboard keys the player chose for play and for pause, as Qt key codes. The game still
// sees only its own key bits: the window turns a bound key into the game's Key.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>

#include "core/keys.h"

// One action per game key, in the order of Key, and pause after them.
constexpr int pause_action = key_count;
constexpr int action_count = key_count + 1;

struct KeyBindings {
    std::array<int, action_count> keys;  // a Qt::Key per action
    bool operator==(const KeyBindings&) const = default;
};

KeyBindings default_bindings();  // arrows, Space, Enter, V, B, N and P

// The game key a key press means; the keypad's Enter counts as Enter.
std::optional<Key> bound_game_key(const KeyBindings& bindings, int qt_key);

// Why `qt_key` cannot be bound to `action`: taken by another action, or kept for the window
// (Escape, Tab, F1, F2, F11, the Pause key, modifiers). Nothing when it can.
std::optional<QString> refusal(const KeyBindings& bindings, int action, int qt_key);

// Binds when nothing refuses it; the refusal otherwise.
std::optional<QString> bind(KeyBindings& bindings, int action, int qt_key);

QString action_name(int action);
QString key_name(int qt_key);  // as the keyboard labels it, in the player's language

// Keys as kept in Korvane.ini: Qt's portable name ("Left", "Space", "V") where it reads back as
// the same key in plain ASCII, else the key's number ("0x1001252"). One key per text.
QString key_setting(int qt_key);
std::optional<int> key_from_setting(const QString& text);
