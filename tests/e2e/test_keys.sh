# Keys of one's own in the real window: the keys dialog binds A to Move left and refuses A for
# Move right, the game then moves on A and not on Left, the choice outlives a restart, and
# Defaults brings the design's keys back.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"
keys_windows() { xdotool search --onlyvisible --name '^キー設定$' 2>/dev/null; }
open_keys_dialog() {
    click_play 130 200  # the sky: the window has the keyboard
    choose alt+o k
    if wait_for 10 keys_windows >/dev/null; then pass "Options → Keys opens the dialog"; else fail "Options → Keys opens the dialog"; fi
}

open_keys_dialog
xdotool key space sleep 0.3 key a sleep 0.3            # Move left: A
xdotool key Tab sleep 0.2 key space sleep 0.3 key a sleep 0.3  # Move right: A again, refused
xdotool key Escape sleep 0.3  # it listened on after the refusal: Escape keeps Right
xdotool key Return
if wait_for 5 eval '! keys_windows >/dev/null'; then pass "Enter closes the dialog with OK"; else fail "Enter closes the dialog with OK"; fi

click_play 72 459  # Start
expect_cursor 7 1
xdotool key a
expect_cursor 6 1
xdotool key Left
sleep 0.5
if cursor_at 6 1; then pass "Left no longer moves the cursor"; else fail "Left no longer moves the cursor"; fi
xdotool key Right
expect_cursor 7 1

stop_then_quit
wait_exit "$GAME_PID" 10
check "exit status after Stop/Quit" "$GAME_RC" 0
check "the keys kept" "$(ini_entries "$dir/Korvane.ini" KEYS | tr -d '\n')" \
    "KEYS/LEFT=A|KEYS/RIGHT=Right|KEYS/UP=Up|KEYS/DOWN=Down|KEYS/GAS=Space|KEYS/NEXT_ROW=Return|KEYS/ITEM1=V|KEYS/ITEM2=B|KEYS/ITEM3=N|KEYS/PAUSE=P|"

open_game "$dir"
click_play 72 459
expect_cursor 7 1
xdotool key a
expect_cursor 6 1
click_play 40 469

open_keys_dialog
xdotool key alt+d sleep 0.3 key Return
if wait_for 5 eval '! keys_windows >/dev/null'; then pass "OK closes the dialog"; else fail "OK closes the dialog"; fi
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "Defaults brings back the design's keys" "$(ini_entries "$dir/Korvane.ini" KEYS | head -n1)" "KEYS/LEFT=Left|"
e2e_finish
