# SPDX-License-Identifier: GPL-3.0-or-later
"""The finances screen (FINANCES.jpg): the career background with a narrow panel on the left
for equipment, sponsors and staff and a wide panel on the right for the chart and the table;
the three page buttons with their words and, below the screen, their lit and current faces;
the four arrows and their lit faces; the choose and accept button, lit and at rest, and the
chosen and accepted markers; the three panels' icons."""
from common import (Canvas, copy_ground, panel, button, inset, grain, vignette, save, mix, rgba,
                    font, SCALE, GOLD, GOLD_LIGHT, TEXT, MUTED, GOOD, BAD)
import icons
import screens
import text_areas

PICTURE = "FINANCES.jpg"
SCREEN = "finances"

# name, word, icon, accent: the three pages in the order of their hotspots 7, 8, 9
PAGES = (("page1", "INCOME", "arrow_up", GOOD),
         ("page2", "EXPENSES", "arrow_down", BAD),
         ("page3", "BALANCE", "balance", GOLD))
# the arrows of hotspots 10..13 and the way each points
ARROWS = (("arrow10", "triangle_left"), ("arrow11", "triangle_right"),
          ("arrow12", "triangle_left"), ("arrow13", "triangle_right"))
# the faces drawn at hotspots 14 and 15: (name, word, icon, kind)
CHOOSE_FACES = (("choose", "CHOOSE", "check", "rest"), ("choose_lit", "CHOOSE", "check", "lit"),
                ("accept", "ACCEPT", "check", "rest"), ("accept_lit", "ACCEPT", "check", "lit"),
                ("chosen", "CHOSEN", "check", "marker"), ("accepted", "ACCEPTED", "check", "marker"))
PANEL_ICONS = (("icon0", "glove"), ("icon1", "megaphone"), ("icon2", "cross"))

# where the screen draws what lies below the background (the screen's constants)
PAGE_PLACES = ((290, 444), (437, 444), (585, 444))
ARROW_PLACES = ((40, 110), (225, 110), (40, 320), (225, 320))
CHOOSE_PLACE = (100, 440)
ICON_PLACE = (120, 146)
LEFT_PANEL = (36, 104, 216, 390)
WIDE_PANEL = (262, 104, 482, 334)
CHART_WELL = (270, 114, 466, 178)


def word_width(word, size, spacing):
    f = font(size * SCALE, True, False)
    return (sum(f.getlength(ch) for ch in word) + spacing * SCALE * (len(word) - 1)) / SCALE


