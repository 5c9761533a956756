#include "core/sound.h"

#include "core/platform.h"
#include "core/world.h"

void play_sound(SoundOut out, Sound sound) {
    if (out.panel.menu_sound_checked) out.platform->play_buffer(int(sound));
}
