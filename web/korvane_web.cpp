// The browser's side of the game's machine: the page's clock, its queued events, its canvas and
// Web Audio, through the imports of korvane.js; the page drives the loop a step at a time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/platform.h"
#include "core/surface.h"
#include "core/world.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "game/replay.h"
#include "game/replay_watch.h"
#include "game/surfaces.h"
#include "gfx/layout.h"
#include "one_file.h"
#include "page_storage.h"
#include "records/how_to_play.h"
#include "records/how_to_play_pictures.h"
#include "records/replay_caption.h"
#include "records/replay_store.h"
#include "records/session.h"
#include "records/tooltip.h"
#include "records/words.h"
#include "web_exports.h"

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
    void menus_changed(MenuChange change) override;
    bool picture_seen() override { return page_picture_seen() != 0; }
    void timer_ran_out(Timer timer) override;
};

// A replay the page watches, from the file it came in.
struct Watching {
    ReplayWatch replay;
    ReplayFile file;
    uint32_t next_frame = 0;
    Watching(Platform& page, const GameWorld& player, ReplayFile watched)
        : replay(page, player.surfaces, player.panel.menu_sound_checked, watched.record), file(std::move(watched)) {}
};

struct FrameTiming {
    uint32_t frames = 0, late_frames = 0, latest = 0;
};

// The player's game and records, as the desktop keeps them: one session, its settings read at
// the start and written as they change, in the browser's storage.
struct Page {
    PagePlatform platform;
    GameWorld w;
    FrameLoop loop{w, FrameLoop::Pacing::on_schedule};
    std::vector<uint32_t> sheet = std::vector<uint32_t>(size_t(sheet_width) * sheet_height);
    PageStorage storage;
    SettingsHome home{storage};
    Preferences preferences;
    WriteAtOnce writer;
    std::optional<Session> session;
    SettingsParts lost;  // what of the records the storage did not keep, not said yet
    std::unique_ptr<Watching> watching;
    FrameTiming timing;
    std::vector<uint32_t> picture;  // one of How to Play's
};
Page& page() {
    static Page the_page;
    return the_page;
}

void PagePlatform::menus_changed(MenuChange change) {
    page().session->menus_changed(change);
    page_menus_changed(int32_t(change));
}

// A page is closed by its browser: the quit's half second only raises the button again.
void PagePlatform::timer_ran_out(Timer) { take_command(page().w, Command::stop_raised); }
}  // namespace

// The sheet's pixels, 0x00RRGGBB row by row, are written here before the start.
KORVANE_EXPORT(korvane_sheet) uint32_t* korvane_sheet() { return page().sheet.data(); }
// The play area as the last frames left it, for the canvas.
KORVANE_EXPORT(korvane_frame) const uint32_t* korvane_frame() { return page().platform.frame.data(); }

// `login_name` in the input: the name a first best-ten game goes in under.
KORVANE_EXPORT(korvane_start) void korvane_start(uint32_t login_length) {
    Page& p = page();
    p.w.platform = &p.platform;
    read_settings(p.w.launch, p.w.panel, p.home, &p.preferences);
    p.session.emplace(PlayersGame{p.w.launch, p.w.panel, p.w.tape}, p.home, p.preferences, p.writer,
                      page_input().substr(0, login_length));
    p.w.surfaces.colour_marks = p.preferences.colour_marks;
    start_up_world(p.w, Surface(sheet_width, sheet_height, std::move(p.sheet)));
}

// A step of the loop at the page's clock, and the session's writes that are due; the clock at
// which the next step is due.
KORVANE_EXPORT(korvane_step) uint32_t korvane_step(uint32_t now) {
    Page& p = page();
    if (p.watching) {
        Watching& watching = *p.watching;
        if (int32_t(now - watching.next_frame) < 0) return watching.next_frame;
        watching.next_frame = now + frame_ms;
        if (watching.replay.loop.watch_step(watching.replay.controls, now)) return watching.next_frame;
        p.watching.reset();  // the player's game shows again as it stood
        p.platform.present(p.w.surfaces.primary, {0, play_height});
        return now;
    }
    const uint32_t due = p.loop.next_frame_due();
    p.loop.step(now);
    if (p.loop.next_frame_due() != due && p.timing.frames++ > 0) {  // a frame ran: how late, the first aside
        const uint32_t late = now - due;
        p.timing.late_frames += late > 5 ? 1 : 0;
        p.timing.latest = std::max(p.timing.latest, late);
    }
    if (const auto lost = p.session->frame_done(now)) p.lost = *lost;
    return p.loop.next_frame_due();
}

