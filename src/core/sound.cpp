#include "core/sound.h"

#include "core/platform.h"
#include "core/world.h"

void play_sound(const PanelState& panel, Platform* platform, Sound sound) {
    if (panel.menu_sound_checked && platform) platform->play_buffer(int(sound));
}
