#!/usr/bin/env bash
# Proof that the end-to-end tests pass by their checks and not by luck: runs them RUNS times
# (two a core, as ./run-tests does), every other run with one core kept busy by stress-ng,
# and prints the failures per test. Not part of ./run-tests.
#
#     tests/stress_e2e.sh [RUNS] [BUILD] [all]   # 20 runs of build/'s end-to-end tests by default;
#                                                # "all": every test of the suite
set -uo pipefail
runs=${1:-20}
build=${2:-build}
only=(-R '^e2e_')
[[ ${3:-} == all ]] && only=()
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
    ctest --test-dir "$build" "${only[@]}" --parallel $((2 * $(nproc))) >"$log" 2>&1
    [[ -n $busy ]] && kill "$busy" && wait "$busy" 2>/dev/null
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([A-Za-z0-9_.]*\) (\(Failed\|Timeout\).*$/\1/p' "$log")
    echo "run $run ($load): $(grep -E 'tests passed' "$log" | head -n1) ${failed:+failed: $(tr '\n' ' ' <<<"$failed")}"
    for name in $failed; do failures[$name]=$((${failures[$name]:-0} + 1)); done
    # What a failed script printed, kept for reading.
    [[ -n $failed ]] && cp "$build/Testing/Temporary/LastTest.log" "${TMPDIR:-/tmp}/korvane-stress-run-$run.log" && echo "  its output: ${TMPDIR:-/tmp}/korvane-stress-run-$run.log"
    rm -f "$log"
done
echo
echo "failures per test in $runs runs:"
if ((${#failures[@]} == 0)); then echo "none"; fi
for name in "${!failures[@]}"; do echo "$name ${failures[$name]}"; done
