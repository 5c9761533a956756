#pragma once
#include <cstdint>

struct GameWorld;

enum Key { key_left, key_right, key_up, key_down, key_space, key_enter, key_v, key_b, key_n, key_count };

// What the window's key events leave for the next poll.
struct KeyBits {
    bool down = false;
    bool pressed_since = false;  // went down since the last poll of this key
};

struct KeyPoll {
    bool down = false;
    bool pressed_since = false;
    bool any() const { return down || pressed_since; }
    bool fresh_press() const { return down && pressed_since; }
    bool held_press() const { return down && !pressed_since; }
    bool up() const { return !down && !pressed_since; }
};

// Reads and clears the pressed-since bit.
KeyPoll poll_key(GameWorld& w, Key key);

// Fed by the window; auto-repeat pairs are not real presses and never reach here.
void key_went_down(GameWorld& w, Key key);
void key_went_up(GameWorld& w, Key key);