// How the page has kept the frames to their times: 0 frames run, 1 of them more than 5 ms late,
// 2 the most late in milliseconds.
KORVANE_EXPORT(korvane_frame_timing) uint32_t korvane_frame_timing(int32_t which) {
    const FrameTiming& t = page().timing;
    return which == 0 ? t.frames : which == 1 ? t.late_frames : t.latest;
}

// The place the game that just ended took in the best ten, once; -1 when none.
KORVANE_EXPORT(korvane_new_place) int32_t korvane_new_place() {
    const auto place = page().session->take_new_place();
    return place ? int32_t(*place) : -1;
}

// The name the player gave that place, in the input.
KORVANE_EXPORT(korvane_name_given) void korvane_name_given(int32_t place, uint32_t name_length) {
    page().session->name_given(size_t(place), clean_name(page_input().substr(0, name_length)));
}

// What of the records could not be kept, in the player's words, once for each loss; its length
// in the module's output text, 0 when nothing was lost.
KORVANE_EXPORT(korvane_loss) uint32_t korvane_loss() {
    Page& p = page();
    const std::string lost = p.lost.empty() ? std::string() : names_of(p.lost);
    p.lost.clear();
    return to_output(lost);
}
KORVANE_EXPORT(korvane_output) const char* korvane_output() { return page_input().data(); }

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
KORVANE_EXPORT(korvane_sound_on) int32_t korvane_sound_on() { return page().w.panel.menu_sound_checked ? 1 : 0; }

namespace {
// Starts watching a replay that read, or says why not in the output; 0 when it plays.
uint32_t watch(Storage& storage, const std::string& name) {
    Page& p = page();
    ReplayLoad load = load_replay(storage, name);
    if (!load.file) return to_output(load.refusal);
    if (!p.session || p.session->game_in_play() || p.watching)
        return to_output(
            words::translate("MainWindow", "ゲーム中はリプレイを見られません。ゲームを終えてからもう一度どうぞ。"));
    p.watching = std::make_unique<Watching>(p.platform, p.w, std::move(*load.file));
    p.watching->next_frame = p.platform.clock_ms();
    return 0;
}
}  // namespace

// A replay file the page read (its bytes in the input), or the last game kept: 0 when it plays,
// else the length of why not in the output.
KORVANE_EXPORT(korvane_watch_file) uint32_t korvane_watch_file(uint32_t length) {
    OneFile file("replay", page_input().substr(0, length), true);
    return watch(file, "replay");
}
KORVANE_EXPORT(korvane_watch_last_game) uint32_t korvane_watch_last_game() {
    Page& p = page();
    return watch(p.storage, last_game_replay_path(p.storage));
}
// A kept game to save, -1 the last one or a best-ten place, read and checked as a replay to
// watch is: its name, a 0 byte and its file in the output, their length; the length of why not,
// negated; 0 when the place has no game.
KORVANE_EXPORT(korvane_save_replay) int32_t korvane_save_replay(int32_t place) {
    Page& p = page();
    if (place >= 0 && size_t(place) >= p.preferences.best_ten.size()) return 0;
    const std::string path = place < 0 ? last_game_replay_path(p.storage)
                                       : best_game_replay_path(p.storage, p.preferences.best_ten[size_t(place)]);
    if (path.empty()) return 0;
    const ReplayLoad load = load_replay(p.storage, path);
    if (!load.file) return -int32_t(to_output(load.refusal));
    return int32_t(to_output(replay_file_name(*load.file) + '\0' + encode_replay(*load.file)));
}
KORVANE_EXPORT(korvane_last_game_kept) int32_t korvane_last_game_kept() {
    return page().session->last_game_kept() ? 1 : 0;
}

