# SPDX-License-Identifier: GPL-3.0-or-later
"""The face kit every person of the art is drawn with: head shapes, brows, eyes, noses,
mouths, expressions, scars, facial hair and hair as solid shapes, all clipped to the head so
no shading seam or see-through skull can appear.

face(c, p, cx, cy, s) draws the face described by the parameters p (see people.py) with its
eye line near cy - 0.1 s; the head is about 1.45 s tall and 0.5 s * p["width"] wide each way.
Light comes from the upper left, as on every picture of the game.
"""
import math

import numpy as np
from PIL import ImageChops, ImageFilter

from common import Canvas, mix, rgba, SCALE


# -- curves ------------------------------------------------------------------------------

def spline(points, closed=False, steps=8):
    """A Catmull-Rom curve through the points."""
    pts = list(points)
    if closed:
        ext = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        ext = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    if not closed:
        out.append(pts[-1])
    return out


def mask_of(c, paint):
    """An L mask (at the canvas's 2x size) of what paint(canvas) draws."""
    m = Canvas(c.w, c.h)
    paint(m)
    return m.img.getchannel("A")


def clip_layer(c, paint, mask, blur=0.0):
    """Composites what paint draws onto c, blurred by `blur` 1x pixels, kept inside mask."""
    lay = Canvas(c.w, c.h)
    paint(lay)
    img = lay.img
    if blur > 0:
        img = img.filter(ImageFilter.GaussianBlur(blur * SCALE))
    img.putalpha(ImageChops.multiply(img.getchannel("A"), mask))
    c.img.alpha_composite(img)


# -- the head ----------------------------------------------------------------------------

SKULLS = {  # width factor, crown height, squareness of the crown (2 round)
    "round": (1.0, 0.70, 2.0),
    "long": (0.93, 0.78, 2.1),
    "square": (1.02, 0.68, 3.0),
    "wide": (1.1, 0.66, 2.4),
    "egg": (0.96, 0.74, 1.8),
}
JAWS = {  # cheekbone, jaw corner, chin width, chin length
    "square": (1.0, 0.92, 0.5, 1.0),
    "heavy": (1.04, 1.0, 0.62, 1.06),
    "pointed": (0.98, 0.74, 0.24, 1.04),
    "round": (1.02, 0.86, 0.4, 0.96),
    "narrow": (0.94, 0.72, 0.34, 1.08),
}


def head_outline(p, cx, cy, s):
    """The head's outline, clockwise from the crown."""
    w = 0.5 * s * p["width"]
    sk_w, crown, n = SKULLS[p["skull"]]
    cheek, jaw, chin, length = JAWS[p["jaw"]]
    temple_y = cy - 0.12 * s
    top = cy - crown * s
    right = []
    for k in range(0, 10):
        a = math.pi / 2 * (1 - k / 9)   # from the crown (90 deg) to the temple (0)
        ca, sa = math.cos(a), math.sin(a)
        x = w * sk_w * (abs(ca) ** (2 / n))
        y = temple_y - (temple_y - top) * (abs(sa) ** (2 / n))
        right.append((cx + x, y))
    side = [(cx + w * sk_w, temple_y), (cx + w * cheek, cy + 0.1 * s), (cx + w * jaw, cy + 0.42 * s * length),
            (cx + w * chin, cy + 0.62 * s * length), (cx, cy + 0.66 * s * length)]
    side = spline(side, steps=6)
    half = right + side[1:]
    left = [(2 * cx - x, y) for x, y in reversed(half[1:-1])]
    return half + left


def ears(c, p, cx, cy, s, sk, dk):
    w = 0.5 * s * p["width"] * SKULLS[p["skull"]][0]
    for e in (-1, 1):
        ex = cx + e * (w - 0.02 * s)
        c.ellipse(ex - 0.09 * s + e * 0.04 * s, cy - 0.17 * s, 0.17 * s, 0.32 * s * p["ear"], rgba(dk))
        c.ellipse(ex - 0.06 * s + e * 0.05 * s, cy - 0.13 * s, 0.1 * s, 0.24 * s * p["ear"], rgba(mix(dk, (0, 0, 0), 0.2)))
        if p["cauliflower"] and e == 1:
            for k in range(3):
                c.ellipse(ex + 0.02 * s, cy - 0.14 * s + k * 0.08 * s, 0.09 * s, 0.09 * s, rgba(mix(sk, (255, 255, 255), 0.05)))


