# SPDX-License-Identifier: GPL-3.0-or-later
"""Fight pictures: the ring seen from above with its crowd flashes, the fight sheet (commentary
backdrop, speed buttons, line markers, count digits and banners), the corner sheet, the
commentary panel and the three result scenes."""
import numpy as np
from PIL import Image, ImageFilter

from common import (Canvas, ground, panel, button, inset, grain, vignette, save, mix, rgba,
                    GOLD, GOLD_LIGHT, RED, BLUE, TEXT, MUTED, RIM, GOOD, BAD)
import figures
import icons
import portraits
import scenery

ROPES = (50, 60, 450, 460)  # the ring's ropes on the fight screen (left, top, right, bottom)


def ring_from_above(c, seed):
    ground(c, 0, 0, 800, 600, (12, 14, 22), (18, 20, 30))
    scenery.crowd(c, -10, -6, 820, 42, seed, density=1.1)
    scenery.crowd(c, -10, 492, 520, 110, seed + 1, density=1.0)
    for y in range(40, 500, 14):
        scenery.crowd(c, -8, y, 38, 14, seed + y, density=1.0)
        scenery.crowd(c, 462, y, 40, 14, seed + 1000 + y, density=1.0)
    c.gradient_rect(0, 0, 800, 600, (0, 0, 0), (0, 0, 0), alpha=70)
    l, t, r, b = ROPES
    c.shadow(l - 22, t - 22, r - l + 44, b - t + 44, radius=6, blur=12, opacity=200, offset=(0, 6))
    c.rect(l - 22, t - 22, r - l + 44, b - t + 44, rgba((24, 32, 58)), radius=4)   # apron
    c.rect(l - 22, t - 22, r - l + 44, 4, rgba(GOLD, 160))
    c.gradient_rect(l - 6, t - 6, r - l + 12, b - t + 12, (206, 198, 182), (178, 170, 156))  # canvas
    c.glow((l + r) / 2, (t + b) / 2, 260, (255, 244, 220), 90)
    # the centre emblem, worn into the canvas
    cx, cy = (l + r) / 2, (t + b) / 2
    c.ellipse(cx - 70, cy - 70, 140, 140, None, outline=rgba((150, 120, 60), 90), width=6)
    c.polygon(icons.star_points(cx, cy, 48, 20), rgba((160, 128, 60), 70))
    c.text(cx, cy + 84, "KORVANTA", 18, rgba((120, 100, 60), 80), anchor="mm", spacing=6, shadow=False)
    rng = np.random.default_rng(seed + 5)
    for _ in range(40):  # scuffs
        x, y = l + rng.random() * (r - l), t + rng.random() * (b - t)
        c.ellipse(x, y, 6 + rng.random() * 18, 3 + rng.random() * 6, (90, 80, 70, 18))
    # ropes: three strands on each side, seen from above as close parallel lines
    for i, col in enumerate(((200, 50, 46), (235, 235, 235), (46, 96, 200))):
        o = 2 + i * 6
        for pts in (((l - o, t - o), (r + o, t - o)), ((r + o, t - o), (r + o, b + o)),
                    ((r + o, b + o), (l - o, b + o)), ((l - o, b + o), (l - o, t - o))):
            c.line([(pts[0][0] + 2, pts[0][1] + 3), (pts[1][0] + 2, pts[1][1] + 3)], (0, 0, 0, 70), width=3)
            c.line(list(pts), rgba(col), width=3)
    for (px, py), col in (((l, t), RED), ((r, b), BLUE), ((r, t), (235, 235, 235)), ((l, b), (235, 235, 235))):
        c.ellipse(px - 20, py - 20, 40, 40, (0, 0, 0, 90))
        c.rect(px - 14, py - 14, 28, 28, rgba(col), radius=6)
        c.rect(px - 10, py - 12, 20, 6, (255, 255, 255, 70), radius=3)
    # lamps above the ring
    scenery.smoke(c, seed + 9, opacity=14)


def ringback(out, reg):
    w, h = reg.size("ringback.jpg")
    c = Canvas(w, h, fill=(12, 14, 22, 255))
    ring_from_above(c, 201)
    img = c.result()
    base = img.crop((0, 502, 125, 602))
    for f in (1, 2, 3):
        fc = Canvas(125, 100)
        fc.img.paste(base.resize((250, 200), Image.LANCZOS), (0, 0))
        scenery.flashbulbs(fc, 6, 8, 113, 84, 300 + f, f + 1)
        x, y, _, _ = reg["ringback.jpg", "flash%d" % f]
        img.paste(fc.result(), (x, y))
    img.paste(vignette(img.crop((0, 0, 800, 600)), 0.3), (0, 0))
    save(grain(img, 202), out + "/ringback.jpg")


