# SPDX-License-Identifier: GPL-3.0-or-later
"""The fight night's sheets: FIGHT.jpg (the commentary backdrop, the speed and scroll buttons with
their words and lit faces, the line markers in the colours of their corners, the count digits,
the banners and the two "continue" pictures) and STARLET.jpg (the corner: the scene, the injury
pictures, the settings' buttons, the worded start buttons, the meter and the round badges)."""
import numpy as np
from PIL import Image, ImageFilter

from common import (Canvas, ground, panel, button, inset, grain, vignette, save, mix, rgba,
                    GOLD, GOLD_LIGHT, RED, BLUE, TEXT, MUTED, RIM)
import fight_art
import icons
import scenery

# The speed buttons by their hints (texts 253-255): button n sets the delay factor 4 - n.
SPEED_ICONS = ("play", "fast", "fastest")
SPEED_WORDS = ("NORMAL", "FAST", "VERY FAST")
SCROLL_WORDS = {"scrollup": "SCROLL UP", "scrolldown": "SCROLL DOWN"}
# The markers by what their kinds mean: the opponent's corner (kind 1), the player's (kind 0),
# the referee (kind 2), in the tints the head-up display gives the two corners.
MARKER_COLOURS = {"marker0": (230, 77, 77), "marker1": (26, 102, 255)}


def speed_face(sheet, x, y, bw, bh, i, lit):
    button(sheet, x, y, bw, bh, radius=8, lit=lit)
    icons.draw(sheet, SPEED_ICONS[i], x + bw / 2, y + 13, 16, GOLD_LIGHT if not lit else TEXT)
    sheet.text(x + bw / 2, y + 29, SPEED_WORDS[i], 9, rgba(TEXT), anchor="mm")


def scroll_face(sheet, x, y, bw, bh, name, lit):
    button(sheet, x, y, bw, bh, radius=9, lit=lit)
    kind = "triangle_up" if name == "scrollup" else "triangle_down"
    word = SCROLL_WORDS[name]
    f = 12
    width = len(word) * 8
    icons.draw(sheet, kind, x + bw / 2 - width / 2 - 12, y + bh / 2, 20, GOLD_LIGHT if not lit else TEXT)
    sheet.text(x + bw / 2 + 6, y + bh / 2 + 1, word, f, rgba(TEXT), anchor="mm")


def marker(sheet, name, x, y, s):
    sheet.ellipse(x + 1, y + 1, s - 2, s - 2, rgba((10, 12, 18)))
    if name in MARKER_COLOURS:
        col = MARKER_COLOURS[name]
        sheet.ellipse(x + 2, y + 2, s - 4, s - 4, rgba(mix(col, (0, 0, 0), 0.35)))
        sheet.ellipse(x + 3, y + 3, s - 6, s - 6, rgba(col))
        sheet.ellipse(x + 5, y + 4, s / 3, s / 4, (255, 255, 255, 120))
        return
    # the referee: his striped shirt in a white ring
    sheet.ellipse(x + 2, y + 2, s - 4, s - 4, rgba((235, 235, 235)))
    for k in range(3):
        sheet.rect(x + 6 + 3 * k, y + 4, 1.6, s - 8, rgba((20, 20, 24)))


def continue_picture(sheet, x, y, w, h, title, colour):
    sheet.shadow(x + 2, y + 2, w - 4, h - 4, radius=10, blur=3, opacity=160, offset=(1, 2))
    sheet.gradient_rect(x + 2, y + 2, w - 4, h - 4, mix(colour, (20, 22, 32), 0.55), (14, 16, 24), radius=10)
    sheet.rect(x + 2, y + 2, w - 4, h - 4, None, radius=10, outline=rgba(GOLD), width=2)
    sheet.text(x + w / 2, y + 22, title, 16, rgba(GOLD_LIGHT), anchor="mm", spacing=2)
    icons.draw(sheet, "play", x + 20, y + 49, 12, TEXT)
    sheet.text(x + w / 2 + 7, y + 49, "Click here to continue", 11, rgba(TEXT), anchor="mm")


