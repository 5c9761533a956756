#include "core/keys.h"

#include "core/world.h"

KeyPoll poll_key(GameWorld& w, Key key) {
    KeyBits& bits = w.keys[key];
    KeyPoll poll{bits.down, bits.pressed_since};
    bits.pressed_since = false;
    return poll;
}

void key_held(GameWorld& w, Key key, KeyHolders holder) {
    KeyBits& bits = w.keys[key];
    if (!bits.down) bits.pressed_since = true;
    bits.down = true;
    bits.held_by |= holder;
}

void key_let_go(GameWorld& w, Key key, KeyHolders holder) {
    KeyBits& bits = w.keys[key];
    bits.held_by &= ~holder;
    bits.down = bits.held_by != 0;
}

void key_went_down(GameWorld& w, Key key) { key_held(w, key, held_by_keyboard); }

void key_went_up(GameWorld& w, Key key) { key_let_go(w, key, held_by_keyboard); }