// The score of the game watched, and -1 while it still plays; -2 when none is watched.
KORVANE_EXPORT(korvane_watched_score) int32_t korvane_watched_score() {
    const Page& p = page();
    if (!p.watching) return -2;
    const GameWorld& world = p.watching->replay.world;
    return replay_ended(world.tape) ? world.launch.score : -1;
}

// The watcher's control, a WatchControl + 1 (0 changes nothing); -1 when no replay shows. The
// caption in the output, its length returned.
KORVANE_EXPORT(korvane_watch_control) int32_t korvane_watch_control(int32_t control) {
    Page& p = page();
    if (!p.watching) return -1;
    WatchControls& c = p.watching->replay.controls;
    if (control >= 1 && control <= 5) steer_watch(c, WatchControl(control - 1));
    return int32_t(to_output(c.ended ? std::string() : replay_caption(p.watching->file, c)));
}

// The window's choices as the page's Options menu turns them, kept with the records; each
// answers the choice as it now stands, and -1 asks without changing it.
KORVANE_EXPORT(korvane_colour_marks) int32_t korvane_colour_marks(int32_t on) {
    Page& p = page();
    if (on >= 0 && (on != 0) != p.preferences.colour_marks) {
        p.preferences.colour_marks = on != 0;
        set_colour_marks(p.w, p.preferences.colour_marks);
    }
    return p.preferences.colour_marks ? 1 : 0;
}
KORVANE_EXPORT(korvane_pause_when_inactive) int32_t korvane_pause_when_inactive(int32_t on) {
    Page& p = page();
    if (on >= 0) p.preferences.pause_when_inactive = on != 0;
    return p.preferences.pause_when_inactive ? 1 : 0;
}
KORVANE_EXPORT(korvane_volume) int32_t korvane_volume(int32_t percent) {
    Page& p = page();
    if (std::find(std::begin(volume_steps), std::end(volume_steps), percent) != std::end(volume_steps))
        p.preferences.volume = percent;
    return p.preferences.volume;
}
// 1 to 4, or 5 for Fit; 0 while the player has chosen none.
KORVANE_EXPORT(korvane_scale) int32_t korvane_scale(int32_t scale) {
    Page& p = page();
    if (scale >= 1 && scale <= fit_scale) p.preferences.scale = scale;
    return p.preferences.scale;
}

// The panel's tooltip for the pointer at (x, y) of the play area, by the design's rules, in the
// player's language in the output; its length. Where no rule matches it stays as it was.
KORVANE_EXPORT(korvane_tooltip) uint32_t korvane_tooltip(int32_t x, int32_t y) {
    static std::string tooltip;
    Page& p = page();
    panel_mouse_move(p.w.items, p.w.panel, p.w.play, x, y, tooltip);
    return to_output(translated_tooltip(tooltip));
}

// Whether a key (by Qt's key code) is one of the game's: bound to a game key or to pause.
KORVANE_EXPORT(korvane_key_bound) int32_t korvane_key_bound(int32_t key) {
    const KeyBindings& keys = page().preferences.keys;
    return bound_game_key(keys, key) || same_key(key) == keys.keys[pause_action] ? 1 : 0;
}

// A key of the page's keyboard by Qt's key code, as the desktop names keys: a key the player
// bound to the game plays, the pause key pauses. 1 when the game took it.
KORVANE_EXPORT(korvane_key_code) int32_t korvane_key_code(int32_t key, int32_t down) {
    Page& p = page();
    if (const auto game_key = bound_game_key(p.preferences.keys, key)) {
        down ? key_went_down(p.w.keys, *game_key) : key_went_up(p.w.keys, *game_key);
        return 1;
    }
    if (same_key(key) != p.preferences.keys.keys[pause_action]) return 0;
    if (down) take_command(p.w, Command::menu_pause);
    return 1;
}

// The key of an action (0 to 9, the game's keys then pause) as Korvane.ini names it, in the
// output; its length.
KORVANE_EXPORT(korvane_action_key) uint32_t korvane_action_key(int32_t action) {
    return to_output(key_setting(page().preferences.keys.keys[size_t(action)]));
}

