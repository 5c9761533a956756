# The way in (openbox): a player's very first start shows a tip under the Start button that goes
# at the first key; F2 and Ctrl+N start a game; a later start shows no tip.
. "$(dirname "$0")/lib.sh" "$1"
start_x
start_desktop_window_manager

dir=$(new_program_dir game)
# tip_shown: the tip's pale yellow stands just below the window, under the Start button; the
# play area stays as the game draws it.
tip_colour() { region_colours "$(screenshot tip)" $((PLAY_X + 100)) $((PLAY_Y + PLAY_H)) 60 40 | grep -c '#FFFFE0'; }
tip_shown() { (($(tip_colour) > 0)); }
open_framed_game "$dir"
if wait_for 5 tip_shown; then pass "first start: the tip shows over the Start button"; else fail "first start: the tip shows over the Start button"; fi
shot=$(screenshot first-start)
echo "screenshot: $shot"
# The window with its frame: the tip covers nothing of it, the title bar counted.
check "first start: the tip covers nothing of the window" \
    "$(region_colours "$shot" $((PLAY_X - 4)) $((PLAY_Y - 60)) $((PLAY_W + 8)) $((PLAY_H + 60)) | grep -c "#FFFFE0")" 0
xdotool key F2
if wait_for 5 eval '! tip_shown'; then pass "the first key ends the tip"; else fail "the first key ends the tip"; fi
expect_look "F2 starts a game" 193 459 74 220 57 21
click_play 40 469  # Stop
expect_look "Stop ends it: Start is ready again" 72 459 17 241 121 21
xdotool key ctrl+n
expect_look "Ctrl+N starts a game" 193 459 74 220 57 21
click_play 40 469  # Stop
expect_look "Stop ends it again" 72 459 17 241 121 21
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "exit status" "$GAME_RC" 0

open_framed_game "$dir"
sleep 1  # as long as the first start's tip took to show, and more
if tip_shown; then fail "a later start: no tip"; else pass "a later start: no tip"; fi
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
e2e_finish
