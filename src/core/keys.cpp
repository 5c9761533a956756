#include "core/keys.h"

#include "core/world.h"

KeyPoll poll_key(GameWorld& w, Key key) {
    KeyBits& bits = w.keys[key];
    KeyPoll poll{bits.down, bits.pressed_since};
    bits.pressed_since = false;
    return poll;
}

void key_went_down(GameWorld& w, Key key) {
    if (!w.keys[key].down) w.keys[key].pressed_since = true;
    w.keys[key].down = true;
}

void key_went_up(GameWorld& w, Key key) { w.keys[key].down = false; }
