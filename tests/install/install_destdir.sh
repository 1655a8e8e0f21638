#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install_destdir.sh BUILD DESTDIR ID: cmake --install of the build into DESTDIR (made afresh),
# as a packager does; every file the install promises must be there.
build=$1 destdir=$2 id=$3
rm -rf "$destdir"
DESTDIR=$destdir cmake --install "$build" >/dev/null || exit 1
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root=$destdir$prefix
status=0
for file in bin/korvanta bin/korvanta-sim share/korvanta/data/nation.ini \
    share/korvanta/data/gfx/icon.png share/korvanta/data/CREDITS \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/korvanta.6 \
    share/man/man6/korvanta-sim.6 share/doc/korvanta/LICENSE share/doc/korvanta/NEWS; do
    [ -f "$root/$file" ] || { echo "not installed: $file"; status=1; }
done
for size in 16 24 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$id.png" ] ||
        { echo "not installed: the ${size}px icon"; status=1; }
done
[ -x "$root/bin/korvanta" ] || { echo "bin/korvanta is not executable"; status=1; }
exit $status
