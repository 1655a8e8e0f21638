#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the save-slot loader with libFuzzer for a while (default 60 s):
#   tools/fuzz-slot-loader.sh [seconds]
# Needs clang and its runtime (Debian's clang and libclang-rt-14-dev or the clang package).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
out="$top/build/fuzz"
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$top" \
    "$top/tests/fuzz/slot_loader_fuzz.cpp" \
    "$top/game/saves/save_slot.cpp" "$top/game/saves/save_checks.cpp" \
    "$top/game/world/world.cpp" \
    "$top/engine/atomic_file.cpp" "$top/engine/tools.cpp" "$top/engine/clock.cpp" \
    -o "$out/slot_loader_fuzz"
"$out/slot_loader_fuzz" -max_total_time="$seconds" -max_len=2048 "$out/corpus"
