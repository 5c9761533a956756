# Helpers for the end-to-end tests: the real program in a private X server (Xvfb), run from
# a private copy of its directory, driven with xdotool, seen through screenshots.
#
# A test script starts with
#     . "$(dirname "$0")/lib.sh" "$1"      # $1: the built korvane
#     start_x
# then uses new_program_dir, start_game, wait_window (or open_game for both), click_play, screenshot, the checks,
# and ends with e2e_finish. Everything it started is stopped and removed on exit.
set -u

E2E_KORVANE=$(realpath "$1")
E2E_TMP=$(mktemp -d /tmp/korvane-e2e.XXXXXX)
chmod 755 "$E2E_TMP"  # the read-only test runs the game as another user
E2E_LOCKS=$E2E_TMP/locks  # XDG_RUNTIME_DIR of every game: copies of one test see each other's lock
mkdir -m 700 "$E2E_LOCKS"
E2E_CACHE=$E2E_TMP/cache  # XDG_CACHE_HOME of every game, where it keeps its lock without a runtime folder
E2E_CONFIG=$E2E_TMP/config  # XDG_CONFIG_HOME of every game: the player's own Korvane.ini goes there
mkdir -m 1777 "$E2E_CONFIG"
E2E_DATA=$E2E_TMP/data  # XDG_DATA_HOME of every game: the replays go there
mkdir -m 1777 "$E2E_DATA"
E2E_FAILURES=0
E2E_PIDS=()
E2E_MOUNTS=()  # file systems a test mounted, taken down at its end
PLAY_W=265
PLAY_H=490
PLAY_SCALE=1  # screen pixels per play-area pixel: the game's QT_SCALE_FACTOR

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    for mount in "${E2E_MOUNTS[@]}"; do umount "$mount" 2>/dev/null; done
    chmod -R u+w "$E2E_TMP" 2>/dev/null
    if ((E2E_FAILURES > 0)); then
        echo "screenshots and game logs kept in $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT

# --- Results -------------------------------------------------------------------------------

pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}

# check WHAT ACTUAL EXPECTED
check() {
    if [[ "$2" == "$3" ]]; then pass "$1"; else fail "$1: got [$2], expected [$3]"; fi
}

# check_range WHAT VALUE LOW HIGH (both ends included)
check_range() {
    if (($2 >= $3 && $2 <= $4)); then pass "$1 ($2)"; else fail "$1: $2 is not within $3..$4"; fi
}

# e2e_skip WHY: a case this machine cannot run; the script ends as skipped unless a check failed.
E2E_SKIPPED=()
e2e_skip() {
    echo "skip: $*"
    E2E_SKIPPED+=("$*")
}

# The status ctest reads as "skipped" (the tests' SKIP_RETURN_CODE).
E2E_SKIP_STATUS=77

