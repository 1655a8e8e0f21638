# SPDX-License-Identifier: GPL-3.0-or-later
"""Fight pictures: the ring seen from above with its crowd flashes, the commentary panel and the
three result scenes. The fight sheet and the corner sheet are fight_night_art's."""
import numpy as np
from PIL import Image

from common import (Canvas, ground, grain, vignette, save, rgba,
                    GOLD, GOLD_LIGHT, RED, BLUE, RIM)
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
        # the post stands well above his head, so its top does not read as a cap on it
        c.rect(386, 120, 28, 330, rgba((36, 60, 110)), radius=8)
        c.rect(390, 126, 8, 310, (255, 255, 255, 40), radius=4)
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
    text_only(out, reg)
    result_scene(out, "VICTORY.jpg", "victory", 241)
    result_scene(out, "LOST.jpg", "slump", 251)
    result_scene(out, "DRAW.jpg", "draw", 261)
