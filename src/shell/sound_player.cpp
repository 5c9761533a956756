#include "shell/sound_player.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound.h"
#include "files/regular_file.h"
#include "shell/sdl_subsystem.h"

namespace {

// What play() tells.
constexpr int32_t played = 0;
constexpr int32_t no_device = 1;
constexpr int32_t no_such_sound = 2;
constexpr int32_t silent_sound = 3;  // its file was missing or unreadable

// An effect lasts a second or two. These bounds hold three seconds of CD sound, and keep the
// conversion of all thirteen within a fraction of a second and a few megabytes.
constexpr double longest_sound_seconds = 3;
constexpr size_t wave_max_bytes = 640 << 10;

uint32_t little_endian(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

// A wave file as sound effects are made: plain or floating-point samples, mono or stereo,
// 8,000 to 96,000 samples a second, at most three seconds long. Anything else is taken for a
// broken file: converting a sound of 1 sample a second would blow it up to gigabytes.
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

// The device plays the sounds' own format, 22,050 Hz 16-bit mono: reading them then converts
// nothing. SDL converts for hardware of another format, so the format never changes. 512
// samples are 23 ms.
SDL_AudioSpec device_format() {
    SDL_AudioSpec format{};
    format.freq = 22050;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 512;
    return format;
}

using Samples = std::vector<int16_t>;

// The effect's samples in the device's format; nothing when the file is missing or broken.
std::optional<Samples> load_effect(const std::string& path) {
    const auto bytes = read_regular_file(path, wave_max_bytes);
    if (!bytes || !is_effect_wave(*bytes)) return std::nullopt;
    SDL_AudioSpec file_format;
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, &file_format, &wave, &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(wave, SDL_FreeWAV);
    const SDL_AudioSpec device = device_format();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, file_format.format, file_format.channels, file_format.freq, device.format,
                          device.channels, device.freq) < 0)
        return std::nullopt;
    // Converted where it stays: room for the longest the conversion may make, then cut to what it made.
    Samples samples((size_t(length) * size_t(std::max(cvt.len_mult, 1)) + 1) / sizeof(int16_t));
    cvt.buf = reinterpret_cast<Uint8*>(samples.data());
    std::copy_n(wave, length, cvt.buf);
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    samples.resize((cvt.needed ? size_t(cvt.len_cvt) : length) / sizeof(int16_t));
    return samples;
}

// What one sound's voice has still to play; touched by the device's thread under its lock.
struct Voice {
    size_t next = 0;
    bool playing = false;
};

}  // namespace

struct SoundPlayer::Impl {
    SdlSubsystem audio{SDL_INIT_AUDIO};
    std::optional<Samples> sounds[sound_count];  // load order; nothing leaves a sound silent
    Voice voices[sound_count];
    SDL_AudioDeviceID device = 0;                // 0 while the device rests
    bool heard = true;                           // a sound played since the last look at the silence
    std::atomic<int> volume{SDL_MIX_MAXVOLUME};  // read by the device's thread
    uint32_t silent_since_ms = 0;

    bool open_device() {
        const SDL_AudioSpec wanted = [this] {
            SDL_AudioSpec format = device_format();
            format.callback = [](void* self, Uint8* stream, int length) {
                static_cast<Impl*>(self)->mix(stream, length);
            };
            format.userdata = this;
            return format;
        }();
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) return false;
        SDL_PauseAudioDevice(device, 0);
        heard = true;
        return true;
    }
    void close_device() {
        if (device == 0) return;
        SDL_CloseAudioDevice(device);  // waits for a mix under way
        device = 0;
        for (Voice& voice : voices) voice = {};
    }

    // The device's thread: every playing voice added into silence, clipped as SDL mixes.
    void mix(Uint8* stream, int length) {
        SDL_memset(stream, 0, size_t(length));
        for (int i = 0; i < sound_count; ++i) {
            Voice& voice = voices[i];
            if (!voice.playing) continue;
            const Samples& samples = *sounds[i];
            const size_t count = std::min(samples.size() - voice.next, size_t(length) / sizeof(int16_t));
            SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(samples.data() + voice.next), AUDIO_S16SYS,
                               Uint32(count * sizeof(int16_t)), volume.load());
            voice.next += count;
            voice.playing = voice.next < samples.size();
        }
    }

    bool any_playing() {
        SDL_LockAudioDevice(device);
        const bool playing =
            std::any_of(std::begin(voices), std::end(voices), [](const Voice& v) { return v.playing; });
        SDL_UnlockAudioDevice(device);
        return playing;
    }
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() { close(); }

SoundPlayer& SoundPlayer::operator=(SoundPlayer&& other) noexcept {
    close();
    impl_ = std::move(other.impl_);  // the device's thread mixes from the same sounds as before
    return *this;
}

void SoundPlayer::open(const std::string& app_dir) {
    close();
    auto impl = std::make_unique<Impl>();
    if (impl->audio.ready() && impl->open_device()) {
        for (int i = 0; i < sound_count; ++i)
            impl->sounds[i] = load_effect(app_dir + "WAVE/" + std::string(sound_names[i]) + ".wav");
        impl_ = std::move(impl);
    }
    impl.reset();
    // What SDL keeps for the calling thread (the text of its last error) goes only when asked.
    SDL_TLSCleanup();
}

int32_t SoundPlayer::play(int sound) {
    if (!impl_) return no_device;
    if (sound < 0 || sound >= sound_count) return no_such_sound;
    if (!impl_->sounds[sound] || impl_->sounds[sound]->empty()) return silent_sound;
    if (impl_->device == 0 && !impl_->open_device()) return no_device;
    impl_->heard = true;
    // A sound still playing plays on: it neither starts again nor doubles.
    SDL_LockAudioDevice(impl_->device);
    Voice& voice = impl_->voices[sound];
    if (!voice.playing) voice = {0, true};
    SDL_UnlockAudioDevice(impl_->device);
    return played;
}

void SoundPlayer::rest_when_silent(uint32_t now_ms) {
    if (!impl_ || impl_->device == 0) return;
    if (impl_->heard || impl_->any_playing()) {
        impl_->heard = false;
        impl_->silent_since_ms = now_ms;
        return;
    }
    if (now_ms - impl_->silent_since_ms < silence_before_rest_ms) return;  // modulo 2^32 across the wrap
    impl_->close_device();
}

void SoundPlayer::close() {
    if (impl_) impl_->close_device();
    impl_.reset();  // the sounds, then SDL's audio
}

bool SoundPlayer::is_open() const { return impl_ != nullptr; }

void SoundPlayer::set_volume(int percent) {
    if (impl_) impl_->volume = SDL_MIX_MAXVOLUME * std::clamp(percent, 0, 100) / 100;
}

bool SoundPlayer::is_resting() const { return impl_ && impl_->device == 0; }

bool SoundPlayer::is_playing(int sound) const {
    if (!impl_ || impl_->device == 0 || sound < 0 || sound >= sound_count) return false;
    SDL_LockAudioDevice(impl_->device);
    const bool playing = impl_->voices[sound].playing;
    SDL_UnlockAudioDevice(impl_->device);
    return playing;
}
