#pragma once
#include <cstdint>

struct GameTape;
struct Platform;

// Reseeding mixes the clock into the state instead of replacing it, so draws taken
// within one millisecond still differ.
struct Random {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    void reseed(uint32_t clock);
    double next();  // uniform in [0, 1)
};

// Every random decision of the game: reseed from the millisecond clock, then draw. A recorded
// game keeps each clock reading on its tape, a replayed one takes them from there.
double random_draw(Random& random, GameTape& tape, Platform* platform);
// A whole number from 0 to n - 1 by one draw.
int32_t draw_below(Random& random, GameTape& tape, Platform* platform, int32_t n);
