#include "shell/sdl_subsystem.h"

#include <SDL.h>

SdlSubsystem::SdlSubsystem(uint32_t flags) {
    // The window belongs to Qt, and SIGINT and SIGTERM are the game's own (they unload the
    // window): SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flags) == 0) flags_ = flags;
}

SdlSubsystem::~SdlSubsystem() {
    if (!ready()) return;
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
