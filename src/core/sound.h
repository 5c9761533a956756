#pragma once
#include <cstdint>
#include <string_view>

struct PanelState;
struct Platform;

// The thirteen sounds in load order.
enum class Sound : uint8_t {
    click,
    gas,
    expansion,
    pan,
    pan2,
    complete,
    item_get,
    item,
    countdown,
    time_limit,
    gas_gauge,
    alert,
    game_over
};
constexpr int sound_count = 13;
// The file of each is WAVE/<name>.wav.
constexpr std::string_view sound_names[sound_count] = {"CLICK",    "GAS",     "EXPANSION", "PAN",       "PAN2",
                                                       "COMPLETE", "ITEMGET", "ITEM",      "COUNTDOWN", "TIMELIMIT",
                                                       "GASGAGE",  "ALERT",   "GAMEOVER"};

// What a sound needs: the SE menu item's check mark and the machine that plays it.
struct SoundOut {
    const PanelState& panel;
    Platform* platform;
};

// Plays one sound, only while the SE menu item bears its check mark.
void play_sound(SoundOut out, Sound sound);
