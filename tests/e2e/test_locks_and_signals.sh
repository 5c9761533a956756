# Only a running copy keeps another out: whatever a dead copy left, and wherever no lock can be
# had, the game starts. A logout (SIGHUP, SIGTERM) or Ctrl+C (SIGINT) ends it as closing the
# window does, writing the settings; SIGKILL writes nothing more, and leaves whole what the game
# wrote when the sound was switched.
. "$(dirname "$0")/lib.sh" "$1"
start_x
measure_start_limit  # a signal ends the game within what a plain start takes here, and more

LOCK=$E2E_LOCKS/korvane-$(id -u).lock
INI_800='[STATUS]\nSE=1\n[RECORD]\nHISCORE=800\nBALLOON=25\nFLY_MAX=7\n'
WRITTEN_800="STATUS/SE=0 |
RECORD/HISCORE=800       |
RECORD/BALLOON=25        |
RECORD/FLY_MAX=7         |"
results=()

# starts WHAT DIR [PREFIX...]: the game shows its window; leaves it running.
starts() {
    local what=$1
    shift
    if start_timed "$@"; then
        pass "$what: the window appears ($START_MS ms)"
        results+=("$what | starts")
    else
        fail "$what: the window appears"
        cat "$GAME_LOG"
        results+=("$what | no window")
    fi
}
quit_game() {
    click_play 40 469
    wait_exit "$GAME_PID" 10
}

# --- The lock ------------------------------------------------------------------------------

dir=$(new_program_dir lock)
: >"$LOCK"
starts "empty lock file" "$dir" && quit_game

head -c 4096 /dev/urandom >"$LOCK"
starts "lock file of noise" "$dir" && quit_game

start_game "$dir"
sleep 0.05
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
starts "lock of a copy killed at its start" "$dir" && quit_game

starts "first copy" "$dir"
first=$GAME_PID
start_game "$dir"
if wait_exit "$GAME_PID" 5 && [[ $GAME_RC == 0 ]] && (($(main_windows | wc -l) == 1)); then
    pass "a running copy keeps a second one out"
    results+=("a running copy | the second copy ends at once, status 0")
else
    fail "a running copy keeps a second one out (status $GAME_RC)"
    results+=("a running copy | the second copy ran")
fi
kill -KILL "$first"
wait "$first" 2>/dev/null
starts "lock of a running copy killed later" "$dir" && quit_game

# A program that is no game holds the lock, its number in the file as a copy once wrote it: the
# launch asks it nothing and signals nothing, and ends.
flock "$LOCK" sleep 60 &
holder=$!
sleep 0.3
stranger=$(pgrep -P "$holder" sleep)
echo "$stranger" >"$LOCK"
start_game "$dir"
wait_exit "$GAME_PID" 10  # it waits a while for a holder still starting
check "a stranger holds the lock: the launch ends" "$GAME_RC" 0
if kill -0 "$stranger" 2>/dev/null; then pass "a stranger holds the lock: it lives"; else fail "a stranger holds the lock: it lives"; fi
results+=("a stranger holds the lock | the launch ends, status $GAME_RC, the stranger lives")
kill "$holder" "$stranger" 2>/dev/null
wait "$holder" 2>/dev/null

# Without a runtime folder the player's cache holds the lock, and still keeps a second copy out.
cache=$E2E_TMP/cache-only
mkdir "$cache"
starts "no runtime folder" "$dir" env -u XDG_RUNTIME_DIR XDG_CACHE_HOME="$cache"
first=$GAME_PID
start_game "$dir" env -u XDG_RUNTIME_DIR XDG_CACHE_HOME="$cache"
if wait_exit "$GAME_PID" 5 && [[ -e $cache/korvane/korvane-$(id -u).lock ]]; then
    pass "no runtime folder: the lock in the player's cache keeps a second copy out"
else
    fail "no runtime folder: the lock in the player's cache keeps a second copy out"
fi
GAME_PID=$first
quit_game

starts "no folder for a lock at all" "$dir" env XDG_RUNTIME_DIR=/nonexistent XDG_CACHE_HOME=/dev/null && quit_game

