#include "core/sound.h"

#include "core/platform.h"
#include "core/world.h"

void play_sound(GameWorld& w, std::string_view name) {
    if (!w.panel.menu_sound_checked || !w.platform) return;
    for (int i = 0; i < 13; ++i) {
        if (sound_names[i] == name) {
            w.platform->play_buffer(i);
            return;
        }
    }
}