def fight_sheet(out, reg):
    w, h = reg.size("FIGHT.jpg")
    c = Canvas(800, 600, fill=(12, 14, 22, 255))
    fight_art.ring_from_above(c, 201)
    top = c.result().filter(ImageFilter.GaussianBlur(5))
    arr = np.asarray(top).astype(float)
    arr[..., :3] *= 0.45
    sheet = Canvas(w, h, fill=(14, 17, 26, 255))
    sheet.gradient_rect(0, 600, w, h - 600, (18, 21, 32), (10, 12, 18))
    for i in range(3):
        x, y, bw, bh = reg["FIGHT.jpg", "speed%d" % (i + 1)]
        speed_face(sheet, x, y, bw, bh, i, False)
        x, y, bw, bh = reg["FIGHT.jpg", "speed%d_lit" % (i + 1)]
        speed_face(sheet, x, y, bw, bh, i, True)
    for name in ("scrollup", "scrolldown"):
        x, y, bw, bh = reg["FIGHT.jpg", name]
        scroll_face(sheet, x, y, bw, bh, name, False)
        x, y, bw, bh = reg["FIGHT.jpg", name + "_lit"]
        scroll_face(sheet, x, y, bw, bh, name, True)
    for i in range(3):
        x, y, s, _ = reg["FIGHT.jpg", "marker%d" % i]
        marker(sheet, "marker%d" % i, x, y, s)
    for name, title, col in (("continue_round", "ROUND OVER", BLUE), ("continue_fight", "FIGHT OVER", RED)):
        x, y, bw, bh = reg["FIGHT.jpg", name]
        continue_picture(sheet, x, y, bw, bh, title, col)
    for n in range(10):
        x, y, bw, bh = reg["FIGHT.jpg", "count%d" % n]
        sheet.gradient_rect(x, y + 2, bw, bh - 4, (26, 30, 44), (12, 14, 22), radius=8)
        sheet.rect(x, y + 2, bw, bh - 4, None, radius=8, outline=rgba(GOLD), width=1)
        sheet.text(x + bw / 2, y + bh / 2 + 1, str(n + 1), 34, rgba(GOLD_LIGHT), anchor="mm")
    for name, word, col, size in (("knockout", "K.O.!", RED, 30), ("stoppage", "T.K.O.", (200, 110, 30), 22)):
        x, y, bw, bh = reg["FIGHT.jpg", name]
        sheet.gradient_rect(x, y + 1, bw, bh - 2, mix(col, (255, 255, 255), 0.2), mix(col, (0, 0, 0), 0.4), radius=8)
        sheet.rect(x, y + 1, bw, bh - 2, None, radius=8, outline=rgba(GOLD_LIGHT), width=2)
        sheet.text(x + bw / 2, y + bh / 2 + 1, word, size, rgba((255, 248, 230)), anchor="mm")
    img = sheet.result()
    img.paste(Image.fromarray(arr.astype(np.uint8), "RGBA"), (0, 0))
    save(grain(img, 211), out + "/FIGHT.jpg")


# -- the corner sheet ---------------------------------------------------------------------

PART_NAMES = ("HEAD", "FACE", "BODY", "LEGS")
SKIN = (176, 122, 88)


