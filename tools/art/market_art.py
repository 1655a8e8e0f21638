# SPDX-License-Identifier: GPL-3.0-or-later
"""The boxer market's sheet (screen 7): its background with the left panel (reputation, scouting
report, contract offer, check boxes and the filters) and the result list, and below the screen
the buttons the code draws itself and every lit face."""
from common import (Canvas, SCALE, copy_ground, panel, button, inset, grain, vignette, save, mix, rgba,
                    GOLD, GOLD_LIGHT, TEXT, MUTED, RIM)
import icons
import screens
import text_areas

PICTURE = "MARKET.jpg"
SCREEN = "market"
SECTION = (24, 27, 36)      # the flat ground of the sections the buttons sit on
SECTION_RIM = (48, 54, 68)

# Where the code draws the filter buttons (skills view) and the offer's buttons.
FILTER_MINUS = [(163, 399), (163, 422), (163, 445), (347, 399), (347, 422), (347, 445), (163, 468)]
OFFER_BUTTONS = [("minus", 65, 297), ("plus", 120, 297), ("minus", 180, 297), ("plus", 260, 297)]
WELLS = [(185, 399), (185, 422), (185, 445), (369, 399), (369, 422), (369, 445), (185, 468)]


def section(c, x, y, w, h):
    """A flat recessed band of the left panel: the buttons' faces are cut from the same ground."""
    c.rect(x, y, w, h, rgba(SECTION), radius=6)
    c.rect(x, y, w, h, None, radius=6, outline=rgba(SECTION_RIM))


INK = (28, 22, 10)   # the dark letters and icons of a lit gold face


def gold_face(c, x, y, w, h, radius):
    """A lit face: filled with the gold, so the hover reads at a glance."""
    c.shadow(x, y, w, h, radius, blur=3, opacity=150, offset=(1, 2))
    c.gradient_rect(x, y, w, h, mix(GOLD, (255, 255, 255), 0.35), mix(GOLD, (0, 0, 0), 0.1), radius=radius)
    c.rect(x, y, w, h, None, radius=radius, outline=rgba(GOLD_LIGHT), width=1)


def step_face(c, x, y, kind, lit):
    if lit:
        gold_face(c, x, y, 20, 20, 4)
    else:
        button(c, x, y, 20, 20, radius=4)
    icons.draw(c, kind, x + 10, y + 10, 14, INK if lit else TEXT)


def arrow_face(c, x, y, size, kind, lit):
    if lit:
        gold_face(c, x, y, size, size, 5)
    else:
        button(c, x, y, size, size, radius=5)
    icons.draw(c, kind, x + size / 2, y + size / 2, size - 8, INK if lit else TEXT)


def word_button(c, areas, x, y, w, h, word, label, lit, origin=(0, 0)):
    """A button with its word painted inside the label rectangle of text_areas.tsv."""
    if lit:
        gold_face(c, x, y, w, h, 7)
        ink = INK
    else:
        button(c, x, y, w, h, radius=7)
        c.rect(x + 8, y + h - 3, w - 16, 2, rgba(GOLD, 160), radius=1)
        ink = (236, 238, 242)
    text_areas.paint_label(c, areas, SCREEN, label, word, 12, rgba(ink), spacing=1, align="centre",
                           origin=origin)


def check_face(c, areas, x, y, w, box_x, label, word, lit, origin=(0, 0)):
    """A check box with its word; lit, the whole row glows so the press reads at a glance."""
    if lit:
        c.gradient_rect(x, y, w, 22, mix(GOLD, (255, 255, 255), 0.3), mix(GOLD, (0, 0, 0), 0.15), radius=5)
        c.rect(x, y, w, 22, None, radius=5, outline=rgba(GOLD_LIGHT), width=1)
    box(c, box_x, y + 3, lit, ticked=False)
    text_areas.paint_label(c, areas, SCREEN, label, word, 11, rgba(INK if lit else TEXT), origin=origin,
                           bold=True)


def box(c, x, y, lit, ticked):
    c.rect(x, y, 16, 16, rgba((8, 9, 13)), radius=3)
    c.rect(x, y, 16, 16, None, radius=3, outline=rgba(GOLD if lit else MUTED), width=1)
    if ticked:
        icons.draw(c, "check", x + 8, y + 8, 13, GOLD_LIGHT if lit else (110, 220, 140))


def left_panel(c, areas):
    panel(c, 40, 100, 380, 396, radius=12)
    inset(c, 46, 105, 368, 19, radius=5)
    icons.draw(c, "star", 398, 114, 12, GOLD)
    # the scouting report: a dark stage with the bars' ground lines
    inset(c, 46, 127, 368, 130, radius=6, fill=(10, 12, 18))
    for level in (25, 50, 75, 99):
        y = 235 - level / 1.75
        c.rect(54, y, 352, 1, rgba((255, 255, 255), 14))
    c.rect(54, 235, 352, 1, rgba(RIM))
    for k in range(7):
        cx = 76 + 51 * k
        c.rect(cx - 10, 235, 20, 2, rgba((255, 255, 255), 24))
    # the offer and the filters sit on flat sections, so the lit faces match their ground
    section(c, 46, 261, 368, 76)
    section(c, 46, 367, 368, 125)
    c.rect(54, 394, 352, 1, rgba(GOLD, 90))
    for k in range(3):
        c.rect(50, 398 + 23 * k, 360, 22, rgba((255, 255, 255), 8 if k % 2 == 0 else 4), radius=4)
    c.rect(50, 467, 178, 22, rgba((255, 255, 255), 8), radius=4)


