#pragma once
// What the game asks of the machine it runs on. The desktop shell provides the real one;
// tests provide one whose clock they set and whose sounds and frames they read back.
#include <cstdint>

class Surface;
struct RowSpan;

enum class Timer { quit = 1, stop_button = 2 };  // Timer1 and Timer2 of the main window

struct Platform {
    virtual ~Platform() = default;
    virtual uint32_t clock_ms() = 0;  // 32-bit, wrapping
    virtual void sleep_ms(uint32_t ms) = 0;
    virtual void deliver_events() = 0;  // window handlers run here and nowhere else
    virtual int32_t play_buffer(int sound) = 0;  // sound index in load order
    // `changed`: the rows that differ from the frame presented before.
    virtual void present(const Surface& primary, RowSpan changed) = 0;
    virtual void start_timer(Timer timer) = 0;
};
