#pragma once
// Pads that SDL knows as game controllers steer the game through the keys the keyboard
// sets, so the game's own repeat and rules apply to them unchanged. A pad may be plugged
// in before the start or during play. Without joystick support the pads stay silent.
#include <functional>
#include <memory>

#include "core/world.h"

class Gamepads {
public:
    // The pads hold and let go of the game's keys; Start and Back give their commands.
    Gamepads(GameKeys& keys, std::function<void(Command)> command);
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    // Without a pad the game looks for one plugged in only this often: looking at every
    // device is the dearest part of a frame at rest.
    static constexpr uint32_t look_interval_ms = 200;

    void open();
    void deliver_events(uint32_t now_ms);  // what the pads did since the last frame; window handlers' step
    void close();                          // every pad lets go of its keys
    bool is_open() const;
    int pad_count() const;

private:
    struct Impl;
    GameKeys& keys_;
    std::function<void(Command)> command_;
    std::unique_ptr<Impl> impl_;
};
