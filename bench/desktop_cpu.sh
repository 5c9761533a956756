#!/usr/bin/env bash
# The real program under Xvfb beside cuyo and ltris (Debian's `cuyo` and `ltris`, run only as
# black boxes to compare with), in the same run: CPU as a share of one core idle and playing, each measured as the run
# time of the process's threads from /proc over the wall time, the time to the first drawn frame
# with the CPU time the program had used by then, and the peak memory. Audio goes to SDL's dummy
# driver. A third row, "floor", is bench/stack_floor built beside the game: Qt and SDL with no
# game, showing as many rows as often as the game does, for what the libraries cost by
# themselves. Not part of ./run-tests.
# A second table, under openbox on a display of its own, holds the states at rest: CPU and
# wake-ups a second (the voluntary context switches of all threads) of the game on its title
# screen, paused, paused and minimised, and playing minimised with "Pause When Inactive" off;
# of cuyo and ltris idle and paused; and of the floor's 40-frame loop.
# Usage: [BENCH_SHOTS=DIR] bench/desktop_cpu.sh [build/korvane] [runs] [seconds per measurement]
set -euo pipefail
cd "$(dirname "$0")/.."
korvane=$(realpath "${1:-build/korvane}")
floor="$(dirname "$korvane")/bench/stack_floor"
runs=${2:-3}
seconds=${3:-15}

missing=()
command -v cuyo >/dev/null || [ -x /usr/games/cuyo ] || missing+=(cuyo)
command -v ltris >/dev/null || [ -x /usr/games/ltris ] || missing+=(ltris)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v openbox >/dev/null || missing+=(openbox)
command -v xwininfo >/dev/null || missing+=(x11-utils)
[ -e /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1
fi
cuyo=$(command -v cuyo || echo /usr/games/cuyo)
ltris=$(command -v ltris || echo /usr/games/ltris)

scratch=$(mktemp -d)
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
cc -O2 -o "$scratch/first_frame" bench/first_frame.c -lX11

# A display of its own, its number in $1; with a window manager when $2 says which.
start_display() {
    local number="$scratch/display-$1"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
    children+=($!)
    while [ ! -s "$number" ]; do sleep 0.05; done
    if [ -n "${2:-}" ]; then
        DISPLAY=":$(cat "$number")" "$2" --sm-disable >/dev/null 2>&1 &
        children+=($!)
        until DISPLAY=":$(cat "$number")" xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done
    fi
}
start_display plain
export DISPLAY=":$(cat "$scratch/display-plain")"
export SDL_AUDIODRIVER=dummy

# Per thread: its id, the nanoseconds it has run and its voluntary context switches (its
# wake-ups). The scheduler's own counts, where the tick counts of /proc/PID/stat move in steps of
# 10 ms, a tenth of the idle figure.
thread_counts() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)" \
            "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null)"
    done
}
# "CPU wake-ups": the share of one core the process used over the next $seconds seconds while
# "$2" runs beside it, and its wake-ups a second. Each thread counts from where it stood at the
# start, a thread begun since from nothing. A thread that ends takes its counts with it (the sound
# device's thread ends when the device rests), so the counts are read five times a second and the
# last ones seen of every thread are kept; the reads themselves wake nothing of the process.
usage() {
    local pid=$1 driver=$2 w0 w1 reads
    thread_counts "$pid" >"$scratch/before"; w0=$(date +%s.%N)
    $driver "$pid" &
    local driving=$!
    : >"$scratch/seen"
    for ((reads = 0; reads < 5 * seconds; reads++)); do
        sleep 0.2
        thread_counts "$pid" >>"$scratch/seen"
    done
    w1=$(date +%s.%N)
    kill "$driving" 2>/dev/null; wait "$driving" 2>/dev/null || true
    awk -v a="$w0" -v b="$w1" 'NR == FNR {ns0[$1] = $2; sw0[$1] = $3; next}
        $3 != "" {ns[$1] = $2; sw[$1] = $3}
        END {for (t in ns) {run += ns[t] - ns0[t]; woke += sw[t] - sw0[t]}
             printf "%.2f %.1f\n", 100 * run / 1e9 / (b - a), woke / (b - a)}' "$scratch/before" "$scratch/seen"
}
cpu_share() { usage "$@" | cut -d' ' -f1; }
peak_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
idle() { while :; do sleep 1; done; }
# Keeps a game going: the cursor wanders and gas goes in; every few seconds "$1" runs, which
# starts a new game should the last one have ended.
keep_playing() {
    local keys=(Left space Right space Up space Down space Return) i=0
    while :; do
        ((i % 25 == 0)) && $1
        xdotool key "${keys[i % ${#keys[@]}]}" 2>/dev/null || true
        i=$((i + 1))
        sleep 0.2
    done
}
# The Start button, which does nothing while a game runs.
press_start() { xdotool mousemove $((X + 100)) $((Y + HEIGHT - 490 + 469)) click 1 2>/dev/null || true; }
new_cuyo_game() { xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key n sleep 0.5 key space 2>/dev/null || true; }
korvane_playing() { keep_playing press_start; }
cuyo_playing() { keep_playing new_cuyo_game; }
# From ltris's main menu: New Game, the game kind from Demo to Classic, Start Game.
ltris_playing() {
    local key
    for key in Down Return Down Down Down Down Down Right Up Up Up Up Return; do
        xdotool key "$key" 2>/dev/null || true
        sleep 0.25
    done
    keep_playing true
}
floor_playing() { keep_playing true; }

