# SPDX-License-Identifier: GPL-3.0-or-later
"""The rankings screen's sheet, RANKS.jpg: the career top bar, the left panel with the
category, own-boxer and date selectors and their six arrows, the list panel whose stripes lie
under the screen's rows (y 124 + 17 i), and below the screen the buttons and markers. Its
words stand where tools/art/text_areas.tsv puts them."""
from PIL import Image

from common import (Canvas, button, copy_ground, grain, inset, panel, rgba, save, vignette, mix,
                    GOLD, GOLD_LIGHT, RED, MUTED, TEXT, GOOD, BAD, RIM)
import icons
import screens
import text_areas

# The screen's places (hotspot positions of the rankings screen).
ARROWS = {  # region -> (screen x, y, points left)
    "arrow7_lit": (74, 112, True), "arrow8_lit": (366, 112, False),
    "arrow9_lit": (99, 182, True), "arrow10_lit": (341, 182, False),
    "arrow11_lit": (99, 412, True), "arrow12_lit": (341, 412, False),
}
OK_AT = (190, 460)
PAGE_UP_AT, PAGE_DOWN_AT = (470, 469), (700, 469)
BOOKED_AT = (59, 404)

LIST_X, LIST_W = 433, 324  # the rows' bar, x 433..756
ROW_TOP, ROW_STEP, ROW_H, ROWS = 124, 17, 16, 20

# The column heads over the list, by their labels.
COLUMNS = (("column_rank", "#"), ("column_boxer", "BOXER"), ("column_wins", "W"),
           ("column_draws", "D"), ("column_losses", "L"), ("column_ko", "KO"))
INK = (28, 22, 10)  # the dark letters of a lit face


def arrow_face(c, x, y, w, h, left, lit):
    button(c, x, y, w, h, lit=lit, radius=5)
    icons.draw(c, "triangle_left" if left else "triangle_right", x + w / 2, y + h / 2, h - 6,
               GOLD_LIGHT if lit else TEXT)


def worded_face(c, areas, x, y, w, h, at, label, word, lit, accent, icon=None):
    """A button face at (x, y) of the sheet, drawn on the screen at `at`: its word in its
    label, an arrow beside it when it has one. Lit, the face fills with the accent colour and
    the letters go dark, as on the other screens' buttons."""
    if lit:
        c.shadow(x, y, w, h, 7, blur=3, opacity=150, offset=(1, 2))
        c.gradient_rect(x, y, w, h, mix(accent, (255, 255, 255), 0.35), mix(accent, (0, 0, 0), 0.1),
                        radius=7)
        c.gradient_rect(x + 2, y + 2, w - 4, h // 2 - 2, (255, 255, 255), (255, 255, 255), radius=5,
                        alpha=50)
        c.rect(x, y, w, h, None, radius=7, outline=rgba(mix(accent, (255, 255, 255), 0.6)), width=1)
        ink = INK
    else:
        button(c, x, y, w, h, radius=7, accent=accent)
        c.rect(x + 6, y + h - 3, w - 12, 2, rgba(accent, 160), radius=1)
        ink = (236, 238, 242)
    origin = (at[0] - x, at[1] - y)
    left, right = text_areas.paint_label(c, areas, "rankings", label, word, 11 if icon else 12,
                                         rgba(ink), spacing=1, align="centre", origin=origin)
    if icon == "triangle_up":
        icons.draw(c, icon, left - 8, y + h / 2, 9, ink if lit else accent)
    elif icon == "triangle_down":
        icons.draw(c, icon, right + 8, y + h / 2, 9, ink if lit else accent)


def caption(c, areas, label, word):
    """A small gold heading with a hairline either side."""
    left, right = text_areas.paint_label(c, areas, "rankings", label, word, 10, rgba(GOLD), spacing=2,
                                         align="centre")
    _, y, _, h = areas["rankings", "label", label]
    c.rect(52, y + h / 2, left - 10 - 52, 1, rgba(GOLD, 90))
    c.rect(right + 10, y + h / 2, 408 - right - 10, 1, rgba(GOLD, 90))


def left_panel(c, areas):
    panel(c, 40, 105, 380, 385, radius=12)
    inset(c, 71, 109, 320, 24, radius=6)  # the category selector
    caption(c, areas, "select_boxer", "SELECT ONE OF YOUR BOXERS")
    inset(c, 98, 179, 268, 24, radius=6)
    # the own boxer's stats, then the opponent's
    inset(c, 50, 229, 360, 46, radius=6, alpha=160)
    caption(c, areas, "opponent", "OPPONENT")
    c.rect(50, 312, 360, 16, rgba((255, 255, 255), 8), radius=4)
    inset(c, 50, 328, 360, 46, radius=6, alpha=160)
    caption(c, areas, "fight_date", "FIGHT DATE")
    inset(c, 98, 407, 268, 28, radius=6)
    for rows_top in (229, 328):
        for k in range(3):
            y = rows_top + 2 + 14 * k
            c.rect(54, y, 352, 13, rgba((255, 255, 255), 10 if k % 2 == 0 else 4), radius=3)
        c.rect(230, rows_top + 4, 1, 38, rgba(RIM))
    for name, (x, y, left) in ARROWS.items():
        arrow_face(c, x, y, 24, 18, left, False)


