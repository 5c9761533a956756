// Preloaded into the real game by the end-to-end tests: plugs software pads (SDL's virtual
// joysticks, taken for game controllers) into the game's own SDL, on commands read line by
// line from the pipe named in KORVANE_VIRTUAL_PAD:
//   plug | unplug | press BUTTON | release BUTTON | tilt AXIS VALUE
// with SDL's names for buttons and axes (a, b, back, start, dpleft, leftx, ...).
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "virtual_pad.h"

namespace {

void serve(std::string pipe) {
    std::ifstream commands(pipe);
    SDL_Joystick* pad = nullptr;
    for (std::string line; std::getline(commands, line);) {
        // The game opens its pads during its start-up: wait for it.
        while (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::istringstream words(line);
        std::string command, name;
        int value = 0;
        words >> command >> name >> value;
        if (command == "plug" && !pad) pad = plug_virtual_pad("Korvane end-to-end pad");
        if (command == "unplug" && pad) {
            unplug_virtual_pad(pad);
            pad = nullptr;
        }
        if (!pad) continue;
        const int button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (command == "press") SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        if (command == "release") SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        if (command == "tilt")
            SDL_JoystickSetVirtualAxis(pad, SDL_GameControllerGetAxisFromString(name.c_str()), Sint16(value));
    }
}

[[gnu::constructor]] void start_serving() {
    if (const char* pipe = std::getenv("KORVANE_VIRTUAL_PAD")) std::thread(serve, std::string(pipe)).detach();
}

}  // namespace
