// Pads made in software (SDL's virtual joysticks, taken for game controllers) steer the game
// through the same key bits as the keyboard, and through the real frame loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "field/grid.h"
#include "game/frame_loop.h"
#include "game/panel.h"
#include "sheet_world.h"
#include "shell/gamepads.h"
#include "shell/sound_player.h"
#include "virtual_pad.h"

namespace {

// A software pad, plugged in from its making to its unplugging.
class VirtualPad {
public:
    VirtualPad() : joystick_(plug_virtual_pad("Korvane test pad")) {}
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { unplug(); }

    bool plugged() const { return joystick_ != nullptr; }
    void press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED); }
    void tilt(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

    void unplug() {
        if (joystick_) unplug_virtual_pad(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

std::string keys_down(const GameWorld& w) {
    static const char* const names[key_count] = {"Left", "Right", "Up", "Down", "Space", "Enter", "V", "B", "N"};
    std::string down;
    for (int key = 0; key < key_count; ++key)
        if (w.keys[key].down) down += std::string(down.empty() ? "" : " ") + names[key];
    return down;
}

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own hold on joysticks, so that a pad can be plugged in before the game opens its pads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    void TearDown() override {
        gamepads.close();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void open_pads() {
        gamepads.open();
        ASSERT_TRUE(gamepads.is_open()) << SDL_GetError();
        deliver();
    }

    // Frames until the game has found `count` pads; without a pad it looks only now and then.
    void find_pads(int count) {
        for (uint32_t waited = 0; waited <= Gamepads::look_interval_ms && gamepads.pad_count() != count; waited += 25)
            deliver();
        ASSERT_EQ(gamepads.pad_count(), count);
    }

    // A frame's events, 25 ms after the last.
    void deliver() { gamepads.deliver_events(clock_ms += 25); }
    uint32_t clock_ms = 0;

    // Runs frames of the real loop; `each` gets the frame's number in step 1, before the pads deliver.
    void play_frames(int frames, const std::function<void(int)>& each = {}) {
        int frame = 0;
        s.platform.on_events = [&] {
            if (frame == frames) {
                s.w.quit_requested = 1;
                return;
            }
            if (each) each(frame);
            gamepads.deliver_events(s.platform.now);
            ++frame;
        };
        FrameLoop(s.w).run();
        s.w.quit_requested = 0;
    }

    int count_sound(const std::string& name) const {
        return int(std::count(s.platform.sounds.begin(), s.platform.sounds.end(), name));
    }

    SheetWorld s;
    GameWorld& w = s.w;
    Gamepads gamepads{s.w.keys, [this](Command c) { take_command(s.w, c); }};
};

TEST_F(GamepadsTest, ButtonsAndLeftStickHoldTheKeys) {
    open_pads();
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    find_pads(1);

    struct Case {
        const char* name;
        std::function<void(VirtualPad&)> take, let_go;
        std::string held;
    };
    const auto button = [](SDL_GameControllerButton b, const char* held) {
        return Case{held, [b](VirtualPad& p) { p.press(b); }, [b](VirtualPad& p) { p.release(b); }, held};
    };
    const auto stick = [](SDL_GameControllerAxis axis, int16_t value, const char* held) {
        return Case{held, [=](VirtualPad& p) { p.tilt(axis, value); }, [axis](VirtualPad& p) { p.tilt(axis, 0); },
                    held};
    };
    const Case cases[] = {
        button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"),
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"),
        button(SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"),
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"),
        button(SDL_CONTROLLER_BUTTON_A, "Space"),
        button(SDL_CONTROLLER_BUTTON_B, "Enter"),
        button(SDL_CONTROLLER_BUTTON_X, "V"),
        button(SDL_CONTROLLER_BUTTON_Y, "B"),
        button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "N"),
        button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ""),
        button(SDL_CONTROLLER_BUTTON_LEFTSTICK, ""),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -32768, "Left"),
        stick(SDL_CONTROLLER_AXIS_LEFTX, 32767, "Right"),
        stick(SDL_CONTROLLER_AXIS_LEFTY, -32768, "Up"),
        stick(SDL_CONTROLLER_AXIS_LEFTY, 32767, "Down"),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -20000, "Left"),
        stick(SDL_CONTROLLER_AXIS_LEFTY, 20000, "Down"),
        stick(SDL_CONTROLLER_AXIS_LEFTX, -15000, ""),  // inside the dead zone
        stick(SDL_CONTROLLER_AXIS_LEFTY, 15000, ""),
        stick(SDL_CONTROLLER_AXIS_RIGHTX, -32768, ""),
        stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, ""),
    };
    for (const Case& c : cases) {
        c.take(pad);
        deliver();
        EXPECT_EQ(keys_down(w), c.held) << c.name;
        for (int key = 0; key < key_count; ++key)
            EXPECT_EQ(poll_key(w.keys, Key(key)).fresh_press(), w.keys[key].down) << c.name << " key " << key;
        c.let_go(pad);
        deliver();
        EXPECT_EQ(keys_down(w), "") << c.name << " let go";
    }
}

