#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# versions_agree.sh BUILD DESTDIR SOURCE ID: one version everywhere: the man pages, the
# metainfo's newest release and NEWS's newest entry carry CMake's project version and release
# date, and a release tag on the commit is v<version>. The man pages format without a warning.
build=$1 destdir=$2 source=$3 id=$4
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
share=$destdir$prefix/share
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
date=$(sed -n 's/^set(KORVANTA_RELEASE_DATE \([0-9-]*\))$/\1/p' "$source/CMakeLists.txt")
status=0
fail() { echo "$*"; status=1; }
[ -n "$version" ] && [ -n "$date" ] || fail "no version or release date in the build"
for page in korvanta korvanta-sim; do
    head -n 3 "$share/man/man6/$page.6" | grep -q "^\.TH .* 6 \"$date\" \"Korvanta $version\"" ||
        fail "$page.6 does not carry version $version of $date"
    if command -v groff >/dev/null; then
        warnings=$(groff -man -Tutf8 -ww -z "$share/man/man6/$page.6" 2>&1)
        [ -z "$warnings" ] || fail "$page.6: $warnings"
    fi
done
grep -q "<release version=\"$version\" date=\"$date\">" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not $version of $date"
news=$(grep -m 1 '^Korvanta [0-9]' "$source/NEWS")
[ "$news" = "Korvanta $version ($date)" ] || fail "NEWS's newest entry is '$news', not $version ($date)"
tag=$(git -C "$source" describe --tags --exact-match --match 'v[0-9]*' HEAD 2>/dev/null)
[ -z "$tag" ] || [ "$tag" = "v$version" ] || fail "the commit is tagged $tag, the version is $version"
exit $status
