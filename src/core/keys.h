#pragma once
#include <array>
#include <cstdint>

enum Key { key_left, key_right, key_up, key_down, key_space, key_enter, key_v, key_b, key_n, key_count };

// Who holds a key down: the keyboard and every pad have a bit of their own, and the key
// stays down while any of them holds it.
using KeyHolders = uint32_t;
constexpr KeyHolders held_by_keyboard = 1;

// What the window's key events leave for the next poll.
struct KeyBits {
    bool down = false;
    bool pressed_since = false;  // went down since the last poll of this key
    KeyHolders held_by = 0;
};

// The nine keys as the game polls them.
using GameKeys = std::array<KeyBits, key_count>;

struct KeyPoll {
    bool down = false;
    bool pressed_since = false;
    bool any() const { return down || pressed_since; }
    bool fresh_press() const { return down && pressed_since; }
    bool held_press() const { return down && !pressed_since; }
    bool up() const { return !down && !pressed_since; }
};

// Reads and clears the pressed-since bit.
KeyPoll poll_key(GameKeys& keys, Key key);

// A holder takes or lets go of a key; a key another holder keeps down stays down.
void key_held(GameKeys& keys, Key key, KeyHolders holder);
void key_let_go(GameKeys& keys, Key key, KeyHolders holder);

// Fed by the window; auto-repeat pairs are not real presses and never reach here.
void key_went_down(GameKeys& keys, Key key);
void key_went_up(GameKeys& keys, Key key);