def right_panel(c):
    panel(c, 428, 96, 327, 370, radius=10, header=24, header_colour=(56, 44, 22))
    for i in range(20):
        c.rect(432, 124 + 17 * i, 320, 16, rgba((255, 255, 255), 12 if i % 2 == 0 else 4), radius=3)
    for x in (557, 588, 616, 644, 672, 700, 728):
        c.rect(x, 101, 1, 16, rgba(GOLD_LIGHT, 60))


def background(c, reg, areas):
    screens.career_ground(c, 111)
    for k in range(6):
        screens.nav_button(c, 25 + 75 * k, 19, k, False)
    inset(c, 490, 64, 270, 22, radius=6)
    screens.status_band(c)
    left_panel(c, areas)
    right_panel(c)


def buttons_and_faces(c, reg, areas):
    """The lit faces take their ground from where they are drawn, then the painted buttons go on."""
    r = lambda name: reg[PICTURE, name]
    faces = [("minus", FILTER_MINUS[0]), ("plus", (212, 399)), ("minus_lit", FILTER_MINUS[0]),
             ("plus_lit", (212, 399)), ("view_back_lit", (44, 370)), ("view_forward_lit", (394, 370)),
             ("page_up_lit", (470, 469)), ("page_down_lit", (700, 469)), ("search_lit", (233, 468)),
             ("clear_lit", (326, 468)), ("offer_lit", (325, 300)), ("well_wide", (185, 399)),
             ("unranked_lit", (45, 340)), ("interested_lit", (240, 340))]
    for name, at in faces:
        x, y, w, h = r(name)
        copy_ground(c, at, (x, y), w, h)
    for name in ("box_ticked", "box_ticked_lit"):
        x, y, _, _ = r(name)
        copy_ground(c, (47, 343), (x, y), 16, 16)

    # on the screen: the offer's buttons and wells, the check boxes, the view arrows, search and
    # clear, the page arrows and the filters' wells (their buttons are the code's, by view)
    for kind, x, y in OFFER_BUTTONS:
        step_face(c, x, y, kind, False)
    inset(c, 87, 297, 31, 20, radius=4)
    inset(c, 202, 297, 56, 20, radius=4)
    word_button(c, areas, 325, 300, 88, 28, "OFFER", "offer", False)
    check_face(c, areas, 45, 340, 166, 47, "unranked", "Unranked only", False)
    check_face(c, areas, 240, 340, 176, 242, "interested", "Interested only", False)
    arrow_face(c, 44, 370, 22, "triangle_left", False)
    arrow_face(c, 394, 370, 22, "triangle_right", False)
    word_button(c, areas, 233, 468, 88, 24, "SEARCH", "search", False)
    word_button(c, areas, 326, 468, 88, 24, "CLEAR", "clear", False)
    arrow_face(c, 470, 469, 24, "triangle_up", False)
    arrow_face(c, 700, 469, 24, "triangle_down", False)
    for x, y in WELLS:
        inset(c, x, y, 25, 20, radius=4)

    # below the screen; a face's shadow must not reach up onto it
    screen = c.img.crop((0, 0, 800 * SCALE, 600 * SCALE))
    x, y, _, _ = r("minus")
    step_face(c, x, y, "minus", False)
    x, y, _, _ = r("plus")
    step_face(c, x, y, "plus", False)
    x, y, _, _ = r("minus_lit")
    step_face(c, x, y, "minus", True)
    x, y, _, _ = r("plus_lit")
    step_face(c, x, y, "plus", True)
    x, y, s, _ = r("view_back_lit")
    arrow_face(c, x, y, s, "triangle_left", True)
    x, y, s, _ = r("view_forward_lit")
    arrow_face(c, x, y, s, "triangle_right", True)
    x, y, s, _ = r("page_up_lit")
    arrow_face(c, x, y, s, "triangle_up", True)
    x, y, s, _ = r("page_down_lit")
    arrow_face(c, x, y, s, "triangle_down", True)
    for name, at, word, label in (("search_lit", (233, 468), "SEARCH", "search"),
                                  ("clear_lit", (326, 468), "CLEAR", "clear"),
                                  ("offer_lit", (325, 300), "OFFER", "offer")):
        x, y, w, h = r(name)
        word_button(c, areas, x, y, w, h, word, label, True, origin=(at[0] - x, at[1] - y))
    x, y, w, h = r("well_wide")
    inset(c, x, y, w, h, radius=4)
    x, y, _, _ = r("box_ticked")
    box(c, x, y, False, True)
    x, y, _, _ = r("box_ticked_lit")
    c.rect(x - 1, y - 1, 18, 18, rgba(mix(GOLD, (255, 255, 255), 0.2)))
    box(c, x, y, True, True)
    for name, at, w, word, label in (("unranked_lit", (45, 340), 166, "Unranked only", "unranked"),
                                     ("interested_lit", (240, 340), 176, "Interested only", "interested")):
        x, y, _, _ = r(name)
        check_face(c, areas, x, y, w, x + 2, label, word, True, origin=(at[0] - x, at[1] - y))
    c.img.paste(screen, (0, 0))


def market(out, reg):
    areas = text_areas.TextAreas(text_areas.load())
    w, h = reg.size(PICTURE)
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    c.gradient_rect(0, 600, w, h - 600, (16, 19, 28), (16, 19, 28))
    background(c, reg, areas)
    # The vignette goes on before the faces take their ground, so they match it where drawn.
    screen = (0, 0, 800 * SCALE, 600 * SCALE)
    c.img.paste(vignette(c.img.crop(screen), 0.3), screen[:2])
    buttons_and_faces(c, reg, areas)
    save(grain(c.result(), 112), out + "/" + PICTURE)


def build(out, reg):
    market(out, reg)
