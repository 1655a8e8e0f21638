# SPDX-License-Identifier: GPL-3.0-or-later
"""The autosave's buttons, AUTOSAVE.png: the title's continue button in the look of the title's
own four, the next-month screen's undo-last-month button, and the two buttons of its question
(undo, cancel), each with its lit face. Regions in regions.tsv (picture AUTOSAVE.png)."""
from common import Canvas, button, rgba, save, GOLD, GOLD_LIGHT
import icons
import next_month_art

PICTURE = "AUTOSAVE.png"


def continue_face(c, reg, name, lit):
    """As the title's buttons: an icon in a dark disc, the word beside it."""
    x, y, w, h = reg[PICTURE, name]
    button(c, x, y, w, h, lit=lit, radius=10, accent=GOLD)
    c.ellipse(x + 10, y + h / 2 - 18, 36, 36, rgba((0, 0, 0), 90))
    icons.draw(c, "play", x + 29, y + h / 2, 20, GOLD_LIGHT if lit else (200, 170, 90))
    col = (255, 244, 214) if lit else (225, 228, 235)
    c.text(x + 58, y + h / 2 + 1, "CONTINUE", 17, rgba(col), anchor="lm", spacing=1)


def worded_face(c, reg, name, word, icon, lit):
    """As the next-month button: the word on the face; lit, it fills gold with dark letters."""
    x, y, w, h = reg[PICTURE, name]
    ink = next_month_art.gold_face(c, x, y, w, h, lit)
    shift = 7 if icon else 0
    c.text(x + w / 2 + shift, y + h / 2 + 0.5, word, 9, rgba(ink), anchor="mm", shadow=not lit)
    if icon:
        icons.draw(c, icon, x + 14, y + h / 2, 9, ink if lit else GOLD)


def build(out, reg):
    w, h = reg.size(PICTURE)
    c = Canvas(w, h)
    for lit in (False, True):
        suffix = "_lit" if lit else ""
        continue_face(c, reg, "continue" + suffix, lit)
        worded_face(c, reg, "undo" + suffix, "UNDO LAST MONTH", "triangle_left", lit)
        worded_face(c, reg, "confirm" + suffix, "UNDO", None, lit)
        worded_face(c, reg, "cancel" + suffix, "CANCEL", None, lit)
    save(c.result(), out + "/" + PICTURE)
