#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the fight archive's file with libFuzzer for a while (default 60 s):
#   tools/fuzz-archive-loader.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/archive_loader; what it finds new is kept in
# build/fuzz/corpus/archive_loader. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" archive_loader "$seconds" -max_len=4096 "$@"