def form_shading(c, p, cx, cy, s, mask, sk):
    """Light from the upper left: the far cheek and the jaw in shade, brow, cheekbone and
    nose bridge catching the light, eye sockets set in. All inside the head's mask."""
    dk = mix(sk, (20, 10, 10), 0.42)
    darkness = 1 - (sk[0] + sk[1] + sk[2]) / 600       # dark skin takes a stronger sheen
    hl = mix(sk, (255, 236, 214), 0.3 + 0.25 * max(0.0, darkness - 0.4))
    w = 0.5 * s * p["width"]

    def paint(l):
        l.polygon([(cx + 0.2 * w, cy - 0.9 * s), (cx + 1.5 * w, cy - 0.9 * s), (cx + 1.3 * w, cy + 0.9 * s),
                   (cx + 0.05 * w, cy + 0.9 * s), (cx + 0.45 * w, cy + 0.15 * s)], rgba(dk, 120))
        l.ellipse(cx - 0.95 * w, cy + 0.3 * s, 1.9 * w, 0.6 * s, rgba(dk, 70))      # under the jaw line
        l.ellipse(cx - 0.75 * w, cy - 0.62 * s, 1.1 * w, 0.34 * s, rgba(hl, 120))   # forehead
        l.ellipse(cx - 0.8 * w, cy - 0.02 * s, 0.5 * w, 0.16 * s, rgba(hl, 110))     # near cheekbone
        l.ellipse(cx - 0.06 * s, cy - 0.02 * s, 0.1 * s, 0.2 * s, rgba(hl, 80))      # down the nose
        for e in (-1, 1):                                                          # eye sockets
            l.ellipse(cx + e * 0.21 * s * p["eye_gap"] - 0.14 * s, cy - 0.2 * s, 0.28 * s, 0.17 * s,
                      rgba(dk, 70 + int(40 * p["deep_set"])))
    clip_layer(c, paint, mask, blur=0.1 * s)


def eye(c, p, x, y, s, side, openness):
    """One eye: the almond, the iris looking slightly aside, the lid line and the crease."""
    ew = 0.085 * s * p["eye_size"]
    eh = 0.05 * s * openness
    inner, outer = x - side * ew, x + side * ew
    lift = 0.012 * s * p["eye_tilt"]
    top = [(inner, y + 0.004 * s), (x - side * ew * 0.35, y - eh), (x + side * ew * 0.4, y - eh * 0.9), (outer, y - lift)]
    bottom = [(outer, y - lift), (x + side * ew * 0.3, y + eh * 0.7), (x - side * ew * 0.4, y + eh * 0.75), (inner, y + 0.004 * s)]
    almond = spline(top, steps=5) + spline(bottom, steps=5)
    white = mix((236, 230, 222), p["skin"], 0.12)
    c.polygon(almond, rgba(white))
    m = mask_of(c, lambda l: l.polygon(almond, (255, 255, 255, 255)))
    gaze = 0.01 * s * p["gaze"]
    ir = 0.036 * s * min(1.15, 0.7 + 0.4 * openness)

    def iris(l):
        l.ellipse(x + gaze - ir, y - ir * 0.9, 2 * ir, 2 * ir, rgba(p["eye_colour"]))
        l.ellipse(x + gaze - ir * 0.5, y - ir * 0.4, ir, ir, (12, 8, 6, 255))
        l.ellipse(x + gaze - ir * 0.55, y - ir * 0.75, ir * 0.42, ir * 0.42, (255, 255, 255, 220))
        l.rect(x - ew - 2, y - eh - 2, 2 * ew + 4, eh * 0.55 + 2, (0, 0, 0, 60))   # the lid's shadow
    clip_layer(c, iris, m)
    lid = mix(p["skin"], (10, 5, 5), 0.78)
    c.line(spline(top, steps=5), rgba(lid), width=max(1.0, 0.018 * s))
    c.line(spline(bottom, steps=4)[1:-1], rgba(mix(p["skin"], (0, 0, 0), 0.35), 150), width=max(0.6, 0.007 * s))
    crease = [(inner + side * 0.01 * s, y - eh - 0.012 * s), (x, y - eh - 0.03 * s * (1.2 - p["heavy_lids"])),
              (outer - side * 0.005 * s, y - eh * 0.6 - 0.014 * s)]
    c.line(spline(crease, steps=4), rgba(mix(p["skin"], (0, 0, 0), 0.3), 150), width=max(0.6, 0.008 * s))
    if p["heavy_lids"] > 0.5:
        c.polygon(spline(top, steps=4) + [(outer, y - eh * 1.5), (inner, y - eh * 1.3)], rgba(mix(p["skin"], (0, 0, 0), 0.08)))
        c.line(spline(top, steps=5), rgba(lid), width=max(1.0, 0.016 * s))


