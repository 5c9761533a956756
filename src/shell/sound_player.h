#pragma once
// The thirteen sounds through SDL2_mixer, one channel each. Without an audio device,
// or without a file, the sound is silent and nothing is said.
#include <cstdint>
#include <string>

class SoundPlayer {
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    // An open device wakes the machine tens of times a second even in silence: after this
    // long without a sound it is closed, and the next sound opens it again.
    static constexpr uint32_t silence_before_rest_ms = 3000;

    // Reads app_dir + "WAVE/<name>.wav". May run on a thread of its own that ends afterwards.
    void open(const std::string& app_dir);
    int32_t play(int sound);                // index in load order; a sound still playing plays on
    void rest_when_silent(uint32_t now_ms); // once a frame
    void close();                           // releases the sounds in reverse load order, then the device
    bool is_open() const;                   // the sounds are loaded; the device may be resting
    bool is_resting() const;

private:
    struct Impl;
    Impl* impl_ = nullptr;
};
