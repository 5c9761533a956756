#include "shell/gamepads.h"

#include <optional>

#include <SDL.h>

#include <bitset>
#include <memory>
#include <vector>

#include "game/panel.h"
#include "shell/sdl_subsystem.h"

namespace {

constexpr int stick_dead_zone = 16384;  // half the stick's travel

struct ButtonKey {
    SDL_GameControllerButton button;
    Key key;
};

constexpr ButtonKey button_keys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key_left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key_right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, key_up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key_down},
    {SDL_CONTROLLER_BUTTON_A, key_space},
    {SDL_CONTROLLER_BUTTON_B, key_enter},
    {SDL_CONTROLLER_BUTTON_X, key_v},
    {SDL_CONTROLLER_BUTTON_Y, key_b},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, key_n},
};

using KeySet = std::bitset<key_count>;

struct CloseController {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

struct Pad {
    std::unique_ptr<SDL_GameController, CloseController> controller;
    SDL_JoystickID id = -1;
    KeyHolders holder = 0;
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
    int stick_x = 0, stick_y = 0;
    KeySet held;  // the keys this pad holds in the game

    // The D-pad and the left stick both steer the cursor; the stick only past its dead zone.
    KeySet keys() const {
        KeySet keys;
        for (const ButtonKey& b : button_keys)
            if (buttons[b.button]) keys.set(b.key);
        if (stick_x < -stick_dead_zone) keys.set(key_left);
        if (stick_x > stick_dead_zone) keys.set(key_right);
        if (stick_y < -stick_dead_zone) keys.set(key_up);  // the stick's y grows downwards
        if (stick_y > stick_dead_zone) keys.set(key_down);
        return keys;
    }
};

// Keys follow the pad: what it took up is held, what it let go of is let go.
void steer(GameKeys& keys, Pad& pad, KeySet now) {
    for (int key = 0; key < key_count; ++key) {
        if (now[key] && !pad.held[key]) key_held(keys, Key(key), pad.holder);
        if (!now[key] && pad.held[key]) key_let_go(keys, Key(key), pad.holder);
    }
    pad.held = now;
}

}  // namespace

struct Gamepads::Impl {
    std::unique_ptr<SdlSubsystem> controllers;  // goes last, after the pads are closed
    GameKeys& keys;
    const std::function<void(Command)>& command;
    std::vector<Pad> pads;
    std::optional<uint32_t> last_look_ms;  // without pads: when the game last looked for one

    Pad* find(SDL_JoystickID id) {
        for (Pad& pad : pads)
            if (pad.id == id) return &pad;
        return nullptr;
    }

    // The keyboard holds bit 1; each pad takes the lowest bit still free.
    KeyHolders free_holder() const {
        KeyHolders taken = held_by_keyboard;
        for (const Pad& pad : pads) taken |= pad.holder;
        return ~taken & (taken + 1);  // 0 when every bit is taken
    }

    void plug(int device_index) {
        const KeyHolders holder = free_holder();
        if (find(SDL_JoystickGetDeviceInstanceID(device_index)) || holder == 0) return;
        std::unique_ptr<SDL_GameController, CloseController> controller(SDL_GameControllerOpen(device_index));
        if (!controller) return;
        Pad& pad = pads.emplace_back();
        pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
        pad.controller = std::move(controller);
        pad.holder = holder;
    }

    // An unplugged pad lets go of everything it held.
    void unplug(Pad& pad) {
        steer(keys, pad, KeySet());
        pads.erase(pads.begin() + (&pad - pads.data()));
    }

    void button(const SDL_ControllerButtonEvent& event) {
        Pad* pad = find(event.which);
        if (!pad || event.button >= SDL_CONTROLLER_BUTTON_MAX) return;
        const bool down = event.state == SDL_PRESSED;
        pad->buttons[event.button] = down;
        // Start and Back press the panel's Pause and Start buttons.
        if (down && event.button == SDL_CONTROLLER_BUTTON_START) command(Command::menu_pause);
        if (down && event.button == SDL_CONTROLLER_BUTTON_BACK) command(Command::menu_start);
        steer(keys, *pad, pad->keys());
    }

    void axis(const SDL_ControllerAxisEvent& event) {
        Pad* pad = find(event.which);
        if (!pad) return;
        if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stick_x = event.value;
        if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stick_y = event.value;
        steer(keys, *pad, pad->keys());
    }
};

Gamepads::Gamepads(GameKeys& keys, std::function<void(Command)> command) : keys_(keys), command_(std::move(command)) {}

Gamepads::~Gamepads() { close(); }

void Gamepads::open() {
    close();
    // A subsystem of its own, apart from the sound's: either works without the other.
    auto controllers = std::make_unique<SdlSubsystem>(SDL_INIT_GAMECONTROLLER);
    if (!controllers->ready()) return;
    impl_ = std::make_unique<Impl>(Impl{std::move(controllers), keys_, command_, {}, std::nullopt});
}

void Gamepads::deliver_events(uint32_t now_ms) {
    if (!impl_) return;
    // By the clock, not by frames: a game at rest wakes only for the frames it shows.
    if (impl_->pads.empty()) {
        if (impl_->last_look_ms && now_ms - *impl_->last_look_ms < look_interval_ms) return;
        impl_->last_look_ms = now_ms;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED: impl_->plug(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (Pad* pad = impl_->find(event.cdevice.which)) impl_->unplug(*pad);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: impl_->button(event.cbutton); break;
            case SDL_CONTROLLERAXISMOTION: impl_->axis(event.caxis); break;
            default: break;  // the sound's and the raw joysticks' events are of no use here
        }
    }
}

void Gamepads::close() {
    if (!impl_) return;
    while (!impl_->pads.empty()) impl_->unplug(impl_->pads.back());
    impl_.reset();
}

bool Gamepads::is_open() const { return impl_ != nullptr; }

int Gamepads::pad_count() const { return impl_ ? int(impl_->pads.size()) : 0; }