def brow(c, p, x, y, s, side, lower_inner):
    col = mix(p["hair"], (0, 0, 0), 0.35) if p["hair_style"] not in ("bald", "shaved") else mix(p["skin"], (20, 14, 10), 0.6)
    t = 0.022 * s * p["brow_weight"]
    inner = (x - side * 0.1 * s, y - 0.075 * s + lower_inner)
    peak = (x + side * 0.03 * s, y - 0.1 * s - p["brow_arch"] * s)
    outer = (x + side * 0.125 * s, y - 0.075 * s + 0.01 * s * p["brow_arch"] * 30)
    upper = spline([inner, peak, outer], steps=6)
    lower = [(px, py + t * (1.1 - 0.7 * k / (len(upper) - 1))) for k, (px, py) in enumerate(upper)]
    shape = upper + list(reversed(lower))
    c.polygon(shape, rgba(col, 235))
    if p["scar"] in ("brow", "stitches") and side == -1:
        gx = x - side * 0.02 * s
        c.line([(gx - 0.02 * s, y - 0.13 * s), (gx + 0.015 * s, y - 0.04 * s)], rgba(mix(p["skin"], (255, 210, 200), 0.35)),
               width=max(1.0, 0.02 * s))
        if p["scar"] == "stitches":
            for k in range(3):
                yy = y - 0.115 * s + k * 0.03 * s
                c.line([(gx - 0.03 * s + k * 0.008 * s, yy), (gx + 0.02 * s + k * 0.008 * s, yy + 0.008 * s)],
                       rgba((40, 24, 24)), width=max(0.6, 0.007 * s))


def nose(c, p, cx, cy, s):
    sk = p["skin"]
    dk = mix(sk, (20, 10, 8), 0.45)
    hl = mix(sk, (255, 244, 230), 0.35)
    kind = p["nose"]
    nw = 0.07 * s * {"wide": 1.45, "flat": 1.6, "button": 0.85, "hooked": 0.9, "broken": 1.15}.get(kind, 1.0)
    length = {"button": 0.82, "hooked": 1.1, "flat": 0.9}.get(kind, 1.0) * p["nose_len"]
    ny = cy + 0.19 * s * length
    bend = 0.035 * s if kind == "broken" else 0.0
    top = cy - 0.08 * s
    mid = (cx + bend, (top + ny) / 2)
    # the bridge: shade on the far side, light on the near side
    c.line(spline([(cx + 0.03 * s, top + 0.02 * s), (mid[0] + 0.035 * s, mid[1]), (cx + nw * 0.85 + bend * 0.4, ny - 0.03 * s)], steps=4),
           rgba(dk, 120), width=max(1.0, 0.03 * s))
    c.line(spline([(cx - 0.01 * s, top + 0.04 * s), (mid[0] - 0.012 * s, mid[1]), (cx - 0.01 * s + bend * 0.3, ny - 0.05 * s)], steps=4),
           rgba(hl, 110), width=max(0.8, 0.018 * s))
    if kind in ("broken", "hooked"):
        c.ellipse(mid[0] - 0.03 * s, mid[1] - 0.05 * s, 0.05 * s, 0.05 * s, rgba(hl, 150))
    tip_x = cx + bend * 0.4
    c.ellipse(tip_x - nw * 1.05 - 0.02 * s, ny - 0.035 * s, nw * 0.9, 0.07 * s, rgba(mix(sk, dk, 0.4)))   # wings
    c.ellipse(tip_x + nw * 0.15 + 0.02 * s, ny - 0.035 * s, nw * 0.9, 0.07 * s, rgba(mix(sk, dk, 0.55)))
    c.ellipse(tip_x - nw * 0.65, ny - 0.06 * s, nw * 1.3, 0.085 * s * (1.15 if kind == "hooked" else 1.0), rgba(mix(sk, hl, 0.3)))
    c.ellipse(tip_x - nw * 0.4, ny - 0.05 * s, nw * 0.45, 0.03 * s, rgba(hl, 150))
    for e in (-1, 1):
        c.ellipse(tip_x + e * nw * 0.5 - 0.022 * s, ny + 0.0 * s, 0.044 * s, 0.024 * s, rgba(mix(sk, (10, 4, 4), 0.75)))
    c.ellipse(tip_x - nw, ny + 0.03 * s, 2 * nw, 0.04 * s, rgba(dk, 90))     # shade under the nose
    if p["scar"] == "nose_tape":
        c.rect(cx - 0.07 * s + bend * 0.5, mid[1] - 0.03 * s, 0.14 * s, 0.05 * s, (236, 232, 222, 235), radius=0.01 * s)
        c.rect(cx - 0.07 * s + bend * 0.5, mid[1] + 0.012 * s, 0.14 * s, 0.008 * s, (180, 176, 168, 200))


