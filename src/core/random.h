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

// What a random draw needs: the state, the tape that keeps its clock reading (or, replaying,
// gives it back), and the machine whose clock it reads.
struct Draws {
    Random& random;
    GameTape& tape;
    Platform* platform;
};

// Every random decision of the game: reseed from the millisecond clock, then draw.
double random_draw(Draws draws);
// A whole number from 0 to n - 1 by one draw.
int32_t draw_below(Draws draws, int32_t n);
