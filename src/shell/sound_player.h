#pragma once
// The thirteen sounds through SDL2's own audio: one voice each, mixed on the device's thread.
// Without an audio device, or without a file, the sound is silent and nothing is said.
#include <cstdint>
#include <memory>
#include <string>

class SoundPlayer {
public:
    SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    SoundPlayer& operator=(SoundPlayer&& other) noexcept;  // takes over the other's device and sounds
    ~SoundPlayer();

    // An open device wakes the machine tens of times a second even in silence: after this
    // long without a sound it is closed, and the next sound opens it again.
    static constexpr uint32_t silence_before_rest_ms = 3000;

    // Reads app_dir + "WAVE/<name>.wav". May run on a thread of its own that ends afterwards.
    void open(const std::string& app_dir);
    int32_t play(int sound);                 // index in load order; a sound still playing plays on
    void rest_when_silent(uint32_t now_ms);  // once a frame
    void close();                            // releases the sounds in reverse load order, then the device
    bool is_open() const;                    // the sounds are loaded; the device may be resting
    bool is_resting() const;
    bool is_playing(int sound) const;  // its voice has samples left to play
    void set_volume(int percent);      // 0 to 100, from the next samples mixed on

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
