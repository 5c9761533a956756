// The browser's side of the game's machine: the page's clock, its queued events, its canvas and
// Web Audio, through the imports of korvane.js; the page drives the loop a step at a time.
#include <cstdint>
#include <vector>

#include "core/platform.h"
#include "core/surface.h"
#include "core/world.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "gfx/layout.h"

#include "web_exports.h"

#define KORVANE_IMPORT(name) __attribute__((import_module("korvane"), import_name(#name)))

KORVANE_IMPORT(clock_ms) uint32_t page_clock_ms();
KORVANE_IMPORT(deliver_events) void page_deliver_events();
KORVANE_IMPORT(play_sound) void page_play_sound(int32_t sound);
KORVANE_IMPORT(present) void page_present(int32_t top, int32_t bottom);
KORVANE_IMPORT(menus_changed) void page_menus_changed(int32_t change);
KORVANE_IMPORT(picture_seen) int32_t page_picture_seen();

namespace {
struct PagePlatform : Platform {
    std::vector<uint32_t> frame = std::vector<uint32_t>(size_t(play_width) * play_height);

    uint32_t clock_ms() override { return page_clock_ms(); }
    void sleep_ms(uint32_t) override {}  // the page's loop never waits inside a step
    void deliver_events() override { page_deliver_events(); }
    void play_buffer(int sound) override { page_play_sound(sound); }
    void present(const Surface& primary, RowSpan changed) override {
        if (changed.empty()) return;
        primary.read({0, changed.top, play_width, changed.bottom}, frame.data() + size_t(changed.top) * play_width,
                     play_width);
        page_present(changed.top, changed.bottom);
    }
    void menus_changed(MenuChange change) override { page_menus_changed(int32_t(change)); }
    bool picture_seen() override { return page_picture_seen() != 0; }
    void timer_ran_out(Timer timer) override;
};

struct Page {
    PagePlatform platform;
    GameWorld w;
    FrameLoop loop{w, FrameLoop::Pacing::on_schedule};
    std::vector<uint32_t> sheet = std::vector<uint32_t>(size_t(sheet_width) * sheet_height);
};
Page& page() {
    static Page the_page;
    return the_page;
}

// A page is closed by its browser: the quit's half second only raises the button again.
void PagePlatform::timer_ran_out(Timer) { take_command(page().w, Command::stop_raised); }
}  // namespace

// The sheet's pixels, 0x00RRGGBB row by row, are written here before the start.
KORVANE_EXPORT(korvane_sheet) uint32_t* korvane_sheet() { return page().sheet.data(); }
// The play area as the last frames left it, for the canvas.
KORVANE_EXPORT(korvane_frame) const uint32_t* korvane_frame() { return page().platform.frame.data(); }

KORVANE_EXPORT(korvane_start) void korvane_start() {
    Page& p = page();
    p.w.platform = &p.platform;
    start_up_world(p.w, Surface(sheet_width, sheet_height, std::move(p.sheet)));
}

// A step of the loop at the page's clock; the clock at which the next is due.
KORVANE_EXPORT(korvane_step) uint32_t korvane_step(uint32_t now) {
    Page& p = page();
    p.loop.step(now);
    return p.loop.next_frame_due();
}

KORVANE_EXPORT(korvane_key) void korvane_key(int32_t key, int32_t down) {
    if (key < 0 || key >= key_count) return;
    down ? key_went_down(page().w.keys, Key(key)) : key_went_up(page().w.keys, Key(key));
}

KORVANE_EXPORT(korvane_command) void korvane_command(int32_t command, int32_t x, int32_t y) {
    take_command(page().w, Command(command), x, y);
}

// The SE menu item's check mark, as the page's Options menu turns it.
KORVANE_EXPORT(korvane_sound_switch) void korvane_sound_switch(int32_t on) {
    page().w.panel.menu_sound_checked = on != 0;
}
