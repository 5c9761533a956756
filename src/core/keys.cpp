#include "core/keys.h"

KeyPoll poll_key(GameKeys& keys, Key key) {
    KeyBits& bits = keys[key];
    KeyPoll poll{bits.down, bits.pressed_since};
    bits.pressed_since = false;
    return poll;
}

void key_held(GameKeys& keys, Key key, KeyHolders holder) {
    KeyBits& bits = keys[key];
    if (!bits.down) bits.pressed_since = true;
    bits.down = true;
    bits.held_by |= holder;
}

void key_let_go(GameKeys& keys, Key key, KeyHolders holder) {
    KeyBits& bits = keys[key];
    bits.held_by &= ~holder;
    bits.down = bits.held_by != 0;
}

void key_went_down(GameKeys& keys, Key key) { key_held(keys, key, held_by_keyboard); }

void key_went_up(GameKeys& keys, Key key) { key_let_go(keys, key, held_by_keyboard); }