def body_part(c, x, y, k, severity):
    """One of the four injury pictures: the part of the boxer, with bruises by severity 0..2."""
    w, h = 151, 97
    c.gradient_rect(x, y, w, h, (30, 36, 52), (16, 19, 28), radius=8)
    sk = SKIN
    dk = mix(sk, (0, 0, 0), 0.3)
    cx, cy = x + 86, y + 50
    if k == 0:  # head in profile, looking left: brow, eye, nose and mouth, the ear and the hair
        hair = rgba((32, 24, 20))
        c.rect(cx - 8, cy + 26, 24, 22, rgba(dk))
        c.ellipse(cx - 30, cy - 36, 60, 70, rgba(sk))
        c.polygon([(cx - 29, cy - 6), (cx - 39, cy + 9), (cx - 28, cy + 12)], rgba(sk))
        c.ellipse(cx - 30, cy - 40, 62, 26, hair)
        c.ellipse(cx + 4, cy - 34, 28, 48, hair)
        c.ellipse(cx + 2, cy - 8, 12, 18, rgba(dk))
        c.rect(cx - 27, cy - 14, 13, 3, rgba((40, 28, 22)), radius=1)
        c.ellipse(cx - 24, cy - 9, 9, 6, rgba((245, 240, 235)))
        c.ellipse(cx - 24, cy - 8, 4, 4, rgba((40, 30, 25)))
        c.rect(cx - 28, cy + 20, 10, 3, rgba((120, 60, 50)), radius=1)
        spots = ((cx - 16, cy - 20), (cx + 12, cy + 8), (cx - 4, cy - 26))
    elif k == 1:  # face: eyes, brows, nose, mouth
        c.ellipse(cx - 32, cy - 40, 64, 80, rgba(sk))
        for ex in (-14, 14):
            c.ellipse(cx + ex - 8, cy - 12, 16, 9, rgba((245, 240, 235)))
            c.ellipse(cx + ex - 3, cy - 11, 7, 7, rgba((40, 30, 25)))
            c.rect(cx + ex - 10, cy - 20, 20, 4, rgba((40, 28, 22)), radius=2)
        c.polygon([(cx, cy - 6), (cx + 6, cy + 10), (cx - 6, cy + 10)], rgba(dk))
        c.rect(cx - 10, cy + 18, 20, 4, rgba((120, 60, 50)), radius=2)
        spots = ((cx - 14, cy - 10), (cx + 14, cy - 10), (cx + 2, cy + 20))
    elif k == 2:  # torso
        # the shoulders clear of the painted word
        c.polygon([(cx - 36, cy - 27), (cx + 36, cy - 27), (cx + 28, cy + 44), (cx - 28, cy + 44)], rgba(sk))
        c.line([(cx, cy - 24), (cx, cy + 40)], rgba(dk), width=2)
        for yy in (-22, -6, 10):
            c.arc(cx - 26, cy + yy, 24, 12, 200, 340, rgba(dk), width=2)
            c.arc(cx + 2, cy + yy, 24, 12, 200, 340, rgba(dk), width=2)
        c.rect(cx - 32, cy + 36, 64, 10, rgba(BLUE))
        spots = ((cx - 18, cy + 4), (cx + 20, cy - 12), (cx + 6, cy + 20))
    else:  # legs and boots
        for lx in (-18, 14):
            c.polygon([(cx + lx - 10, cy - 44), (cx + lx + 10, cy - 44), (cx + lx + 8, cy + 28), (cx + lx - 8, cy + 28)], rgba(sk))
            c.rect(cx + lx - 11, cy + 26, 24, 20, rgba((28, 30, 38)), radius=4)
            c.rect(cx + lx - 9, cy + 28, 20, 3, (255, 255, 255, 60))
        c.rect(cx - 30, cy - 46, 60, 16, rgba(BLUE), radius=3)
        spots = ((cx - 18, cy - 10), (cx + 16, cy + 4), (cx - 16, cy + 14))
    c.text(x + 8, y + 8, PART_NAMES[k], 11, rgba(MUTED), anchor="la", spacing=2)
    if severity:
        n = 2 if severity == 1 else 3
        for sx, sy in spots[:n]:
            r = 9 if severity == 1 else 13
            c.glow(sx, sy, r * 2, (150, 20, 30), 170 if severity == 1 else 230)
            c.ellipse(sx - r / 2, sy - r / 3, r, r * 0.7, rgba((110, 30, 60), 150))
        if severity == 2:
            c.rect(x, y, w, h, rgba((200, 30, 30), 50), radius=8)
            c.rect(x, y, w, h, None, radius=8, outline=rgba((230, 60, 50)), width=2)
            for sx, sy in spots[:2]:
                c.polygon([(sx + 4, sy + 4), (sx + 8, sy + 16), (sx + 4, sy + 20), (sx, sy + 16)], rgba((170, 10, 20), 220))
        else:
            c.rect(x, y, w, h, None, radius=8, outline=rgba((220, 150, 50)), width=2)
    else:
        c.rect(x, y, w, h, None, radius=8, outline=rgba(RIM), width=1)


