#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the layout files and their check with libFuzzer for a while (default 60 s):
#   tools/fuzz-layout-file.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/layout_file and the shipped files below; what it finds new is kept in
# build/fuzz/corpus/layout_file. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" layout_file "$seconds" -max_len=2400 "$@" -- "$top/data/GUI1" "$top/data/GUI2"
