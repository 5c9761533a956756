# Whatever the program directory holds, the game starts in time with its window, stays within
# 100 MB, plays, quits, and leaves the settings file as the rules say. One case per row of the
# table below; each prints what it found.
. "$(dirname "$0")/lib.sh" "$1"
start_x
measure_start_limit

as_player=()
# Root writes anywhere: the cases about rights play as nobody instead.
((EUID == 0)) && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

INI_800='[STATUS]\nSE=1\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n'
# What an exit writes once the sound switch was turned off: for the record 800, 25, 7 and for none.
WRITTEN_800="STATUS/SE=0 |
RECORD/HISCORE=800       |
RECORD/BALLOON=25        |
RECORD/FLY_MAX=7         |"
WRITTEN_NONE="STATUS/SE=0 |
RECORD/HISCORE=0         |
RECORD/BALLOON=0         |
RECORD/FLY_MAX=0         |"

# The cases: name, then what the settings file must be afterwards.
cases=(
    "no settings file|the four keys, sound off"
    "settings file is a pipe|still a pipe"
    "settings file links to /dev/zero|still the link"
    "settings file of 2 MB|the record read and rewritten within the bound"
    "settings file past 16 MiB|the record read from its start and rewritten within the bound, the whole file kept beside"
    "negative record|counts as 0"
    "group-writable settings file|the record, mode 664 kept"
    "settings file links elsewhere|the link and its target kept, the record in the player's own file"
    "leftover Korvane.ini.tmp|the record, the leftover gone"
    "UTF-16 settings file with BOM|read, written back whole in UTF-16"
    "folder takes no new files|the file kept, the record in the player's own file"
    "a folder named Korvane.ini|the folder kept, the record in the player's own file"
    "settings file at the 1 MiB bound|the record, within the bound"
    "full disk, the new text one block longer|the old bytes kept, the record in the player's own file"
    "broken and special sounds|the record (sounds silent)"
    "thirteen sounds at their bounds|the record"
)

