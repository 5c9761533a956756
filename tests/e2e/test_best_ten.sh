# The best ten in the real window: a file with a record and no table starts the table from it;
# a game played until a group flies and then stopped asks for a name, puts the game in its
# place and shows the table; Game → Best Ten shows it again, and the record keys still mean
# the best game.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
printf '[STATUS]\nSE=1\n[RECORD]\nHISCORE=50\nBALLOON=4\nFLY_MAX=4\n' >"$dir/Korvane.ini"
open_game "$dir"
name_windows() { xdotool search --onlyvisible --name '^ベスト10$' 2>/dev/null; }

if ! play_until_launch 150; then
    fail "a group is launched within 150 s"
    e2e_finish
fi
click_play 40 469  # Stop
if wait_for 10 name_windows >/dev/null; then pass "a game that makes the table asks for a name"; else fail "a game that makes the table asks for a name"; fi
asking=$(name_windows)
xdotool key ctrl+a type "Tester"
xdotool key Return
if wait_for 5 eval '[[ -n $(name_windows) && $(name_windows) != "$asking" ]]'; then
    pass "the table shows after the name"
else
    fail "the table shows after the name"
fi
echo "screenshot: $(screenshot best-ten)"
xdotool key Return
if wait_for 5 eval '! name_windows >/dev/null'; then pass "Close closes the table"; else fail "Close closes the table"; fi

best=$(ini_entries "$dir/Korvane.ini" BEST | tr -d '\n')
today=$(date +%F)
if [[ $best =~ ^BEST/1=([1-9][0-9]*)\ [0-9]+\ [0-9]+\ $today\ Tester\|BEST/2=50\ 4\ 4\ -\|BEST/NAME=Tester\|$ ]]; then
    pass "the game above the record it started from, with its date and name, and the name kept for the next ($best)"
else
    fail "the game above the record it started from, with its date and name, and the name kept for the next ($best)"
fi
check "the record keys hold the best game" "$(ini_entries "$dir/Korvane.ini" RECORD | head -n1)" \
    "RECORD/HISCORE=$(printf '%-10s' "${BASH_REMATCH[1]}")|"

click_play 130 200  # the sky: the window has the keyboard again
choose alt+g b
if wait_for 5 name_windows >/dev/null; then pass "Game → Best Ten shows the table"; else fail "Game → Best Ten shows the table"; fi
xdotool key Escape
if wait_for 5 eval '! name_windows >/dev/null'; then pass "Escape closes the table"; else fail "Escape closes the table"; fi
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "exit status after Quit" "$GAME_RC" 0
e2e_finish
