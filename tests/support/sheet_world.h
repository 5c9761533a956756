#pragma once
// A world whose surfaces are made from the test sheet, ready to draw, sound on.
#include "core/world.h"
#include "game/frame_loop.h"
#include "game/surfaces.h"
#include "test_platform.h"
#include "test_sheet.h"

struct SheetWorld : PlatformWorld {
    SheetWorld() {
        w.surfaces.sheet_picture = make_test_sheet();
        create_surfaces(w.surfaces);
        w.surfaces.graphics_ready = true;
    }
    SheetPoint back_at(int32_t x, int32_t y) const { return sheet_point(w.surfaces.back.pixel(x, y)); }
};

// The program just started with its clock at `clock`: idle, clouds seeded, the sky running.
struct StartedWorld : SheetWorld {
    explicit StartedWorld(uint32_t clock) {
        platform.now = clock;
        enter_idle_at_start_up(w);
    }
};