prepare() {
    local dir=$2 wav
    case $1 in
        "no settings file") ;;
        "settings file is a pipe") mkfifo "$dir/Korvane.ini" ;;
        "settings file links to /dev/zero") ln -s /dev/zero "$dir/Korvane.ini" ;;
        "settings file of 2 MB")
            {
                head -c 2000000 /dev/zero | tr '\0' ';'
                printf "\n$INI_800"
            } >"$dir/Korvane.ini"
            ;;
        "settings file past 16 MiB")
            {
                printf "$INI_800"
                head -c $((16 << 20)) /dev/zero | tr '\0' ';'
            } >"$dir/Korvane.ini"
            ;;
        "negative record") printf '[STATUS]\nSE=1\n[RECORD]\nHISCORE=-500\nBALLOON=-3\nFLY_MAX=7\n' >"$dir/Korvane.ini" ;;
        "group-writable settings file")
            printf "$INI_800" >"$dir/Korvane.ini"
            chmod 664 "$dir/Korvane.ini"
            ;;
        "settings file links elsewhere")
            mkdir "$dir/shared"
            printf "$INI_800" >"$dir/shared/real.ini"
            ln -s shared/real.ini "$dir/Korvane.ini"
            ;;
        "leftover Korvane.ini.tmp")
            printf "$INI_800" >"$dir/Korvane.ini"
            printf '[STATUS]\nSE=' >"$dir/Korvane.ini.tmp"
            ;;
        "UTF-16 settings file with BOM")
            printf "\xff\xfe" >"$dir/Korvane.ini"
            printf "$INI_800"'[メモ]\n名前=風船\n' | iconv -f UTF-8 -t UTF-16LE >>"$dir/Korvane.ini"
            ;;
        "folder takes no new files")
            printf "$INI_800" >"$dir/Korvane.ini"
            ((EUID == 0)) && chown nobody "$dir/Korvane.ini"
            chmod a-w "$dir"
            ;;
        "a folder named Korvane.ini") mkdir "$dir/Korvane.ini" ;;
        "settings file at the 1 MiB bound")
            {
                printf "$INI_800"'[OTHER]\n'
                LC_ALL=C awk 'BEGIN { for (i = 0; i < 150000; ++i) printf "KEY%d=x\n", i }'
            } | head -c 1048575 >"$dir/Korvane.ini"
            printf '\n' >>"$dir/Korvane.ini"
            ;;
        "full disk, the new text one block longer")
            # The program directory on a small file system of its own, filled up; the old
            # file ends 6 bytes short of a block, and the padded values need more.
            if ! mount -t tmpfs -o size=8m tmpfs "$dir" 2>/dev/null; then
                e2e_skip "the full disk: cannot mount a file system here"
                return 1
            fi
            E2E_MOUNTS+=("$dir")
            cp -r "$(dirname "$E2E_KORVANE")/WAVE" "$E2E_KORVANE" "$(dirname "$E2E_KORVANE")/sprites.png" "$dir/"
            { printf "$INI_800"'[OTHER]\n'; head -c 4200 /dev/zero | tr '\0' 'x'; } | head -c 4089 >"$dir/Korvane.ini"
            printf '\n' >>"$dir/Korvane.ini"
            cp "$dir/Korvane.ini" "$E2E_TMP/full-disk-before.ini"
            dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null || true
            ;;
        "broken and special sounds")
            printf "$INI_800" >"$dir/Korvane.ini"
            wav=$dir/WAVE
            rm "$wav/GAS.wav" "$wav/CLICK.wav"
            mkfifo "$wav/GAS.wav"
            ln -s /dev/zero "$wav/CLICK.wav"
            { wave_header 1 1 1 16 4096; head -c 4096 /dev/urandom; } >"$wav/EXPANSION.wav"
            { wave_header 1 1 1 16 1024; head -c 1024 /dev/urandom; } >"$wav/PAN.wav"
            { wave_header 1 2 96001 16 4096; head -c 4096 /dev/urandom; } >"$wav/PAN2.wav"
            { wave_header 1 1 22050 16 4000000000; head -c 4096 /dev/urandom; } >"$wav/GAMEOVER.wav"
            { wave_header 1 1 22050 16 1000; head -c 100000000 /dev/zero; } >"$wav/ALERT.wav"
            ;;
        "thirteen sounds at their bounds")
            printf "$INI_800" >"$dir/Korvane.ini"
            # Three seconds at 48,000 Hz, the costliest conversion within the bounds.
            for wav in "$dir"/WAVE/*.wav; do
                { wave_header 1 2 48000 16 576000; head -c 576000 /dev/urandom; } >"$wav"
            done
            ;;
    esac
}

# What the case left: prints a line that is compared with the table.
outcome() {
    local dir=$2 ini=$2/Korvane.ini
    case $1 in
        "no settings file") [[ $(ini_entries "$ini") == "$WRITTEN_NONE" ]] && echo "the four keys, sound off" ;;
        "settings file is a pipe") [[ -p $ini ]] && echo "still a pipe" ;;
        "settings file links to /dev/zero") [[ $(readlink "$ini") == /dev/zero ]] && echo "still the link" ;;
        "settings file of 2 MB")
            (($(stat -c %s "$ini") <= 1048576)) && [[ $(ini_entries "$ini") == "$WRITTEN_800" ]] &&
                [[ -z $(compgen -G "$ini.unreadable-*") ]] && echo "the record read and rewritten within the bound"
            ;;
        "settings file past 16 MiB")
            local aside=("$ini".unreadable-*)
            (($(stat -c %s "$ini") <= 1048576)) && [[ $(ini_entries "$ini") == "$WRITTEN_800" ]] &&
                ((${#aside[@]} == 1)) && (($(stat -c %s "${aside[0]}") == (16 << 20) + $(printf "$INI_800" | wc -c))) &&
                echo "the record read from its start and rewritten within the bound, the whole file kept beside"
            ;;
        "negative record")
            [[ $(ini_entries "$ini") == "$(sed 's/=800 /=0   /; s/=25 /=0  /' <<<"$WRITTEN_800")" ]] && echo "counts as 0"
            ;;
        "group-writable settings file")
            [[ $(ini_entries "$ini") == "$WRITTEN_800" && $(stat -c %a "$ini") == 664 ]] && echo "the record, mode 664 kept"
            ;;
        "settings file links elsewhere")
            [[ $(readlink "$ini") == shared/real.ini && $(cat "$dir/shared/real.ini") == "$(printf "$INI_800")" ]] &&
                [[ $(ini_entries "$3/korvane/Korvane.ini") == "$WRITTEN_800" ]] &&
                echo "the link and its target kept, the record in the player's own file"
            ;;
        "leftover Korvane.ini.tmp")
            [[ $(ini_entries "$ini") == "$WRITTEN_800" && ! -e $ini.tmp ]] && echo "the record, the leftover gone"
            ;;
        "UTF-16 settings file with BOM")
            local text
            text=$(iconv -f UTF-16 -t UTF-8 "$ini") &&
                [[ $(head -c 2 "$ini" | od -An -tx1 | tr -d ' ') == fffe ]] &&
                [[ $(ini_entries <(printf '%s\n' "$text")) == "$WRITTEN_800"$'\n''メモ/名前=風船|' ]] &&
                echo "read, written back whole in UTF-16"
            ;;
        "folder takes no new files")
            [[ $(cat "$ini") == "$(printf "$INI_800")" && $(ls "$dir" | grep -c Korvane) == 1 ]] &&
                [[ $(ini_entries "$3/korvane/Korvane.ini") == "$WRITTEN_800" ]] &&
                echo "the file kept, the record in the player's own file"
            ;;
        "a folder named Korvane.ini")
            [[ -d $ini && $(ini_entries "$3/korvane/Korvane.ini") == "$WRITTEN_NONE" ]] &&
                echo "the folder kept, the record in the player's own file"
            ;;
        "settings file at the 1 MiB bound")
            (($(stat -c %s "$ini") <= 1048576)) && [[ $(ini_entries "$ini" | grep -E '^(STATUS|RECORD)/') == "$WRITTEN_800" ]] &&
                echo "the record, within the bound"
            ;;
        "full disk, the new text one block longer")
            cmp -s "$ini" "$E2E_TMP/full-disk-before.ini" && [[ ! -e $ini.tmp ]] &&
                [[ $(ini_entries "$3/korvane/Korvane.ini" | grep -E '^(STATUS|RECORD)/') == "$WRITTEN_800" ]] &&
                echo "the old bytes kept, the record in the player's own file"
            ;;
        "broken and special sounds") [[ $(ini_entries "$ini") == "$WRITTEN_800" ]] && echo "the record (sounds silent)" ;;
        "thirteen sounds at their bounds") [[ $(ini_entries "$ini") == "$WRITTEN_800" ]] && echo "the record" ;;
    esac
}

# Turns the sound switch over in the menu, starts a game, steers, stops it and quits with the
# Stop/Quit button; checks the exit and the peak memory.
play_and_quit() {
    local what=$1
    xdotool mousemove $((WIN_X + 20)) $((WIN_Y + (WIN_H - PLAY_H) / 2)) click 1
    wait_for 5 popup_shown
    xdotool key Right s  # the Options menu, its sound item
    wait_for 5 eval '! popup_shown'
    new_game
    xdotool key Left Up space
    wait_for 5 moved_from "7 1"
    stop_game
    click_play 40 469  # quits
    wait_exit "$GAME_PID" 15
    check "$what: exit status" "$GAME_RC" 0
    check_range "$what: peak memory in kB" "$PEAK_KB" 1 102400
}

# E2E_PART "K/N" runs every Nth case from the Kth (the sync check with the last part), so that
# ctest can run the parts side by side; all of them when unset.
IFS=/ read -r part parts <<<"${E2E_PART:-1/1}"
results=()
for index in "${!cases[@]}"; do
    ((index % parts == part - 1)) || continue
    row=${cases[index]}
    what=${row%%|*}
    expected=${row#*|}
    dir=$(new_program_dir "$(tr -c 'a-zA-Z0-9' _ <<<"$what")")
    config=$dir-config  # the player's own folder, apart for each case
    mkdir -m 1777 "$config"
    if ! prepare "$what" "$dir"; then
        results+=("$what | skipped")
        continue
    fi
    player=(env XDG_CONFIG_HOME="$config")
    [[ $what == "folder takes no new files" ]] && player+=("${as_player[@]}")
    if ! start_timed "$dir" "${player[@]}"; then
        fail "$what: the main window appears"
        cat "$GAME_LOG"
        kill -KILL "$GAME_PID" 2>/dev/null
        results+=("$what | no window")
        continue
    fi
    check_range "$what: ms to the window" "$START_MS" 0 "$START_LIMIT_MS"
    check_range "$what: processor ms to the window" "$START_CPU_MS" 0 1000
    play_and_quit "$what"
    found=$(outcome "$what" "$dir" "$config")
    check "$what: the settings file afterwards" "$found" "$expected"
    results+=("$what | $START_MS ms ($START_CPU_MS ms processor) | $((PEAK_KB / 1024)) MB | ${found:-not as the rule says}")
done

# The write is synced: the new file before it replaces the old one, the folder after.
print_results() {
    echo
    echo "case | start | peak memory | settings file afterwards"
    printf '%s\n' "${results[@]}"
}
((part == parts)) || { print_results; e2e_finish; }
dir=$(new_program_dir synced)
printf "$INI_800" >"$dir/Korvane.ini"
if strace -f -o /dev/null true 2>/dev/null; then
    trace=$E2E_TMP/synced.trace
    start_game "$dir" strace -f -o "$trace" -e trace=openat,fsync,rename,renameat,renameat2
    if wait_window; then
        click_play 40 469
        wait_exit "$GAME_PID" 20
        order=$(awk '
            /openat\(.*Korvane\.ini\.tmp", O_WRONLY/ { match($0, /= [0-9]+$/); temp = substr($0, RSTART + 2) }
            temp != "" && $0 ~ "fsync\\(" temp "\\)" && !renamed { print "file synced"; temp = "" }
            /rename.*Korvane\.ini\.tmp.*Korvane\.ini"/ && $0 ~ /= 0$/ { print "renamed"; renamed = 1 }
            renamed && /openat\(.*O_DIRECTORY/ { match($0, /= [0-9]+$/); folder = substr($0, RSTART + 2) }
            folder != "" && $0 ~ "fsync\\(" folder "\\)" { print "folder synced"; folder = "" }
        ' "$trace" | tr '\n' ' ')
        check "the write: sync, rename, sync" "$order" "file synced renamed folder synced "
        results+=("write synced | - | - | ${order:-no sync seen}")
    else
        fail "synced: the main window appears"
    fi
else
    e2e_skip "the sync check: strace cannot trace here"
fi

print_results
e2e_finish
