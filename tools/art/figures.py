# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole figures seen from the front: boxers in guard, with the belt held up, slumped on the
stool under a towel, one fist raised by the referee; and the referee. Every head is drawn
with the face kit (faces.py), so the people of the scenes look like the portraits.

Each part is painted flat and given its roundness by its own edges: darker on the side away
from the lamp (upper left), lighter on the side toward it."""
import math

from PIL import Image, ImageChops, ImageFilter

from common import Canvas, mix, rgba, GOLD, GOLD_LIGHT, SCALE
import faces

LIGHT = (-0.6, -0.8)   # toward the lamp


def shaded(c, paint, depth=0.6, rim=0.35, width=4.0):
    """Paints one part and rounds it: the edge away from the lamp darkened, the edge toward
    it lifted, both fading inward over about `width` pixels."""
    lay = Canvas(c.w, c.h)
    paint(lay)
    a = lay.img.getchannel("A")
    bb = a.getbbox()
    if bb is None:
        return
    pad = int(width * 3 * SCALE)
    box = (max(0, bb[0] - pad), max(0, bb[1] - pad), min(lay.img.width, bb[2] + pad), min(lay.img.height, bb[3] + pad))
    part = lay.img.crop(box)
    am = part.getchannel("A")
    dx, dy = int(LIGHT[0] * width * SCALE), int(LIGHT[1] * width * SCALE)
    toward = ImageChops.offset(am, dx, dy)
    away = ImageChops.offset(am, -dx, -dy)
    dark = ImageChops.subtract(am, toward).filter(ImageFilter.GaussianBlur(width * SCALE * 0.7))
    light = ImageChops.subtract(am, away).filter(ImageFilter.GaussianBlur(width * SCALE * 0.5))
    dark = ImageChops.multiply(dark, am).point(lambda v: int(v * depth))
    light = ImageChops.multiply(light, am).point(lambda v: int(v * rim))
    black = Image.new("RGBA", part.size, (10, 6, 6, 0))
    black.putalpha(dark)
    white = Image.new("RGBA", part.size, (255, 240, 220, 0))
    white.putalpha(light)
    part.alpha_composite(black)
    part.alpha_composite(white)
    part.putalpha(am)
    c.img.alpha_composite(part, (box[0], box[1]))


def capsule(l, a, b, ra, rb, col):
    """A limb from a (radius ra) to b (radius rb), rounded at both ends."""
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    nx, ny = -math.sin(ang), math.cos(ang)
    l.polygon([(a[0] + nx * ra, a[1] + ny * ra), (b[0] + nx * rb, b[1] + ny * rb),
               (b[0] - nx * rb, b[1] - ny * rb), (a[0] - nx * ra, a[1] - ny * ra)], col)
    l.ellipse(a[0] - ra, a[1] - ra, 2 * ra, 2 * ra, col)
    l.ellipse(b[0] - rb, b[1] - rb, 2 * rb, 2 * rb, col)


def glove(c, x, y, r, colour, angle=0.0, cuff=(236, 236, 236)):
    """A boxing glove at (x, y), fist radius r, its cuff toward `angle` (degrees, 90 = down)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    cx, cy = x + ux * r * 1.05, y + uy * r * 1.05

    def cuff_part(l):
        capsule(l, (cx - uy * r * 0.55, cy + ux * r * 0.55), (cx + uy * r * 0.55, cy - ux * r * 0.55), r * 0.38, r * 0.38, rgba(cuff))
    shaded(c, cuff_part, depth=0.4, width=r * 0.25)

    def fist(l):
        l.ellipse(x - r, y - r * 1.05, 2 * r, 2.1 * r, rgba(colour))
        tx, ty = x - uy * r * 0.85 + ux * r * 0.25, y + ux * r * 0.85 + uy * r * 0.25   # the thumb
        l.ellipse(tx - r * 0.42, ty - r * 0.5, r * 0.84, r * 1.0, rgba(mix(colour, (0, 0, 0), 0.08)))
    shaded(c, fist, depth=0.7, rim=0.5, width=r * 0.35)
    c.ellipse(x - r * 0.55, y - r * 0.75, r * 0.6, r * 0.45, rgba(mix(colour, (255, 255, 255), 0.55), 150))


