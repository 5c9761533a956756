# Quit asked for, then a menu or the About box opened before the quit timer ticks: the tick
# closes whatever is open and the program ends, with its settings written.
. "$(dirname "$0")/lib.sh" "$1"
start_x

about_windows() { xdotool search --onlyvisible --name '^ﾊﾞｰｼﾞｮﾝ情報$' 2>/dev/null; }

# open_the_case WHAT DIR: starts the game and opens what the case opens after Quit; fails when
# the quit timer ticked first (half a second: a loaded machine may not open a menu and a box in it).
open_the_case() {
    start_game "$2"
    if ! wait_window; then
        fail "$1: the main window appears"
        return 2
    fi
    local menu_x=$((WIN_X + 20)) menu_y=$((WIN_Y + (WIN_H - PLAY_H) / 2))
    case $1 in
        "Game menu opened after Stop/Quit")
            click_play 40 469
            xdotool mousemove "$menu_x" "$menu_y" click 1
            ;;
        "About box opened after the Quit item")
            xdotool mousemove "$menu_x" "$menu_y" click 1
            wait_for 5 popup_shown
            xdotool key x mousemove "$menu_x" "$menu_y" click 1  # Quit, then the menu bar again
            wait_for 1 popup_shown
            xdotool key Right a
            # It shows only until the quit timer ticks, so look often.
            local i
            for ((i = 0; i < 50; ++i)); do about_windows >/dev/null && return 0 || sleep 0.01; done
            return 1
            ;;
    esac
}

quit_case() {
    local what=$1 dir tries status
    for ((tries = 0; tries < 3; ++tries)); do
        dir=$(new_program_dir "${what// /-}-$tries")
        open_the_case "$what" "$dir"
        status=$?
        ((status == 1)) || break
        echo "$what: the quit timer ticked before the About box opened; again"
        wait_exit "$GAME_PID" 10
    done
    ((status == 2)) && return
    [[ $what == "About box opened after the Quit item" ]] && check "$what: the About box opened" "$status" 0
    local opened=$(now_ms)
    if wait_exit "$GAME_PID" 10; then pass "$what: the program ends"; else fail "$what: the program ends"; fi
    check_range "$what: ms until the end" $(($(now_ms) - opened)) 0 3000
    check "$what: exit status" "$GAME_RC" 0
    check "$what: no About box is left" "$(about_windows | wc -l)" 0
    if [[ -f "$dir/Korvane.ini" ]]; then pass "$what: the settings are written"; else fail "$what: the settings are written"; fi
}
quit_case "Game menu opened after Stop/Quit"
quit_case "About box opened after the Quit item"

e2e_finish
