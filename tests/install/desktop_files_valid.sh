#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# desktop_files_valid.sh BUILD DESTDIR ID: the installed desktop entry and metainfo pass
# Debian's own validators and carry the id the game gives its windows as their class. Skipped (77) with a clear message
# when a validator is missing (./test installs them: desktop-file-utils, appstream).
build=$1 destdir=$2 id=$3
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
share=$destdir$prefix/share
for tool in desktop-file-validate appstreamcli; do
    if ! command -v $tool >/dev/null; then
        echo "$tool is not installed (packages desktop-file-utils, appstream): skipped"
        exit 77
    fi
done
status=0
desktop-file-validate "$share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" || status=1
grep -qx "StartupWMClass=$id" "$share/applications/$id.desktop" ||
    { echo "StartupWMClass is not $id"; status=1; }
grep -qx "Icon=$id" "$share/applications/$id.desktop" || { echo "Icon is not $id"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    { echo "the metainfo launches no $id.desktop"; status=1; }
exit $status
