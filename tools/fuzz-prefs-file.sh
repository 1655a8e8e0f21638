#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the preferences file with libFuzzer for a while (default 60 s):
#   tools/fuzz-prefs-file.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/prefs_file; what it finds new is kept in
# build/fuzz/corpus/prefs_file. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" prefs_file "$seconds" -max_len=128 "$@"
