// PLACEHOLDER until the keyboard is built.
#include "core/keyboard.h"
void keyboard_step(GameWorld&) {}
