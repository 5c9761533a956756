#pragma once
// A machine that shows nothing, plays nothing and never waits: its clock is what the caller sets.
// Replays played unseen (--verify) run on it, and so does a world made without a machine.
#include "core/platform.h"
#include "core/surface.h"

struct NullPlatform : Platform {
    uint32_t now = 0;

    uint32_t clock_ms() override { return now; }
    void sleep_ms(uint32_t) override {}
    void deliver_events() override {}
    void play_buffer(int) override {}
    void present(const Surface&, RowSpan) override {}
    bool picture_seen() override { return false; }
};

// The one a world starts with: its clock stays at 0.
Platform& null_platform();
