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

// Far more than a frame's work, or the loop's rest, ever puts between a reading and its frame's time.
constexpr uint64_t clock_slack_ms = 2000;

// Whether a reading at this frame is one the real loop can give after those before it: never
// earlier than the one before (the 32-bit clock wraps forward), never far behind the time that
// the frames since the first reading take at least, never far from the other readings of its frame.
bool real_loop_gives(ClockCourse& course, uint32_t clock, uint32_t frame) {
    if (!course.begun) {
        course = ClockCourse{true, clock, frame, frame, 0, 0};
        return true;
    }
    const uint32_t step = clock - course.last;
    if (step > uint32_t(INT32_MAX)) return false;
    course.last = clock;
    course.since_first += step;
    if (frame != course.frame) {
        course.frame = frame;
        course.frame_began = course.since_first;
    }
    const uint64_t least = uint64_t(frame - course.first_frame) * frame_ms;
    return course.since_first + clock_slack_ms >= least && course.since_first - course.frame_began <= clock_slack_ms;
}

// A replayed game takes the readings its record kept; a recorded one keeps each.
uint32_t draw_clock(GameTape& tape, Platform* platform) {
    if (tape.mode == GameTape::Mode::replaying) {
        const auto clock = tape.player.next_clock(tape.record.moves);
        if (!clock) tape.ran_out = true;
        else if (!real_loop_gives(tape.clock_course, *clock, tape.frame)) tape.clock_impossible = true;
        return clock.value_or(0);
    }
    const uint32_t clock = platform->clock_ms();
    if (tape.mode == GameTape::Mode::recording) tape.record.moves.add_clock(clock);
    return clock;
}
}  // namespace

void Random::reseed(uint32_t clock) { state = mix(state ^ (uint64_t(clock) * golden)); }

double Random::next() {
    state += golden;
    return double(mix(state) >> 11) * 0x1.0p-53;
}

double random_draw(Draws draws) {
    draws.random.reseed(draw_clock(draws.tape, draws.platform));
    return draws.random.next();
}

int32_t draw_below(Draws draws, int32_t n) { return int32_t(n * random_draw(draws)); }
