# SPDX-License-Identifier: GPL-3.0-or-later
"""Ring sprites seen from above: BOXERS.png (125 x 125 frames) and DOWN.png (160 x 260 frames),
with the lighter skin, and BOXERSDARK.png and DOWNDARK.png, the same frames with the darker skin
of portraits 29-38: the fight screen picks the sheet by each boxer's portrait.

Frames face +y (toward the bottom of the frame), which is the facing of heading 0. The order
is the one the fight reads: fighter 0 (the opponent, red) walks on frames 0-7, punches on
17-23 and 32-37, bobs in guard on 46-48; fighter 1 (the player, blue) walks on 9-16, punches
on 24-30 and 39-44, bobs on 49-51. Frames 8, 31, 38 and 45 hold the guard of the side next to
them. A punch lands on its last frame (23, 37, 30, 44)."""
import math

from PIL import Image

from common import Canvas, save, mix, rgba

FRAME = 125
PER_ROW = 8
DOWN_W, DOWN_H = 160, 260

# The corner's colours by side; the skin and hair by tone.
CORNERS = {
    0: dict(glove=(200, 44, 40), trunks=(170, 30, 30)),
    1: dict(glove=(40, 100, 206), trunks=(30, 70, 170)),
}
TONES = {
    "light": dict(skin=(196, 140, 104), hair=(58, 36, 24)),
    "dark": dict(skin=(112, 74, 50), hair=(18, 14, 12)),
}
SHEETS = (("light", "BOXERS.png", "DOWN.png"), ("dark", "BOXERSDARK.png", "DOWNDARK.png"))
SIDES = {}


def use_tone(tone):
    """The colours standing() and lying() draw with, for both corners in one skin tone."""
    for side, corner in CORNERS.items():
        SIDES[side] = dict(corner, **TONES[tone])


def rot(p, a, o=(0, 0)):
    s, c = math.sin(a), math.cos(a)
    return (o[0] + p[0] * c - p[1] * s, o[1] + p[0] * s + p[1] * c)


def blob(c, x, y, rx, ry, col, light=0.35):
    """An overhead-lit rounded shape: dark rim, body, and a soft highlight toward the lamp."""
    c.ellipse(x - rx - 1, y - ry - 1, 2 * rx + 2, 2 * ry + 2, rgba(mix(col, (0, 0, 0), 0.55)))
    c.ellipse(x - rx, y - ry, 2 * rx, 2 * ry, rgba(col))
    c.ellipse(x - rx * 0.55, y - ry * 0.6, rx * 1.1, ry * 1.0, rgba(mix(col, (255, 255, 255), light), 150))


def limb(c, pts, col, width):
    c.line(pts, rgba(mix(col, (0, 0, 0), 0.45)), width=width + 2)
    for px, py in pts:
        c.ellipse(px - width / 2 - 1, py - width / 2 - 1, width + 2, width + 2, rgba(mix(col, (0, 0, 0), 0.45)))
    c.line(pts, rgba(col), width=width)
    for px, py in pts:
        c.ellipse(px - width / 2, py - width / 2, width, width, rgba(col))
    c.line(pts, rgba(mix(col, (255, 255, 255), 0.2), 120), width=max(1, width / 3))