def mouth(c, p, cx, cy, s):
    sk = p["skin"]
    length = JAWS[p["jaw"]][3]
    my = cy + 0.35 * s * length
    mw = 0.135 * s * p["mouth_w"]
    lip = mix(sk, (150, 50, 50), 0.28 + 0.12 * p["lips"])
    dark = mix(sk, (30, 8, 8), 0.75)
    expr = p["expression"]
    up = {"smile": 0.035, "grin": 0.045, "scowl": -0.025, "smirk": 0.0, "neutral": 0.0, "grit": -0.005, "determined": -0.01,
          "sad": -0.03}[expr] * s
    left_up = up + (0.03 * s if expr == "smirk" else 0.0)
    line = spline([(cx - mw, my - left_up), (cx - mw * 0.4, my + 0.006 * s), (cx + mw * 0.4, my + 0.006 * s), (cx + mw, my - up)], steps=5)
    lower_h = 0.035 * s * (0.7 + 0.6 * p["lips"])
    upper_h = 0.022 * s * (0.7 + 0.5 * p["lips"])
    if expr in ("grin", "grit"):
        # lips apart: the teeth (and the gum shield of a fighter) between them
        gap = 0.03 * s
        teeth = line + [(x, y + gap) for x, y in reversed(line)]
        c.polygon(teeth, rgba((70, 20, 20)))
        shield = p["gumshield"] if expr == "grit" and p["seed"] % 2 else (236, 232, 220)
        c.polygon([(x, y + 0.004 * s) for x, y in line] + [(x, y + gap * 0.75) for x, y in reversed(line)][2:-2], rgba(shield))
        upper = [(x, y - upper_h * (1 - abs((x - cx) / mw) ** 2)) for x, y in line] + list(reversed(line))
        lower = [(x, y + gap) for x, y in line] + [(x, y + gap + lower_h * (1 - abs((x - cx) / mw) ** 2)) for x, y in reversed(line)]
        c.polygon(upper, rgba(mix(lip, (0, 0, 0), 0.12)))
        c.polygon(lower, rgba(lip))
    else:
        upper = [(x, y - upper_h * (1 - abs((x - cx) / mw) ** 2)) for x, y in line] + list(reversed(line))
        lower = line + [(x, y + lower_h * (1 - abs((x - cx) / mw) ** 1.6)) for x, y in reversed(line)]
        c.polygon(lower, rgba(lip))
        c.polygon(upper, rgba(mix(lip, (0, 0, 0), 0.15)))
        c.ellipse(cx - mw * 0.4, my + lower_h * 0.25, mw * 0.6, lower_h * 0.35, rgba(mix(lip, (255, 240, 230), 0.3), 140))
        c.line(line, rgba(dark), width=max(0.8, 0.014 * s * (1.4 if expr == "determined" else 1.0)))
    if expr in ("smile", "grin", "scowl", "determined"):
        for e in (-1, 1):   # the folds from the nose to the mouth's corners
            c.line(spline([(cx + e * 0.1 * s, cy + 0.2 * s), (cx + e * (mw + 0.05 * s), my - 0.02 * s),
                           (cx + e * (mw + 0.03 * s), my + 0.05 * s)], steps=4),
                   rgba(mix(sk, (0, 0, 0), 0.35), 110), width=max(0.8, 0.012 * s))
    if p["cleft"]:
        c.line([(cx, my + 0.2 * s * length), (cx, my + 0.24 * s * length)], rgba(mix(sk, (0, 0, 0), 0.3), 140), width=max(0.8, 0.01 * s))
    if p["scar"] == "split_lip":
        c.line([(cx + 0.03 * s, my + 0.005 * s), (cx + 0.045 * s, my + 0.04 * s)], rgba((140, 20, 30)), width=max(1.0, 0.014 * s))
    return my, mw, line


