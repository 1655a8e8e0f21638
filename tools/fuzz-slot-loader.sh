#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the save-slot loader (a real career's save, damaged) with libFuzzer for a while (default 60 s):
#   tools/fuzz-slot-loader.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/slot_loader; what it finds new is kept in
# build/fuzz/corpus/slot_loader. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
# The base save itself is a seed too, so whole saves are tried as well as patches of one.
base="$top/build/fuzz/slot-base"
KORVANTA_FUZZ_SAVE_BASE="$base" "$top/tools/fuzz.sh" slot_loader 0 -runs=0 >/dev/null 2>&1
exec "$top/tools/fuzz.sh" slot_loader "$seconds" -max_len=540718 "$@" -- "$base"
