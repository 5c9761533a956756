#!/usr/bin/env bash
# The peak memory and the time of --verify on the replay files that cost the reader most
# (bench/hostile_replays makes them), one row a file; the goal is 64 MB at most for any file.
# Not part of ./run-tests. Usage: bench/verify_memory.sh [build/korvane]
set -euo pipefail
cd "$(dirname "$0")/.."
korvane=$(realpath "${1:-build/korvane}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$(dirname "$korvane")/bench/hostile_replays" "$scratch" >/dev/null
echo "file | bytes | --verify status | peak memory | time"
for file in "$scratch"/*.kvreplay; do
    status=0
    /usr/bin/time -f "%M %e" -o "$scratch/time" "$korvane" --verify "$file" >/dev/null 2>&1 || status=$?
    read -r peak_kb seconds < <(tail -n 1 "$scratch/time")
    echo "$(basename "$file") | $(stat -c %s "$file") | $status | $((peak_kb / 1024)) MB | $seconds s"
done
