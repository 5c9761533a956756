#include "core/random.h"

#include "core/platform.h"
#include "core/world.h"

namespace {
constexpr uint64_t golden = 0x9E3779B97F4A7C15ull;

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A replayed game takes the readings its record kept; a recorded one keeps each.
uint32_t draw_clock(GameTape& tape, Platform* platform) {
    if (tape.mode == GameTape::Mode::replaying) {
        if (tape.next_clock < tape.record.draw_clocks.size()) return tape.record.draw_clocks[tape.next_clock++];
        tape.ran_out = true;
        return 0;
    }
    const uint32_t clock = platform ? platform->clock_ms() : 0;
    if (tape.mode == GameTape::Mode::recording) tape.record.draw_clocks.push_back(clock);
    return clock;
}
}  // namespace

void Random::reseed(uint32_t clock) { state = mix(state ^ (uint64_t(clock) * golden)); }

double Random::next() {
    state += golden;
    return double(mix(state) >> 11) * 0x1.0p-53;
}

double random_draw(Random& random, GameTape& tape, Platform* platform) {
    random.reseed(draw_clock(tape, platform));
    return random.next();
}

int32_t draw_below(Random& random, GameTape& tape, Platform* platform, int32_t n) {
    return int32_t(n * random_draw(random, tape, platform));
}
