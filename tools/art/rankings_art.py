"""The rankings screen's sheet, RANKS.jpg: the career top bar, the left panel with the
category, own-boxer and date selectors and their six arrows, the list panel whose stripes lie
under the screen's rows (y 124 + 17 i), and below the screen the buttons and markers."""
from PIL import Image

from common import (Canvas, button, copy_ground, grain, inset, panel, rgba, save, vignette, mix,
                    GOLD, GOLD_LIGHT, RED, MUTED, TEXT, GOOD, BAD, RIM)
import icons
import screens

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

# Column heads over the list: (text, x, anchor) where the screen prints the columns.
COLUMNS = (("#", 452.5, "mm"), ("BOXER", 485, "lm"), ("W", 634, "mm"), ("D", 670, "mm"),
           ("L", 708.5, "mm"), ("KO", 739.5, "mm"))


def arrow_face(c, x, y, w, h, left, lit):
    button(c, x, y, w, h, lit=lit, radius=5)
    icons.draw(c, "triangle_left" if left else "triangle_right", x + w / 2, y + h / 2, h - 6,
               GOLD_LIGHT if lit else TEXT)


def worded_button(c, x, y, w, h, word, lit, accent, icon=None, icon_first=True):
    button(c, x, y, w, h, lit=lit, radius=7, accent=accent)
    col = GOLD_LIGHT if lit else TEXT
    size = 11 if len(word) > 2 else 13
    if icon is None:
        c.text(x + w / 2, y + h / 2 + 1, word, size, rgba(col), anchor="mm", spacing=1)
        return
    # An arrow beside the word, the pair centred on the face.
    ix = x + 11 if icon_first else x + w - 11
    tx = x + 19 if icon_first else x + w - 19
    icons.draw(c, icon, ix, y + h / 2, 9, col)
    c.text(tx, y + h / 2 + 1, word, 10, rgba(col), anchor="lm" if icon_first else "rm")


def caption(c, cx, y, word):
    """A small gold heading with a hairline either side."""
    c.text(cx, y, word, 10, rgba(GOLD), anchor="mm", spacing=2)
    half = len(word) * 4.6 + 12
    c.rect(52, y, cx - half - 52, 1, rgba(GOLD, 90))
    c.rect(cx + half, y, 408 - cx - half, 1, rgba(GOLD, 90))


def left_panel(c):
    panel(c, 40, 105, 380, 385, radius=12)
    # the category selector
    inset(c, 71, 109, 320, 24, radius=6)
    caption(c, 230, 164, "SELECT ONE OF YOUR BOXERS")
    inset(c, 98, 179, 268, 24, radius=6)
    # the own boxer's stats, then the opponent's
    inset(c, 50, 229, 360, 46, radius=6, alpha=160)
    caption(c, 230, 297, "OPPONENT")
    c.rect(50, 312, 360, 16, rgba((255, 255, 255), 8), radius=4)
    inset(c, 50, 328, 360, 46, radius=6, alpha=160)
    caption(c, 230, 393, "FIGHT DATE")
    inset(c, 98, 407, 268, 28, radius=6)
    for rows_top in (229, 328):
        for k in range(3):
            y = rows_top + 2 + 14 * k
            c.rect(54, y, 352, 13, rgba((255, 255, 255), 10 if k % 2 == 0 else 4), radius=3)
        c.rect(230, rows_top + 4, 1, 38, rgba(RIM))
    for name, (x, y, left) in ARROWS.items():
        arrow_face(c, x, y, 24, 18, left, False)


def list_panel(c):
    panel(c, 426, 103, 336, 394, radius=12, header=19, header_colour=(56, 44, 22))
    for text, x, anchor in COLUMNS:
        c.text(x, 113, text, 9, rgba(GOLD_LIGHT), anchor=anchor, spacing=1)
    for i in range(ROWS):
        y = ROW_TOP + ROW_STEP * i
        c.rect(LIST_X, y, LIST_W, ROW_H, rgba((255, 255, 255), 13 if i % 2 == 0 else 5), radius=3)
    # the footer under the rows: the page buttons and the page line between them
    c.rect(434, 465, 320, 1, rgba(GOLD, 90))
    inset(c, 532, 470, 162, 20, radius=5, alpha=140)


def sheet_parts(c, reg):
    x, y, s, _ = reg["RANKS.jpg", "climb"]
    icons.draw(c, "triangle_up", x + s / 2, y + s / 2, s, GOOD)
    x, y, s, _ = reg["RANKS.jpg", "fall"]
    icons.draw(c, "triangle_down", x + s / 2, y + s / 2, s, BAD)
    for name, (sx, sy, left) in ARROWS.items():
        x, y, w, h = reg["RANKS.jpg", name]
        copy_ground(c, (sx, sy), (x, y), w, h)
        arrow_face(c, x, y, w, h, left, True)
    faces = (("ok", OK_AT, "OK", GOLD, None, True), ("cancel", OK_AT, "CANCEL", RED, None, True),
             ("page_up", PAGE_UP_AT, "PREV", GOLD, "triangle_up", True),
             ("page_down", PAGE_DOWN_AT, "NEXT", GOLD, "triangle_down", False))
    for name, at, word, accent, icon, icon_first in faces:
        for region, lit in ((name, False), (name + "_lit", True)):
            x, y, w, h = reg["RANKS.jpg", region]
            copy_ground(c, at, (x, y), w, h)
            worded_button(c, x, y, w, h, word, lit, accent, icon, icon_first)
    # the booked fight over the date selector: its date on the left, its purse on the right
    x, y, w, h = reg["RANKS.jpg", "booked"]
    copy_ground(c, BOOKED_AT, (x, y), w, h)
    c.gradient_rect(x + 1, y + 1, w - 2, h - 2, (58, 46, 20), (30, 25, 14), radius=7)
    c.rect(x + 1, y + 1, w - 2, h - 2, None, radius=7, outline=rgba(GOLD), width=1)
    c.rect(x + 173, y + 6, 1, h - 12, rgba(GOLD, 120))
    icons.draw(c, "calendar", x + 17, y + h / 2, 16, GOLD_LIGHT)
    icons.draw(c, "coin", x + 196, y + h / 2, 16, GOLD_LIGHT)
    c.text(x + 294, y + h / 2 + 1, "PURSE", 10, rgba(MUTED), anchor="rm", spacing=1)


def ranks(out, reg):
    w, h = reg.size("RANKS.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    screens.career_ground(c, 101)
    # the same top bar as the other career screens, so it can stand in for menu.jpg's
    for k in range(6):
        screens.nav_button(c, 25 + 75 * k, 19, k, False)
    inset(c, 490, 64, 270, 22, radius=6)
    left_panel(c)
    list_panel(c)
    c.gradient_rect(0, 600, w, h - 600, (16, 19, 28), (16, 19, 28))
    screen = c.result()
    screen.paste(vignette(screen.crop((0, 0, 800, 600)), 0.3), (0, 0))
    # The faces below the screen stand on copies of the finished screen's ground, vignette
    # and all, so a lit face drawn over its button matches what lies around it.
    parts = Canvas(w, h)
    parts.img.paste(screen.resize(parts.img.size, Image.LANCZOS), (0, 0))
    sheet_parts(parts, reg)
    img = parts.result()
    img.paste(screen.crop((0, 0, 800, 600)), (0, 0))
    save(grain(img, 102), out + "/RANKS.jpg")


def build(out, reg):
    ranks(out, reg)
