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

    void open(const std::string& app_dir);  // reads app_dir + "WAVE/<name>.wav"
    int32_t play(int sound);                // index in load order; a sound still playing plays on
    void close();                           // releases the sounds in reverse load order, then the device
    bool is_open() const;

private:
    struct Impl;
    Impl* impl_ = nullptr;
};
