# SPDX-License-Identifier: GPL-3.0-or-later
"""The four event pictures of the message box (150 x 110): a windfall, a morale blow, a car
accident and a lucky break."""
import numpy as np

from common import Canvas, grain, save, mix, rgba, GOLD, GOLD_LIGHT, GOOD, BAD
import faces
import portraits
import icons
import scenery


def frame(c, top, bottom):
    c.gradient_rect(0, 0, 150, 110, top, bottom)
    c.rect(0, 0, 150, 110, None, outline=rgba(GOLD, 200), width=1)


def windfall(c):
    frame(c, (40, 34, 18), (12, 12, 16))
    c.glow(75, 60, 70, (255, 220, 120), 120)
    rng = np.random.default_rng(401)
    for k in range(14):   # a pile of coins
        x, y = 30 + rng.random() * 90, 62 + rng.random() * 30
        icons.draw(c, "coin", x, y, 22, mix(GOLD, GOLD_LIGHT, rng.random()))
    c.rect(50, 22, 50, 30, rgba((60, 130, 70)), radius=3)   # bank notes
    c.rect(56, 16, 50, 30, rgba((80, 160, 90)), radius=3)
    c.ellipse(71, 21, 20, 20, rgba((50, 110, 60)))
    icons.draw(c, "star", 81, 31, 12, GOLD_LIGHT)


def morale_blow(c):
    """A boxer alone in the locker room, head hung under a towel, beside a morale gauge
    that has dropped into the red."""
    frame(c, (20, 24, 40), (8, 9, 14))
    scenery.spotlight(c, 60, 0, 60, 110, 6, 40, (150, 170, 255), 45)
    for k in range(6):   # lockers behind him
        c.rect(4 + 24 * k, 8, 22, 70, rgba((34, 40, 58)), radius=2)
        c.rect(8 + 24 * k, 14, 14, 3, rgba((20, 24, 36)))
    p = dict(portraits.params(22), expression="sad", eye_open=0.55, hair_style="crew", facial_hair="stubble",
             scar="bruise")

    def boxer(f):
        white = (226, 224, 218)
        f.polygon(faces.spline([(30, 104), (26, 50), (40, 22), (60, 16), (80, 22), (94, 50), (90, 104)], closed=True, steps=4),
                  rgba(mix(white, (0, 0, 0), 0.15)))   # the towel hanging behind his head
        f.polygon([(12, 110), (20, 88), (42, 80), (78, 80), (100, 88), (108, 110)], rgba(p["skin"]))
        faces.face(f, p, 60, 58, 34)
        cap = faces.spline([(30, 52), (34, 30), (60, 20), (86, 30), (90, 52), (80, 36), (60, 31), (40, 36)], closed=True, steps=4)
        f.polygon(cap, rgba(white))                    # and over his crown
        for e in (-1, 1):
            f.polygon([(60 + e * 28, 56), (60 + e * 36, 62), (60 + e * 30, 108), (60 + e * 18, 108), (60 + e * 20, 70)], rgba(white))
    scenery.lit_figure(c, boxer, rim=(150, 180, 255), darkness=0.25, halo=30)
    # the gauge: a tall empty tube with only a red sliver left at its foot
    c.rect(116, 14, 20, 84, rgba((14, 16, 24)), radius=6)
    c.rect(116, 14, 20, 84, None, radius=6, outline=rgba((150, 160, 190)), width=1)
    c.rect(119, 84, 14, 11, rgba(BAD), radius=3)
    for k in range(1, 5):
        c.rect(118, 14 + 17 * k, 6, 1, rgba((150, 160, 190)))
    icons.draw(c, "arrow_down", 126, 50, 22, BAD)


def car_accident(c):
    frame(c, (30, 20, 20), (10, 10, 14))
    c.rect(0, 82, 150, 28, rgba((40, 40, 46)))
    for x in range(6, 150, 30):
        c.rect(x, 95, 16, 3, rgba((220, 200, 90)))
    # a car nose-down against a lamp post, warning light flashing
    c.rect(102, 10, 6, 76, rgba((110, 110, 120)))
    c.polygon([(20, 82), (26, 62), (50, 52), (86, 52), (104, 66), (106, 82)], rgba((170, 40, 36)))
    c.polygon([(52, 56), (84, 56), (96, 66), (46, 66)], rgba((120, 170, 210)))
    c.polygon([(96, 60), (106, 66), (104, 76)], rgba((90, 20, 20)))
    for x in (36, 86):
        c.ellipse(x - 9, 74, 18, 18, rgba((20, 20, 24)))
        c.ellipse(x - 4, 79, 8, 8, rgba((120, 120, 130)))
    c.glow(120, 40, 30, (255, 150, 40), 200)
    for a in range(0, 360, 45):
        import math
        c.line([(110 + 12 * math.cos(math.radians(a)), 62 + 12 * math.sin(math.radians(a))),
                (110 + 20 * math.cos(math.radians(a)), 62 + 20 * math.sin(math.radians(a)))], rgba((255, 230, 120)), width=2)


def lucky_break(c):
    frame(c, (16, 34, 30), (8, 10, 14))
    c.glow(75, 55, 70, (120, 255, 170), 90)
    # a four-leaf clover over a rising arrow
    c.polygon([(20, 92), (70, 52), (88, 68), (122, 30), (128, 36), (90, 80), (72, 64), (28, 100)], rgba(GOOD))
    c.polygon([(114, 26), (134, 24), (132, 44)], rgba(GOOD))
    for dx, dy in ((-9, -9), (9, -9), (-9, 9), (9, 9)):
        c.ellipse(50 + dx - 9, 40 + dy - 9, 18, 18, rgba((60, 190, 100)))
    c.ellipse(45, 35, 10, 10, rgba((150, 240, 170)))
    c.line([(50, 48), (56, 70)], rgba((40, 140, 70)), width=3)
    for x, y in ((112, 70), (28, 24), (128, 90)):
        c.polygon(icons.star_points(x, y, 7, 3), rgba(GOLD_LIGHT))


def build(out, reg):
    for name, paint, seed in (("random01.jpg", windfall, 411), ("random02.jpg", morale_blow, 412),
                              ("random03.jpg", car_accident, 413), ("random04.jpg", lucky_break, 414)):
        c = Canvas(*reg.size(name), fill=(0, 0, 0, 255))
        paint(c)
        save(grain(c.result(), seed), out + "/" + name)
