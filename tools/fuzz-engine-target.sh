#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tests/fuzz/<target>_fuzz.cpp on the engine's sources with libFuzzer, AddressSanitizer
# and UBSan, and runs it for a number of seconds from the committed corpus:
#   tools/fuzz-engine-target.sh <target> <seconds> [libFuzzer options...]
# A crash leaves its input in build/fuzz/<target>/ (crash-*); replay it with
#   build/fuzz/<target>/<target>_fuzz <that file>
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=$1
seconds=$2
shift 2
out="$top/build/fuzz/$target"
mkdir -p "$out/corpus"
engine=()
for source in "$top"/engine/*.cpp; do engine+=("$source"); done
# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$top" $(pkg-config --cflags sdl2 SDL2_image vorbisfile) \
    "$top/tests/fuzz/${target}_fuzz.cpp" "${engine[@]}" \
    $(pkg-config --libs sdl2 SDL2_image vorbisfile) -lGL -lpthread \
    -o "$out/${target}_fuzz"
cd "$out"
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$out/${target}_fuzz" -max_total_time="$seconds" "$@" \
    "$out/corpus" "$top/tests/fuzz/corpus/$target"
