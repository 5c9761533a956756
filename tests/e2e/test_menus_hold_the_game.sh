# While a menu is pulled down or the About box is open no frame runs: the drifting clouds stop,
# and move on once it is closed. The About box sits centred on the main window; the Quit item ends the game.
. "$(dirname "$0")/lib.sh" "$1"
start_x

dir=$(new_program_dir game)
open_game "$dir"
menu_bar_y=$((WIN_Y + (WIN_H - PLAY_H) / 2))

sky_moves() { (($(play_area_changes "$1" 1) > 0)); }
if ! wait_for 10 sky_moves start; then
    fail "the clouds drift while nothing is open"
    e2e_finish
fi
pass "the clouds drift while nothing is open"

# The first title of the menu bar is the Game menu.
open_game_menu() {
    xdotool mousemove $((WIN_X + 20)) "$menu_bar_y" click 1
    wait_for 5 popup_shown
}

open_game_menu
check "Game menu open: play-area pixels changed in 1 s" "$(play_area_changes game-menu 1)" 0
xdotool key Escape
if wait_for 5 sky_moves after-menu; then pass "the clouds drift again after the menu"; else fail "the clouds drift again after the menu"; fi

about_windows() { xdotool search --onlyvisible --name '^ﾊﾞｰｼﾞｮﾝ情報$' 2>/dev/null; }
open_game_menu
xdotool key Right a  # the Options menu beside it, then its version item
if wait_for 10 about_windows >/dev/null; then
    pass "the About box opens"
    eval "$(xdotool getwindowgeometry --shell "$(about_windows | head -n1)")"
    # No window manager frames it here: the client is what a dialog's frame would leave of 216 x 132.
    check "About box size" "${WIDTH}x${HEIGHT}" "210x107"
    check_range "About box centred across the main window" $((X + WIDTH / 2 - (WIN_X + WIN_W / 2))) -1 1
    check_range "About box centred down the main window" $((Y + HEIGHT / 2 - (WIN_Y + WIN_H / 2))) -1 1
    check "About box open: play-area pixels changed in 1 s" "$(play_area_changes about 1)" 0
    # Escape closes it as OK does.
    xdotool key Escape
    if wait_for 5 eval '! about_windows >/dev/null'; then pass "Escape closes the About box"; else fail "Escape closes the About box"; fi
    if wait_for 5 sky_moves after-about; then pass "the clouds drift again after the About box"; else fail "the clouds drift again after the About box"; fi
else
    fail "the About box opens"
fi

open_game_menu
xdotool key x  # Korvane の終了
if wait_exit "$GAME_PID" 10; then pass "the Quit item ends the game"; else fail "the Quit item ends the game"; fi
check "exit status" "$GAME_RC" 0

e2e_finish
