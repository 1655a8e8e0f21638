#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game, the sound tests and the art decoder's tests with ThreadSanitizer (clang)
# into build/tsan and runs, headless: the sound engine's tests (the music thread and the
# mixer), the program that ends with music playing, the art decoding threads' tests, and a
# few end-to-end scripts with each renderer (start-up with the art decoded on three threads,
# the title's music, the new-manager screen, the options screen).
#   tools/tsan.sh [repeats]     (default 1: each test and script once)
# Every report goes to build/tsan/reports/; the summary counts them by where they point.
# The reports we have judged are listed, with the reasons, in tests/tsan_suppressions.txt.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
repeats=${1:-1}
build="$top/build/tsan"
if [[ ! -f $build/CMakeCache.txt ]]; then
    CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVANTA_TSAN=ON -DKORVANTA_BENCH=OFF >/dev/null || exit 1
fi
cmake --build "$build" --target korvanta kaudio_tests art_decode_tests playing_clip_at_exit \
    >/dev/null || exit 1

reports="$build/reports"
rm -rf "$reports"
mkdir -p "$reports"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="log_path=$reports/report suppressions=$top/tests/tsan_suppressions.txt \
history_size=4 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
failed=0
run() {
    local name=$1
    shift
    if ! "$@" >"$reports/$name.out" 2>&1; then
        echo "FAILED: $name (see $reports/$name.out)"
        failed=1
    fi
}
for ((round = 1; round <= repeats; round++)); do
    run "kaudio_tests.$round" "$build/bin/kaudio_tests"
    run "art_decode_tests.$round" "$build/bin/art_decode_tests"
    run "playing_clip_at_exit.$round" "$build/bin/playing_clip_at_exit"
    for script in start_to_title title new_manager options; do
        for renderer in gl soft; do
            home=$(mktemp -d)
            run "$script.$renderer.$round" env XDG_DATA_HOME="$home" "$build/bin/korvanta" \
                --script "$top/tests/e2e/$script.script" --shots "$home/shots" \
                --renderer "$renderer" --windowed --seed 7
            rm -rf "$home"
        done
    done
done

count=$(cat "$reports"/report.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer')
echo "ThreadSanitizer reports: $count"
if ((count > 0)); then
    # Where each report points: the first frame of each of its two sides.
    cat "$reports"/report.* | awk '/^WARNING: ThreadSanitizer/ {getline; n = 0} /^    #0 / {print $0}' |
        sed 's/^ *#0 0x[0-9a-f]* in //; s/ [^ ]*$//' | sort | uniq -c | sort -rn | head -20
fi
[[ $failed -eq 0 && $count -eq 0 ]]
