#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the .k3d loader and the two text mesh importers with libFuzzer for a while (default 60 s):
#   tools/fuzz-mesh-loader.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/mesh_loader; what it finds new is kept in
# build/fuzz/corpus/mesh_loader. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" mesh_loader "$seconds" -max_len=8192 "$@"