// A game at rest wakes only for the frames it shows, four frames apart in the title screen:
// a pad plugged in meanwhile is found within a fifth of a second all the same.
TEST_F(GamepadsTest, APadIsFoundWithinAFifthOfASecondHoweverFewFramesWake) {
    open_pads();
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    gamepads.deliver_events(clock_ms + 100);
    gamepads.deliver_events(clock_ms + Gamepads::look_interval_ms);
    EXPECT_EQ(gamepads.pad_count(), 1);
}

TEST_F(GamepadsTest, KeyStaysDownWhileKeyboardOrPadHoldsIt) {
    open_pads();
    VirtualPad pad;
    find_pads(1);

    key_went_down(w.keys, key_left);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    deliver();
    pad.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    deliver();
    EXPECT_EQ(keys_down(w), "Left") << "the pad let go, the keyboard still holds";
    key_went_up(w.keys, key_left);
    EXPECT_EQ(keys_down(w), "");

    pad.press(SDL_CONTROLLER_BUTTON_A);
    deliver();
    key_went_down(w.keys, key_space);
    key_went_up(w.keys, key_space);
    EXPECT_EQ(keys_down(w), "Space") << "the keyboard let go, the pad still holds";
    EXPECT_TRUE(poll_key(w.keys, key_space).fresh_press()) << "one press, though both held it";

    // On one pad the D-pad and the stick hold the same arrow.
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    deliver();
    pad.release(SDL_CONTROLLER_BUTTON_DPAD_UP);
    deliver();
    EXPECT_EQ(keys_down(w), "Up Space");
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    deliver();
    EXPECT_EQ(keys_down(w), "Space");
}

TEST_F(GamepadsTest, TapBetweenTwoFramesIsSeenLikeAKeyTap) {
    open_pads();
    VirtualPad pad;
    find_pads(1);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    SDL_JoystickUpdate();  // the press reaches SDL's queue before the release
    pad.release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    deliver();
    KeyPoll poll = poll_key(w.keys, key_right);
    EXPECT_TRUE(poll.any());
    EXPECT_FALSE(poll.down);
}

TEST_F(GamepadsTest, UnpluggingLetsGoOfWhatThatPadHeld) {
    open_pads();
    VirtualPad first, second;
    find_pads(2);

    key_went_down(w.keys, key_enter);
    first.press(SDL_CONTROLLER_BUTTON_A);
    first.press(SDL_CONTROLLER_BUTTON_B);
    first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    second.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    second.press(SDL_CONTROLLER_BUTTON_Y);
    deliver();
    EXPECT_EQ(keys_down(w), "Right Space Enter B");

    first.unplug();
    deliver();
    EXPECT_EQ(gamepads.pad_count(), 1);
    EXPECT_EQ(keys_down(w), "Right Enter B") << "the keyboard's Enter and the second pad's keys stay";

    second.unplug();
    deliver();
    EXPECT_EQ(gamepads.pad_count(), 0);
    EXPECT_EQ(keys_down(w), "Enter");

    // Plugged in again during play, a pad steers again.
    VirtualPad third;
    find_pads(1);
    third.press(SDL_CONTROLLER_BUTTON_X);
    deliver();
    EXPECT_EQ(keys_down(w), "Enter V");
}

