# A record raised in play survives the end of the session: the game is played from the keyboard
# until a group of four balloons is launched, which raises the record above the file's, and is
# then ended by the X server going away (the sound switched off just before); Korvane.ini must
# hold the new record, and the game its place in the best ten.
. "$(dirname "$0")/lib.sh" "$1"
start_x

PLAY_SECONDS=150  # a field may take a lost game or two before it offers a group, a loaded machine longer
results=()

# record_value KEY FILE: the number of a record line, nothing when the file or the key is missing.
record_value() { [[ -f $2 ]] && awk -F= -v key="$1" '$1 == key { print $2 + 0 }' "$2"; }

# record_case SIGNAL BEFORE: the program directory holds the settings BEFORE ("none": no file).
# SIGNAL "display" kills the X server instead, after the sound is switched off.
record_case() {
    local signal=$1 before=$2 what="a record raised in play, then SIG$1" dir score status=0
    [[ $signal == display ]] && what="a record raised in play, the sound switched off, then the X server dies" status=1
    dir=$(new_program_dir "record-$signal")
    [[ $before != none ]] && printf "$before" >"$dir/Korvane.ini"
    if ! start_timed "$dir"; then
        fail "$what: the window appears"
        return
    fi
    local started=$SECONDS
    if ! play_until_launch "$PLAY_SECONDS"; then
        fail "$what: a group is launched within $PLAY_SECONDS s"
        results+=("$what | no launch")
        kill -KILL "$GAME_PID"
        return
    fi
    click_play 221 469  # pause: no chain or new row raises the score any more
    sleep 0.5
    local second=() i
    for i in 1 2 3; do  # the second row changes every second
        look paused >/dev/null
        second+=("$SHOWN_SECOND")
        sleep 0.3
    done
    score=$SHOWN_SCORE
    if [[ $score =~ ^[1-9][0-9]*00$ ]]; then
        pass "$what: after $((SECONDS - started)) s of play the panel shows the score $score"
    else
        fail "$what: the panel shows a score ($score)"
    fi
    if [[ $signal == display ]]; then
        # The menu is seen open, and the switch seen written (as soon as it turns), not waited for
        # by the clock: a loaded machine takes its time.
        menu_open() { (($(xdotool search --onlyvisible --class korvane | wc -l) > 1)); }
        sound_off() { [[ $(ini_entries "$dir/Korvane.ini" STATUS) == "STATUS/SE=0 |" ]]; }
        xdotool key alt+o
        wait_for 5 menu_open || fail "$what: the Options menu opens"
        xdotool key s
        wait_for 5 sound_off || fail "$what: the sound switch turns off"
        kill "$E2E_XVFB_PID"
    else
        kill -"$signal" "$GAME_PID"  # while paused
    fi
    wait_exit "$GAME_PID" 10
    check "$what: exit status" "$GAME_RC" "$status"
    [[ $signal == display ]] && check "$what: the sound switch written" "$(ini_entries "$dir/Korvane.ini" | grep '^STATUS/SE=')" "STATUS/SE=0 |"
    local hiscore balloons fly_max
    hiscore=$(record_value HISCORE "$dir/Korvane.ini")
    balloons=$(record_value BALLOON "$dir/Korvane.ini")
    fly_max=$(record_value FLY_MAX "$dir/Korvane.ini")
    check "$what: the record written is the game's score" "${hiscore:-missing}" "$score"
    # At least one group of four flew, and never more at once than flew in all.
    check_range "$what: balloons flown in the record game" "${balloons:-0}" 4 999
    check_range "$what: most flying at once in the record game" "${fly_max:-0}" 4 "${balloons:-0}"
    local shown wrong=""
    for shown in "${second[@]}"; do [[ $shown == "$balloons" || $shown == "$fly_max" ]] || wrong+=" $shown"; done
    check "$what: the balloon row of the panel shows what the record holds (${second[*]})" "${wrong:-none other}" "none other"
    # The game, left in play, takes its place in the best ten under the login's name.
    local best
    best=$(ini_entries "$dir/Korvane.ini" BEST | head -n1)
    if [[ $best =~ ^BEST/1=$score\ $balloons\ $fly_max\ $(date +%F)\ .+\|$ ]]; then
        pass "$what: the game is first in the best ten ($best)"
    else
        fail "$what: the game is first in the best ten ($best)"
    fi
    results+=("$what | score $score on the panel | HISCORE=$hiscore BALLOON=$balloons FLY_MAX=$fly_max | $best")
}

# One real game: the X server going away is the end that runs the least of the game's code (an
# exit handler); SIGTERM, SIGHUP and SIGINT end through the window's close, which
# test_locks_and_signals checks writing the settings in play.
record_case display none

echo
echo "case | outcome"
printf '%s\n' "${results[@]}"
e2e_finish
