# A record raised in play survives a logout: the game is played from the keyboard until a group
# of four balloons is launched, which raises the record above the file's, and is then ended by
# SIGTERM or SIGHUP, or by the X server going away (the sound switched off just before);
# Korvane.ini must hold the new record.
. "$(dirname "$0")/lib.sh" "$1"
start_x

FIELD="python3 $(dirname "$0")/field.py"
SHEET=$(dirname "$E2E_KORVANE")/sprites.png
PLAY_SECONDS=75  # for each case: a field may take a lost game or two before it offers a group
results=()

# press KEY: down for a few frames, so that the game's once-a-frame poll sees it held (Enter
# calls a row on a held press, Space needs a fresh press); short enough for one cursor move.
press() {
    xdotool keydown "$1"
    sleep 0.08
    xdotool keyup "$1"
    sleep 0.04
}

# The start button looks raised while no game runs, pressed while one does.
start_button() { convert "$1" -crop "121x21+$((PLAY_X + 72))+$((PLAY_Y + 459))" +repage -alpha off ppm:- | md5sum; }

new_game() {
    click_play 100 469
    xdotool mousemove 0 0  # no tooltip over the panel
    sleep 0.5
    CURSOR_COL=7 CURSOR_ROW=1
}

# move_cursor COL ROW
move_cursor() {
    while ((CURSOR_COL < $1)); do press Right; CURSOR_COL=$((CURSOR_COL + 1)); done
    while ((CURSOR_COL > $1)); do press Left; CURSOR_COL=$((CURSOR_COL - 1)); done
    while ((CURSOR_ROW < $2)); do press Up; CURSOR_ROW=$((CURSOR_ROW + 1)); done
    while ((CURSOR_ROW > $2)); do press Down; CURSOR_ROW=$((CURSOR_ROW - 1)); done
}

# look NAME: a screenshot; sets SHOWN_SCORE to the score on the panel, SHOWN_SECOND to its
# second row (balloons flown or most flying at once, by turns) and PLAN to the balloons of the
# cheapest group to fill, "COL ROW PUFFS" a line. Prints the screenshot's file name.
look() {
    local shot
    shot=$(screenshot "$1")
    LOOK=$($FIELD look "$shot" "$PLAY_X" "$PLAY_Y" "$SHEET" "$CURSOR_COL" "$CURSOR_ROW")
    SHOWN_SCORE=$(sed -n 's/^score //p' <<<"$LOOK")
    SHOWN_SECOND=$(sed -n 's/^second //p' <<<"$LOOK")
    PLAN=$(grep -v '^score\|^second' <<<"$LOOK")
    echo "$shot"
}
scored() { [[ $SHOWN_SCORE =~ ^[1-9][0-9]*$ ]]; }

# play_until_launch SECONDS: calls rows with Enter; after each, looks for the four balloons of
# one colour in a group shape that need the fewest puffs of gas, steers the cursor to each and
# gives it gas until it is full (one puff more would burst it), and waits for the launch. A lost
# game is followed by a new one. Succeeds once the panel shows a score.
play_until_launch() {
    local deadline=$((SECONDS + $1)) shot col row puffs idle_button
    xdotool mousemove 0 0
    idle_button=$(start_button "$(screenshot idle)")
    new_game
    while ((SECONDS < deadline)); do
        press Return
        sleep 0.5  # the row comes within 4 frames and rises in 3; then the field is searched
        look play >"$E2E_TMP/shot"
        shot=$(<"$E2E_TMP/shot")
        scored && return 0
        if [[ $(start_button "$shot") == "$idle_button" ]]; then
            echo "the game was lost; a new one"
            sleep 1
            new_game
            continue
        fi
        [[ -n $PLAN ]] || continue
        # Rows come every twelve seconds by themselves, the one just called restarted that
        # count: the plan is carried out before the field moves again.
        while read -r col row puffs; do
            echo "$SECONDS s: gas for the balloon at column $col, row $row: $puffs"
            move_cursor "$col" "$row"
            for ((; puffs > 0; --puffs)); do
                press space
                sleep 0.45  # an inflation takes 13 frames
            done
        done <<<"$PLAN"
        sleep 1  # the launch blink takes 36 frames
        look launch >/dev/null
        scored && return 0
    done
    return 1
}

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
        xdotool key alt+o
        sleep 0.5
        xdotool key s
        sleep 0.5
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
    results+=("$what | score $score on the panel | HISCORE=$hiscore BALLOON=$balloons FLY_MAX=$fly_max")
}

record_case TERM '[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\nBALLOON=0\nFLY_MAX=0\n'
record_case HUP none
record_case display none  # the last: the X server is gone afterwards

echo
echo "case | outcome"
printf '%s\n' "${results[@]}"
e2e_finish