def list_panel(c, areas):
    panel(c, 426, 103, 336, 394, radius=12, header=19, header_colour=(56, 44, 22))
    for label, word in COLUMNS:
        text_areas.paint_label(c, areas, "rankings", label, word, 9, rgba(GOLD_LIGHT), spacing=1,
                               align="left" if label == "column_boxer" else "centre")
    for i in range(ROWS):
        y = ROW_TOP + ROW_STEP * i
        c.rect(LIST_X, y, LIST_W, ROW_H, rgba((255, 255, 255), 13 if i % 2 == 0 else 5), radius=3)
    # the footer under the rows: the page buttons and the page line between them
    c.rect(434, 465, 320, 1, rgba(GOLD, 90))
    inset(c, 532, 470, 162, 20, radius=5, alpha=140)


def sheet_parts(c, reg, areas):
    x, y, s, _ = reg["RANKS.jpg", "climb"]
    icons.draw(c, "triangle_up", x + s / 2, y + s / 2, s, GOOD)
    x, y, s, _ = reg["RANKS.jpg", "fall"]
    icons.draw(c, "triangle_down", x + s / 2, y + s / 2, s, BAD)
    for name, (sx, sy, left) in ARROWS.items():
        x, y, w, h = reg["RANKS.jpg", name]
        copy_ground(c, (sx, sy), (x, y), w, h)
        arrow_face(c, x, y, w, h, left, True)
    faces = (("ok", OK_AT, "OK", GOLD, None), ("cancel", OK_AT, "CANCEL", RED, None),
             ("page_up", PAGE_UP_AT, "PREV", GOLD, "triangle_up"),
             ("page_down", PAGE_DOWN_AT, "NEXT", GOLD, "triangle_down"))
    labels = {"ok": "ok", "cancel": "cancel", "page_up": "prev", "page_down": "next"}
    for name, at, word, accent, icon in faces:
        for region, lit in ((name, False), (name + "_lit", True)):
            x, y, w, h = reg["RANKS.jpg", region]
            copy_ground(c, at, (x, y), w, h)
            worded_face(c, areas, x, y, w, h, at, labels[name], word, lit, accent, icon)
    # the booked fight over the date selector: its date on the left, its purse on the right
    x, y, w, h = reg["RANKS.jpg", "booked"]
    copy_ground(c, BOOKED_AT, (x, y), w, h)
    c.gradient_rect(x + 1, y + 1, w - 2, h - 2, (58, 46, 20), (30, 25, 14), radius=7)
    c.rect(x + 1, y + 1, w - 2, h - 2, None, radius=7, outline=rgba(GOLD), width=1)
    c.rect(x + 173, y + 6, 1, h - 12, rgba(GOLD, 120))
    icons.draw(c, "calendar", x + 17, y + h / 2, 16, GOLD_LIGHT)
    icons.draw(c, "coin", x + 196, y + h / 2, 16, GOLD_LIGHT)
    text_areas.paint_label(c, areas, "rankings_booked", "purse", "PURSE", 10, rgba(MUTED), spacing=1,
                           align="centre", origin=(BOOKED_AT[0] - x, BOOKED_AT[1] - y))


def ranks(out, reg):
    areas = text_areas.TextAreas(text_areas.load())
    w, h = reg.size("RANKS.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    screens.career_ground(c, 101)
    # the same top bar as the other career screens, so it can stand in for menu.jpg's
    for k in range(6):
        screens.nav_button(c, 25 + 75 * k, 19, k, False)
    inset(c, 490, 64, 270, 22, radius=6)
    screens.status_band(c)
    left_panel(c, areas)
    list_panel(c, areas)
    c.gradient_rect(0, 600, w, h - 600, (16, 19, 28), (16, 19, 28))
    screen = c.result()
    screen.paste(vignette(screen.crop((0, 0, 800, 600)), 0.3), (0, 0))
    # The faces below the screen stand on copies of the finished screen's ground, vignette
    # and all, so a lit face drawn over its button matches what lies around it.
    parts = Canvas(w, h)
    parts.img.paste(screen.resize(parts.img.size, Image.LANCZOS), (0, 0))
    sheet_parts(parts, reg, areas)
    img = parts.result()
    img.paste(screen.crop((0, 0, 800, 600)), (0, 0))
    save(grain(img, 102), out + "/RANKS.jpg")


def build(out, reg):
    ranks(out, reg)
