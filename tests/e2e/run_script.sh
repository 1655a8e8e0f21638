#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run_script.sh PROGRAM SCRIPT RENDERER SHOTS [windowed|fullscreen]: one scripted run of the
# game, headless, in a per-user folder of its own (made fresh, removed after), its shots
# written to SHOTS. The game window opens windowed unless the fifth argument says otherwise.
# Exit status: the game's; 77 (skipped) when this machine can open no window of RENDERER.
program=$1 script=$2 renderer=$3 shots=$4 mode=${5:-windowed}
home=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-e2e-XXXXXX") || exit 1
rm -rf "$shots"
mkdir -p "$shots"
XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$program" --script "$script" --shots "$shots" --renderer "$renderer" "--$mode" --seed 7
status=$?
rm -rf "$home"
# Every shot the script asks for is written, even one asked for just before the end.
if [ "$status" -eq 0 ]; then
    for name in $(sed -n 's/^[[:space:]]*shot[[:space:]]\{1,\}\([A-Za-z0-9_.-]*\).*/\1/p' "$script"); do
        if [ ! -f "$shots/$name.png" ]; then
            echo "$script: shot $name was asked for and not written"
            status=1
        fi
    done
fi
# 3: the game window could not be opened with that renderer (no OpenGL context here).
if [ "$status" -eq 3 ]; then
    echo "no $renderer game window can be opened here: skipped"
    exit 77
fi
exit $status
