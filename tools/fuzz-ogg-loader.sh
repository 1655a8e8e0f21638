#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the sound decoders (Ogg Vorbis through vorbisfile, and WAV) with libFuzzer for a
# while (default 60 s):
#   tools/fuzz-ogg-loader.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/ogg_loader and every sound the game ships (data/snd); what it
# finds new is kept in build/fuzz/corpus/ogg_loader. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
# libvorbisfile's own leak is suppressed by the name of the call that makes it, which only the
# full unwinder finds (see tests/fuzz/lsan_suppressions.txt).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/fuzz/lsan_suppressions.txt:fast_unwind_on_malloc=0}
exec "$top/tools/fuzz.sh" ogg_loader "$seconds" -max_len=65536 "$@" -- "$top/data/snd"
