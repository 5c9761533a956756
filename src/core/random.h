#pragma once
#include <cstdint>

struct GameWorld;

// Reseeding mixes the clock into the state instead of replacing it, so draws taken
// within one millisecond still differ.
struct Random {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    void reseed(uint32_t clock);
    double next();  // uniform in [0, 1)
};

// Every random decision of the game: reseed from the millisecond clock, then draw.
double random_draw(GameWorld& w);