SPEED_ICONS = ("play", "fast", "fastest")


def fight_sheet(out, reg):
    w, h = reg.size("FIGHT.jpg")
    c = Canvas(800, 600, fill=(12, 14, 22, 255))
    ring_from_above(c, 201)
    top = c.result().filter(ImageFilter.GaussianBlur(5))
    arr = np.asarray(top).astype(float)
    arr[..., :3] *= 0.45
    sheet = Canvas(w, h, fill=(14, 17, 26, 255))
    sheet.gradient_rect(0, 600, w, h - 600, (18, 21, 32), (10, 12, 18))
    for i in range(3):
        x, y, bw, bh = reg["FIGHT.jpg", "speed%d" % (i + 1)]
        button(sheet, x, y, bw, bh, radius=8)
        icons.draw(sheet, SPEED_ICONS[i], x + bw / 2, y + bh / 2, 24, GOLD_LIGHT)
    for name, kind in (("scrollup", "triangle_up"), ("scrolldown", "triangle_down")):
        x, y, bw, bh = reg["FIGHT.jpg", name]
        button(sheet, x, y, bw, bh, radius=9)
        icons.draw(sheet, kind, x + bw / 2, y + bh / 2, 26, GOLD_LIGHT)
    for i, col in enumerate((GOOD, MUTED, BAD)):
        x, y, s, _ = reg["FIGHT.jpg", "marker%d" % i]
        sheet.ellipse(x + 1, y + 1, s - 2, s - 2, rgba(mix(col, (0, 0, 0), 0.3)))
        sheet.ellipse(x + 3, y + 3, s - 6, s - 6, rgba(col))
        sheet.ellipse(x + 5, y + 4, s / 3, s / 4, (255, 255, 255, 110))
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
    if k == 0:  # head in profile with the hair
        c.ellipse(cx - 30, cy - 36, 60, 70, rgba(sk))
        c.ellipse(cx - 32, cy - 38, 62, 34, rgba((32, 24, 20)))
        c.ellipse(cx + 22, cy - 6, 14, 20, rgba(dk))
        c.rect(cx - 12, cy + 28, 24, 20, rgba(dk))
        spots = ((cx - 14, cy - 12), (cx + 8, cy + 4), (cx - 2, cy - 24))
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
        c.polygon([(cx - 42, cy - 40), (cx + 42, cy - 40), (cx + 30, cy + 44), (cx - 30, cy + 44)], rgba(sk))
        c.line([(cx, cy - 36), (cx, cy + 40)], rgba(dk), width=2)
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
    panel(c, 232, 430, 335, 80, radius=10, alpha=170)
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
    for name, kind, col in (("start_ring", "ring", BLUE), ("start_commentary", "list", GOLD)):
        x, y, bw, bh = reg["STARLET.jpg", name]
        button(c, x, y, bw, bh, radius=6, accent=col, lit=True)
        icons.draw(c, kind, x + 62, y + bh / 2, 12, TEXT)
        icons.draw(c, "play", x + 86, y + bh / 2, 12, GOLD_LIGHT)
    x, y, mw, mh = reg["STARLET.jpg", "meter"]
    c.gradient_rect(x, y, mw, mh, (60, 190, 110), (230, 70, 50), horizontal=True)
    c.rect(x, y, mw, 2, (255, 255, 255, 70))
    for r in range(1, 13):
        x, y, _, _ = reg["STARLET.jpg", "round%d" % r]
        round_badge(c, x, y, r)
    img = c.result()
    img.paste(vignette(img.crop((0, 0, 800, 600)), 0.35), (0, 0))
    save(grain(img, 232), out + "/STARLET.jpg")


def text_only(out, reg):
    w, h = reg.size("text-only.png")
    c = Canvas(w, h)
    c.rect(0, 0, w, h, rgba((12, 15, 24), 215), radius=10)
    c.gradient_rect(0, 0, w, 32, (40, 48, 70), (24, 28, 42), radius=10, alpha=235)
    c.rect(0, 31, w, 1, rgba(GOLD, 200))
    for row in range(12):
        c.rect(4, 40 + 30 * row, w - 8, 28, rgba((255, 255, 255), 12 if row % 2 == 0 else 4), radius=4)
    for x in (303, 413):
        c.rect(x, 6, 1, h - 12, rgba(RIM, 200))
    c.rect(0, 0, w, h, None, radius=10, outline=rgba(RIM), width=1)
    save(c.result(), out + "/text-only.png")


def referee_params():
    """The referee: an older man, grey hair cut short, a moustache."""
    return dict(portraits.params(18), skin=(214, 170, 136), hair=(168, 164, 156), hair_style="receding",
                facial_hair="moustache", scar="none", expression="determined", age_lines=True, attire="bare",
                eye_colour=(70, 90, 110))