def facial_hair(c, p, cx, cy, s, mask, my, mw):
    kind = p["facial_hair"]
    if kind == "none":
        return
    col = mix(p["hair"], (0, 0, 0), 0.1)
    w = 0.5 * s * p["width"]
    length = JAWS[p["jaw"]][3]
    rng = np.random.default_rng(int(p["seed"]) + 77)

    def stubble_area(l, alpha):
        l.polygon([(cx - w * 1.1, cy + 0.05 * s), (cx - w * 0.55, cy + 0.2 * s), (cx - mw * 1.2, cy + 0.24 * s),
                   (cx + mw * 1.2, cy + 0.24 * s), (cx + w * 0.55, cy + 0.2 * s), (cx + w * 1.1, cy + 0.05 * s),
                   (cx + w * 1.1, cy + 0.9 * s), (cx - w * 1.1, cy + 0.9 * s)], rgba(col, alpha))

    if kind in ("stubble", "beard", "chinstrap"):
        def dots(l):
            stubble_area(l, 70 if kind == "stubble" else 40)
            for _ in range(int(900 * (s / 100) ** 2)):
                x = cx + (rng.random() * 2 - 1) * w * 1.1
                y = cy + 0.15 * s + rng.random() * 0.6 * s
                l.ellipse(x, y, 0.008 * s + 0.5, 0.008 * s + 0.5, rgba(col, 120))
        clip_layer(c, dots, mask, blur=0.004 * s)
    if kind == "beard":
        beard = spline([(cx - w * 0.98, cy - 0.02 * s), (cx - w * 0.9, cy + 0.35 * s), (cx - w * 0.45, cy + 0.66 * s * length),
                        (cx, cy + 0.76 * s * length), (cx + w * 0.45, cy + 0.66 * s * length), (cx + w * 0.9, cy + 0.35 * s),
                        (cx + w * 0.98, cy - 0.02 * s)], steps=6)
        inner = spline([(cx + w * 0.8, cy - 0.02 * s), (cx + w * 0.6, cy + 0.22 * s), (cx + mw * 1.3, my - 0.05 * s),
                        (cx, my - 0.07 * s), (cx - mw * 1.3, my - 0.05 * s), (cx - w * 0.6, cy + 0.22 * s), (cx - w * 0.8, cy - 0.02 * s)], steps=5)
        c.polygon(beard + inner, rgba(col, 235))
        for _ in range(int(120 * (s / 100))):
            x = cx + (rng.random() * 2 - 1) * w * 0.9
            y = cy + 0.3 * s + rng.random() * 0.4 * s
            c.line([(x, y), (x + 0.01 * s, y + 0.03 * s)], rgba(mix(col, (255, 255, 255), 0.15), 120), width=max(0.5, 0.006 * s))
    if kind in ("moustache", "goatee", "beard"):
        c.polygon(spline([(cx - mw * 1.15, my + 0.015 * s), (cx - mw * 0.6, my - 0.05 * s), (cx, my - 0.045 * s),
                          (cx + mw * 0.6, my - 0.05 * s), (cx + mw * 1.15, my + 0.015 * s), (cx + mw * 0.9, my - 0.012 * s),
                          (cx, my - 0.018 * s), (cx - mw * 0.9, my - 0.012 * s)], closed=True, steps=4), rgba(col, 240))
    if kind == "goatee":
        c.polygon(spline([(cx - mw * 0.7, my + 0.05 * s), (cx - mw * 0.5, my + 0.22 * s * length), (cx, my + 0.27 * s * length),
                          (cx + mw * 0.5, my + 0.22 * s * length), (cx + mw * 0.7, my + 0.05 * s), (cx, my + 0.07 * s)], closed=True, steps=4),
                  rgba(col, 235))
    if kind == "chinstrap":
        band = spline([(cx - w * 0.98, cy - 0.05 * s), (cx - w * 0.85, cy + 0.4 * s), (cx, cy + 0.68 * s * length),
                       (cx + w * 0.85, cy + 0.4 * s), (cx + w * 0.98, cy - 0.05 * s)], steps=6)
        c.line(band, rgba(col, 230), width=0.06 * s)


