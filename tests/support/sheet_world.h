#pragma once
// A world whose surfaces are made from the test sheet, ready to draw, sound on.
#include "core/world.h"
#include "gfx/surfaces.h"
#include "test_platform.h"
#include "test_sheet.h"

struct SheetWorld {
    TestPlatform platform;
    GameWorld w;
    SheetWorld() {
        w.platform = &platform;
        w.menu_se_checked = true;
        w.sheet_picture = make_test_sheet();
        create_surfaces(w);
        w.graphics_ready = -1;
    }
    SheetPoint back_at(int32_t x, int32_t y) const { return sheet_point(w.surf_back.at(x, y)); }
};