def result_scene(out, name, pose, seed):
    c = Canvas(800, 600, fill=(8, 10, 16, 255))
    warm = pose != "slump"
    ground(c, 0, 0, 800, 600, (10, 12, 22) if warm else (6, 8, 16), (24, 26, 38) if warm else (12, 16, 28))
    scenery.crowd(c, -10, 150, 820, 170, seed, lit=0.03 if warm else 0.0)
    c.gradient_rect(0, 140, 800, 200, (0, 0, 0), (0, 0, 0), alpha=90)
    if warm:
        scenery.flashbulbs(c, 0, 150, 800, 160, seed + 1, 14 if pose == "victory" else 6)
    c.polygon([(0, 600), (60, 400), (740, 400), (800, 600)], rgba((170, 162, 146) if warm else (90, 96, 110)))
    light = (255, 236, 200) if warm else (150, 180, 255)
    scenery.spotlight(c, 400, 0, 400, 520, 30, 220, light, opacity=60 if warm else 35)
    c.glow(400, 500, 240, light, 80)
    if pose == "victory":
        scenery.ring_ropes(c, 40, 760, 300, colour=(200, 60, 50), spacing=34, sag=12)
        champ = portraits.params(31)
        scenery.lit_figure(c, lambda f: figures.Boxer(champ, 400, 600, 420, BLUE, BLUE).victory(f),
                           darkness=0.12, rim=(255, 220, 150))
        rng = np.random.default_rng(seed + 2)
        for _ in range(160):
            x, y = rng.random() * 800, rng.random() * 480
            col = (GOLD_LIGHT, GOLD, (240, 240, 240), (200, 60, 50))[int(rng.random() * 4)]
            c.rect(x, y, 4 + rng.random() * 4, 2 + rng.random() * 3, rgba(col, 220))
    elif pose == "slump":
        # his corner: the post, the ropes running off both ways, the stool and a bucket
        scenery.ring_ropes(c, 0, 400, 250, colour=(80, 100, 150), spacing=44, sag=6)
        scenery.ring_ropes(c, 400, 800, 250, colour=(80, 100, 150), spacing=44, sag=6)
        c.rect(386, 200, 28, 250, rgba((36, 60, 110)), radius=8)
        c.rect(390, 206, 8, 230, (255, 255, 255, 40), radius=4)
        c.polygon([(318, 398), (326, 380), (474, 380), (482, 398)], rgba((90, 64, 44)))   # the stool
        for lx in (330, 456):
            c.rect(lx, 396, 14, 76, rgba((70, 50, 34)))
        c.polygon([(580, 420), (640, 420), (632, 480), (588, 480)], rgba((120, 124, 134)))   # bucket
        c.ellipse(576, 412, 68, 18, rgba((92, 96, 106)))
        loser = dict(portraits.params(14), expression="sad", eye_open=0.65, scar="bruise")

        def slumped(f):
            figures.Boxer(loser, 400, 585, 430, BLUE, BLUE).seated(f, 384, 474)
        scenery.lit_figure(c, slumped, darkness=0.3, rim=(150, 180, 255))
    else:
        scenery.ring_ropes(c, 40, 760, 300, colour=(200, 60, 50), spacing=34, sag=12)
        left, right = portraits.params(6), portraits.params(35)
        ref = referee_params()

        def three(f):
            a = figures.Boxer(left, 215, 590, 360, BLUE, BLUE)
            b = figures.Boxer(right, 585, 590, 360, RED, RED)
            a.raised(f, up_side=1)
            b.raised(f, up_side=-1)
            figures.referee(f, ref, 400, 590, 350, [a.at(0.2, 1.1), b.at(-0.2, 1.1)])
        scenery.lit_figure(c, three, darkness=0.15, rim=(255, 220, 150))
    c.gradient_rect(0, 470, 800, 130, (0, 0, 0), (0, 0, 0), alpha=0)
    c.gradient_rect(0, 490, 800, 110, (6, 7, 12), (4, 5, 8), alpha=225)
    c.rect(0, 490, 800, 2, rgba(GOLD if warm else (90, 110, 160)))
    img = vignette(c.result(), 0.45)
    save(grain(img, seed + 3), out + "/" + name)


def build(out, reg):
    ringback(out, reg)
    fight_sheet(out, reg)
    starlet(out, reg)
    text_only(out, reg)
    result_scene(out, "VICTORY.jpg", "victory", 241)
    result_scene(out, "LOST.jpg", "slump", 251)
    result_scene(out, "DRAW.jpg", "draw", 261)