class Boxer:
    """One boxer: his face parameters, his corner's colour and where he stands."""

    def __init__(self, p, x, base, height, trunks, gloves):
        self.p, self.x, self.base, self.h = p, x, base, height
        self.trunks, self.gloves = trunks, gloves
        self.skin = p["skin"]

    def y(self, f):
        return self.base - f * self.h

    def at(self, fx, fy):
        return (self.x + fx * self.h, self.y(fy))

    # -- parts --------------------------------------------------------------------------
    def legs(self, c, spread=1.0):
        h, sk = self.h, self.skin
        for e in (-1, 1):
            hip, knee, ankle = self.at(e * 0.06, 0.5), self.at(e * 0.075 * spread, 0.27), self.at(e * 0.08 * spread, 0.06)
            shaded(c, lambda l, knee=knee, ankle=ankle: capsule(l, knee, ankle, 0.046 * h, 0.032 * h, rgba(sk)), width=0.018 * h)
            self.boot(c, ankle)
            shaded(c, lambda l, hip=hip, knee=knee: capsule(l, hip, knee, 0.07 * h, 0.048 * h, rgba(sk)), width=0.02 * h)

    def boot(self, c, ankle):
        h = self.h
        x, y = ankle

        def paint(l):
            l.rect(x - 0.04 * h, y - 0.04 * h, 0.08 * h, 0.1 * h, (30, 30, 36, 255), radius=0.012 * h)
            l.ellipse(x - 0.045 * h, self.base - 0.03 * h, 0.09 * h, 0.035 * h, (26, 26, 30, 255))
        shaded(c, paint, width=0.015 * h)
        c.rect(x - 0.04 * h, y - 0.045 * h, 0.08 * h, 0.016 * h, rgba((236, 236, 236)))
        for k in range(3):
            c.line([(x - 0.015 * h, y + k * 0.018 * h), (x + 0.015 * h, y + k * 0.018 * h + 0.006 * h)], rgba((200, 200, 206)),
                   width=max(1.0, 0.004 * h))

    def trunks_part(self, c):
        h, tr = self.h, self.trunks

        def paint(l):
            l.polygon([self.at(-0.1, 0.58), self.at(0.1, 0.58), self.at(0.125, 0.4), self.at(0.01, 0.41), self.at(0.0, 0.46),
                       self.at(-0.01, 0.41), self.at(-0.125, 0.4)], rgba(tr))
        shaded(c, paint, width=0.02 * h)
        band = mix(tr, (255, 255, 255), 0.5)
        x0, y0 = self.at(-0.1, 0.6)
        c.rect(x0, y0, 0.2 * h, 0.03 * h, rgba(band), radius=0.005 * h)
        for e in (-1, 1):
            c.line([self.at(e * 0.104, 0.57), self.at(e * 0.122, 0.41)], rgba(GOLD), width=max(1.0, 0.008 * h))

    def torso(self, c, lean=0.0):
        h, sk = self.h, self.skin
        dk = mix(sk, (20, 10, 10), 0.35)
        top = 0.8 - lean

        def paint(l):
            l.polygon(faces.spline([self.at(-0.155, top), self.at(-0.13, top - 0.1), self.at(-0.09, 0.6), self.at(0.09, 0.6),
                                    self.at(0.13, top - 0.1), self.at(0.155, top)], steps=4) + [self.at(0.05, top + 0.03), self.at(-0.05, top + 0.03)],
                      rgba(sk))
        shaded(c, paint, width=0.03 * h)
        for e in (-1, 1):   # chest, abdomen and the line down the middle
            c.line(faces.spline([self.at(e * 0.01, top - 0.075), self.at(e * 0.07, top - 0.085), self.at(e * 0.12, top - 0.05)], steps=4),
                   rgba(dk, 140), width=max(1.0, 0.008 * h))
        for k in range(3):
            yk = top - 0.12 - k * 0.035
            for e in (-1, 1):
                c.line([self.at(e * 0.012, yk), self.at(e * 0.045, yk + 0.004)], rgba(dk, 100), width=max(1.0, 0.005 * h))
        c.line([self.at(0, top - 0.02), self.at(0, 0.62)], rgba(dk, 90), width=max(1.0, 0.005 * h))

    def neck_and_head(self, c, tilt=0.0, lean=0.0):
        h, sk = self.h, self.skin
        s = 0.108 * h
        hx, hy = self.at(0.0, 0.93 - lean - tilt)
        shaded(c, lambda l: l.polygon([self.at(-0.04, 0.87 - lean), self.at(0.04, 0.87 - lean), self.at(0.1, 0.795 - lean),
                                       self.at(-0.1, 0.795 - lean)], rgba(sk)), width=0.02 * h)
        faces.face(c, self.p, hx, hy, s)
        return hx, hy, s

    def arm(self, c, shoulder, elbow, wrist, glove_angle, glove_r=None):
        h, sk = self.h, self.skin
        shaded(c, lambda l: capsule(l, shoulder, elbow, 0.042 * h, 0.032 * h, rgba(sk)), width=0.016 * h)
        shaded(c, lambda l: capsule(l, elbow, wrist, 0.032 * h, 0.026 * h, rgba(sk)), width=0.014 * h)
        glove(c, wrist[0], wrist[1], glove_r or 0.048 * h, self.gloves, glove_angle)

    # -- poses --------------------------------------------------------------------------
    def guard(self, c):
        """In guard: elbows tucked, gloves at the chin, under the eyes."""
        self.legs(c)
        self.trunks_part(c)
        self.torso(c)
        self.neck_and_head(c)
        for e in (-1, 1):
            sh = self.at(e * 0.14, 0.79)
            shaded(c, lambda l, sh=sh: l.ellipse(sh[0] - 0.05 * self.h, sh[1] - 0.04 * self.h, 0.1 * self.h, 0.1 * self.h,
                                                 rgba(self.skin)), width=0.02 * self.h)
            self.arm(c, sh, self.at(e * 0.15, 0.66), self.at(e * 0.06, 0.8), 80 + e * 20)

    def victory(self, c):
        """Both fists up, the championship belt held high between them."""
        self.legs(c, spread=1.2)
        self.trunks_part(c)
        self.torso(c)
        hx, hy, s = self.neck_and_head(c)
        wrists = []
        for e in (-1, 1):
            sh = self.at(e * 0.14, 0.79)
            shaded(c, lambda l, sh=sh: l.ellipse(sh[0] - 0.05 * self.h, sh[1] - 0.045 * self.h, 0.1 * self.h, 0.1 * self.h,
                                                 rgba(self.skin)), width=0.02 * self.h)
            el, wr = self.at(e * 0.22, 0.93), self.at(e * 0.16, 1.1)
            wrists.append(wr)
            self.arm(c, sh, el, wr, 90 + e * 30)
        belt(c, wrists[0], wrists[1], self.h)

    def raised(self, c, up_side=1):
        """One fist raised by the referee's hand, the other arm down."""
        self.legs(c)
        self.trunks_part(c)
        self.torso(c)
        self.neck_and_head(c)
        for e in (-1, 1):
            sh = self.at(e * 0.14, 0.79)
            shaded(c, lambda l, sh=sh: l.ellipse(sh[0] - 0.05 * self.h, sh[1] - 0.045 * self.h, 0.1 * self.h, 0.1 * self.h,
                                                 rgba(self.skin)), width=0.02 * self.h)
            if e == up_side:
                self.arm(c, sh, self.at(e * 0.2, 0.94), self.at(e * 0.2, 1.1), 90)
            else:
                self.arm(c, sh, self.at(e * 0.17, 0.64), self.at(e * 0.16, 0.5), 270)

    def seated(self, c, stool_top, floor):
        """Slumped on the stool: forearms on his thighs, gloves hanging between the knees,
        the head hung forward, a towel over his shoulders."""
        h, sk, tr = self.h, self.skin, self.trunks
        hip_y = stool_top - 0.01 * h
        self.base = hip_y + 0.55 * h
        lean = 0.04
        for e in (-1, 1):
            knee, ankle = (self.x + e * 0.13 * h, hip_y + 0.07 * h), (self.x + e * 0.13 * h, floor - 0.06 * h)
            shaded(c, lambda l, knee=knee, ankle=ankle: capsule(l, knee, ankle, 0.045 * h, 0.03 * h, rgba(sk)), width=0.018 * h)
            self.boot(c, ankle)
        for e in (-1, 1):   # the thighs come toward us: short and broad
            hip, knee = (self.x + e * 0.07 * h, hip_y), (self.x + e * 0.13 * h, hip_y + 0.07 * h)
            shaded(c, lambda l, hip=hip, knee=knee: capsule(l, hip, knee, 0.07 * h, 0.058 * h, rgba(sk)), width=0.02 * h)
        shaded(c, lambda l: l.polygon([(self.x - 0.1 * h, hip_y - 0.07 * h), (self.x + 0.1 * h, hip_y - 0.07 * h),
                                       (self.x + 0.15 * h, hip_y + 0.05 * h), (self.x + 0.02 * h, hip_y + 0.06 * h),
                                       (self.x - 0.02 * h, hip_y + 0.06 * h), (self.x - 0.15 * h, hip_y + 0.05 * h)], rgba(tr)),
               width=0.02 * h)
        c.rect(self.x - 0.1 * h, hip_y - 0.09 * h, 0.2 * h, 0.03 * h, rgba(mix(tr, (255, 255, 255), 0.5)), radius=0.005 * h)
        self.torso(c, lean=lean)
        head = self.neck_and_head(c, tilt=0.035, lean=lean)
        for e in (-1, 1):
            sh = self.at(e * 0.14, 0.79 - lean)
            shaded(c, lambda l, sh=sh: l.ellipse(sh[0] - 0.05 * h, sh[1] - 0.045 * h, 0.1 * h, 0.1 * h, rgba(sk)), width=0.02 * h)
            el = (self.x + e * 0.17 * h, hip_y + 0.02 * h)
            wr = (self.x + e * 0.055 * h, hip_y + 0.1 * h)
            self.arm(c, sh, el, wr, 90)
        sh_y = self.at(0, 0.79 - lean)[1]
        for e in (-1, 1):
            path = faces.spline([(self.x + e * 0.06 * h, sh_y - 0.035 * h), (self.x + e * 0.14 * h, sh_y - 0.005 * h),
                                 (self.x + e * 0.13 * h, sh_y + 0.08 * h), (self.x + e * 0.1 * h, sh_y + 0.2 * h)], steps=5)
            shaded(c, lambda l, path=path: l.line(path, rgba((234, 232, 226)), width=0.07 * h), depth=0.35, width=0.02 * h)
        return head