def face(c, x, y, w, h, word, icon, kind, accent, size, label=None, origin=(0, 0)):
    """A button face with its icon and word. At rest a dark face with light letters and a thin
    accent line; lit, filled with the accent and dark letters; current, a dark face tinted with
    the accent, rimmed in it and lettered in it; a marker, a flat well with the word in gold."""
    ink = (236, 238, 242)
    icon_ink = accent
    if kind == "rest":
        button(c, x, y, w, h, radius=8, accent=accent)
        c.rect(x + 8, y + h - 3, w - 16, 2, rgba(accent, 160), radius=1)
    elif kind == "lit":
        c.shadow(x, y, w, h, 8, blur=4, opacity=160, offset=(1, 2))
        c.gradient_rect(x, y, w, h, mix(accent, (255, 255, 255), 0.35), mix(accent, (0, 0, 0), 0.1), radius=8)
        c.gradient_rect(x + 2, y + 2, w - 4, h // 2 - 2, (255, 255, 255), (255, 255, 255), radius=6, alpha=50)
        c.rect(x, y, w, h, None, radius=8, outline=rgba(mix(accent, (255, 255, 255), 0.6)), width=1)
        ink = icon_ink = (28, 22, 10)
    elif kind == "current":
        c.shadow(x, y, w, h, 8, blur=3, opacity=140, offset=(1, 2))
        c.gradient_rect(x, y, w, h, mix((42, 48, 62), accent, 0.35), mix((20, 24, 32), accent, 0.18), radius=8)
        c.rect(x, y, w, h, None, radius=8, outline=rgba(accent), width=2)
        c.polygon([(x + w / 2 - 6, y + h + 0.5), (x + w / 2 + 6, y + h + 0.5), (x + w / 2, y + h - 5)], rgba(accent))
        ink = mix(accent, (255, 255, 255), 0.35)
    else:  # marker
        c.rect(x + 1, y + 1, w - 2, h - 2, rgba((10, 12, 18), 200), radius=8)
        c.rect(x + 1, y + 1, w - 2, h - 2, None, radius=8, outline=rgba(GOLD, 200), width=1)
        ink = icon_ink = GOLD_LIGHT
    spacing = 1
    total = 16 + 6 + word_width(word, size, spacing)
    left = x + (w - total) / 2
    icons.draw(c, icon, left + 8, y + h / 2, 15, icon_ink)
    c.text(left + 22, y + h / 2 + size * 0.38, word, size, rgba(ink), anchor="ls", spacing=spacing,
           shadow=kind in ("rest", "current"))
    if label is not None:
        lx, ly, lw, lh = label
        lx, ly = lx - origin[0], ly - origin[1]
        if left < lx or left + total > lx + lw or y < ly or y + h > ly + lh:
            raise text_areas.TextAreaError("%s: the word %r leaves its label" % (SCREEN, word))


def arrow(c, x, y, kind, lit):
    button(c, x, y, 22, 22, lit=lit, radius=5)
    icons.draw(c, kind, x + 11, y + 11, 13, GOLD_LIGHT if lit else TEXT)


def medallion(c, x, y, kind):
    """A panel's icon in a round gold-rimmed well, on the panel's own ground."""
    c.ellipse(x + 2, y + 2, 44, 44, rgba((10, 12, 18), 230))
    c.ellipse(x + 2, y + 2, 44, 44, None, outline=rgba(GOLD), width=2)
    c.ellipse(x + 6, y + 5, 36, 18, rgba((255, 255, 255), 16))
    icons.draw(c, kind, x + 24, y + 24, 22, GOLD_LIGHT)


def background(c, reg):
    screens.career_ground(c, 111)
    for k in range(6):
        screens.nav_button(c, 25 + 75 * k, 19, k, False)
    inset(c, 490, 64, 270, 22, radius=6)
    screens.status_band(c)
    # the panel of equipment, sponsors and staff: a title band between the arrows, a row
    # for browsing between the lower arrows, a rule above the price
    x, y, w, h = LEFT_PANEL
    panel(c, x, y, w, h, radius=12, header=32, header_colour=(56, 44, 22))
    inset(c, 66, 316, 154, 30, radius=6)
    c.rect(48, 362, 192, 1, rgba(GOLD, 90))
    c.rect(48, 392, 192, 1, rgba((255, 255, 255), 24))
    # the books: a chart in its well over a table; the balance page's deeper chart carries
    # the well on below it in the code
    x, y, w, h = WIDE_PANEL
    panel(c, x, y, w, h, radius=12)
    c.rect(*CHART_WELL, rgba((0, 0, 0), 64))
    areas = text_areas.TextAreas(text_areas.load())
    for (name, word, ic, accent), (px, py) in zip(PAGES, PAGE_PLACES):
        _, _, bw, bh = reg[PICTURE, name + "_lit"]
        face(c, px, py, bw, bh, word, ic, "rest", accent, 12, areas[SCREEN, "label", name])
    for (name, kind), (ax, ay) in zip(ARROWS, ARROW_PLACES):
        arrow(c, ax, ay, kind, False)


def sheet(c, reg):
    """The faces the screen draws over the background, each on a copy of its own ground."""
    areas = text_areas.TextAreas(text_areas.load())
    for (name, word, ic, accent), (px, py) in zip(PAGES, PAGE_PLACES):
        for suffix, kind in (("_lit", "lit"), ("_current", "current")):
            sx, sy, bw, bh = reg[PICTURE, name + suffix]
            copy_ground(c, (px, py), (sx, sy), bw, bh)
            face(c, sx, sy, bw, bh, word, ic, kind, accent, 12, areas[SCREEN, "label", name],
                 origin=(px - sx, py - sy))
    for (name, kind), (ax, ay) in zip(ARROWS, ARROW_PLACES):
        sx, sy, aw, ah = reg[PICTURE, name + "_lit"]
        copy_ground(c, (ax, ay), (sx, sy), aw, ah)
        arrow(c, sx, sy, kind, True)
    cx, cy = CHOOSE_PLACE
    for name, word, ic, kind in CHOOSE_FACES:
        sx, sy, bw, bh = reg[PICTURE, name]
        copy_ground(c, (cx, cy), (sx, sy), bw, bh)
        face(c, sx, sy, bw, bh, word, ic, kind, GOLD, 11, areas[SCREEN, "label", "choose"],
             origin=(cx - sx, cy - sy))
    ix, iy = ICON_PLACE
    for name, kind in PANEL_ICONS:
        sx, sy, iw, ih = reg[PICTURE, name]
        copy_ground(c, (ix, iy), (sx, sy), iw, ih)
        medallion(c, sx, sy, kind)


def build(out, reg):
    w, h = reg.size(PICTURE)
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    background(c, reg)
    # the ground below the screen, then the faces cut from the screen's own ground
    c.gradient_rect(0, 600, w, h - 600, (16, 19, 28), (16, 19, 28))
    c.img.paste(vignette(c.img.crop((0, 0, 800 * SCALE, 600 * SCALE)), 0.3), (0, 0))
    sheet(c, reg)
    save(grain(c.result(), 112), out + "/" + PICTURE)