if ((EUID == 0)); then
    as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    read_only=$E2E_TMP/read-only-temp
    mkdir -m 755 "$read_only"
    starts "read-only lock folders" "$dir" "${as_nobody[@]}" env XDG_RUNTIME_DIR="$read_only" XDG_CACHE_HOME="$read_only" &&
        quit_game

    # Another user's copy in the shared folder neither stops ours nor is stopped by it.
    starts "another user's copy runs" "$dir"
    first=$GAME_PID
    starts "another user's copy runs: ours starts too" "$dir" "${as_nobody[@]}"
    kill -TERM "$GAME_PID" "$first"
    wait_exit "$GAME_PID" 10
    wait_exit "$first" 10

    # Another user's folder where a lock of ours could be in the shared temporary folder: the
    # lock is in the player's own cache all the same, and keeps a second copy out.
    shared=$E2E_TMP/shared-temp
    mkdir -m 1777 "$shared"
    mkdir -m 777 "$shared/korvane-$(id -u)"
    chown nobody "$shared/korvane-$(id -u)"
    without_runtime=(env -u XDG_RUNTIME_DIR TMPDIR="$shared" XDG_CACHE_HOME="$E2E_TMP/own-cache")
    starts "another user's folder in the shared temporary folder" "$dir" "${without_runtime[@]}"
    first=$GAME_PID
    start_game "$dir" "${without_runtime[@]}"
    if wait_exit "$GAME_PID" 5 && [[ $GAME_RC == 0 ]] && (($(main_windows | wc -l) == 1)); then
        pass "another user's folder in the shared temporary folder: a second copy is kept out"
    else
        fail "another user's folder in the shared temporary folder: a second copy is kept out"
    fi
    GAME_PID=$first
    quit_game
fi

# --- Signals ---------------------------------------------------------------------------------

open_menu() {  # the Game menu; Right moves to the Options menu
    xdotool mousemove $((WIN_X + 20)) $((WIN_Y + (WIN_H - PLAY_H) / 2)) click 1
    wait_for 5 popup_shown
}

# signal_case SIGNAL WHILE: turns the sound switch off, starts a game, sets up WHILE (playing,
# a pulled-down menu, the About box), sends the signal; the game must end and write the settings.
signal_case() {
    local signal=$1 while=$2 what="SIG$1 while $2"
    dir=$(new_program_dir "sig$signal-${while// /-}")
    printf "$INI_800" >"$dir/Korvane.ini"
    if ! start_timed "$dir"; then
        fail "$what: the window appears"
        return
    fi
    open_menu
    xdotool key Right s  # the sound item
    wait_for 5 eval '! popup_shown'
    new_game
    case $while in
        "a menu is pulled down") open_menu ;;
        "the About box is open")
            open_menu
            xdotool key Right a
            wait_for 5 xdotool search --onlyvisible --name '^ﾊﾞｰｼﾞｮﾝ情報$' >/dev/null || fail "$what: the About box opens"
            ;;
    esac
    local sent
    sent=$(now_ms)
    kill -"$signal" "$GAME_PID"
    wait_exit "$GAME_PID" 10
    local took=$(($(now_ms) - sent)) written
    if [[ $signal == KILL ]]; then
        [[ $(ini_entries "$dir/Korvane.ini") == "$WRITTEN_800" && ! -e $dir/Korvane.ini.tmp ]] &&
            written="the sound switch as written when it turned, nothing half written"
        check "$what: the file" "${written:-changed}" "the sound switch as written when it turned, nothing half written"
    else
        check "$what: exit status" "$GAME_RC" 0
        check_range "$what: ms to the end" "$took" 0 $((START_LIMIT_MS + 1000))
        [[ $(ini_entries "$dir/Korvane.ini") == "$WRITTEN_800" ]] && written="the session's settings written"
        check "$what: the settings file" "${written:-not written}" "the session's settings written"
        check "$what: no window is left" "$(main_windows | wc -l)" 0
    fi
    results+=("$what | status $GAME_RC after $took ms | ${written:-not as it should be}")
}

for signal in TERM HUP INT; do signal_case "$signal" "a game runs"; done
signal_case TERM "a menu is pulled down"
signal_case HUP "the About box is open"
signal_case KILL "a game runs"

echo
echo "case | outcome"
printf '%s\n' "${results[@]}"
e2e_finish