def belt(c, left, right, h):
    """The championship belt, held up between two fists."""
    mid = ((left[0] + right[0]) / 2, (left[1] + right[1]) / 2 - 0.03 * h)
    strap = faces.spline([left, mid, right], steps=6)
    c.line(strap, rgba((40, 30, 20)), width=0.05 * h)
    c.line(strap, rgba((70, 50, 30)), width=0.036 * h)
    for k in (2, 3, 9, 10):
        x, y = strap[k]
        c.ellipse(x - 0.012 * h, y - 0.012 * h, 0.024 * h, 0.024 * h, rgba(GOLD))

    def plate(l):
        l.ellipse(mid[0] - 0.085 * h, mid[1] - 0.06 * h, 0.17 * h, 0.12 * h, rgba(GOLD))
    shaded(c, plate, depth=0.5, rim=0.6, width=0.015 * h)
    c.ellipse(mid[0] - 0.05 * h, mid[1] - 0.035 * h, 0.1 * h, 0.07 * h, None, outline=rgba((120, 86, 20)), width=max(1, int(0.006 * h)))
    c.polygon(faces_star(mid[0], mid[1], 0.03 * h), rgba(GOLD_LIGHT))


def faces_star(cx, cy, r):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.42
        a = math.radians(-90 + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def referee(c, p, x, base, height, hands):
    """The referee: white shirt, black bow tie and trousers, his arms up to the two fists in
    `hands` ((x, y) each), which he holds by the wrist."""
    h = height
    sk = p["skin"]
    trousers = (28, 28, 34)
    for e in (-1, 1):
        shaded(c, lambda l, e=e: capsule(l, (x + e * 0.05 * h, base - 0.5 * h), (x + e * 0.065 * h, base - 0.05 * h),
                                         0.055 * h, 0.045 * h, rgba(trousers)), width=0.015 * h)
        c.ellipse(x + e * 0.065 * h - 0.05 * h, base - 0.04 * h, 0.1 * h, 0.04 * h, rgba((12, 12, 14)))
    shirt = (236, 236, 232)

    def body(l):
        l.polygon(faces.spline([(x - 0.15 * h, base - 0.8 * h), (x - 0.13 * h, base - 0.66 * h), (x - 0.11 * h, base - 0.5 * h),
                                (x + 0.11 * h, base - 0.5 * h), (x + 0.13 * h, base - 0.66 * h), (x + 0.15 * h, base - 0.8 * h)], steps=4)
                  + [(x, base - 0.84 * h)], rgba(shirt))
    shaded(c, body, depth=0.35, width=0.03 * h)
    c.rect(x - 0.11 * h, base - 0.52 * h, 0.22 * h, 0.03 * h, rgba((20, 20, 24)))   # belt
    for k in range(4):
        c.ellipse(x - 0.006 * h, base - (0.76 - 0.06 * k) * h, 0.012 * h, 0.012 * h, rgba((180, 180, 180)))
    shaded(c, lambda l: l.polygon([(x - 0.035 * h, base - 0.87 * h), (x + 0.035 * h, base - 0.87 * h), (x + 0.06 * h, base - 0.8 * h),
                                   (x - 0.06 * h, base - 0.8 * h)], rgba(sk)), width=0.015 * h)
    c.polygon([(x - 0.045 * h, base - 0.83 * h), (x, base - 0.815 * h), (x - 0.045 * h, base - 0.8 * h)], rgba((16, 16, 18)))
    c.polygon([(x + 0.045 * h, base - 0.83 * h), (x, base - 0.815 * h), (x + 0.045 * h, base - 0.8 * h)], rgba((16, 16, 18)))
    faces.face(c, p, x, base - 0.93 * h, 0.104 * h)
    for e, hand in zip((-1, 1), hands):
        sh = (x + e * 0.14 * h, base - 0.79 * h)
        el = ((sh[0] + hand[0]) / 2 + e * 0.03 * h, (sh[1] + hand[1]) / 2 + 0.02 * h)
        shaded(c, lambda l, sh=sh, el=el: capsule(l, sh, el, 0.042 * h, 0.034 * h, rgba(shirt)), depth=0.35, width=0.015 * h)
        shaded(c, lambda l, el=el, hand=hand: capsule(l, el, hand, 0.032 * h, 0.026 * h, rgba(sk)), width=0.012 * h)
        c.ellipse(hand[0] - 0.03 * h, hand[1] - 0.03 * h, 0.06 * h, 0.06 * h, rgba(sk))
