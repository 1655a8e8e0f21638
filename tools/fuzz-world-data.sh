#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the world's data files, their check and boxers made from them with libFuzzer for a while (default 60 s):
#   tools/fuzz-world-data.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/world_data; what it finds new is kept in
# build/fuzz/corpus/world_data. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" world_data "$seconds" -max_len=70000 "$@"