def standing(c, ox, oy, side, sway=0.0, bob=0.0, lead=0.0, rear=0.0, hook=0.0, step=0.0):
    """One boxer from above centred at (ox, oy), facing +y.
    lead/rear: 0 guard .. 1 arm fully out (straight punches); hook: 0..1 of the rear hook's arc;
    step: -1..1 stride of the walk (feet seen past the shoulders); sway: body turn in radians."""
    k = SIDES[side]
    o = (ox, oy)
    sc = 1.0 + bob * 0.03
    # feet first, below the body
    for fx, phase in ((-11, 1), (11, -1)):
        fy = 8 + 17 * step * phase
        p = rot((fx * sc, fy), sway, o)
        c.ellipse(p[0] - 6, p[1] - 9, 12, 18, (24, 24, 30, 255))
        c.ellipse(p[0] - 4, p[1] - 6, 6, 6, (90, 90, 100, 200))
    # trunks at the back, a glimpse beyond the shoulders
    p = rot((0, -8), sway, o)
    blob(c, p[0], p[1], 20 * sc, 12 * sc, k["trunks"], 0.25)
    # shoulders and back
    sh = rot((0, -2), sway, o)
    blob(c, sh[0], sh[1], 31 * sc, 15 * sc, k["skin"], 0.3)
    # arms: the lead arm is the left (viewer's right when facing +y: x > 0)
    arms = []
    for sx, ext in ((1, lead), (-1, rear)):
        shoulder = (sx * 25 * sc, 0)
        if sx == -1 and hook > 0:
            # the hook swings out wide and comes across to the centre line
            a = math.pi * (0.95 - 0.45 * hook)
            r = 28 + 10 * hook
            glove = (math.cos(a) * r - 4, 14 + math.sin(a) * r * 0.85)
            elbow = (sx * 30 - 6 * hook, 16 + 10 * hook)
        else:
            guard = (sx * 11, 24)
            reach = (sx * 6, 44)
            glove = (guard[0] + (reach[0] - guard[0]) * ext, guard[1] + (reach[1] - guard[1]) * ext)
            elbow = (sx * (24 - 12 * ext), 14 + 14 * ext)
        arms.append((shoulder, elbow, glove))
    for shoulder, elbow, glove in arms:
        pts = [rot(q, sway, o) for q in (shoulder, elbow, glove)]
        limb(c, pts[:2], k["skin"], 11)
        limb(c, pts[1:], k["skin"], 10)
    # head, then the gloves on top
    hd = rot((0, 4 + bob * 0.6), sway, o)
    blob(c, hd[0], hd[1], 12, 13, k["skin"], 0.35)
    c.ellipse(hd[0] - 11, hd[1] - 13, 22, 18, rgba(k["hair"]))
    c.ellipse(hd[0] - 6, hd[1] - 10, 9, 6, rgba(mix(k["hair"], (255, 255, 255), 0.25), 140))
    c.ellipse(hd[0] - 3, hd[1] + 9, 6, 5, rgba(mix(k["skin"], (0, 0, 0), 0.2)))  # the nose toward +y
    for shoulder, elbow, glove in arms:
        g = rot(glove, sway, o)
        blob(c, g[0], g[1], 10, 11, k["glove"], 0.45)
        c.rect(g[0] - 6, g[1] - 11, 12, 3, (245, 245, 245, 200), radius=1)


JAB = (0.0, 0.15, 0.35, 0.55, 0.75, 0.9, 1.0)       # 7 frames, lands on the last
HOOK = (0.05, 0.25, 0.45, 0.65, 0.85, 1.0)           # 6 frames, lands on the last


def frame_pose(f):
    """(side, pose) for every frame of BOXERS.png."""
    if 0 <= f <= 7:
        return 0, dict(step=math.sin(f / 8 * 2 * math.pi), sway=0.13 * math.sin(f / 8 * 2 * math.pi))
    if 9 <= f <= 16:
        g = f - 9
        return 1, dict(step=math.sin(g / 8 * 2 * math.pi), sway=0.13 * math.sin(g / 8 * 2 * math.pi))
    if 17 <= f <= 23:
        e = JAB[f - 17]
        return 0, dict(lead=e, sway=-0.12 * e)
    if 24 <= f <= 30:
        e = JAB[f - 24]
        return 1, dict(lead=e, sway=-0.12 * e)
    if 32 <= f <= 37:
        e = HOOK[f - 32]
        return 0, dict(hook=e, sway=0.25 * e)
    if 39 <= f <= 44:
        e = HOOK[f - 39]
        return 1, dict(hook=e, sway=0.25 * e)
    if 46 <= f <= 48:
        return 0, dict(bob=(f - 46) - 1.0)
    if 49 <= f <= 51:
        return 1, dict(bob=(f - 49) - 1.0)
    if f in (8, 38):
        return 0, dict()
    if f in (31, 45):
        return 1, dict()
    return None, None


