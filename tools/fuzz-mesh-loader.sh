#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the mesh loaders (.k3d, ASE, text mesh) with libFuzzer for a while (default 60 s):
#   tools/fuzz-mesh-loader.sh [seconds]
# Starts from tests/fuzz/corpus/mesh_loader; what it finds new is kept in build/fuzz.
# Needs clang and its runtime (Debian's clang and libclang-rt-14-dev or the clang package).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exec "$top/tools/fuzz-engine-target.sh" mesh_loader "${1:-60}" -max_len=8192
