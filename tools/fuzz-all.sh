#!/usr/bin/env bash
# Runs every fuzz campaign, one after the other, each to a number of inputs (default one
# million; the picture target to that many for each format), under nice, and prints what
# each ran and found:
#   tools/fuzz-all.sh [inputs] [target...]
# Targets: prefs-file layout-file ini-reader language-file mesh-loader world-data slot-loader
# ogg-loader picture-loader. Each campaign's log is build/fuzz/campaign-<target>.log.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
inputs=${1:-1000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(prefs-file layout-file ini-reader language-file mesh-loader
    world-data slot-loader ogg-loader picture-loader)
mkdir -p "$top/build/fuzz"
summary="$top/build/fuzz/campaigns.txt"
for target in "${targets[@]}"; do
    log="$top/build/fuzz/campaign-$target.log"
    start=$(date +%s)
    nice -n 15 "$top/tools/fuzz-$target.sh" 0 -runs="$inputs" >"$log" 2>&1
    status=$?
    seconds=$(($(date +%s) - start))
    units=$(grep -h 'number_of_executed_units' "$log" | awk '{s += $2} END {print s + 0}')
    found=$(grep -c -E '^==[0-9]+==ERROR|deadly signal|Test unit written' "$log")
    line="$target: $units inputs in $seconds s, exit status $status, $found crashes or leaks"
    echo "$line" | tee -a "$summary"
done