# -- hair --------------------------------------------------------------------------------

def hairline(p, cx, cy, s):
    """The line where the hair meets the forehead, from the left temple to the right."""
    w = 0.5 * s * p["width"]
    h = cy - (0.4 + p["hairline_up"]) * s
    if p["hair_style"] == "receding":
        pts = [(cx - w * 1.0, cy - 0.2 * s), (cx - w * 0.7, h - 0.12 * s), (cx - w * 0.25, h - 0.02 * s), (cx, h + 0.02 * s),
               (cx + w * 0.25, h - 0.02 * s), (cx + w * 0.7, h - 0.12 * s), (cx + w * 1.0, cy - 0.2 * s)]
    else:
        pts = [(cx - w * 1.02, cy - 0.12 * s), (cx - w * 0.9, h + 0.05 * s), (cx - w * 0.45, h - 0.01 * s), (cx, h),
               (cx + w * 0.45, h - 0.01 * s), (cx + w * 0.9, h + 0.05 * s), (cx + w * 1.02, cy - 0.12 * s)]
    return spline(pts, steps=5)


def hair_region(p, cx, cy, s, above):
    """Everything above the hairline (and outside the head down to the ears), as a polygon."""
    line = hairline(p, cx, cy, s)
    w = 0.5 * s * p["width"]
    return line + [(cx + w * 1.6, cy - 0.12 * s), (cx + w * 1.6, cy - above * s), (cx - w * 1.6, cy - above * s),
                   (cx - w * 1.6, cy - 0.12 * s)]


def textured(c, mask, col, seed, s, strands=True, curls=False):
    """Fills mask with hair: its colour, a sheen toward the light and strands or curls."""
    rng = np.random.default_rng(seed)
    hi = mix(col, (255, 245, 225), 0.22)
    lo = mix(col, (0, 0, 0), 0.35)
    bb = mask.getbbox()
    if bb is None:
        return
    x0, y0, x1, y1 = (v / SCALE for v in bb)

    def paint(l):
        l.rect(x0, y0, x1 - x0, y1 - y0, rgba(col))
        l.ellipse(x0 + (x1 - x0) * 0.15, y0 + (y1 - y0) * 0.05, (x1 - x0) * 0.4, (y1 - y0) * 0.35, rgba(hi, 60))
        l.ellipse(x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.3, (x1 - x0) * 0.5, (y1 - y0) * 0.8, rgba(lo, 70))
        n = int((x1 - x0) * (y1 - y0) / max(2.0, (0.018 * s) ** 2) * 0.12)
        for _ in range(min(n, 1500)):
            x, y = x0 + rng.random() * (x1 - x0), y0 + rng.random() * (y1 - y0)
            shade = hi if rng.random() < 0.5 else lo
            if curls:
                r = 0.02 * s * (0.6 + rng.random())
                l.arc(x - r, y - r, 2 * r, 2 * r, rng.random() * 360, rng.random() * 360 + 200, rgba(shade, 150), width=max(0.5, 0.008 * s))
            elif strands:
                l.line([(x, y), (x + 0.004 * s, y + 0.03 * s)], rgba(shade, 110), width=max(0.5, 0.006 * s))
    clip_layer(c, paint, mask)
    # a soft edge of lighter strands where the hair meets the light
    clip_layer(c, lambda l: l.rect(x0, y0, x1 - x0, (y1 - y0) * 0.25, rgba(hi, 40)), mask, blur=0.02 * s)


