#include "shell/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string_view>

#include "core/sound.h"
#include "shell/regular_file.h"

namespace {

constexpr int sound_count = 13;

// Results of play(), kept in last_result by the game.
constexpr int32_t played = 0;
constexpr int32_t no_device = 1;
constexpr int32_t no_such_sound = 2;
constexpr int32_t silent_sound = 3;  // its file was missing or unreadable
constexpr int32_t play_failed = 4;

// An effect lasts a second or two. These bounds hold three seconds of CD sound, and keep the
// mixer's conversion of all thirteen within a fraction of a second and a few megabytes.
constexpr double longest_sound_seconds = 3;
constexpr size_t wave_max_bytes = 640 << 10;

uint32_t little_endian(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

// A wave file as sound effects are made: plain or floating-point samples, mono or stereo,
// 8,000 to 96,000 samples a second, at most three seconds long. Anything else is taken for a
// broken file: the mixer would blow a sound of 1 sample a second up to gigabytes.
bool is_effect_wave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return false;
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = little_endian(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            format = little_endian(bytes, body, 2);
            channels = little_endian(bytes, body + 2, 2);
            rate = little_endian(bytes, body + 4, 4);
            bits = little_endian(bytes, body + 14, 2);
        }
        if (id == "data") {
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == 3 && bits == 32;
            if (!(pcm || floating) || channels < 1 || channels > 2 || rate < 8000 || rate > 96000) return false;
            const size_t data_bytes = std::min(size, bytes.size() - body);
            return double(data_bytes) / (channels * bits / 8) / rate <= longest_sound_seconds;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

Mix_Chunk* load_effect(const std::string& path) {
    const auto bytes = read_regular_file(path, wave_max_bytes);
    if (!bytes || !is_effect_wave(*bytes)) return nullptr;
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
}

// The mixer runs in the sounds' own format, 22,050 Hz 16-bit mono: reading them then converts
// nothing, which took longer than all the rest of the start-up and kept four times the sound
// in memory. 512 samples are 23 ms, as before.
bool open_device() {
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512) != 0) return false;
    // One channel per sound, so a sound never takes another's channel and a second
    // request for a sound finds its own channel still busy.
    Mix_AllocateChannels(sound_count);
    return true;
}

struct DeviceFormat {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    bool operator==(const DeviceFormat&) const = default;
};

DeviceFormat device_format() {
    DeviceFormat f;
    Mix_QuerySpec(&f.frequency, &f.format, &f.channels);
    return f;
}

}  // namespace

struct SoundPlayer::Impl {
    std::string app_dir;
    Mix_Chunk* chunks[sound_count] = {};  // load order; channel i plays chunks[i]
    DeviceFormat loaded_for;              // the sounds are converted to this format
    bool resting = false;
    bool heard = true;  // a sound played since the last look at the silence
    uint32_t silent_since_ms = 0;

    // The sounds in the device's format; null leaves a sound silent.
    void load() {
        release();
        for (int i = 0; i < sound_count; ++i)
            chunks[i] = load_effect(app_dir + "WAVE/" + std::string(sound_names[i]) + ".wav");
        loaded_for = device_format();
    }
    void release() {
        for (int i = sound_count - 1; i >= 0; --i) {
            Mix_FreeChunk(chunks[i]);  // null is allowed
            chunks[i] = nullptr;
        }
    }
    // A device opened again may take another format: the sounds are then converted anew.
    bool wake() {
        if (!open_device()) return false;
        resting = false;
        heard = true;
        if (device_format() != loaded_for) load();
        return true;
    }
};

SoundPlayer::~SoundPlayer() { close(); }

void SoundPlayer::open(const std::string& app_dir) {
    close();
    // Audio only: the window belongs to Qt. SIGINT and SIGTERM are the game's own (they
    // unload the window), so SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) == 0) {
        if (open_device()) {
            impl_ = new Impl;
            impl_->app_dir = app_dir;
            impl_->load();
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    // What SDL keeps for the calling thread (the text of its last error) goes only when asked.
    SDL_TLSCleanup();
}

int32_t SoundPlayer::play(int sound) {
    if (!impl_) return no_device;
    if (sound < 0 || sound >= sound_count) return no_such_sound;
    if (!impl_->chunks[sound]) return silent_sound;
    if (impl_->resting && !impl_->wake()) return no_device;
    impl_->heard = true;
    // A sound still playing plays on: it neither starts again nor doubles.
    if (Mix_Playing(sound)) return played;
    Mix_Chunk* chunk = impl_->chunks[sound];
    if (!chunk) return silent_sound;  // reconverting it failed
    return Mix_PlayChannel(sound, chunk, 0) == sound ? played : play_failed;
}

void SoundPlayer::rest_when_silent(uint32_t now_ms) {
    if (!impl_ || impl_->resting) return;
    if (impl_->heard || Mix_Playing(-1) > 0) {
        impl_->heard = false;
        impl_->silent_since_ms = now_ms;
        return;
    }
    if (now_ms - impl_->silent_since_ms < silence_before_rest_ms) return;  // modulo 2^32 across the wrap
    Mix_CloseAudio();
    impl_->resting = true;
}

void SoundPlayer::close() {
    if (!impl_) return;
    impl_->release();
    const bool resting = impl_->resting;
    delete impl_;
    impl_ = nullptr;
    if (!resting) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::is_open() const { return impl_ != nullptr; }

bool SoundPlayer::is_resting() const { return impl_ && impl_->resting; }
