# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of where words sit on the screens (text_areas.tsv), and painting a label into its
rectangle. Labels are painted by the generators; fields are where the game prints its text;
keepouts are what the game's text must not cover; drawn areas hold the game's icons."""
import os

from common import font, SCALE

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "text_areas.tsv")
KINDS = ("label", "field", "keepout", "drawn")


class TextAreaError(Exception):
    """A text-area table or a label the generator refuses."""


def parse(text, source="text_areas.tsv"):
    rows, header = [], False
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if not header:
            if cells[:7] != ["screen", "kind", "name", "x", "y", "w", "h"]:
                raise TextAreaError("%s:%d: the header must be screen, kind, name, x, y, w, h, what" % (source, n))
            header = True
            continue
        if len(cells) != 8:
            raise TextAreaError("%s:%d: expected 8 tab-separated cells, found %d" % (source, n, len(cells)))
        if cells[1] not in KINDS:
            raise TextAreaError("%s:%d: kind %r is none of %s" % (source, n, cells[1], ", ".join(KINDS)))
        try:
            x, y, w, h = (int(v) for v in cells[3:7])
        except ValueError:
            raise TextAreaError("%s:%d: x, y, w and h must be whole numbers" % (source, n)) from None
        if w <= 0 or h <= 0:
            raise TextAreaError("%s:%d: %s has an empty size" % (source, n, cells[2]))
        rows.append((cells[0], cells[1], cells[2], x, y, w, h, cells[7]))
    if not header:
        raise TextAreaError("%s: no header row" % source)
    return rows


def overlap(a, b):
    """Whether two (x, y, w, h) rectangles share a pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def check(rows):
    """Refuses a table listing a name twice, or a label running into an icon of its screen or
    across the edge of a field (a label may stand inside a panel the code prints into: the
    game's own check keeps its text off the label)."""
    seen = set()
    for screen, kind, name, *_ in rows:
        if (screen, kind, name) in seen:
            raise TextAreaError("%s: %s %r is listed twice" % (screen, kind, name))
        seen.add((screen, kind, name))
    for a in rows:
        if a[1] != "label":
            continue
        for b in rows:
            if b[0] != a[0] or not overlap(a[3:7], b[3:7]):
                continue
            if b[1] == "drawn" or (b[1] == "field" and not contains(b[3:7], a[3:7])):
                raise TextAreaError("%s: label %r runs into %s %r" % (a[0], a[2], b[1], b[2]))
    return rows


def load(path=TABLE):
    with open(path, encoding="utf-8") as f:
        return check(parse(f.read(), path))


class TextAreas:
    def __init__(self, rows):
        self.map = {(r[0], r[1], r[2]): r[3:7] for r in rows}

    def __getitem__(self, key):
        return self.map[key]


def paint_label(c, areas, screen, name, text, size, fill, bold=True, condensed=False, spacing=0, align="left",
                origin=(0, 0)):
    """Paints text into the label rectangle (screen, name): left-aligned or centred, centred
    up and down, and refuses to write a label whose ink would leave its rectangle. origin is
    where the picture's (0, 0) lies on the screen, for pictures drawn elsewhere."""
    x, y, w, h = areas["%s" % screen, "label", name]
    x -= origin[0]
    y -= origin[1]
    f = font(size * SCALE, bold, condensed)
    if spacing:
        width = (sum(f.getlength(ch) for ch in text) + spacing * SCALE * (len(text) - 1)) / SCALE
    else:
        width = f.getlength(text) / SCALE
    ascent, descent = f.getmetrics()
    ink_top, ink_bottom = f.getbbox("Hg", anchor="ls")[1] / SCALE, f.getbbox("Hg", anchor="ls")[3] / SCALE
    if width > w or ink_bottom - ink_top > h:
        raise TextAreaError("%s: label %r (%r) is %.0f x %.0f, its rectangle %d x %d"
                            % (screen, name, text, width, ink_bottom - ink_top, w, h))
    left = x if align == "left" else x + (w - width) / 2
    baseline = y + (h - (ink_bottom - ink_top)) / 2 - ink_top
    c.text(left, baseline, text, size, fill, bold=bold, anchor="ls", condensed=condensed, spacing=spacing)
    return left, left + width
