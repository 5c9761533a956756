#pragma once
#include "core/world.h"

// Start-up after the media exist: clouds, an empty grid, the sky task, the idle state.
void enter_idle_at_start_up(GameWorld& w);
// A world of its own (a replay's) made ready as the program's: its surfaces from the sheet, with
// the colour marks it is given, then the start-up.
void start_up_world(GameWorld& w, Surface sheet);

// One frame without its window events and its sleep: lost test, keys, tasks, composition
// (drawn and shown only when `seen`).
void run_frame(GameWorld& w, bool seen = true);

// What the watcher of a replay asks for: its speed in frames a frame's time, a pause, the end.
struct WatchControls {
    int32_t speed = 1;
    bool paused = false;
    bool ended = false;
};
constexpr int32_t max_watch_speed = 8;

// The main window's timers that ran out by `now` are the window's to act on, as its events are.
// Every step rings them before the frame's window events; a front end whose loop is held (a menu
// pulled down, a modal box) rings them itself at their end.
void ring_button_timers(ButtonTimers& timers, Platform& platform, uint32_t now);

// The program's loop one step at a time, for a front end that owns its loop and calls in with
// its clock (a browser's animation frames, or run() below).
class FrameLoop {
public:
    // A loop that sleeps each frame's rest times the next frame from the start of this one, as
    // the design's loop does; a host that calls in at its own pace keeps the frames on schedule.
    enum class Pacing { from_each_start, on_schedule };
    explicit FrameLoop(GameWorld& w, Pacing pacing = Pacing::from_each_start) : w_(w), pacing_(pacing) {}

    // What is due at the clock reading `now`: the frames that went by unseen while the game
    // rested, the Stop/Quit button's timers that ran out, and the next frame once its time has
    // come, window events first as step 1 of a frame says. False once a quit was requested:
    // the frame that asked it is not run.
    bool step(uint32_t now);
    // Before a window event acts while the game rests: the frames that went by run unseen.
    void catch_up(uint32_t now);
    // When the next frame is due; and until when the game may sleep, when the frames before
    // that cannot change the picture (they run unseen, all at once, at the next step).
    uint32_t next_frame_due() const { return frame_start_ + uint32_t(passed_ + 1) * frame_ms; }
    uint32_t rest_end() const;

    // The loop of a front end that may block: each step, then its rest (Platform::rest_until)
    // and the frame's remaining milliseconds slept. Returns once a quit was requested.
    void run();

    // One frame's time of a replay started in the world, at the watcher's speed: the window's
    // events, then as many frames as the speed asks, the last of them drawn; the result picture
    // stays once the game is over. False once the watcher ended it.
    bool watch_step(const WatchControls& controls, uint32_t now);
    // Plays the replay until the watcher ends it, a frame's time at a time.
    void watch(const WatchControls& controls);

private:
    GameWorld& w_;
    Pacing pacing_;
    bool begun_ = false;
    uint32_t frame_start_ = 0;
    int32_t quiet_ = 0;   // frames after the last one run that cannot change the picture
    int32_t passed_ = 0;  // of them, those run since
};
