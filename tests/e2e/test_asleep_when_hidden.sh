# At rest and hidden, the game sleeps (openbox): paused by minimising, it wakes fewer than ten
# times in five seconds across all its threads once its sound has rested; restored, it shows the
# paused picture at once, and a resume plays on. The title screen minimised sleeps alike.
. "$(dirname "$0")/lib.sh" "$1"
start_x
start_desktop_window_manager

dir=$(new_program_dir game)
printf '[STATUS]\nSE=1\n' >"$dir/Korvane.ini"  # no first-start tip
# switches PID: the context switches of all the process's threads so far.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# asleep WHAT: minimised, once the sound has rested (three silent seconds), five quiet seconds.
asleep() {
    xdotool windowminimize --sync "$WIN"
    sleep 4
    local before
    before=$(switches "$GAME_PID")
    sleep 5
    check_range "$1, minimised: context switches in 5 s" $(($(switches "$GAME_PID") - before)) 0 9
}
open_framed_game "$dir"
click_play 100 469
expect_look "a game starts" 193 459 74 220 57 21
asleep "paused"
xdotool windowactivate --sync "$WIN"
expect_look "restored: the paused picture at once" 193 459 131 220 57 21
expect_look "restored: the PAUSE sign stands in the sky" 98 228 365 431 68 15 12
click_play 220 469
expect_look "a resume plays on" 193 459 74 220 57 21
click_play 40 469  # Stop
sleep 1
asleep "the title screen"
xdotool windowactivate --sync "$WIN"
sleep 0.5
click_play 40 469  # Quit
wait_exit "$GAME_PID" 10
check "exit status" "$GAME_RC" 0
e2e_finish
