#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the picture decoders with libFuzzer, each format for a while (default 60 s):
#   tools/fuzz-picture-loader.sh [seconds] [png jpg tga bmp gif] [libFuzzer options...]
# (an argument starting with "-" is a libFuzzer option, as for the other scripts; options may
# also follow "--")
# Each format starts from tests/fuzz/corpus/picture_loader and every picture of that kind the
# game ships up to 64 KB (data/gfx; the game ships no BMP or GIF, the corpus has small ones).
# What it finds new is kept in build/fuzz/corpus/picture_loader-<format>. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
formats=()
options=()
while (($#)); do
    if [[ $1 == -- ]]; then
        shift
        options+=("$@")
        break
    fi
    if [[ $1 == -* ]]; then options+=("$1"); else formats+=("$1"); fi
    shift
done
[ ${#formats[@]} -gt 0 ] || formats=(png jpg tga bmp gif)
for format in "${formats[@]}"; do
    # Files longer than the inputs may be would only be seeds cut short, which the decoders
    # refuse before decoding; the art's own tests decode those whole.
    shipped=()
    while IFS= read -r -d '' file; do shipped+=("$file"); done < \
        <(find "$top/data/gfx" -maxdepth 1 -iname "*.$format" -size -65537c -print0)
    echo "== $format for $seconds s (${#shipped[@]} shipped pictures as seeds)"
    KORVANTA_FUZZ_FORMAT=$format KORVANTA_FUZZ_CORPUS=picture_loader-$format "$top/tools/fuzz.sh" picture_loader "$seconds" -max_len=65536 \
        -rss_limit_mb=2048 "${options[@]}" -- "${shipped[@]}"
done
