#include "core/sound.h"

#include "core/platform.h"
#include "core/world.h"

void play_sound(const PanelState& panel, Platform* platform, std::string_view name) {
    if (!panel.menu_sound_checked || !platform) return;
    for (int i = 0; i < 13; ++i) {
        if (sound_names[i] == name) {
            platform->play_buffer(i);
            return;
        }
    }
}
