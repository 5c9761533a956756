# Quit asked for, then a menu or the About box opened before the quit timer ticks: the tick
# closes whatever is open and the program ends, with its settings written.
. "$(dirname "$0")/lib.sh" "$1"
start_x

about_windows() { xdotool search --onlyvisible --name '^ﾊﾞｰｼﾞｮﾝ情報$' 2>/dev/null; }

quit_case() {
    local what=$1 dir
    dir=$(new_program_dir "${what// /-}")
    start_game "$dir"
    if ! wait_window; then
        fail "$what: the main window appears"
        return
    fi
    local menu_x=$((WIN_X + 20)) menu_y=$((WIN_Y + (WIN_H - PLAY_H) / 2))
    case $what in
        "Game menu opened after Stop/Quit")
            click_play 40 469
            xdotool mousemove "$menu_x" "$menu_y" click 1
            ;;
        "About box opened after the Quit item")
            xdotool mousemove "$menu_x" "$menu_y" click 1 sleep 0.3 key x sleep 0.05 \
                mousemove "$menu_x" "$menu_y" click 1 sleep 0.1 key Right a
            # It shows only until the quit timer ticks, so look often.
            local seen=0 i
            for ((i = 0; i < 50 && seen == 0; ++i)); do about_windows >/dev/null && seen=1 || sleep 0.01; done
            check "$what: the About box opened" "$seen" 1
            ;;
    esac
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