// Binds a key to an action; 0 when bound, else why not in the output and its length, the key
// by the name the page gives it (in the input, `name_length` bytes).
KORVANE_EXPORT(korvane_bind) uint32_t korvane_bind(int32_t action, int32_t key, uint32_t name_length) {
    const auto refused = bind(page().preferences.keys, action, key);
    return to_output(refused ? refusal_text(*refused, page_input().substr(0, name_length)) : std::string());
}

// An action's name, 0 to 9 (the game's keys, then pause), in the output; its length.
KORVANE_EXPORT(korvane_action_name) uint32_t korvane_action_name(int32_t action) {
    return to_output(action_name(action));
}

// The best ten in the output, a line a place: "SCORE\tBALLOONS\tMOST\tDATE\tNAME\tKEPT" (KEPT 1 when
// its game's replay is there to watch); its length.
KORVANE_EXPORT(korvane_best_ten) uint32_t korvane_best_ten() {
    Page& p = page();
    std::string lines;
    for (const BestGame& game : p.preferences.best_ten)
        lines += std::to_string(game.score) + '\t' + std::to_string(game.balloons) + '\t' +
                 std::to_string(game.fly_max) + '\t' + game.date + '\t' + game.name + '\t' +
                 (has_best_game_replay(p.storage, game) ? "1" : "0") + '\n';
    return to_output(lines);
}

// Watches the game of a best-ten place: 0 when it plays, else the length of why not.
KORVANE_EXPORT(korvane_watch_best) uint32_t korvane_watch_best(int32_t place) {
    Page& p = page();
    if (place < 0 || size_t(place) >= p.preferences.best_ten.size()) return 0;
    return watch(p.storage, best_game_replay_path(p.storage, p.preferences.best_ten[size_t(place)]));
}

// How to Play as the desktop shows it, in the output: 0 how to start and the keys as the player
// bound them, 1 the rules, 2 the parts of the screen, 3 the title, 4 and 5 the pages' names,
// 6 Close; its length.
KORVANE_EXPORT(korvane_how_to_play) uint32_t korvane_how_to_play(int32_t part) {
    ActionKeyNames names;
    for (int action = 0; action < action_count; ++action)
        names[size_t(action)] = key_setting(page().preferences.keys.keys[size_t(action)]);
    std::string text;
    switch (part) {
        case 0: text = how_to_play_start(names, "Pause"); break;
        case 1: text = how_to_play_rules(); break;
        case 2: text = how_to_play_screen_list(); break;
        case 3: text = how_to_play_title(); break;
        case 4: text = how_to_play_rules_tab(); break;
        case 5: text = how_to_play_screen_tab(); break;
        default: text = how_to_play_close(); break;
    }
    return to_output(text);
}

// One of How to Play's pictures, 0 the item balloon, 1 the screen: its width and height, then its
// pixels, 0x00RRGGBB row by row.
KORVANE_EXPORT(korvane_how_to_play_picture) const uint32_t* korvane_how_to_play_picture(int32_t which) {
    Page& p = page();
    const Surface& sheet = p.w.surfaces.sheet_picture;
    const Surface picture = which == 0 ? item_balloon_picture(sheet) : screen_picture(sheet);
    p.picture = {uint32_t(picture.width()), uint32_t(picture.height())};
    const std::vector<uint32_t> pixels = picture.pixels();
    p.picture.insert(p.picture.end(), pixels.begin(), pixels.end());
    return p.picture.data();
}

// Where the parts' numbers stand on the screen's picture: x and y of each part's mark, then the
// marks' size.
KORVANE_EXPORT(korvane_screen_part_count) int32_t korvane_screen_part_count() {
    return int32_t(screen_part_marks.size());
}
KORVANE_EXPORT(korvane_screen_part_marks) const int32_t* korvane_screen_part_marks() {
    static const auto marks = [] {
        std::array<int32_t, 2 * screen_part_marks.size() + 1> corners{};
        for (size_t i = 0; i < screen_part_marks.size(); ++i) {
            corners[2 * i] = screen_part_marks[i].x;
            corners[2 * i + 1] = screen_part_marks[i].y;
        }
        corners.back() = screen_part_mark_size;
        return corners;
    }();
    return marks.data();
}
