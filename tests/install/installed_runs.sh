#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_runs.sh BUILD DESTDIR SOURCE: the installed programs run from DESTDIR, finding
# their data through the install's layout: the game's --version and a scripted run to the
# title, the simulator's world command; then the data lookup's other places and its
# failure.
build=$1 destdir=$2 source=$3
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root=$destdir$prefix
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-installed-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
unset KORVANTA_DATADIR
fail() { echo "$*"; exit 1; }

# Started from elsewhere, so nothing is found by the current folder.
cd "$work" || exit 1
[ "$("$root/bin/korvanta" --version)" = "korvanta $version" ] || fail "korvanta --version"
[ "$("$root/bin/korvanta-sim" --version)" = "korvanta-sim $version" ] || fail "korvanta-sim --version"

sh "$source/tests/e2e/run_script.sh" "$root/bin/korvanta" "$source/tests/e2e/start_to_title.script" \
    soft "$work/shots" || fail "the installed game did not reach the title"
"$root/bin/korvanta-sim" world --seed=7 >"$work/world.txt" || fail "korvanta-sim world failed"
grep -q "Heavyweight" "$work/world.txt" || fail "the world report has no heavyweights"

# The data elsewhere, named by KORVANTA_DATADIR; the program alone finds nothing.
mkdir -p "$work/lonely/bin" || exit 1
cp "$root/bin/korvanta-sim" "$root/bin/korvanta" "$work/lonely/bin/"
mv "$root/share/korvanta/data" "$work/moved-data"
KORVANTA_DATADIR=$work/moved-data "$work/lonely/bin/korvanta-sim" world --seed=7 >"$work/moved.txt"
moved=$?
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/lonely/bin/korvanta" >"$work/out" 2>"$work/err"
none=$?
mv "$work/moved-data" "$root/share/korvanta/data"
[ "$moved" -eq 0 ] && cmp -s "$work/world.txt" "$work/moved.txt" ||
    fail "KORVANTA_DATADIR was not followed"
cat "$work/err"
[ "$none" -eq 1 ] || fail "with no data folder the game ended with $none, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "with no data folder the game said more than one line"
grep -q "$work/lonely/bin/data" "$work/err" || fail "the message does not name where it looked"
exit 0
