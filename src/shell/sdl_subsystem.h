#pragma once
// SDL in the shell: the sound and the pads each hold the subsystem they need for as long as
// they need it, and the last one let go of takes SDL down with it.
#include <cstdint>

class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flags);  // SDL_INIT_AUDIO, SDL_INIT_GAMECONTROLLER
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool ready() const { return flags_ != 0; }

private:
    uint32_t flags_ = 0;  // what this holder started; nothing when SDL could not start it
};
