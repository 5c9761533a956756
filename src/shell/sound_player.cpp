#include "shell/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/sound.h"

namespace {

constexpr int sound_count = 13;

// Results of play(), kept in last_result by the game.
constexpr int32_t played = 0;
constexpr int32_t no_device = 1;
constexpr int32_t no_such_sound = 2;
constexpr int32_t silent_sound = 3;  // its file was missing or unreadable
constexpr int32_t play_failed = 4;

}  // namespace

struct SoundPlayer::Impl {
    Mix_Chunk* chunks[sound_count] = {};  // load order; channel i plays chunks[i]
};

SoundPlayer::~SoundPlayer() { close(); }

void SoundPlayer::open(const std::string& app_dir) {
    close();
    // Audio only: the window belongs to Qt. SDL must not take over SIGINT and SIGTERM,
    // or nothing would ever end the game on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
    // The mixer runs at the sounds' own 22,050 Hz: reading them then resamples nothing, which
    // took longer than all the rest of the start-up. 512 samples are 23 ms, as before.
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // One channel per sound, so a sound never takes another's channel and a second
    // request for a sound finds its own channel still busy.
    Mix_AllocateChannels(sound_count);
    impl_ = new Impl;
    for (int i = 0; i < sound_count; ++i) {
        const std::string path = app_dir + "WAVE/" + std::string(sound_names[i]) + ".wav";
        impl_->chunks[i] = Mix_LoadWAV(path.c_str());  // null leaves this sound silent
    }
}

int32_t SoundPlayer::play(int sound) {
    if (!impl_) return no_device;
    if (sound < 0 || sound >= sound_count) return no_such_sound;
    Mix_Chunk* chunk = impl_->chunks[sound];
    if (!chunk) return silent_sound;
    // A sound still playing plays on: it neither starts again nor doubles.
    if (Mix_Playing(sound)) return played;
    return Mix_PlayChannel(sound, chunk, 0) == sound ? played : play_failed;
}

void SoundPlayer::close() {
    if (!impl_) return;
    for (int i = sound_count - 1; i >= 0; --i) Mix_FreeChunk(impl_->chunks[i]);  // null is allowed
    delete impl_;
    impl_ = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::is_open() const { return impl_ != nullptr; }
