# The About box under a window manager: 216 x 132 pixels from frame edge to frame edge, caption
# included, centred on the framed main window, with its OK button inside.
. "$(dirname "$0")/lib.sh" "$1"
start_x
start_window_manager

dir=$(new_program_dir game)
open_game "$dir"
framed() { read -r _ _ w h <<<"$(frame_geometry "$WIN")" && ((h > WIN_H)); }
if wait_for 10 framed; then pass "the window manager frames the main window"; else fail "the window manager frames the main window"; fi
read -r MAIN_X MAIN_Y MAIN_W MAIN_H <<<"$(frame_geometry "$WIN")"
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(window_geometry "$WIN")"
menu_bar_y=$((WIN_Y + (WIN_H - PLAY_H) / 2))

about_windows() { xdotool search --onlyvisible --name '^ﾊﾞｰｼﾞｮﾝ情報$' 2>/dev/null; }
xdotool mousemove $((WIN_X + 20)) "$menu_bar_y" click 1
wait_for 5 popup_shown
xdotool key Right a
if ! wait_for 10 about_windows >/dev/null; then
    fail "the About box opens"
    e2e_finish
fi
pass "the About box opens"
about=$(about_windows | head -n1)
sleep 1  # the window manager has framed it and the box has fitted itself into the frame
read -r X Y W H <<<"$(frame_geometry "$about")"
check "About box outer size" "${W}x${H}" "216x132"
check_range "About box centred across the main window" $((X + W / 2 - (MAIN_X + MAIN_W / 2))) -1 1
check_range "About box centred down the main window" $((Y + H / 2 - (MAIN_Y + MAIN_H / 2))) -1 1
read -r _ _ client_w client_h <<<"$(window_geometry "$about")"
check_range "client height holds the OK button, which ends at 97 pixels" "$client_h" 97 132
shot=$(screenshot about)
echo "screenshot: $shot"
xdotool key Return
if wait_for 5 eval '! about_windows >/dev/null'; then pass "OK closes the About box"; else fail "OK closes the About box"; fi
xdotool mousemove $((WIN_X + 20)) "$menu_bar_y" click 1
wait_for 5 popup_shown
xdotool key x
if wait_exit "$GAME_PID" 10; then pass "the Quit item ends the game"; else fail "the Quit item ends the game"; fi

e2e_finish