def lying(c, ox, oy, side, t, wobble=0.0):
    """A boxer falling backwards (t from 0 just hit to 1 flat on the canvas), seen from above;
    the head goes toward -y, the legs come out toward +y."""
    k = SIDES[side]
    L = 0.2 + 0.8 * t
    # legs and boots
    for lx in (-12, 12):
        hip = (ox + lx * 0.8, oy + 18 * L)
        foot = (ox + lx * (1.2 + 0.6 * t), oy + 100 * L)
        limb(c, [hip, foot], k["skin"], 15)
        c.ellipse(foot[0] - 8, foot[1] - 4, 16, 22, (24, 24, 30, 255))
    blob(c, ox, oy + 14 * L, 22, 14 + 8 * t, k["trunks"], 0.25)
    c.rect(ox - 21, oy + 2 * L, 42, 5, (235, 235, 235, 220), radius=2)
    c.polygon([(ox - 30, oy - 42 * L), (ox + 30, oy - 42 * L), (ox + 21, oy + 6 * L), (ox - 21, oy + 6 * L)],
              rgba(mix(k["skin"], (0, 0, 0), 0.4)))
    c.polygon([(ox - 28, oy - 41 * L), (ox + 28, oy - 41 * L), (ox + 19, oy + 4 * L), (ox - 19, oy + 4 * L)],
              rgba(k["skin"]))
    blob(c, ox, oy - 30 * L, 22, 8 + 12 * t, mix(k["skin"], (255, 255, 255), 0.08), 0.25)
    # arms flung out
    for sx in (-1, 1):
        sh = (ox + sx * 26, oy - 40 * L)
        el = (ox + sx * (34 + 10 * t), oy - 40 * L + 22 * t + sx * 6 * wobble)
        gl = (ox + sx * (38 + 24 * t), oy - 40 * L + 44 * t + 10 * (1 - t) + sx * 8 * wobble)
        limb(c, [sh, el, gl], k["skin"], 12)
        blob(c, gl[0], gl[1], 10, 11, k["glove"], 0.45)
    hd = (ox, oy - 40 * L - 22 * t)
    blob(c, hd[0], hd[1], 12, 13 + 2 * t, k["skin"], 0.35)
    c.ellipse(hd[0] - 11, hd[1] - 14 - 2 * t, 22, 14 + 4 * (1 - t), rgba(k["hair"]))


def build(out, reg):
    for tone, standing_sheet, down_sheet in SHEETS:
        use_tone(tone)
        build_sheets(out, reg, standing_sheet, down_sheet)


def build_sheets(out, reg, standing_sheet, down_sheet):
    w, h = reg.size(standing_sheet)
    rows = h // FRAME
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for f in range(rows * PER_ROW):
        side, pose = frame_pose(f)
        if side is None:
            continue
        # drawn on a 110-unit frame and scaled to 125 so the boxer fills his frame; his
        # shoulders sit on the frame's centre, the point the fight screen turns him about
        c = Canvas(110, 110)
        c.shadow(27, 34, 56, 40, radius=20, blur=5, opacity=90, offset=(2, 3))
        standing(c, 55, 50, side, **pose)
        sheet.alpha_composite(c.img.resize((FRAME, FRAME), Image.LANCZOS),
                              ((f % PER_ROW) * FRAME, (f // PER_ROW) * FRAME))
    save(sheet, out + "/" + standing_sheet)
    w, h = reg.size(down_sheet)
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ts = (0.1, 0.25, 0.42, 0.6, 0.78, 0.92, 1.0, 1.0)
    for f in range(16):
        side = 1 if f < 8 else 0
        g = f % 8
        c = Canvas(DOWN_W, DOWN_H)
        c.shadow(DOWN_W / 2 - 40, 30 + 60 * (1 - ts[g]), 80, 40 + 160 * ts[g], radius=30, blur=6,
                 opacity=80, offset=(3, 4))
        lying(c, DOWN_W / 2, DOWN_H / 2 - 10, side, ts[g], wobble=math.sin(g * 1.7) * (1 if g < 7 else 0))
        sheet.alpha_composite(c.result(), ((f % PER_ROW) * DOWN_W, (f // PER_ROW) * DOWN_H))
    save(sheet, out + "/" + down_sheet)
