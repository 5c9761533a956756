#pragma once
// A recorded player for whole games through the real frame loop: keys pressed and let go and
// panel clicks, each at its frame.
#include <vector>

#include "core/keys.h"
#include "core/world.h"
#include "game/panel.h"

struct Input {
    int frame;
    enum { key_down, key_up, click } kind;
    int key_or_x = 0, y = 0;
};

// A key held for `hold` frames.
inline void tap(std::vector<Input>& log, int frame, Key key, int hold = 1) {
    log.push_back({frame, Input::key_down, key});
    log.push_back({frame + hold, Input::key_up, key});
}

// What the log does in this frame, as the window's handlers would do it.
inline void play_inputs(GameWorld& w, const std::vector<Input>& log, int frame) {
    for (const Input& in : log) {
        if (in.frame != frame) continue;
        if (in.kind == Input::click) panel_mouse_down(w, in.key_or_x, in.y);
        if (in.kind == Input::key_down) key_went_down(w.keys, Key(in.key_or_x));
        if (in.kind == Input::key_up) key_went_up(w.keys, Key(in.key_or_x));
    }
}
