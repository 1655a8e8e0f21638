#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# no_display.sh PROGRAM: with no display to be had, the game says so in one line on standard
# error and ends with status 4, at once, instead of waiting in a window nobody sees.
program=$1
runtime=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-nodisplay-XXXXXX") || exit 1
err=$runtime/stderr
env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= XDG_RUNTIME_DIR=$runtime \
    XDG_DATA_HOME=$runtime SDL_AUDIODRIVER=dummy timeout 60 "$program" >/dev/null 2>"$err"
status=$?
lines=$(wc -l <"$err")
cat "$err"
rm -rf "$runtime"
if [ "$status" -ne 4 ]; then
    echo "expected exit status 4, got $status"
    exit 1
fi
if [ "$lines" -ne 1 ]; then
    echo "expected one line on standard error, got $lines"
    exit 1
fi
exit 0
