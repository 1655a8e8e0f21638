#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# damaged_data.sh PROGRAM SOURCE_DIR WORK_DIR: the game beside a data folder damaged one way at
# a time. A file it cannot do without, missing or damaged, stops it before any window with
# status 1 and one message naming the file; an optional picture or sound missing is named
# once on standard error and the game plays on; with no per-user folder to be had the game
# says so once, runs, and writes nothing anywhere.
program=$1 source=$2 work=$3
# Only the copy beside the program is looked at.
unset KORVANTA_DATADIR
failures=0
rm -rf "$work"
mkdir -p "$work"

# A fresh copy of the game (linked when it can be: the program finds its data beside itself).
fresh() {
    rm -rf "$work/game" "$work/home"
    mkdir -p "$work/game" "$work/home"
    ln "$program" "$work/game/korvanta" 2>/dev/null || cp "$program" "$work/game/korvanta"
    cp -R "$source/data" "$work/game/data"
    data=$work/game/data
}

# run SCRIPT: the game in its copy, headless; the status in $status, standard error in $err.
run() {
    err=$work/stderr
    XDG_DATA_HOME=${home:-$work/home} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        timeout 120 "$work/game/korvanta" --script "$source/tests/e2e/$1" --renderer soft \
        --windowed --seed 7 >/dev/null 2>"$err"
    status=$?
}

fail() {
    echo "FAILED: $case: $*"
    sed 's/^/    /' "$err"
    failures=$((failures + 1))
}

# refused CASE WORDS: status 1, the words on standard error, and no window was ever opened
# (the launcher, the first window, writes the preferences when it closes).
refused() {
    run title_quit.script
    if [ "$status" -ne 1 ]; then
        fail "expected status 1, got $status"
    elif ! grep -q "$1" "$err"; then
        fail "the message does not name $1"
    elif [ -e "$work/home/Korvanta/prefs" ]; then
        fail "a window was opened before the damage was found"
    else
        echo "refused: $case: $(head -n 1 "$err")"
    fi
}

# Without nation.ini the folder beside the program is no data folder at all: the message says
# where the game looked (an installed data folder elsewhere would be used instead).
case="nation.ini missing"; fresh; rm "$data/nation.ini"
refused "no data folder (one holding nation.ini)"
case="nation.ini garbled"; fresh
awk 'BEGIN { srand(3); for (i = 0; i < 4000; i++) printf "%c", 32 + int(rand() * 90) }' \
    >"$data/nation.ini"
refused "nation.ini"
case="an empty name file"; fresh; : >"$data/english-name.ini"; refused "english-name.ini"
case="a name file cut short"; fresh
head -c 20000 "$source/data/english-surname.ini" >"$data/english-surname.ini"
refused "english-surname.ini"
case="weight limits out of order"; fresh
sed 's/^W=250/W=150/' "$source/data/weights.ini" >"$data/weights.ini"; refused "weights.ini"
case="weights.ini with bare line feeds"; fresh
tr -d '\r' <"$source/data/weights.ini" >"$data/weights.ini"; refused "weights.ini"
case="languages.ini missing"; fresh; rm "$data/languages.ini"; refused "languages.ini is missing"
case="languages.ini cut short"; fresh
head -c 30000 "$source/data/languages.ini" >"$data/languages.ini"; refused "languages.ini"
case="a format text taking a text for a number"; fresh
awk '/^\[41\]/ { hit = 1 } hit && /^Eng=/ { sub(/%d/, "%s"); hit = 0 } { print }' \
    "$source/data/languages.ini" >"$data/languages.ini"
refused "text 41"
case="an empty layout file"; fresh; : >"$data/GUI1"; refused "GUI1"
case="a font cut short"; fresh
head -c 2000 "$source/data/gfx/tinyfont.png" >"$data/gfx/tinyfont.png"; refused "tinyfont.png"
case="shared art cut short"; fresh
head -c 9000 "$source/data/gfx/mainmenu.jpg" >"$data/gfx/mainmenu.jpg"; refused "mainmenu.jpg"
case="the market's sheet cut short"; fresh
head -c 9000 "$source/data/gfx/MARKET.jpg" >"$data/gfx/MARKET.jpg"; refused "MARKET.jpg"
case="the launcher's picture missing"; fresh; rm "$data/gfx/launcher.png"; refused "launcher.png"

# An event's picture and the click sound gone: each named once, and the game plays on.
case="optional picture and sound missing"; fresh
rm "$data/gfx/random03.jpg" "$data/snd/click.ogg"
run popup.script
if [ "$status" -ne 0 ]; then
    fail "expected status 0, got $status"
elif [ "$(grep -c 'random03.jpg is left out' "$err")" -ne 1 ] ||
    [ "$(grep -c 'click.ogg is left out' "$err")" -ne 1 ]; then
    fail "each missing file must be named once"
else
    echo "played on: $case: $(grep 'left out' "$err" | tr '\n' ' ')"
fi

# A file where the per-user folder should be: the game says so once and keeps nothing.
case="no per-user folder"; fresh
home=$work/home/blocked
: >"$home"
before=$(find "$work/game" | wc -l)
run title_quit.script
if [ "$status" -ne 0 ]; then
    fail "expected status 0, got $status"
elif [ "$(grep -c 'will not save' "$err")" -ne 1 ] || ! grep -q "$home/Korvanta" "$err"; then
    fail "expected one notice naming the folder"
elif [ "$(find "$work/game" | wc -l)" -ne "$before" ]; then
    fail "a file was written beside the program"
else
    echo "played on: $case: $(head -n 1 "$err")"
fi
home=

rm -rf "$work"
[ "$failures" -eq 0 ]
