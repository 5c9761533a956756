# A game as a player starts, steers, pauses and stops it: button looks, the cursor and its
# keys, the PAUSE picture, the result picture, and the panel's tooltips.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"

idle_start_tip=$(tooltip_at 100 469)
check_range "a tooltip over the Start button in idle (width)" "$idle_start_tip" 20 300

click_play 100 469
expect_look "Start shows its pressed look" 72 459 17 262 121 21
expect_look "Pause shows its available look" 193 459 74 220 57 21
expect_cursor 7 1

playing_start_tip=$(tooltip_at 100 469)
if ((playing_start_tip > 0 && playing_start_tip != idle_start_tip)); then
    pass "the Start tooltip changes once a game runs ($idle_start_tip -> $playing_start_tip)"
else
    fail "the Start tooltip changes once a game runs ($idle_start_tip -> $playing_start_tip)"
fi
check_range "a tooltip over the gas gauge during play (width)" "$(tooltip_at 200 430)" 20 300
xdotool mousemove $((PLAY_X + 130)) $((PLAY_Y + 200))

# One tap moves one cell; a held key repeats (auto-repeat events from X are not new presses).
xdotool key Left
expect_cursor 6 1
xdotool key Up
expect_cursor 6 2
xdotool keydown Left
sleep 1
xdotool keyup Left
expect_cursor 1 2
xdotool keydown Right
sleep 1
xdotool keyup Right
expect_cursor 7 2

click_play 220 469
expect_look "Pause shows its pressed look" 193 459 131 220 57 21
expect_look "the PAUSE sign stands in the sky" 98 228 365 431 68 15 12
if cursor_at 7 2; then fail "the field and cursor are hidden while paused"; else pass "the field and cursor are hidden while paused"; fi
# A key tapped while paused is read and ignored; the wait keeps the tap out of the resume's frame,
# where it would count as a move.
xdotool key Left
sleep 0.5
click_play 220 469
expect_look "Pause shows its available look again" 193 459 74 220 57 21
expect_cursor 7 2

click_play 40 469
expect_look "the result picture shows GAME OVER" 62 228 265 416 141 15 12
expect_look "Start is ready again" 72 459 17 241 121 21
expect_look "Pause is dim again" 193 459 17 220 57 21
expect_look "Stop/Quit springs back to its raised look" 15 459 379 448 57 21
if cursor_at 7 2; then fail "no cursor after the stop"; else pass "no cursor after the stop"; fi

# Leave by the Quit item of the Game menu: Alt+G, then X.
choose alt+g x
if wait_exit "$GAME_PID" 10; then pass "the Quit menu item ends the game"; else fail "the Quit menu item ends the game"; fi
e2e_finish
