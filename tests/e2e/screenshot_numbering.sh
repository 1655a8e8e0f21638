#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshot_numbering.sh PROGRAM: two runs of the game in one per-user folder, each pressing
# left Shift with F12 once on the title: the second run's shot takes the next number, so the
# first is never overwritten, and each run names its file on screen.
program=$1
home=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-shots-XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
folder=$home/Korvanta
mkdir -p "$folder" && touch "$folder/screenshot.tga" "$folder/screenshot2x.tga"
run() {
    cat >"$home/shot.script" <<SCRIPT
click 199 282
frames 30
expect-screen 1
expect screenshot-notice
keydown LSHIFT
key F12
keyup LSHIFT
frames 2
expect screenshot-notice Screenshot saved: screenshot$1.tga
SCRIPT
    XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$program" --script "$home/shot.script" --shots "$home/shots" --renderer soft --windowed \
        --seed 7 || { echo "run $1 failed"; exit 1; }
}
run 1
first=$(cksum <"$folder/screenshot1.tga") || exit 1
run 2
[ -f "$folder/screenshot2.tga" ] || { echo "the second run wrote no screenshot2.tga"; exit 1; }
[ "$(cksum <"$folder/screenshot1.tga")" = "$first" ] || { echo "screenshot1.tga was overwritten"; exit 1; }
exit 0
