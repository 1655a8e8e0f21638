# SPDX-License-Identifier: GPL-3.0-or-later
"""The hotspot layout files data/GUI1 (title screen, 5 records) and data/GUI2 (new-manager
screen, 4 records): 24-byte records of little-endian 16-bit fields, stored with text-mode
line ends (every byte 10 written as 13 10)."""
import struct
import sys

RECORD = 24
# (screen, count, [(number, painted region, lit region)]) -- regions named in regions.tsv
LAYOUTS = (
    (1, 5, "mainmenu.jpg", 0, [(n, "button%d" % n, "lit%d" % n) for n in (1, 2, 3, 4)]),
    (2, 4, "create.jpg", 5, [(1, "reset", "lit_reset"), (2, "confirm", "lit_confirm"),
                             (3, "nationbutton", "lit_nation")]),
)
DISABLED = (0, 0, 0, 0, 0, 0, -1, -1, 0)


class LayoutError(Exception):
    pass


def pack(fields):
    return struct.pack("<9h", *fields) + b"\0" * 6


def to_text_mode(raw):
    """Writes byte 10 as 13 10. A byte 26 would end the data early for the reader, so a
    record that holds one is refused rather than silently cut short."""
    if 26 in raw:
        raise LayoutError("a record holds byte 26, which the layout reader takes as the end of the data")
    return raw.replace(b"\n", b"\r\n")


def from_text_mode(data):
    """The reader's side: 13 10 becomes 10, a byte 26 ends the data."""
    end = data.find(b"\x1a")
    if end >= 0:
        data = data[:end]
    return data.replace(b"\r\n", b"\n")


def records(reg, screen):
    for scr, count, pic, slot, buttons in LAYOUTS:
        if scr != screen:
            continue
        recs = [DISABLED] * count
        for number, painted, lit in buttons:
            x, y, w, h = reg[pic, painted]
            sx, sy, lw, lh = reg[pic, lit]
            if (w, h) != (lw, lh):
                raise LayoutError("%s: %s and %s differ in size" % (pic, painted, lit))
            # group 1 (highlighted), draw mode 1 (opaque), cut from the screen's own picture slot
            recs[number] = (sx, sy, w, h, x, y, 1, 1, slot)
        return recs
    raise LayoutError("no layout for screen %d" % screen)


def build(out, reg):
    for screen, count, _, _, _ in LAYOUTS:
        raw = b"".join(pack(r) for r in records(reg, screen))
        assert len(raw) == RECORD * count
        try:
            data = to_text_mode(raw)
        except LayoutError as e:
            print("art: GUI%d: %s" % (screen, e), file=sys.stderr)
            raise SystemExit(1)
        with open("%s/GUI%d" % (out, screen), "wb") as f:
            f.write(data)
