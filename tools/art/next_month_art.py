# SPDX-License-Identifier: GPL-3.0-or-later
"""The next-month screen's own sheet, NEXTMONTH.png: the fight list and the card of a listed fight, the
left panel (the month ahead, the last ten results, titles and record), the eye and monitor
icons with their lit faces and the words under them, the next-month button with its word, and
the three result marks (a green disc W, a red square L, a gold diamond D: colour, shape and
letter each tell them apart). Regions in regions.tsv (picture NEXTMONTH.png); the words of the
left panel stand where text_areas.tsv puts them (screen next_month)."""
from common import (Canvas, button, inset, panel, rgba, save, mix, GOLD, GOLD_LIGHT, TEXT, MUTED,
                    RIM, GOOD, BAD)
import icons
import text_areas

PICTURE = "NEXTMONTH.png"
SCREEN = "next_month"
LIST_AT = (429, 93)   # where the list panel stands on the screen
CARD_AT = (431, 121)  # and the card of row 0 (row j 64j lower)
LEFT_AT = (40, 100)   # and the left panel
MARK_X, MARK_STEP, MARK_Y, MARKS = 66, 34, 254, 10
RECORD_ROWS = (("titles_won", "TITLES WON"), ("titles_lost", "TITLES LOST"),
               ("record", "MANAGER'S RECORD"), ("earnings", "TOTAL EARNINGS"))
RECORD_TOP, RECORD_STEP = 326, 18
INK = (28, 22, 10)  # the dark letters of a lit face


def origin(reg, name, at):
    """Where the picture's (0, 0) lies on the screen while region `name` is drawn at `at`."""
    x, y, _, _ = reg[PICTURE, name]
    return (at[0] - x, at[1] - y)


def caption(c, areas, label, word, org):
    """A small gold heading with a hairline either side, as the rankings' captions."""
    left, right = text_areas.paint_label(c, areas, SCREEN, label, word, 10, rgba(GOLD), spacing=2,
                                         align="centre", origin=org)
    _, y, _, h = areas[SCREEN, "label", label]
    y -= org[1]
    c.rect(62 - org[0], y + h / 2, left - 10 - (62 - org[0]), 1, rgba(GOLD, 90))
    c.rect(right + 10, y + h / 2, (404 - org[0]) - right - 10, 1, rgba(GOLD, 90))


def list_panel(c, reg):
    x, y, w, h = reg[PICTURE, "list"]
    panel(c, x + 2, y + 2, w - 4, h - 4, radius=12, header=24, header_colour=(56, 44, 22), shadow=False)


def row_card(c, reg):
    """The card of one listed fight: the two icons' wells at its ends, a hairline under the
    names. Drawn for the listed rows only, so an empty month shows a clean list."""
    x, y, w, h = reg[PICTURE, "card"]
    c.gradient_rect(x, y, w, h, (40, 45, 58), (30, 34, 45), radius=8, alpha=235)
    c.rect(x, y, w, h, None, radius=8, outline=rgba(RIM), width=1)
    for ix in (434 - CARD_AT[0], 724 - CARD_AT[0]):
        c.rect(x + ix - 2, y + 1, 36, 36, rgba((10, 12, 18), 150), radius=6)
    c.rect(x + 472 - CARD_AT[0], y + 19, 246, 1, rgba(GOLD, 60))


def left_panel(c, reg, areas):
    x, y, w, h = reg[PICTURE, "left"]
    panel(c, x + 2, y + 2, w - 4, h - 4, radius=12, header=26, header_colour=(56, 44, 22), shadow=False)
    org = origin(reg, "left", LEFT_AT)
    text_areas.paint_label(c, areas, SCREEN, "title", "THE MONTH AHEAD", 11, rgba(GOLD_LIGHT), spacing=2,
                           align="centre", origin=org)
    inset(c, 52 - org[0], 132 - org[1], 362, 74, radius=6, alpha=170)
    icons.draw(c, "calendar", 70 - org[0], 144 - org[1], 14, GOLD)
    caption(c, areas, "results", "LATEST RESULTS", org)
    for k in range(MARKS):
        mx, my = MARK_X + MARK_STEP * k - org[0], MARK_Y - org[1]
        c.ellipse(mx + 2, my + 2, 24, 24, rgba((10, 12, 18), 180), outline=rgba(RIM), width=1)
    for label, word in (("oldest", "OLDEST"), ("newest", "NEWEST")):
        text_areas.paint_label(c, areas, SCREEN, label, word, 7, rgba(MUTED), spacing=1,
                               align="left" if label == "oldest" else "centre", origin=org)
    caption(c, areas, "record_caption", "TITLES AND RECORD", org)
    for k, (label, word) in enumerate(RECORD_ROWS):
        top = RECORD_TOP + RECORD_STEP * k - org[1]
        c.rect(56 - org[0], top, 354, 16, rgba((255, 255, 255), 14 if k % 2 == 0 else 6), radius=4)
        text_areas.paint_label(c, areas, SCREEN, label, word, 8, rgba(MUTED), spacing=1, origin=org)
    c.rect(62 - org[0], 452 - org[1], 342, 1, rgba(GOLD, 70))