def hair_back(c, p, cx, cy, s):
    st, col = p["hair_style"], p["hair"]
    w = 0.5 * s * p["width"]
    crown = SKULLS[p["skull"]][1]
    if st == "afro":
        m = mask_of(c, lambda l: l.ellipse(cx - w * 1.5, cy - (crown + 0.38) * s, w * 3.0, (0.95 + 0.1) * s, (255, 255, 255, 255)))
        textured(c, m, col, p["seed"] + 5, s, curls=True)
    elif st == "dreads":
        # locks falling from the crown past the ears to the jaw
        for k in range(-6, 7):
            if abs(k) < 3:
                continue
            x = cx + k * w * 0.2
            end = (x + k * 0.02 * s, cy + (0.3 + 0.04 * (k % 3)) * s)
            shade = mix(col, (255, 240, 220) if k % 2 else (0, 0, 0), 0.12)
            c.line([(x * 0.7 + cx * 0.3, cy - (crown - 0.05) * s), (x, cy - 0.2 * s), end], rgba(shade), width=0.085 * s)
            c.ellipse(end[0] - 0.045 * s, end[1] - 0.045 * s, 0.09 * s, 0.09 * s, rgba(shade))
    elif st == "topknot":
        c.ellipse(cx - 0.13 * s, cy - (crown + 0.2) * s, 0.26 * s, 0.24 * s, rgba(col))
        c.rect(cx - 0.07 * s, cy - (crown - 0.01) * s, 0.14 * s, 0.05 * s, rgba(mix(p["trunks"], (0, 0, 0), 0.2)))


def hair_front(c, p, cx, cy, s, head_mask, outline):
    st, col = p["hair_style"], p["hair"]
    if st == "bald":
        c.ellipse(cx - 0.25 * s, cy - 0.66 * s, 0.26 * s, 0.12 * s, rgba(mix(p["skin"], (255, 255, 255), 0.5), 90))
        return
    w = 0.5 * s * p["width"]
    crown = SKULLS[p["skull"]][1]
    region = mask_of(c, lambda l: l.polygon(hair_region(p, cx, cy, s, 1.6), (255, 255, 255, 255)))
    if st in ("shaved", "mohawk", "topknot"):
        shadow = ImageChops.multiply(region, head_mask)
        clip_layer(c, lambda l: l.rect(cx - 2 * w, cy - 2 * s, 4 * w, 2 * s, rgba(col, 95)), shadow, blur=0.01 * s)
        if st == "mohawk":
            crest = [(cx - 0.08 * s, cy - 0.36 * s), (cx - 0.1 * s, cy - (crown - 0.02) * s)]
            for k in range(6):   # spikes standing up from the crown
                crest.append((cx - 0.1 * s + (k + 0.5) * 0.033 * s, cy - (crown + 0.2 + 0.06 * (k % 2)) * s))
            crest += [(cx + 0.1 * s, cy - (crown - 0.02) * s), (cx + 0.08 * s, cy - 0.36 * s)]
            m = mask_of(c, lambda l: l.polygon(crest, (255, 255, 255, 255)))
            textured(c, m, col, p["seed"] + 9, s)
        return
    thick = {"buzz": 0.012, "crew": 0.035, "cornrows": 0.018, "slick": 0.04, "sidepart": 0.05, "receding": 0.03,
             "curly": 0.06, "flattop": 0.04, "afro": 0.0, "dreads": 0.03, "long": 0.05}.get(st, 0.03) * s

    def cap(l):
        # the head's outline pushed out by the hair's thickness
        l.polygon(outline, (255, 255, 255, 255))
        l.line(outline + outline[:1], (255, 255, 255, 255), width=2 * thick + 0.5)
        if st == "flattop":
            l.rect(cx - w * 0.86, cy - (crown + 0.14) * s, w * 1.72, 0.5 * s, (255, 255, 255, 255), radius=0.08 * s)
        if st == "curly":
            for k in range(13):
                a = math.pi * (0.05 + 0.9 * k / 12)
                l.ellipse(cx - math.cos(a) * w * 0.98 - 0.08 * s, cy - 0.12 * s - math.sin(a) * (crown - 0.1) * s - 0.1 * s,
                          0.16 * s, 0.16 * s, (255, 255, 255, 255))
        if st == "afro":
            l.ellipse(cx - w * 1.5, cy - (crown + 0.38) * s, w * 3.0, 1.05 * s, (255, 255, 255, 255))
    m = ImageChops.multiply(mask_of(c, cap), region)
    if st in ("buzz", "cornrows"):
        m = ImageChops.multiply(m, head_mask)   # close-cropped: no volume past the skull
    if st == "receding":
        # thin on top: the crown shows through, not the background
        m = ImageChops.multiply(m, ImageChops.invert(
            mask_of(c, lambda l: l.ellipse(cx - w * 0.55, cy - (crown + 0.1) * s, w * 1.1, 0.42 * s, (255, 255, 255, 255)))))
    col_here = mix(col, p["skin"], 0.35) if st == "buzz" else col
    textured(c, m, col_here, p["seed"] + 3, s, strands=st not in ("buzz",), curls=st in ("curly", "afro"))
    if st == "cornrows":
        for k in range(-3, 4):
            x = cx + k * w * 0.26
            clip_layer(c, lambda l, x=x: l.line([(x, cy - 0.36 * s), (x * 0.6 + cx * 0.4, cy - (crown + 0.05) * s)],
                                                rgba(mix(p["skin"], col, 0.4)), width=0.012 * s), m)
    elif st == "sidepart":
        part_x = cx - w * 0.35
        clip_layer(c, lambda l: l.line([(part_x, cy - 0.4 * s), (part_x + 0.03 * s, cy - (crown + 0.1) * s)],
                                       rgba(mix(p["skin"], col, 0.3)), width=0.012 * s), m)
        c.polygon(spline([(part_x, cy - 0.44 * s), (cx + w * 0.3, cy - 0.5 * s), (cx + w * 0.95, cy - 0.32 * s),
                          (cx + w * 0.5, cy - 0.4 * s)], closed=True, steps=4), rgba(mix(col, (255, 240, 220), 0.1)))
    elif st == "slick":
        for k in range(-2, 3):
            x = cx + k * w * 0.3
            clip_layer(c, lambda l, x=x: l.line([(x, cy - 0.4 * s), (x * 0.8 + cx * 0.2, cy - (crown + 0.05) * s)],
                                                rgba(mix(col, (255, 255, 255), 0.35), 120), width=0.01 * s), m, blur=0.004 * s)


