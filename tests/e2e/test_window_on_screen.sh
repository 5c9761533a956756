# The whole window stays on a small screen (1366 x 768, openbox): a settings file from a 4K
# screen opens at the largest size that fits, within the screen; sizes that do not fit cannot be
# chosen; twenty rounds of full screen, and F11 pressed twice at once, leave the window where it
# was; a panel that takes part of the screen moves the window into the rest; the exit keeps the
# chosen size for a screen where it fits and a place on this one.
. "$(dirname "$0")/lib.sh" "$1"
start_x 1366x768
start_desktop_window_manager

# on_screen WHAT: the window's frame, title bar and all, lies within the screen.
on_screen() {
    local x y w h
    read -r x y w h <<<"$(frame_geometry "$WIN")"
    if ((x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768)); then
        pass "$1: the whole window is on the screen ($x,$y ${w}x$h)"
    else
        fail "$1: the whole window is on the screen ($x,$y ${w}x$h)"
    fi
}

dir=$(new_program_dir game)
printf '[WINDOW]\nSCALE=4\nFULL_SCREEN=0\nLEFT=154\nTOP=-586\n' >"$dir/Korvane.ini"
open_game "$dir"
sleep 1
on_screen "a 4K file's x4 at (154, -586)"
read -r _ _ width _ <<<"$(window_geometry "$WIN")"
check "a 4K file's x4: shown at x1, the largest that fits" "$width" "$PLAY_W"
echo "screenshot: $(screenshot from-4k)"

xdotool key alt+o sleep 0.5 key w sleep 0.5 key 4 sleep 1 key Escape sleep 0.3 key Escape
sleep 0.5
read -r _ _ width _ <<<"$(window_geometry "$WIN")"
check "x4 cannot be chosen on 1366 x 768" "$width" "$PLAY_W"

before=$(frame_geometry "$WIN")
full() { read -r _ _ w h <<<"$(window_geometry "$WIN")" && [[ "${w}x$h" == 1366x768 ]]; }
for ((round = 1; round <= 20; ++round)); do
    xdotool key F11
    wait_for 10 full || { fail "F11 round $round: full screen"; break; }
    xdotool key F11
    wait_for 10 eval '! full' || { fail "F11 round $round: back"; break; }
done
# The window manager puts the window back a moment after the last round.
wait_for 5 eval '[[ $(frame_geometry "$WIN") == "$before" ]]'
check "twenty rounds of full screen: the window where it was" "$(frame_geometry "$WIN")" "$before"
on_screen "after twenty rounds of full screen"

# F11 twice at once: full screen again before the window manager has put the window back.
for ((round = 1; round <= 5; ++round)); do
    xdotool key F11
    wait_for 10 full || { fail "F11 F11 round $round: full screen"; break; }
    xdotool key F11 F11
    wait_for 10 full || { fail "F11 F11 round $round: full screen again"; break; }
    xdotool key F11
    wait_for 10 eval '! full' || { fail "F11 F11 round $round: back"; break; }
done
wait_for 5 eval '[[ $(frame_geometry "$WIN") == "$before" ]]'
check "five rounds of F11 pressed twice at once: the window where it was" "$(frame_geometry "$WIN")" "$before"

# A panel takes the bottom 200 pixels of the screen: the window moves into what is left.
xmessage -name dock -geometry 1366x20+0+748 dock &
E2E_PIDS+=($!)
wait_for 10 eval 'xdotool search --onlyvisible --name "^dock$" >/dev/null'
dock=$(xdotool search --onlyvisible --name '^dock$' | head -n1)
xprop -id "$dock" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 1365"
in_work_area() { read -r _ y _ h <<<"$(frame_geometry "$WIN")" && ((y >= 0 && y + h <= 568)); }
if wait_for 5 in_work_area; then pass "a panel takes the bottom: the window moves above it"; else fail "a panel takes the bottom: the window moves above it ($(frame_geometry "$WIN"))"; fi

xdotool windowactivate --sync "$WIN"
choose alt+g x
wait_exit "$GAME_PID" 10
check "exit status" "$GAME_RC" 0
check "the chosen size is kept for a screen where it fits" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep SCALE)" "WINDOW/SCALE=4|"
read -r left top <<<"$(ini_entries "$dir/Korvane.ini" WINDOW | sed -n 's/^WINDOW\/\(LEFT\|TOP\)=\(-\?[0-9]*\)|$/\2/p' | tr '\n' ' ')"
if ((left >= 0 && top >= 0 && left < 1366 && top < 768)); then pass "the place saved is on the screen ($left, $top)"; else fail "the place saved is on the screen ($left, $top)"; fi
e2e_finish
