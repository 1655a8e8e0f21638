#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of ./play, ./test and CI: installs the Debian packages the build needs when
# any is missing, then configures and builds one build folder.
#   tools/setup.sh <build-dir> <build-type> <sanitize ON|OFF> [cmake options...] [-- targets...]
# With no targets after "--" everything the configuration holds is built. KORVANTA_SUITE=1
# (./test sets it) adds what only the suite uses: an X server and a pointer and keyboard to
# drive the real window with.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$1
build_type=$2
sanitize=$3
shift 3
cmake_options=()
targets=()
while (($#)); do
    if [[ $1 == -- ]]; then
        shift
        targets=("$@")
        break
    fi
    cmake_options+=("$1")
    shift
done

# Every Debian package the build and the suite use. Kept in one list so ./play and ./test
# never disagree.
packages=(
    g++ cmake ninja-build pkg-config python3
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libgl-dev libegl-dev libgl1-mesa-dri libpixman-1-dev
    libfmt-dev
    libvorbis-dev
    python3-numpy vorbis-tools espeak-ng
    python3-pil fonts-dejavu-core fonts-liberation
    fonts-dejavu-extra
    desktop-file-utils appstream groff-base
)
if [[ ${KORVANTA_SUITE:-0} == 1 ]]; then
    packages+=(xvfb xdotool)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then
        sudo_cmd=()
    elif command -v sudo >/dev/null; then
        sudo_cmd=(sudo)
    else
        echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    # apt's progress goes to a log; only its own error lines reach the terminal.
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! { "${sudo_cmd[@]}" apt-get update -qq &&
        "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1; then
        grep -E '^(E|Err|W):' "$log" >&2 || tail -n 5 "$log" >&2
        echo "The packages could not be installed: ${missing[*]}" >&2
        exit 1
    fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$top" -B "$top/$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE="$build_type" -DKORVANTA_SANITIZE="$sanitize" "${cmake_options[@]}" >/dev/null
if ((${#targets[@]})); then
    cmake --build "$top/$build_dir" -j "$jobs" --target "${targets[@]}"
else
    cmake --build "$top/$build_dir" -j "$jobs"
fi