# -- the whole face ------------------------------------------------------------------------

def face(c, p, cx, cy, s):
    """Draws the head of p centred at (cx, cy), about 1.45 s tall."""
    sk = p["skin"]
    dk = mix(sk, (20, 10, 10), 0.3)
    outline = head_outline(p, cx, cy, s)
    hair_back(c, p, cx, cy, s)
    ears(c, p, cx, cy, s, sk, dk)
    c.polygon(outline, rgba(sk))
    head_mask = mask_of(c, lambda l: l.polygon(outline, (255, 255, 255, 255)))
    form_shading(c, p, cx, cy, s, head_mask, sk)
    if p["age_lines"]:
        for k in range(2):
            y = cy - 0.42 * s + k * 0.05 * s
            c.line(spline([(cx - 0.18 * s, y + 0.01 * s), (cx, y), (cx + 0.18 * s, y + 0.01 * s)], steps=4),
                   rgba(mix(sk, (0, 0, 0), 0.25), 110), width=max(0.6, 0.008 * s))
    expr = p["expression"]
    openness = {"scowl": 0.65, "smile": 0.75, "grin": 0.7, "determined": 0.8, "grit": 0.75}.get(expr, 1.0) * p["eye_open"]
    lower_inner = {"scowl": 0.035, "determined": 0.02, "grit": 0.03, "smile": -0.008, "grin": -0.01, "sad": -0.03}.get(expr, 0.0) * s
    ey = cy - 0.1 * s
    gap = 0.21 * s * p["eye_gap"]
    for side in (-1, 1):
        eye(c, p, cx + side * gap, ey, s, side, openness)
        brow(c, p, cx + side * gap, ey, s, side, lower_inner)
    if p["scar"] == "bruise":
        clip_layer(c, lambda l: l.ellipse(cx + gap - 0.12 * s, ey + 0.02 * s, 0.24 * s, 0.12 * s, rgba((110, 50, 90), 120)),
                   head_mask, blur=0.03 * s)
    nose(c, p, cx, cy, s)
    my, mw, _ = mouth(c, p, cx, cy, s)
    facial_hair(c, p, cx, cy, s, head_mask, my, mw)
    if p["facial_hair"] == "beard":
        mouth(c, p, cx, cy, s)   # the lips stay over the beard
    if p["scar"] == "cheek":
        c.line([(cx + 0.28 * s, cy + 0.0 * s), (cx + 0.36 * s, cy + 0.2 * s)], rgba(mix(sk, (255, 225, 215), 0.35)),
               width=max(1.0, 0.016 * s))
    hair_front(c, p, cx, cy, s, head_mask, outline)
    return outline