def icon_face(c, reg, name, kind, lit):
    x, y, w, h = reg[PICTURE, name]
    button(c, x, y, w, h, lit=lit, radius=7)
    icons.draw(c, kind, x + w / 2, y + h / 2, w - 10, GOLD_LIGHT if lit else TEXT)
    if kind == "monitor":  # decided at once: a lightning on the screen
        icons.draw(c, "lightning", x + w / 2, y + h / 2 - 2, 11, GOLD if not lit else (255, 236, 150))


def word(c, reg, name, text):
    x, y, w, h = reg[PICTURE, name]
    c.text(x + w / 2, y + h / 2 + 0.5, text, 7, rgba(MUTED), anchor="mm", spacing=1)


def gold_face(c, x, y, w, h, lit):
    """A worded button's face in the next-month button's look: plain, a dark face with a gold
    underline; lit, it fills gold. Returns the ink its word is written in."""
    if lit:
        c.shadow(x, y, w, h, 8, blur=3, opacity=150, offset=(1, 2))
        c.gradient_rect(x, y, w, h, mix(GOLD, (255, 255, 255), 0.35), mix(GOLD, (0, 0, 0), 0.1), radius=8)
        c.gradient_rect(x + 2, y + 2, w - 4, h // 2 - 2, (255, 255, 255), (255, 255, 255), radius=6, alpha=50)
        c.rect(x, y, w, h, None, radius=8, outline=rgba(mix(GOLD, (255, 255, 255), 0.6)), width=1)
        return INK
    button(c, x, y, w, h, radius=8)
    c.rect(x + 8, y + h - 3, w - 16, 2, rgba(GOLD, 160), radius=1)
    return (236, 238, 242)


def next_face(c, reg, name, lit):
    """The next-month button: NEXT MONTH on its face, lit it fills gold with dark letters."""
    x, y, w, h = reg[PICTURE, name]
    ink = gold_face(c, x, y, w, h, lit)
    c.text(x + w / 2 - 5, y + h / 2 + 0.5, "NEXT MONTH", 9, rgba(ink), anchor="mm", shadow=not lit)
    icons.draw(c, "triangle_right", x + w - 9, y + h / 2, 8, ink if lit else GOLD)


def mark(c, reg, name, shape, colour, letter):
    x, y, s, _ = reg[PICTURE, name]
    col, edge = rgba(colour), rgba(mix(colour, (255, 255, 255), 0.45))
    if shape == "disc":
        c.ellipse(x + 1, y + 1, s - 2, s - 2, col, outline=edge, width=1)
    elif shape == "square":
        c.rect(x + 3, y + 3, s - 6, s - 6, col, radius=3, outline=edge, width=1)
    else:  # a diamond
        pts = [(x + s / 2, y + 1), (x + s - 1, y + s / 2), (x + s / 2, y + s - 1), (x + 1, y + s / 2)]
        c.polygon(pts, col, outline=edge, width=1)
    c.text(x + s / 2, y + s / 2 + 0.5, letter, 11, rgba((255, 255, 255)), anchor="mm")


def build(out, reg):
    areas = text_areas.TextAreas(text_areas.load())
    w, h = reg.size(PICTURE)
    c = Canvas(w, h)
    list_panel(c, reg)
    row_card(c, reg)
    left_panel(c, reg, areas)
    for lit in (False, True):
        suffix = "_lit" if lit else ""
        icon_face(c, reg, "eye" + suffix, "eye", lit)
        icon_face(c, reg, "monitor" + suffix, "monitor", lit)
        next_face(c, reg, "next" + suffix, lit)
    word(c, reg, "watch_word", "WATCH")
    word(c, reg, "instant_word", "INSTANT")
    mark(c, reg, "mark_win", "disc", GOOD, "W")
    mark(c, reg, "mark_loss", "square", BAD, "L")
    mark(c, reg, "mark_draw", "diamond", mix(GOLD, (90, 90, 90), 0.2), "D")
    save(c.result(), out + "/" + PICTURE)