TEST_F(GamepadsTest, PadPluggedInBeforeTheStartSteers) {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    open_pads();
    EXPECT_EQ(gamepads.pad_count(), 1);
    pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    deliver();
    EXPECT_EQ(keys_down(w), "N");
}

TEST_F(GamepadsTest, PadsNeedNoSoundAndLeaveTheSoundAlone) {
    const char* old_driver = std::getenv("SDL_AUDIODRIVER");
    const std::string restore = old_driver ? old_driver : "";
    SoundPlayer sound;

    // No sound device: the pad still steers.
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    sound.open(KORVANE_ASSETS "/");
    EXPECT_FALSE(sound.is_open());
    open_pads();
    VirtualPad pad;
    find_pads(1);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    deliver();
    EXPECT_EQ(keys_down(w), "Space");

    // Pads closed: the sound still opens and plays.
    gamepads.close();
    EXPECT_EQ(keys_down(w), "") << "closing lets go of the pads' keys";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sound.open(KORVANE_ASSETS "/");
    ASSERT_TRUE(sound.is_open());
    EXPECT_EQ(sound.play(0), 0);
    sound.close();
    if (old_driver) setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

TEST_F(GamepadsTest, PadPlaysAGameThroughTheFrameLoop) {
    enter_idle_at_start_up(w);
    open_pads();
    VirtualPad pad;
    find_pads(1);
    play_frames(1);

    // Back is the Start button of the panel in idle; Start is its Pause button.
    play_frames(2, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_BACK);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_BACK);
    });
    ASSERT_EQ(w.play.stopped, 0) << "Back started no game";
    EXPECT_EQ(w.field.cursor_col, 7);
    EXPECT_EQ(w.field.cursor_row, 1);

    // D-pad left for one frame, the stick up for three: one move left, the first of two moves up.
    play_frames(12, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        if (frame == 2) pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        if (frame == 11) pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    });
    EXPECT_EQ(w.field.cursor_col, 6);
    EXPECT_EQ(w.field.cursor_row, 3) << "the game's repeat: a move, then the next 8 frames later";

    // A: gas into the balloon under the cursor.
    w.field.grid[3][6] = 10;  // green, stage 0
    play_frames(20, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_A);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_A);
    });
    EXPECT_EQ(count_sound("GAS"), 1);
    EXPECT_EQ(w.field.grid[3][6], 11) << "the balloon grew by one stage";

    // B: the next row now, long before the row timer runs out; the field rises by one row.
    play_frames(12, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_B);
        if (frame == 3) pad.release(SDL_CONTROLLER_BUTTON_B);
    });
    EXPECT_EQ(w.field.grid[4][6], 11) << "no row rose";
    EXPECT_NE(w.field.grid[1][1], cell_empty) << "no new row at the bottom";
    EXPECT_FALSE(task_on(w.tasks, Task::rise)) << "the rise has not ended";

    // Right shoulder: item 3, the gas refill.
    w.items.item_stock[3] = 1;
    play_frames(3, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        if (frame == 2) pad.release(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    });
    EXPECT_EQ(w.items.item_active, 3);
    EXPECT_EQ(count_sound("ITEM"), 1);

    // Start pauses, and resumes.
    play_frames(2, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_START);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_START);
    });
    EXPECT_EQ(w.play.paused, 1);
    EXPECT_TRUE(s.platform.menus.pause_checked);
    play_frames(2, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_START);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_START);
    });
    EXPECT_EQ(w.play.paused, 0);

    // Back during play starts nothing new.
    const int32_t col = w.field.cursor_col;
    play_frames(2, [&](int frame) {
        if (frame == 0) pad.press(SDL_CONTROLLER_BUTTON_BACK);
        if (frame == 1) pad.release(SDL_CONTROLLER_BUTTON_BACK);
    });
    EXPECT_EQ(w.field.cursor_col, col);
    EXPECT_EQ(w.play.stopped, 0);
}

}  // namespace
