"""The four event pictures of the message box (150 x 110): a windfall, a morale blow, a car
accident and a lucky break."""
import numpy as np

from common import Canvas, grain, save, mix, rgba, GOLD, GOLD_LIGHT, BLUE, GOOD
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
    frame(c, (20, 24, 40), (8, 9, 14))
    scenery.spotlight(c, 75, 0, 75, 110, 6, 40, (150, 170, 255), 50)
    def slumped(f):
        f.ellipse(62, 30, 26, 26, rgba((150, 104, 76)))
        f.polygon([(40, 110), (48, 62), (102, 62), (110, 110)], rgba((40, 60, 120)))
        f.ellipse(48, 70, 20, 18, rgba(BLUE))
        f.ellipse(82, 70, 20, 18, rgba(BLUE))
    scenery.lit_figure(c, slumped, rim=(150, 180, 255), darkness=0.45, halo=40)
    c.rect(0, 96, 150, 14, rgba((0, 0, 0), 120))
    c.line([(18, 22), (30, 34), (22, 38), (36, 52)], rgba((150, 180, 255), 180), width=2)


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
