#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz campaign, one after the other, each to a number of inputs (default one
# million; the picture target to that many for each format), under nice, and prints what
# each ran and found:
#   tools/fuzz-all.sh [inputs] [target...]
# KORVANTA_FUZZ_SECONDS=N also ends each campaign (each picture format's) after N seconds,
# for a campaign of all targets within a time budget.
# Targets: prefs-file layout-file ini-reader language-file mesh-loader world-data slot-loader
# archive-loader ogg-loader picture-loader. Each campaign's log is build/fuzz/campaign-<target>.log.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
inputs=${1:-1000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(prefs-file layout-file ini-reader language-file mesh-loader
    world-data slot-loader archive-loader ogg-loader picture-loader)
mkdir -p "$top/build/fuzz"
summary="$top/build/fuzz/campaigns.txt"
for target in "${targets[@]}"; do
    log="$top/build/fuzz/campaign-$target.log"
    start=$(date +%s)
    nice -n 19 "$top/tools/fuzz-$target.sh" "${KORVANTA_FUZZ_SECONDS:-0}" -runs="$inputs" \
        >"$log" 2>&1
    status=$?
    seconds=$(($(date +%s) - start))
    units=$(grep -h 'number_of_executed_units' "$log" | awk '{s += $2} END {print s + 0}')
    found=$(grep -c -E '^==[0-9]+==ERROR|deadly signal|Test unit written' "$log")
    rates=$(grep -h 'average_exec_per_sec' "$log" | awk '{printf "%s%s", sep, $2; sep = ","}')
    line="$target: $units inputs in $seconds s ($rates exec/s), exit status $status, $found crashes or leaks"
    echo "$line" | tee -a "$summary"
done
