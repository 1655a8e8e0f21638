# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's icon: a red glove before the ring's ropes on a navy tile with a gold rim.

One list of shapes is written both as the scalable SVG and, drawn at 4x and scaled down, as
the PNG sizes of the desktop's hicolor theme, plus the window icon data/gfx/icon.png.

    /usr/bin/python3 tools/art/app_icon.py      # also run by make_all.py (family "icon")
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import common  # noqa: E402

APP_ID = "org.korvanta.korvanta"
SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_ICON = 128
UNITS = 256  # the drawing's own size, in SVG user units
SUPER = 4    # PNGs are drawn at 4x their largest size and scaled down


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


GLOVE = common.RED
GLOVE_DARK = (0x8E, 0x1F, 0x1C)
GLOVE_LIGHT = (0xE8, 0x6A, 0x5E)
CUFF = common.TEXT
LACE = common.GOLD

TILE = (8, 8, 248, 248, 48)  # x1, y1, x2, y2, corner radius
ROPES = ((150, common.RED), (180, common.TEXT), (210, common.BLUE))
ROPE_WIDTH = 9

# The glove, back to front: (kind, geometry, colour).
GLOVE_SHAPES = (
    ("ellipse", (78, 134, 26, 34), GLOVE_DARK),   # the thumb's shadow side
    ("ellipse", (132, 106, 66, 60), GLOVE),       # the fist
    ("ellipse", (80, 128, 23, 31), GLOVE),        # the thumb
    ("ellipse", (112, 80, 26, 15), GLOVE_LIGHT),  # the light on the knuckles
    ("rect", (92, 152, 180, 210, 14), CUFF),      # the cuff
    ("rect", (98, 176, 174, 184, 4), LACE),       # its lace band
)


def svg():
    x1, y1, x2, y2, r = TILE
    rows = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (UNITS, UNITS, UNITS, UNITS),
        '  <defs>',
        '    <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">',
        '      <stop offset="0" stop-color="%s"/>' % hex_colour(common.GROUND_BOTTOM),
        '      <stop offset="1" stop-color="%s"/>' % hex_colour(common.GROUND_TOP),
        '    </linearGradient>',
        '    <clipPath id="tile"><rect x="%d" y="%d" width="%d" height="%d" rx="%d"/></clipPath>'
        % (x1, y1, x2 - x1, y2 - y1, r),
        '  </defs>',
        '  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#ground)"/>'
        % (x1, y1, x2 - x1, y2 - y1, r),
        '  <g clip-path="url(#tile)">',
    ]
    for y, colour in ROPES:
        rows.append('    <rect x="0" y="%g" width="%d" height="%d" fill="%s"/>'
                    % (y - ROPE_WIDTH / 2, UNITS, ROPE_WIDTH, hex_colour(colour)))
    rows.append('  </g>')
    rows.append('  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" '
                'stroke-width="6"/>' % (x1 + 3, y1 + 3, x2 - x1 - 6, y2 - y1 - 6, r - 3,
                                         hex_colour(common.GOLD)))
    for kind, g, colour in GLOVE_SHAPES:
        if kind == "ellipse":
            rows.append('  <ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>'
                        % (g[0], g[1], g[2], g[3], hex_colour(colour)))
        else:
            rows.append('  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>'
                        % (g[0], g[1], g[2] - g[0], g[3] - g[1], g[4], hex_colour(colour)))
    rows.append('</svg>')
    return "\n".join(rows) + "\n"


def raster(size):
    """The icon at size x size pixels (RGBA)."""
    big = max(SIZES) * SUPER
    k = big / UNITS

    def box(x1, y1, x2, y2):
        return [round(x1 * k), round(y1 * k), round(x2 * k) - 1, round(y2 * k) - 1]

    ground = Image.new("RGBA", (big, big))
    draw = ImageDraw.Draw(ground)
    for row in range(big):
        t = row / (big - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(common.GROUND_BOTTOM, common.GROUND_TOP))
        draw.line([(0, row), (big, row)], fill=colour + (255,))
    for y, colour in ROPES:
        draw.rectangle(box(0, y - ROPE_WIDTH / 2, UNITS, y + ROPE_WIDTH / 2), fill=colour + (255,))
    x1, y1, x2, y2, r = TILE
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle(box(x1, y1, x2, y2), radius=round(r * k), fill=255)
    picture = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    picture.paste(ground, (0, 0), mask)
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle(box(x1 + 3, y1 + 3, x2 - 3, y2 - 3), radius=round((r - 3) * k),
                           outline=common.GOLD + (255,), width=round(6 * k))
    for kind, g, colour in GLOVE_SHAPES:
        if kind == "ellipse":
            draw.ellipse(box(g[0] - g[2], g[1] - g[3], g[0] + g[2], g[1] + g[3]), fill=colour + (255,))
        else:
            draw.rounded_rectangle(box(g[0], g[1], g[2], g[3]), radius=round(g[4] * k),
                                   fill=colour + (255,))
    return picture.resize((size, size), Image.Resampling.LANCZOS)


def write_png(picture, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    picture.save(path, optimize=True)


def build(gfx, reg=None):
    """Writes data/gfx/icon.png into gfx and the hicolor set into dist/icons."""
    write_png(raster(WINDOW_ICON), os.path.join(gfx, "icon.png"))
    theme = os.path.join(TOP, "dist", "icons", "hicolor")
    for size in SIZES:
        write_png(raster(size), os.path.join(theme, "%dx%d" % (size, size), "apps", APP_ID + ".png"))
    scalable = os.path.join(theme, "scalable", "apps", APP_ID + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as out:
        out.write(svg())


if __name__ == "__main__":
    build(os.path.join(TOP, "data", "gfx"))
