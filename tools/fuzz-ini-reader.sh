#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the ini reader (the indexed lookups against the plain search) with libFuzzer for a while (default 60 s):
#   tools/fuzz-ini-reader.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/ini_reader and the shipped files below; what it finds new is kept in
# build/fuzz/corpus/ini_reader. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" ini_reader "$seconds" -max_len=4096 "$@" -- "$top/data/weights.ini" "$top/data/nation.ini"
