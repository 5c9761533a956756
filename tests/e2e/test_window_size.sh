# A window that fits today's screens, under a desktop window manager (openbox): the first start
# on a 1920 x 1080 screen takes x2, a size chosen in the menu is kept with the window's place
# for the next start, and full screen (F11) centres the sharp picture on black. The game pauses
# when the player turns to another program, as long as the option is on, and a second launch
# brings the running window forward.
. "$(dirname "$0")/lib.sh" "$1"
start_x 1920x1080
start_desktop_window_manager

dir=$(new_program_dir game)
sheet=$dir/sprites.png
game() { open_game "$dir" env LANG=en_US.UTF-8; }
quit() {
    choose alt+g x
    wait_exit "$GAME_PID" 10
    check "$1: exit status after Exit" "$GAME_RC" 0
}
# The screen place of the play area, for a scale, from the window's inner geometry.
place_play_area() {
    PLAY_SCALE=$1
    read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(window_geometry "$WIN")"
    PLAY_X=$WIN_X
    PLAY_Y=$((WIN_Y + WIN_H - PLAY_H * PLAY_SCALE))
}
panel_is_sheets() {
    local shot
    shot=$(screenshot "panel-x$PLAY_SCALE")
    convert "$shot" -crop "$((PLAY_W * PLAY_SCALE))x$((PLAY_H * PLAY_SCALE))+$PLAY_X+$PLAY_Y" +repage \
        -sample "${PLAY_W}x$PLAY_H" "$E2E_TMP/play.ppm"
    (($(PLAY_X=0 PLAY_Y=0 play_mismatches "$E2E_TMP/play.ppm" 0 0 "$sheet" 0 0 15 490) == 0))
}
expect_panel() {
    if wait_for 5 panel_is_sheets; then pass "$1: the panel shows at x$PLAY_SCALE"; else fail "$1: the panel shows at x$PLAY_SCALE"; fi
}

game
place_play_area 2
check "first start on 1920 x 1080: the window is x2 wide" "$WIN_W" $((PLAY_W * 2))
expect_panel "x2"
echo "screenshot: $(screenshot x2)"

choose alt+o w
wait_for 5 eval '(($(popups | wc -l) > 1))'  # the sizes beside the menu
xdotool key 1
one_wide() { local w; read -r _ _ w _ <<<"$(window_geometry "$WIN")" && ((w == PLAY_W)); }
wait_for 5 one_wide
place_play_area 1
check "x1 chosen: window width" "$WIN_W" "$PLAY_W"
expect_panel "x1"
read -r left top _ <<<"$(window_geometry "$WIN")"
quit "x1"
check "the choice is kept in its own section" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep -E 'SCALE|FULL_SCREEN')" \
    "WINDOW/SCALE=1|
WINDOW/FULL_SCREEN=0|"
game
place_play_area 1
check "restarted: still x1" "$WIN_W" "$PLAY_W"
read -r left_again top_again _ <<<"$(window_geometry "$WIN")"
check "restarted: at the same place" "$left_again,$top_again" "$left,$top"

# Full screen: the picture fills the height below the menu bar (sharp at x2, then smoothed),
# centred across on black.
menu_bar=$((WIN_H - PLAY_H))  # at x1, the window is the menu bar and the picture
xdotool key F11
full() { read -r _ _ w h <<<"$(window_geometry "$WIN")" && [[ "${w}x$h" == 1920x1080 ]]; }
if wait_for 10 full; then pass "F11: the window fills the screen"; else fail "F11: the window fills the screen"; fi
sleep 1
picture_w=$((PLAY_W * (1080 - menu_bar) / PLAY_H))
PLAY_X=$(((1920 - picture_w) / 2))
shot=$(screenshot full-screen)
check "full screen: black left of the picture" "$(pixel "$shot" $((PLAY_X - 2)) 600)" "#000000"
check "full screen: black right of it" "$(pixel "$shot" $((PLAY_X + picture_w + 1)) 600)" "#000000"
check "full screen: the brick wall at its left edge" "$(pixel "$shot" $((PLAY_X + 3)) 600)" "#800000"
check "full screen: the picture reaches the screen's bottom" "$(pixel "$shot" 960 1078)" "#800000"
xdotool key F11
if wait_for 10 eval '! full'; then pass "F11 again: the window is back"; else fail "F11 again: the window is back"; fi
sleep 1
place_play_area 1
check "F11 again: x1 wide" "$WIN_W" "$PLAY_W"

# Window Size → Fit: the window as tall as the screen leaves room for, the picture smoothed to it.
choose alt+o w
wait_for 5 eval '(($(popups | wc -l) > 1))'
xdotool key t
tall() { read -r _ _ _ h <<<"$(window_geometry "$WIN")" && ((h > 2 * PLAY_H + menu_bar)); }
if wait_for 5 tall; then pass "Fit: the window is taller than x2"; else fail "Fit: the window is taller than x2"; fi
read -r _ fit_top _ fit_h <<<"$(window_geometry "$WIN")"
check_range "Fit: within the screen" $((fit_top + fit_h)) $((1080 - 20)) 1080
choose alt+o w
wait_for 5 eval '(($(popups | wc -l) > 1))'
xdotool key 1
wait_for 5 one_wide
sleep 0.5
place_play_area 1

# Turning to another program pauses a game in play, and it stays paused.
xmessage -name other -geometry +10+10 "another program" &
E2E_PIDS+=($!)
wait_for 10 eval 'xdotool search --onlyvisible --name "^other$" >/dev/null'
other=$(xdotool search --onlyvisible --name '^other$' | head -n1)
xdotool windowactivate --sync "$WIN"
click_play 100 469
expect_look "a game starts" 193 459 74 220 57 21
xdotool windowactivate --sync "$other"
expect_look "another program active: the game pauses" 193 459 131 220 57 21
xdotool windowactivate --sync "$WIN"
sleep 1
expect_look "back again: the game stays paused" 193 459 131 220 57 21
xdotool key p
expect_look "P resumes" 193 459 74 220 57 21
choose alt+o i
wait_for 5 eval '! popup_shown'
xdotool windowactivate --sync "$other"
sleep 1  # time the game would take to pause
expect_look "with the option off, the game plays on" 193 459 74 220 57 21

# A second launch brings the first window forward and ends.
first=$GAME_PID
start_game "$dir" env LANG=en_US.UTF-8
wait_exit "$GAME_PID" 10
check "a second launch ends" "$GAME_RC" 0
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$WIN" ]]; }
if wait_for 5 active; then pass "a second launch activates the running window"; else fail "a second launch activates the running window"; fi
xdotool windowminimize --sync "$WIN"
start_game "$dir" env LANG=en_US.UTF-8
wait_exit "$GAME_PID" 10
if wait_for 5 eval 'xwininfo -id "$WIN" | grep -q IsViewable'; then pass "a minimised window comes back"; else fail "a minimised window comes back"; fi
GAME_PID=$first
xdotool windowactivate --sync "$WIN"
quit "the first window"
check "the option's state is kept" "$(ini_entries "$dir/Korvane.ini" WINDOW | grep PAUSE)" "WINDOW/PAUSE_WHEN_INACTIVE=0|"

e2e_finish
