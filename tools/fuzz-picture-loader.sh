#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the picture decoders with libFuzzer, each format for a while (default 60 s):
#   tools/fuzz-picture-loader.sh [seconds] [png jpg tga bmp gif]
# Needs clang and its runtime (Debian's clang and libclang-rt-14-dev or the clang package),
# and SDL2_image's development files. A crash leaves its input in build/fuzz/pictures/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
formats=("$@")
[ ${#formats[@]} -gt 0 ] || formats=(png jpg tga bmp gif)
out="$top/build/fuzz/pictures"
mkdir -p "$out"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$top" \
    "$top/tests/fuzz/picture_loader_fuzz.cpp" \
    "$top/engine/image_load.cpp" "$top/engine/graphic.cpp" "$top/engine/graphic_soft.cpp" \
    "$top/engine/soft_raster.cpp" "$top/engine/soft_spans.cpp" "$top/engine/graphic_gl.cpp" "$top/engine/resource_file.cpp" \
    "$top/engine/data_path.cpp" "$top/engine/tools.cpp" "$top/engine/clock.cpp" \
    $(pkg-config --cflags --libs sdl2 SDL2_image) -lGL \
    -o "$out/picture_loader_fuzz"

# Seeds: small real pictures of the data folder, and hand-made BMP, GIF and RLE TGA files
# (the data folder has none of those).
seed() {
    local format=$1 dir="$out/corpus-$1"
    mkdir -p "$dir"
    case $format in
        png) cp "$top"/data/gfx/SKILLPOINT.png "$top"/data/gfx/font2.png "$dir"/ ;;
        jpg) cp "$top"/data/gfx/random02.jpg "$dir"/ ;;
        tga) cp "$top"/data/gfx/STAR.tga "$dir"/ ;;
    esac
    /usr/bin/python3 - "$format" "$dir" <<'PY'
import struct, sys
fmt, d = sys.argv[1], sys.argv[2]
def put(name, data):
    open(f"{d}/{name}", "wb").write(data)
if fmt == "bmp":
    pixels = b"".join(bytes([x * 60, y * 60, 128]) for y in range(4) for x in range(4))
    info = struct.pack("<IiiHHIIiiII", 40, 4, 4, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    put("rgb24.bmp", b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54) + info + pixels)
    palette = bytes([0, 0, 255, 0, 0, 255, 0, 0])
    rle = bytes([4, 1, 0, 0, 2, 0, 2, 1, 0, 0, 0, 1])
    info = struct.pack("<IiiHHIIiiII", 40, 4, 2, 1, 8, 1, len(rle), 0, 0, 2, 0)
    put("rle8.bmp", b"BM" + struct.pack("<IHHI", 14 + 40 + 8 + len(rle), 0, 0, 62) + info + palette + rle)
elif fmt == "gif":
    put("one.gif", bytes.fromhex("4749463839610100010080000000ffffff00000021f90401000000002c00000000010001000002024401003b"))
elif fmt == "tga":
    # 3 x 2, 24 bits, run-length coded: a run of three red, three raw pixels
    body = bytes([0x82, 0, 0, 255, 0x02, 0, 255, 0, 255, 0, 0, 10, 20, 30])
    put("rle.tga", struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, 3, 2, 24, 0x20) + body)
PY
}

for format in "${formats[@]}"; do
    seed "$format"
    echo "== $format for $seconds s"
    (cd "$out" && KORVANTA_FUZZ_FORMAT=$format ./picture_loader_fuzz -max_total_time="$seconds" \
        -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 "corpus-$format")
done