SETTING_ICONS = (("target", "shield", "balance"), ("fist", "balance", "shield"), ("moon", "cross", "megaphone"))
SETTING_ACCENT = ((200, 60, 50), (212, 167, 58), (60, 150, 110))


def setting_button(c, x, y, s, v):
    accent = SETTING_ACCENT[s]
    button(c, x + 1, y + 1, 150, 94, radius=12, accent=accent, lit=False)
    c.rect(x + 1, y + 1, 150, 94, None, radius=12, outline=rgba(accent), width=2)
    cx, cy = x + 76, y + 46
    c.ellipse(cx - 32, cy - 32, 64, 64, rgba(mix(accent, (0, 0, 0), 0.55)))
    if s == 0:  # where the punches go
        if v == 0:
            c.ellipse(cx - 16, cy - 22, 32, 36, rgba(SKIN))
            icons.draw(c, "target", cx, cy - 6, 26, (230, 60, 50), 210)
        elif v == 1:
            c.polygon([(cx - 22, cy - 22), (cx + 22, cy - 22), (cx + 16, cy + 22), (cx - 16, cy + 22)], rgba(SKIN))
            icons.draw(c, "target", cx, cy + 4, 26, (230, 60, 50), 210)
        else:
            c.ellipse(cx - 26, cy - 24, 22, 24, rgba(SKIN))
            c.polygon([(cx + 2, cy - 8), (cx + 28, cy - 8), (cx + 24, cy + 22), (cx + 6, cy + 22)], rgba(SKIN))
            icons.draw(c, "target", cx - 15, cy - 12, 16, (230, 60, 50), 210)
            icons.draw(c, "target", cx + 15, cy + 6, 16, (230, 60, 50), 210)
    else:
        kind = SETTING_ICONS[s][v]
        icons.draw(c, kind, cx, cy, 46, (240, 236, 226))
        if s == 1 and v == 0:
            icons.draw(c, "triangle_right", cx + 34, cy, 16, GOLD_LIGHT)
    for i in range(3):
        c.ellipse(x + 62 + 11 * i, y + 84, 7, 7, rgba(accent if i == v else (60, 66, 80)))


def round_badge(c, x, y, r):
    c.gradient_rect(x + 2, y + 2, 76, 55, (50, 40, 20), (22, 18, 10), radius=10)
    c.rect(x + 2, y + 2, 76, 55, None, radius=10, outline=rgba(GOLD), width=2)
    c.text(x + 40, y + 14, "ROUND", 10, rgba(GOLD), anchor="mm", spacing=2)
    c.text(x + 40, y + 37, str(r), 26, rgba(GOLD_LIGHT), anchor="mm")