measure() {  # name, playing driver, command...
    local name=$1 driver=$2
    shift 2
    local home first pid window first_cpu
    home=$(mktemp -d -p "$scratch")
    mkdir -m 700 "$home/run" "$home/tmp"
    read -r pid first window first_cpu < <(HOME="$home" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/run" "$scratch/first_frame" "$@")
    children+=("$pid")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))  # the keyboard goes where the pointer is
    sleep 2  # start-up settles
    local idle_share playing_share
    idle_share=$(cpu_share "$pid" idle)
    playing_share=$(cpu_share "$pid" "$driver")
    printf "%-8s %4d %9s %9s %10s %12s %12s\n" "$name" "$run" "$playing_share%" "$idle_share%" "$first ms" "$first_cpu ms" "$(peak_mb "$pid") MB"
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
}

echo "bench/desktop_cpu.sh $*   ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), ${seconds} s per figure)"
printf "%-8s %4s %9s %9s %10s %12s %12s\n" program run playing idle "1st frame" "its CPU" "peak memory"
for run in $(seq 1 "$runs"); do
    measure korvane korvane_playing "$korvane"
    measure cuyo cuyo_playing "$cuyo"
    measure ltris ltris_playing "$ltris"
    [ -x "$floor" ] && measure floor floor_playing "$floor"
done

# The states at rest, under openbox: the game from a program directory of its own, whose
# settings keep a game going while its window is minimised.
start_display framed openbox
export DISPLAY=":$(cat "$scratch/display-framed")"
program_dir="$scratch/game"
mkdir -p "$program_dir"
cp "$korvane" "$program_dir/"
cp -r "$(dirname "$korvane")/WAVE" "$(dirname "$korvane")/sprites.png" "$program_dir/"
rest_row() {  # name, state, driver
    local cpu woke
    # BENCH_SHOTS=DIR keeps a picture of the screen as each state is measured, to check it by.
    [ -n "${BENCH_SHOTS:-}" ] && import -window root "$BENCH_SHOTS/$1-$run-${2//[ ,]/-}.png"
    read -r cpu woke < <(usage "$pid" "$3")
    printf "%-8s %4d %-20s %9s %12s\n" "$1" "$run" "$2" "$cpu%" "$woke"
}
launch() {  # command...: sets pid and the window's X, Y, WIDTH, HEIGHT
    local home
    home=$(mktemp -d -p "$scratch")
    mkdir -m 700 "$home/run" "$home/tmp"
    HOME="$home" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/run" "$@" >/dev/null 2>&1 &
    pid=$!
    children+=("$pid")
    WIN=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowactivate --sync "$WIN"
    # xdotool's own geometry counts the title bar twice under a window manager
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}')
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 2  # start-up settles
}
end() {
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
}
korvane_at_rest() {
    printf '[STATUS]\nSE=1\n[WINDOW]\nPAUSE_WHEN_INACTIVE=0\n' >"$program_dir/Korvane.ini"
    launch "$program_dir/korvane"
    rest_row korvane title idle
    press_start
    sleep 1
    xdotool key p
    sleep 1
    rest_row korvane paused idle
    xdotool windowminimize --sync "$WIN"
    sleep 4  # the sound device rests after three silent seconds
    rest_row korvane "paused, minimised" idle
    xdotool windowactivate --sync "$WIN"
    xdotool key p
    sleep 0.5
    xdotool windowminimize --sync "$WIN"
    rest_row korvane "playing, minimised" idle
    xdotool windowactivate --sync "$WIN"
    xdotool key p
    sleep 0.5
    rest_row korvane "playing" korvane_playing
    xdotool mousemove $((X + 40)) $((Y + HEIGHT - 490 + 469)) click 1  # Stop, while the game runs
    sleep 2
    rest_row korvane "after a game" idle
    end
}
cuyo_at_rest() {
    launch "$cuyo"
    rest_row cuyo idle idle
    new_cuyo_game
    sleep 1
    xdotool key Escape
    sleep 1
    rest_row cuyo paused idle
    end
}
ltris_at_rest() {
    launch "$ltris"
    rest_row ltris idle idle
    local key
    for key in Down Return Down Down Down Down Down Right Up Up Up Up Return; do
        xdotool key "$key"
        sleep 0.25
    done
    sleep 1
    xdotool key p
    sleep 1
    rest_row ltris paused idle
    end
}
floor_at_rest() {
    launch "$floor"
    rest_row floor "40-frame loop" idle
    end
}

echo
echo "At rest, under openbox"
printf "%-8s %4s %-20s %9s %12s\n" program run state CPU "wake-ups/s"
for run in $(seq 1 "$runs"); do
    korvane_at_rest
    cuyo_at_rest
    ltris_at_rest
    [ -x "$floor" ] && floor_at_rest
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
