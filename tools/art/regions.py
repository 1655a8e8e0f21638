# SPDX-License-Identifier: GPL-3.0-or-later
"""The region table (regions.tsv): every rectangle a screen draws from a picture, and its checks.

A row named "size" gives the whole picture; every other row must lie inside it. A picture name
with "%02d" describes a layout shared by a numbered family (the 3D boxer textures).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "regions.tsv")


class RegionError(Exception):
    """A region table that the generator refuses to use."""


def parse(text, source="regions.tsv"):
    """Returns [(picture, name, x, y, w, h, purpose)], refusing malformed rows."""
    rows = []
    header_seen = False
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if not header_seen:
            if cells[:6] != ["picture", "name", "x", "y", "w", "h"]:
                raise RegionError("%s:%d: the header must be picture, name, x, y, w, h, purpose" % (source, n))
            header_seen = True
            continue
        if len(cells) != 7:
            raise RegionError("%s:%d: expected 7 tab-separated cells, found %d" % (source, n, len(cells)))
        try:
            x, y, w, h = (int(v) for v in cells[2:6])
        except ValueError:
            raise RegionError("%s:%d: x, y, w and h must be whole numbers" % (source, n)) from None
        rows.append((cells[0], cells[1], x, y, w, h, cells[6]))
    if not header_seen:
        raise RegionError("%s: no header row" % source)
    return rows


def check(rows):
    """Refuses a table whose regions fall outside their picture (or that lacks a size row)."""
    sizes = {}
    names = set()
    for pic, name, x, y, w, h, _ in rows:
        if (pic, name) in names:
            raise RegionError("%s: region %r is listed twice" % (pic, name))
        names.add((pic, name))
        if name == "size":
            if x != 0 or y != 0 or w <= 0 or h <= 0:
                raise RegionError("%s: the size row must be 0, 0, width, height" % pic)
            sizes[pic] = (w, h)
    for pic, name, x, y, w, h, _ in rows:
        if name == "size":
            continue
        if w <= 0 or h <= 0:
            raise RegionError("%s: region %r has an empty size %dx%d" % (pic, name, w, h))
        if "%02d" in pic:
            pattern = re.compile("^" + re.escape(pic).replace("%02d", r"\d\d") + "$")
            family = [s for p, s in sizes.items() if pattern.match(p)]
            if not family:
                raise RegionError("%s: region %r names a family with no pictures" % (pic, name))
        elif pic not in sizes:
            raise RegionError("%s: region %r but the picture has no size row" % (pic, name))
        else:
            family = [sizes[pic]]
        for pw, ph in family:
            if x < 0 or y < 0 or x + w > pw or y + h > ph:
                raise RegionError("%s: region %r (%d, %d, %d x %d) falls outside the %d x %d picture"
                                  % (pic, name, x, y, w, h, pw, ph))
    return sizes


def load(path=TABLE):
    with open(path, encoding="utf-8") as f:
        rows = parse(f.read(), path)
    check(rows)
    return rows


class Regions:
    """Lookup by picture and name: regions['STARLET.jpg', 'meter'] -> (x, y, w, h)."""

    def __init__(self, rows):
        self.rows = rows
        self.map = {(r[0], r[1]): r[2:6] for r in rows}

    def __getitem__(self, key):
        return self.map[key]

    def size(self, pic):
        return self.map[(pic, "size")][2:4]

    def pictures(self):
        return [r[0] for r in self.rows if r[1] == "size"]


def load_or_exit(path=TABLE):
    try:
        return Regions(load(path))
    except (RegionError, OSError) as e:
        print("art: refusing the region table: %s" % e, file=sys.stderr)
        sys.exit(1)
