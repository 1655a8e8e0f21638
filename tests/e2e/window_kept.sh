#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# window_kept.sh PROGRAM: the windowed place and size and sharp pixels from the settings file
# are the game window's at the start and written back when the game quits; a place no display
# shows is passed over, the window opens as on a first start and the place is not kept.
program=$1
home=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-window-XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
folder=$home/Korvanta
mkdir -p "$folder"
run() {
    printf '%s\n' "$1" >"$home/window.script"
    XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$program" --script "$home/window.script" --shots "$home/shots" --renderer soft \
        --windowed --seed 7 || { echo "the run failed"; exit 1; }
}
printf 'music-volume=70\nwindow-x=40\nwindow-y=30\nwindow-width=1000\nwindow-height=700\ninteger-scaling=1\n' \
    >"$folder/settings"
run "click 199 282
frames 30
expect-screen 1
expect window-place 40 30
expect window-size 1000 700
expect window-scaling 1"
grep -qx 'window-width=1000' "$folder/settings" && grep -qx 'window-x=40' "$folder/settings" &&
    grep -qx 'music-volume=70' "$folder/settings" ||
    { echo "the kept window was not written back:"; cat "$folder/settings"; exit 1; }

printf 'window-x=30000\nwindow-y=30\nwindow-width=1000\nwindow-height=700\n' >"$folder/settings"
run "click 199 282
frames 30
expect-screen 1
expect window-size 800 600
expect window-scaling 0"
if grep -q 'window-x=30000' "$folder/settings"; then
    echo "a place off every display was kept:"; cat "$folder/settings"; exit 1
fi
exit 0
