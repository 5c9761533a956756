#!/usr/bin/env bash
# The real program under Xvfb beside cuyo and ltris (Debian's `cuyo` and `ltris`, run only as
# black boxes to compare with), in the same run: CPU as a share of one core idle and playing, each measured as the run
# time of the process's threads from /proc over the wall time, the time to the first drawn frame
# with the CPU time the program had used by then, and the peak memory. Audio goes to SDL's dummy
# driver. A third row, "floor", is bench/stack_floor built beside the game: Qt and SDL with no
# game, showing as many rows as often as the game does, for what the libraries cost by
# themselves. Not part of ./run-tests.
# Usage: bench/desktop_cpu.sh [build/korvane] [runs] [seconds per measurement]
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
children+=($!)
while [ ! -s "$scratch/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
export SDL_AUDIODRIVER=dummy

# Nanoseconds each thread has run, a "thread nanoseconds" line each: the scheduler's own counts,
# where the tick counts of /proc/PID/stat move in steps of 10 ms, a tenth of the idle figure.
thread_ns() { for task in /proc/"$1"/task/*; do echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"; done; }
# Share of one core the process used over the next $seconds seconds, while "$2" runs beside it.
# Each thread counts from where it stood at the start, a thread begun since from nothing. A thread
# that ends takes its count with it (the sound device's thread ends when the device rests), so
# the counts are read five times a second and the last one seen of every thread is kept.
cpu_share() {
    local pid=$1 driver=$2 w0 w1 reads
    thread_ns "$pid" >"$scratch/before"; w0=$(date +%s.%N)
    $driver "$pid" &
    local driving=$!
    : >"$scratch/seen"
    for ((reads = 0; reads < 5 * seconds; reads++)); do
        sleep 0.2
        thread_ns "$pid" >>"$scratch/seen"
    done
    w1=$(date +%s.%N)
    kill "$driving" 2>/dev/null; wait "$driving" 2>/dev/null || true
    awk -v a="$w0" -v b="$w1" 'NR == FNR {start[$1] = $2; next} $2 != "" {last[$1] = $2}
        END {for (t in last) ns += last[t] - start[t]; printf "%.2f", 100 * ns / 1e9 / (b - a)}' \
        "$scratch/before" "$scratch/seen"
}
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
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
