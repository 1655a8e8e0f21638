#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# no_sound.sh PROGRAM SCRIPT: with a sound driver that finds no card, the game plays silent
# and says so in one line, not in the driver's many. Skipped (77) where a card answers.
program=$1 script=$2
home=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-silent-XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null \
    "$program" --script "$script" --shots "$home/shots" --renderer soft --windowed --seed 7 \
    2>"$home/err"
status=$?
cat "$home/err"
[ "$status" -eq 0 ] || { echo "the game ended with $status"; exit 1; }
lines=$(wc -l <"$home/err")
if [ "$lines" -eq 0 ]; then
    echo "a sound device answered here: skipped"
    exit 77
fi
[ "$lines" -eq 1 ] || { echo "expected one line on standard error, got $lines"; exit 1; }
grep -q "the game runs silent" "$home/err" || { echo "the line does not say the game runs silent"; exit 1; }
exit 0
