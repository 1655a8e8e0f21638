#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one fuzz target (tests/fuzz/<target>_fuzz.cpp) with clang's libFuzzer,
# AddressSanitizer and UBSan into build/fuzz, and runs it from its committed corpus, the seeds
# given, and what earlier runs found:
#   tools/fuzz.sh <target> <seconds> [libFuzzer options...] [-- seed files or folders...]
# <seconds> 0 runs without a time limit (give -runs=N then). The inputs it finds new are kept
# in build/fuzz/corpus/<target>; a crash leaves its input in build/fuzz/ (crash-*), to be
# replayed with build/fuzz/bin/<target>_fuzz <that file>. Needs clang and its runtime
# (Debian's clang and libclang-rt-14-dev); run long campaigns under nice, one at a time.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=$1
seconds=$2
shift 2
options=()
seeds=()
while (($#)); do
    if [[ $1 == -- ]]; then
        shift
        seeds=("$@")
        break
    fi
    options+=("$1")
    shift
done

build="$top/build/fuzz"
if [[ ! -f $build/CMakeCache.txt ]]; then
    CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVANTA_FUZZ=ON -DKORVANTA_SANITIZE=ON -DKORVANTA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target "${target}_fuzz" >/dev/null

corpus="$build/corpus/${KORVANTA_FUZZ_CORPUS:-$target}"
mkdir -p "$corpus"
# libFuzzer runs a file given on its command line once instead of fuzzing from it: the seeds
# go into a folder of their own.
seedFolder="$build/seeds/${KORVANTA_FUZZ_CORPUS:-$target}"
rm -rf "$seedFolder"
mkdir -p "$seedFolder"
for seed in "${seeds[@]}"; do
    if [[ -d $seed ]]; then cp -R "$seed"/. "$seedFolder"/; else cp "$seed" "$seedFolder"/; fi
done
time_limit=()
((seconds > 0)) && time_limit=(-max_total_time="$seconds")
cd "$build"
# Leaks of our own stay fatal; the one suppression is a leak inside libvorbisfile itself
# (see the file).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/fuzz/lsan_suppressions.txt}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$build/bin/${target}_fuzz" "${time_limit[@]}" -print_final_stats=1 "${options[@]}" \
    "$corpus" "$top/tests/fuzz/corpus/$target" "$seedFolder"