e2e_finish() {
    if ((E2E_FAILURES > 0)); then
        echo "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    if ((${#E2E_SKIPPED[@]} > 0)); then
        echo "all checks passed, but skipped: ${E2E_SKIPPED[*]}"
        exit "$E2E_SKIP_STATUS"
    fi
    echo "all checks passed"
    exit 0
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS (whole
# seconds from now, to the millisecond: bash's own SECONDS would give "1" anything from 0 to 1).
wait_for() {
    local deadline=$((${EPOCHREALTIME//[.,]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[.,]/} < deadline)) || return 1
        nap 0.1
    done
}

# now_ms: the clock in milliseconds, without starting a process.
now_ms() { local now=${EPOCHREALTIME//[.,]/}; echo $((now / 1000)); }

# nap SECONDS: a sleep without starting a process (the suite's polls would start thousands): a
# read from a pipe of our own that nothing writes to.
exec {E2E_NAP}<> <(:)
nap() { read -rt "$1" -u "$E2E_NAP" || :; }

# --- The X server and the program ----------------------------------------------------------

# start_x [WIDTHxHEIGHT]: a private X server on a free display, 1024x768 unless given; sets DISPLAY
# and E2E_XVFB_PID.
# -noreset: a server resetting after its last client refuses a game started in that moment.
start_x() {
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -ac -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    E2E_PIDS+=($!)
    wait_for 20 test -s "$E2E_TMP/display" || {
        echo "Xvfb did not start:"
        cat "$E2E_TMP/xvfb.log"
        exit 1
    }
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export QT_QPA_PLATFORM=xcb  # whatever the caller's environment chose, the game goes to this server
}

# start_window_manager: twm on the private X server, placing windows where programs ask and
# framing each with its border and title bar.
start_window_manager() {
    printf 'UsePPosition "on"\nRandomPlacement\nDecorateTransients\nNoGrabServer\n' >"$E2E_TMP/twmrc"
    twm -f "$E2E_TMP/twmrc" >"$E2E_TMP/twm.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 1
}

# start_desktop_window_manager: openbox, which does what desktops do and twm does not: full
# screen, and the active window that a program may ask for.
start_desktop_window_manager() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
    sleep 0.5
}

# window_geometry WINDOW: the window's place on the screen and its size, as "X Y W H". Under a
# window manager xdotool's getwindowgeometry counts the title bar twice; this does not.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } /Border width/ { b = $NF }
        END { print x, y, w + 2 * b, h + 2 * b }'
}

# frame_geometry WINDOW: as window_geometry, for the window manager's frame around the window
# (its title bar and borders included); the window itself when nothing frames it.
frame_geometry() {
    local parent root
    parent=$(xwininfo -tree -id "$1" | awk '/Parent window id/ { print $4 }')
    root=$(xwininfo -root | awk '/Window id/ { print $4 }')
    [[ $parent == "$root" ]] && parent=$1
    window_geometry "$parent"
}

# new_program_dir NAME: a copy of the program directory (korvane, WAVE/, sprites.png); prints its path.
new_program_dir() {
    local dir=$E2E_TMP/$1 build
    build=$(dirname "$E2E_KORVANE")
    mkdir -p "$dir"
    cp "$E2E_KORVANE" "$dir/korvane"
    cp -r "$build/WAVE" "$dir/WAVE"
    cp "$build/sprites.png" "$dir/sprites.png"
    chmod -R a+rX "$dir"
    echo "$dir"
}

# start_game DIR [PREFIX...]: starts DIR/korvane (through PREFIX, e.g. setpriv, when given)
# with silent sound; sets GAME_PID and GAME_LOG. The working directory is not DIR on purpose.
start_game() {
    local dir=$1
    shift
    GAME_LOG=$E2E_TMP/game-$(date +%s%N).log
    (cd "$E2E_TMP" && exec env XDG_RUNTIME_DIR="$E2E_LOCKS" XDG_CACHE_HOME="$E2E_CACHE" XDG_CONFIG_HOME="$E2E_CONFIG" XDG_DATA_HOME="$E2E_DATA" SDL_AUDIODRIVER=dummy "$@" "$dir/korvane") >"$GAME_LOG" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# wait_exit PID SECONDS: waits for the game to end and sets GAME_RC; kills it and fails after
# SECONDS. Polls often, so that the moment of the end can be timed, and keeps the game's peak
# memory in PEAK_KB (VmHWM from /proc), read up to its last moment.
wait_exit() {
    local pid=$1 deadline=$((${EPOCHREALTIME//[.,]/} + $2 * 1000000)) key kb
    PEAK_KB=0
    while kill -0 "$pid" 2>/dev/null; do
        while read -r key kb _; do
            [[ $key == VmHWM: ]] && ((kb > PEAK_KB)) && PEAK_KB=$kb
        done 2>/dev/null <"/proc/$pid/status"
        if ((${EPOCHREALTIME//[.,]/} > deadline)); then
            kill -KILL "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            GAME_RC=killed
            return 1
        fi
        nap 0.02
    done
    wait "$pid"
    GAME_RC=$?
}

# The visible main windows (the About box and message boxes have other names).
main_windows() { xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null; }

# wait_window: waits for the main window; sets WIN, its outer place WIN_X WIN_Y WIN_W WIN_H and
# PLAY_X PLAY_Y, the screen place of the play area, which fills the window below the menu bar.
wait_window() {
    wait_for 20 main_windows >/dev/null || return 1
    WIN=$(main_windows | head -n1)
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
    PLAY_X=$X
    PLAY_Y=$((Y + HEIGHT - PLAY_H * PLAY_SCALE))
}

# point_play X Y: moves the pointer to a point of the play area (the middle of its screen
# pixels when scaled).
point_play() { xdotool mousemove $((PLAY_X + $1 * PLAY_SCALE + PLAY_SCALE / 2)) $((PLAY_Y + $2 * PLAY_SCALE + PLAY_SCALE / 2)); }

# open_game DIR: start_game and wait_window; without a main window the test ends failed.
open_game() {
    start_game "$@"
    if ! wait_window; then
        fail "the main window appears"
        cat "$GAME_LOG"
        e2e_finish
    fi
}

# open_framed_game DIR [PREFIX...]: open_game under a window manager, whose title bar xdotool's
# geometry counts twice: the play area placed from the window's inner geometry, the window active.
open_framed_game() {
    open_game "$@"
    read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(window_geometry "$WIN")"
    PLAY_X=$WIN_X PLAY_Y=$((WIN_Y + WIN_H - PLAY_H * PLAY_SCALE))
    xdotool windowactivate --sync "$WIN"
}

# click_play X Y: a left click at a point of the play area.
click_play() {
    point_play "$1" "$2"
    xdotool click 1
}

# popups: the game's small windows on show (menus, tooltips), a window id a line.
popups() {
    local id
    for id in $(xwininfo -root -children | awk '/"korvane": \("korvane"/ { print $1 }'); do
        xwininfo -id "$id" | grep -q IsViewable && echo "$id"
    done
}
popup_shown() { [[ -n $(popups) ]]; }

# choose MENU KEY: opens a menu by its key (alt+g), and once it shows, presses KEY in it.
choose() {
    xdotool key "$1"
    wait_for 5 popup_shown
    xdotool key "$2"
}

# tooltip_width: the width of the tooltip window on show, 0 when there is none. The tooltip is
# the game's only small window.
tooltip_width() {
    local id width height
    while read -r id width height; do
        if ((height < 60 * PLAY_SCALE)) && xwininfo -id "$id" | grep -q IsViewable; then
            echo "$width"
            return
        fi
    done < <(xwininfo -root -children | awk '/"korvane": \("korvane"/ { split($(NF - 1), g, /[x+]/); print $1, g[1], g[2] }')
    echo 0
}

# tooltip_at X Y: moves the pointer to a point of the play area and prints the width of the
# tooltip that shows.
tooltip_at() {
    point_play "$1" "$2"
    sleep 0.2
    point_play $(($1 + 1)) "$2"
    wait_for 5 eval '(($(tooltip_width) > 0))'
    tooltip_width
}

# open_and_quit WHAT DIR [PREFIX...]: starts the game, waits for its window and leaves by the
# Stop/Quit button of the idle panel; checks that this ends the game normally.
open_and_quit() {
    local what=$1
    shift
    start_game "$@"
    if ! wait_window; then
        fail "$what: the main window appears"
        cat "$GAME_LOG"
        kill -KILL "$GAME_PID" 2>/dev/null
        return 1
    fi
    click_play 40 469
    wait_exit "$GAME_PID" 10
    check "$what: exit status after Stop/Quit" "$GAME_RC" 0
}

# start_timed DIR [PREFIX...]: start_game, then waits for the main window; sets START_MS, the
# milliseconds from the start to the window, and START_CPU_MS, the processor time the game
# used until then (what the machine's load does not stretch). Fails when no window comes.
start_timed() {
    local started
    started=$(now_ms)
    start_game "$@"
    wait_for_window_quickly || return 1
    START_MS=$(($(now_ms) - started))
    START_CPU_MS=$(awk '{ print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"' }' "/proc/$GAME_PID/stat")
    wait_window
}
wait_for_window_quickly() {
    local deadline=$((${EPOCHREALTIME//[.,]/} + 20000000))
    until main_windows >/dev/null; do
        ((${EPOCHREALTIME//[.,]/} < deadline)) || return 1
        nap 0.02
    done
}

# measure_start_limit: sets START_LIMIT_MS, how long a start may take by the clock: two seconds
# more than a plain start of this machine right now (a loaded machine starts everything late,
# and unevenly). It catches a start that blocks or grinds; the firm bound is START_CPU_MS, a
# second of processor time.
measure_start_limit() {
    local dir
    dir=$(new_program_dir plain-start)
    start_timed "$dir" || {
        fail "the plain game starts"
        e2e_finish
    }
    click_play 40 469
    wait_exit "$GAME_PID" 10
    START_LIMIT_MS=$((START_MS + 2000))
    echo "plain start: $START_MS ms, so a start may take up to $START_LIMIT_MS ms"
}

# wave_header FORMAT CHANNELS RATE BITS DATA_BYTES: the 44 bytes of a wave file before its samples.
wave_header() {
    local block=$(($2 * $4 / 8))
    printf RIFF
    le_bytes $((36 + $5)) 4
    printf 'WAVEfmt '
    le_bytes 16 4
    le_bytes "$1" 2
    le_bytes "$2" 2
    le_bytes "$3" 4
    le_bytes $(($3 * block)) 4
    le_bytes "$block" 2
    le_bytes "$4" 2
    printf data
    le_bytes "$5" 4
}
le_bytes() {
    local i
    for ((i = 0; i < $2; ++i)); do printf "\\x$(printf %02x $((($1 >> (8 * i)) & 255)))"; done
}

# --- Pictures ------------------------------------------------------------------------------

# The pictures are read by field.py, with Debian's python3: a user's version manager may put a
# shim of half a second before each call.
E2E_FIELD_PY=$(dirname "${BASH_SOURCE[0]}")/field.py

# screenshot NAME: the whole screen; prints the file name.
# PPM, which costs nothing to write: the checks take many (convert NAME.ppm NAME.png to share one).
screenshot() {
    local file=$E2E_TMP/$1.ppm
    import -window root -depth 8 "$file"
    echo "$file"
}

# region_colours FILE X Y W H: one #RRGGBB per pixel, rows from the top, left to right.
region_colours() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk 'NR > 1 { for (i = 1; i <= NF; ++i) if ($i ~ /^#/) { print substr($i, 1, 7); break } }'
}

# pixel FILE X Y: #RRGGBB of one pixel.
pixel() { region_colours "$1" "$2" "$3" 1 1; }

# play_mismatches SHOT PX PY SHEET SX SY W H [keyed]: how many pixels of the play-area rectangle
# at (PX, PY) differ from the sheet rectangle at (SX, SY); "keyed" skips black sheet pixels,
# which a keyed copy leaves out.
play_mismatches() {
    /usr/bin/python3 "$E2E_FIELD_PY" mismatches "$(as_ppm "$1")" $((PLAY_X + $2)) $((PLAY_Y + $3)) "$(as_ppm "$4")" "${@:5}"
}

# as_ppm FILE: the file when it is a binary PPM, else a PPM made of it, made again only when
# the file changes (a sheet is read for every look).
as_ppm() {
    local magic ppm=$E2E_TMP/as-ppm-${1//[^a-zA-Z0-9]/_}.ppm
    read -r -n 2 magic <"$1"
    if [[ $magic == P6 ]]; then
        echo "$1"
        return
    fi
    [[ $ppm -nt $1 ]] || convert "$1" -alpha off -depth 8 "$ppm"
    echo "$ppm"
}

# play_colour_count SHOT PX PY W H COLOUR: pixels of that colour in a play-area rectangle.
play_colour_count() {
    region_colours "$1" $((PLAY_X + $2)) $((PLAY_Y + $3)) "$4" "$5" | grep -c -i -x -- "$6"
}

# play_area_changes NAME SECONDS: two screenshots SECONDS apart; prints how many pixels of
# the play area differ between them.
play_area_changes() {
    local before after
    before=$(screenshot "$1-before")
    sleep "$2"
    after=$(screenshot "$1-after")
    compare -metric AE -crop "${PLAY_W}x${PLAY_H}+${PLAY_X}+${PLAY_Y}" "$before" "$after" null: 2>&1 | awk '{ print $1 }'
}

# looks_like WHAT PX PY SX SY W H [ALLOWED]: the play-area rectangle shows the sheet's picture
# (keyed), with at most ALLOWED other pixels (a string that crosses a sign).
looks_like() {
    local shot
    shot=$(screenshot "$(tr -c 'a-zA-Z0-9' _ <<<"$1")")
    (($(play_mismatches "$shot" "$2" "$3" "$(dirname "$E2E_KORVANE")/sprites.png" "$4" "$5" "$6" "$7" keyed) <= ${8:-0}))
}
expect_look() {
    if wait_for 5 looks_like "$@"; then pass "$1"; else fail "$1"; fi
}
# Where cell (column $1, row $2) shows on the play area, "X Y", from the game's own table.
cell_place() { awk -v c="$1" -v r="$2" '$1 == c && $2 == r { print $3, $4 }' "$KORVANE_CELL_PLACES"; }
# The gas cylinder of the cursor stands 13 pixels into its cell.
cursor_at() {
    local x y
    read -r x y <<<"$(cell_place "$1" "$2")"
    looks_like "cursor at $1,$2" $((x + 13)) "$y" 218 187 30 43
}
expect_cursor() {
    if wait_for 5 cursor_at "$1" "$2"; then pass "the cursor stands at column $1, row $2"; else fail "the cursor stands at column $1, row $2"; fi
}

# --- Playing from the keyboard ----------------------------------------------------------

# field cursor|look PLAY_SHOT [ARGS...]: field.py on a play_shot, with the sheet made a PPM once.
field() { /usr/bin/python3 "$E2E_FIELD_PY" "$1" "$2" 0 0 "$(as_ppm "$(dirname "$E2E_KORVANE")/sprites.png")" "${@:3}"; }

# press KEY: down for a few frames, so that the game's once-a-frame poll sees it held (Enter
# calls a row on a held press, Space needs a fresh press); short enough for one cursor move.
press() {
    xdotool keydown "$1"
    nap 0.08
    xdotool keyup "$1"
    nap 0.04
}

# play_shot NAME: the play area alone, taken from the game's window (a sixth of the bytes of
# the screen, which the bot would otherwise read after every key); prints the file name.
play_shot() {
    local file=$E2E_TMP/$1.ppm
    import -window "$WIN" -crop "${PLAY_W}x$PLAY_H+0+$((WIN_H - PLAY_H))" +repage -depth 8 "$file"
    echo "$file"
}

# button_look PLAY_SHOT X W: a checksum of the panel's button row from X, W pixels wide.
button_look() { /usr/bin/python3 "$E2E_FIELD_PY" button "$1" 0 0 "$2" "$3"; }
# The start button looks raised while no game runs, pressed while one does.
start_button() { button_look "$1" 72 121; }
# The Stop/Quit and Start buttons as one look: both raised once a stopped game has let go of Stop.
stop_and_start() { button_look "$1" 15 178; }

# new_game: clicks Start until it shows its pressed look; the cursor starts at column 7, row 1.
# IDLE_BUTTON and IDLE_PANEL keep the buttons' looks from before (start_button, stop_and_start).
new_game() {
    local before clicks
    before=$(play_shot before-start)
    IDLE_BUTTON=$(start_button "$before")
    IDLE_PANEL=$(stop_and_start "$before")
    for ((clicks = 0; clicks < 3; ++clicks)); do
        click_play 100 469
        xdotool mousemove 0 0  # no tooltip over the panel
        wait_for 2 eval '[[ $(start_button "$(play_shot start)") != "$IDLE_BUTTON" ]]' && break
    done
    CURSOR_COL=7 CURSOR_ROW=1
}

# stop_then_quit: Stop, and once Stop/Quit and Start look raised again (a click on the pressed
# Stop/Quit is not a Quit), Quit.
stop_then_quit() {
    click_play 40 469
    xdotool mousemove 0 0  # no tooltip over the panel
    wait_for 5 looks_like "stopped" 15 459 15 459 178 21
    click_play 40 469
}
# stop_game: the Stop/Quit button, until the game is seen stopped and the button let go.
stop_game() {
    click_play 40 469
    xdotool mousemove 0 0
    wait_for 5 eval '[[ $(stop_and_start "$(play_shot stopped)") == "$IDLE_PANEL" ]]'
}

# where_cursor: CURSOR_COL and CURSOR_ROW as the screen shows the cursor, and CURSOR_CODE the
# balloon beside it (as field.py reads cells); fails while it cannot be seen (a rise lifts it
# between two cells).
where_cursor() {
    local at
    at=$(field cursor "$(play_shot cursor)") && [[ $at != "?" ]] || return 1
    read -r CURSOR_COL CURSOR_ROW CURSOR_CODE <<<"$at"
}

# move_cursor COL ROW: a key at a time, each step seen on the screen before the next, so that
# neither a press between two of the game's polls nor a rise that carries the cursor up leads
# the bot astray; fails when the cursor does not get there.
moved_from() { where_cursor && [[ "$CURSOR_COL $CURSOR_ROW" != "$1" ]]; }
move_cursor() {
    local steps key
    wait_for 3 where_cursor || return 1
    for ((steps = 0; steps < 30; ++steps)); do
        ((CURSOR_COL == $1 && CURSOR_ROW == $2)) && return 0
        if ((CURSOR_COL != $1)); then
            key=$( ((CURSOR_COL < $1)) && echo Right || echo Left)
        else
            key=$( ((CURSOR_ROW < $2)) && echo Up || echo Down)
        fi
        press "$key"
        # Seen to move, or pressed again: a press between two polls is lost.
        wait_for 1 moved_from "$CURSOR_COL $CURSOR_ROW" || wait_for 3 where_cursor || return 1
    done
    echo "the cursor did not reach column $1, row $2"
    return 1
}

# look NAME: a play_shot; sets SHOWN_CURSOR to "COL ROW" where the cursor is seen ("?" while a
# rise hides it; CURSOR_COL and CURSOR_ROW follow it when seen), SHOWN_START to the Start
# button's look (start_button), SHOWN_SCORE to the score on the panel, SHOWN_SECOND to its
# second row (balloons flown or most flying at once, by turns), SHOWN_FIELD to the cells and
# PLAN to the balloons of the cheapest group to fill, "COL ROW PUFFS" a line. Prints the
# screenshot's file name.
look() {
    local shot line
    shot=$(play_shot "$1")
    SHOWN_CURSOR="?" SHOWN_START= SHOWN_SCORE= SHOWN_SECOND= SHOWN_FIELD= PLAN=
    while read -r line; do
        case $line in
            cursor\ *) SHOWN_CURSOR=${line#cursor } ;;
            start\ *) SHOWN_START=${line#start } ;;
            score\ *) SHOWN_SCORE=${line#score } ;;
            second\ *) SHOWN_SECOND=${line#second } ;;
            field\ *) SHOWN_FIELD=${line#field } ;;
            *) PLAN+=${PLAN:+$'\n'}$line ;;
        esac
    done < <(field look "$shot" "$CURSOR_COL" "$CURSOR_ROW")
    [[ $SHOWN_CURSOR == "?" ]] || read -r CURSOR_COL CURSOR_ROW <<<"$SHOWN_CURSOR"
    echo "$shot"
}
scored() { [[ $SHOWN_SCORE =~ ^[1-9][0-9]*$ ]]; }

# inflate PUFFS: gas for the balloon under the cursor, a puff at a time, each seen to take (the
# balloon beside the cylinder grows) before the next; a press the game's poll missed is pressed
# again. Fails when the balloon cannot be read or does not grow. GAS_PRESSES counts the presses.
read_balloon() { where_cursor && [[ $CURSOR_CODE != "?" ]]; }
inflate() {
    local puffs before presses
    GAS_PRESSES=0
    for ((puffs = $1; puffs > 0; --puffs)); do
        wait_for 3 read_balloon && [[ $CURSOR_CODE =~ ^[0-9]+$ ]] || return 1
        ((CURSOR_CODE % 10 < 3)) || return 0  # full already (a press taken late): one more would burst it
        before=$CURSOR_CODE
        for ((presses = 0; presses < 3; ++presses)); do
            press space
            ((++GAS_PRESSES))
            # An inflation takes 13 frames once no row rises. Pressed again only when the balloon
            # is seen as it was: a press into a running inflation or a launch would count for nothing.
            wait_for 3 eval 'read_balloon && [[ $CURSOR_CODE != "$before" ]]' && continue 2
            wait_for 3 read_balloon && [[ $CURSOR_CODE == "$before" ]] || continue 2
        done
        return 1
    done
}

# look_at_play: look, and LOST set when the Start button shows no game any more; the
# screenshot's name is kept in $E2E_TMP/shot.
look_at_play() {
    look play >"$E2E_TMP/shot"
    LOST=
    [[ $SHOWN_START == "$IDLE_BUTTON" ]] && LOST=1
    return 0
}

# call_row: Enter, pressed again only while the field is seen as it was (a press the game's
# poll missed); then, unless the game is seen lost, looks until the rise is over (the cursor
# stands in a cell again), which the look that saw the new row has mostly seen already.
call_row() {
    local before=$SHOWN_FIELD presses
    for ((presses = 0; presses < 3; ++presses)); do
        press Return
        wait_for 3 eval 'look_at_play && [[ -n $LOST || $SHOWN_FIELD != "$before" ]]' && break
    done
    [[ -n $LOST || $SHOWN_CURSOR != "?" ]] || wait_for 5 eval 'look_at_play && [[ $SHOWN_CURSOR != "?" ]]'
}

# play_until_launch SECONDS [puffed]: looks for the four balloons of one colour in a group
# shape that need the fewest puffs of gas, steers the cursor to the first of them and gives it
# gas until it is full (one puff more would burst it), then looks again (a row that rose
# meanwhile has moved the others), until the group launches; calls a row with Enter only when
# the field offers no group, so that a slow bot does not fill it. A lost game is followed by a
# new one. Succeeds once the panel shows a score; with "puffed", once the bot's last puff has
# launched a group (a row can bring one alone), so that the game's last puff is one that counts.
play_until_launch() {
    local deadline=$((SECONDS + $1)) puffed=${2:-} col row puffs last_one before
    xdotool mousemove 0 0
    new_game
    SHOWN_FIELD=
    look_at_play
    while ((SECONDS < deadline)); do
        [[ -n $PLAN ]] || call_row
        scored && [[ -z $puffed ]] && return 0
        if [[ -n $LOST ]]; then
            echo "the game was lost; a new one"
            new_game
            look_at_play
            continue
        fi
        [[ -n $PLAN ]] || continue
        read -r col row puffs <<<"$PLAN"
        echo "$SECONDS s: gas for the balloon at column $col, row $row: $puffs"
        last_one=
        [[ $PLAN == *$'\n'* ]] || last_one=1
        before=$SHOWN_SCORE
        if ! move_cursor "$col" "$row"; then
            look_at_play
            continue
        fi
        if [[ -n $puffed && -n $last_one ]]; then
            # The score read again at the group's last balloon: a group that a row brought
            # meanwhile has scored by now, and not by the bot's puffs.
            look_at_play
            before=$SHOWN_SCORE
        fi
        if inflate "$puffs" && [[ -n $last_one ]]; then
            # The launch blink takes 36 frames, the score shows once it ends.
            if wait_for 6 eval 'look_at_play && scored && [[ $SHOWN_SCORE != "$before" ]]'; then
                [[ -z $puffed ]] || ((GAS_PRESSES > 0)) && return 0
            fi
        else
            look_at_play
        fi
    done
    return 1
}

# --- The settings file ---------------------------------------------------------------------

# ini_entries FILE [SECTION]: "SECTION/KEY=VALUE|" per key line of every section but the
# game's own WINDOW, SOUND, KEYS and BEST (or of SECTION alone), padding kept, line ends and blank lines dropped.
ini_entries() {
    LC_ALL=C awk -v only="${2:-}" '{ sub(/\r$/, "") }
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        section != "" && index($0, "=") && (only == "" ? section != "WINDOW" && section != "SOUND" && section != "KEYS" && section != "BEST" : section == only) { print section "/" $0 "|" }' "$1"
}

# What a first exit writes: sound on, an empty record.
INI_FRESH="STATUS/SE=1 |
RECORD/HISCORE=0         |
RECORD/BALLOON=0         |
RECORD/FLY_MAX=0         |"
