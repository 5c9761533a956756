# A pad steers the real game: a software pad, preloaded into the game and plugged in while it
# runs, starts a game, moves the cursor, pauses and resumes, and lets go when unplugged.
. "$(dirname "$0")/lib.sh" "$1"
virtual_pad=$(realpath "$2")
start_x

dir=$(new_program_dir game)
pipe=$E2E_TMP/pad
mkfifo "$pipe"
exec 5<>"$pipe"  # read and write: opening never waits for the game
pad() { echo "$*" >&5; }
open_game "$dir" env LD_PRELOAD="$virtual_pad" KORVANE_VIRTUAL_PAD="$pipe"
click_play 130 200  # the sky: no button, but the window has the keyboard

pad plug
sleep 0.5  # the game opens the pad in its next frame; what the pad did before is not its own
pad press back
sleep 0.3
pad release back
expect_look "Back starts a game: Start shows its pressed look" 72 459 17 262 121 21
expect_cursor 7 1

# Taps shorter than the game's first repeat move one cell.
pad press dpleft
sleep 0.1
pad release dpleft
expect_cursor 6 1
pad tilt lefty -32768
sleep 0.1
pad tilt lefty 0
expect_cursor 6 2

pad press start
sleep 0.3
pad release start
expect_look "Start pauses: Pause shows its pressed look" 193 459 131 220 57 21
expect_look "the PAUSE sign stands in the sky" 98 228 365 431 68 15 12
pad press start
sleep 0.3
pad release start
expect_look "Start again resumes: Pause shows its available look" 193 459 74 220 57 21
expect_cursor 6 2

# While the pad holds Left, the keyboard's Right cannot move the cursor; unplugged, the pad
# lets go of Left and Right moves again.
pad press dpleft
expect_cursor 1 2
xdotool key Right
sleep 0.5
if cursor_at 1 2; then pass "the pad's held Left keeps Right from moving"; else fail "the pad's held Left keeps Right from moving"; fi
pad unplug
sleep 0.3
xdotool key Right
expect_cursor 2 2

click_play 40 469
expect_look "Stop/Quit stops the game" 72 459 17 241 121 21
click_play 40 469
wait_exit "$GAME_PID" 10
check "exit status after Stop/Quit" "$GAME_RC" 0
check "nothing said about pads (log lines)" "$(grep -c -i -E 'joystick|controller|gamepad|sdl' "$GAME_LOG")" 0
e2e_finish