def corner_scene(c):
    ground(c, 0, 0, 800, 600, (12, 15, 26), (22, 26, 38))
    scenery.crowd(c, 190, 0, 420, 150, 231, density=0.9)
    c.gradient_rect(190, 0, 420, 180, (12, 15, 26), (12, 15, 26), alpha=120)
    scenery.spotlight(c, 400, 0, 400, 430, 20, 150, opacity=50)
    # blue corner: the post, the ropes running away, the stool, bucket and towel
    c.polygon([(200, 430), (600, 430), (560, 330), (240, 330)], rgba((150, 142, 128)))
    c.glow(400, 400, 180, (255, 240, 210), 60)
    scenery.ring_ropes(c, 210, 590, 215, colour=(60, 110, 210), spacing=32, sag=8)
    c.rect(392, 170, 16, 175, rgba((30, 50, 100)), radius=5)
    c.rect(386, 170, 28, 140, rgba(BLUE), radius=8)
    c.rect(390, 176, 6, 120, (255, 255, 255, 50), radius=3)
    c.rect(350, 350, 100, 14, rgba((120, 80, 50)), radius=5)   # stool
    for lx in (356, 436):
        c.rect(lx, 362, 8, 50, rgba((90, 60, 40)))
    c.polygon([(470, 380), (510, 380), (505, 420), (475, 420)], rgba((150, 150, 160)))  # bucket
    c.ellipse(468, 374, 44, 12, rgba((110, 110, 120)))
    c.polygon([(300, 300), (330, 296), (336, 348), (304, 352)], rgba((235, 235, 235)))  # towel
    c.gradient_rect(0, 425, 800, 175, (8, 10, 16), (6, 7, 12), alpha=210)
    # the corner's plate, where the hint tells the player what this screen is
    panel(c, 322, 110, 166, 50, radius=10, alpha=200)
    icons.draw(c, "glove", 345, 135, 26, BLUE)
    c.text(362, 135, "BLUE CORNER", 12, rgba(TEXT), anchor="lm", spacing=1)


def starlet(out, reg):
    w, h = reg.size("STARLET.jpg")
    c = Canvas(w, h, fill=(12, 14, 22, 255))
    corner_scene(c)
    for k in range(4):
        panel(c, 36, 14 + 130 * k, 164, 128, radius=10, alpha=230)
        body_part(c, 42, 21 + 130 * k, k, 0)
        inset(c, 42, 124 + 130 * k, 152, 12, radius=3)
    panel(c, 594, 20, 168, 112, radius=10, header=40, header_colour=(40, 50, 80), alpha=235)
    inset(c, 606, 67, 146, 20, radius=4)
    inset(c, 606, 97, 146, 20, radius=4)
    for s in range(3):
        panel(c, 596, 140 + 132 * s, 166, 128, radius=12, alpha=220)
        setting_button(c, 603, 146 + 132 * s, s, 0)
    panel(c, 212, 430, 376, 80, radius=10, alpha=170)
    # sheet parts
    c.gradient_rect(0, 600, w, h - 600, (14, 17, 26), (10, 12, 18))
    c.gradient_rect(800, 0, w - 800, 600, (14, 17, 26), (10, 12, 18))
    for s in range(3):
        for v in range(3):
            x, y, _, _ = reg["STARLET.jpg", "setting%d_%d" % (s, v)]
            setting_button(c, x, y, s, v)
    for k in range(4):
        x, y, _, _ = reg["STARLET.jpg", "injury%d" % k]
        body_part(c, x, y, k, 1)
        x, y, _, _ = reg["STARLET.jpg", "severe%d" % k]
        body_part(c, x, y, k, 2)
    for name, kind, col, word in (("start_ring", "ring", BLUE, "RING"),
                                  ("start_commentary", "list", GOLD, "COMMENTARY")):
        x, y, bw, bh = reg["STARLET.jpg", name]
        button(c, x, y, bw, bh, radius=6, accent=col, lit=True)
        icons.draw(c, kind, x + 14, y + bh / 2, 11, TEXT)
        c.text(x + bw / 2 + 2, y + bh / 2 + 1, word, 10, rgba(TEXT), anchor="mm", spacing=1)
        icons.draw(c, "play", x + bw - 14, y + bh / 2, 11, GOLD_LIGHT)
    x, y, mw, mh = reg["STARLET.jpg", "meter"]
    c.gradient_rect(x, y, mw, mh, (60, 190, 110), (230, 70, 50), horizontal=True)
    c.rect(x, y, mw, 2, (255, 255, 255, 70))
    for r in range(1, 13):
        x, y, _, _ = reg["STARLET.jpg", "round%d" % r]
        round_badge(c, x, y, r)
    img = c.result()
    img.paste(vignette(img.crop((0, 0, 800, 600)), 0.35), (0, 0))
    save(grain(img, 232), out + "/STARLET.jpg")


def build(out, reg):
    fight_sheet(out, reg)
    starlet(out, reg)
