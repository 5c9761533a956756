#!/usr/bin/env bash
# Proof that the end-to-end tests pass by their checks and not by luck: runs them RUNS times
# (two a core, as ./run-tests does), every other run with one core kept busy by stress-ng,
# and prints the failures per script. Not part of ./run-tests.
#
#     tests/stress_e2e.sh [RUNS] [BUILD]      # 20 runs of build/ by default
set -uo pipefail
runs=${1:-20}
build=${2:-build}
command -v stress-ng >/dev/null || { echo "stress-ng is not installed (apt-get install stress-ng)"; exit 2; }
declare -A failures=()
for ((run = 1; run <= runs; ++run)); do
    load="idle"
    busy=""
    if ((run % 2 == 0)); then
        stress-ng --cpu 1 --quiet &
        busy=$!
        load="one core busy"
    fi
    log=$(mktemp)
    ctest --test-dir "$build" -R '^e2e_' --parallel $((2 * $(nproc))) >"$log" 2>&1
    [[ -n $busy ]] && kill "$busy" && wait "$busy" 2>/dev/null
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(e2e_[a-z_]*\) (Failed.*$/\1/p' "$log")
    echo "run $run ($load): $(grep -E 'tests passed' "$log" | head -n1) ${failed:+failed: $(tr '\n' ' ' <<<"$failed")}"
    for name in $failed; do failures[$name]=$((${failures[$name]:-0} + 1)); done
    # What a failed script printed, kept for reading.
    [[ -n $failed ]] && cp "$build/Testing/Temporary/LastTest.log" "${TMPDIR:-/tmp}/korvane-stress-run-$run.log" && echo "  its output: ${TMPDIR:-/tmp}/korvane-stress-run-$run.log"
    rm -f "$log"
done
echo
echo "failures per script in $runs runs:"
if ((${#failures[@]} == 0)); then echo "none"; fi
for name in "${!failures[@]}"; do echo "$name ${failures[$name]}"; done
