# SPDX-License-Identifier: GPL-3.0-or-later
"""The 38 boxers' faces: flat portraits xboxer01-38.jpg (256 x 256) and the 3D model's
textures boxer01-38.jpg laid out as regions.tsv says (face, scalp, skin, trunks, gloves,
boots, torso). Portraits 29-38 have the darker skin tones of the nations that use them.

Each boxer is a different combination of skull, jaw, nose, brows, eyes, expression, hair,
facial hair, scars and what he wears at the shoulders, chosen from his number so that no two
are alike; faces.py draws them."""
import numpy as np

from common import Canvas, grain, save, mix, rgba, GOLD
import faces

LIGHT_SKINS = [(242, 210, 186), (232, 190, 160), (222, 176, 138), (212, 162, 122), (200, 150, 112),
               (188, 138, 100), (228, 184, 156), (206, 160, 128), (178, 128, 92), (196, 152, 118),
               (236, 200, 170), (170, 120, 86)]
DARK_SKINS = [(124, 84, 58), (104, 68, 46), (92, 60, 40), (138, 94, 64), (80, 52, 36),
              (114, 76, 52), (70, 46, 32), (130, 88, 60), (98, 64, 44), (86, 56, 38)]
HAIR_COLOURS = [(24, 18, 14), (52, 34, 22), (92, 62, 36), (140, 100, 60), (196, 160, 100), (130, 48, 26),
                (34, 30, 30), (150, 146, 140), (70, 46, 30), (214, 186, 130)]
EYE_COLOURS = [(70, 44, 26), (48, 30, 18), (60, 100, 140), (80, 110, 70), (110, 80, 40), (90, 120, 150)]
TRUNKS = [(200, 44, 40), (40, 100, 206), (30, 30, 36), (212, 167, 58), (240, 240, 240), (40, 150, 90),
          (120, 40, 150), (230, 120, 30), (20, 60, 120), (150, 20, 40)]

SKULL_ORDER = ["round", "square", "long", "wide", "egg"]
JAW_ORDER = ["square", "pointed", "heavy", "round", "narrow"]
NOSE_ORDER = ["straight", "broken", "wide", "hooked", "button", "flat"]
EXPRESSIONS = ["neutral", "scowl", "smile", "determined", "smirk", "grit", "grin"]
# Hair by boxer, so every style appears and the darker-skinned boxers wear theirs too.
HAIR_STYLES = ["crew", "shaved", "sidepart", "buzz", "mohawk", "curly", "slick", "flattop", "receding", "bald",
               "crew", "sidepart", "mohawk", "buzz", "curly", "slick", "shaved", "receding", "flattop", "crew",
               "bald", "sidepart", "buzz", "topknot", "slick", "mohawk", "curly", "receding",
               "afro", "cornrows", "shaved", "dreads", "flattop", "bald", "afro", "buzz", "mohawk", "cornrows"]
FACIAL_HAIR = ["none", "none", "stubble", "none", "moustache", "none", "goatee", "none", "beard", "stubble",
               "none", "chinstrap"]
SCARS = ["none", "brow", "none", "cheek", "none", "nose_tape", "none", "stitches", "bruise", "none", "split_lip"]
ATTIRE = ["bare", "robe", "towel", "bare", "robe", "bare", "towel"]
assert len(HAIR_STYLES) == 38


def params(i):
    """Face parameters of boxer i (1..38), fixed by his number."""
    rng = np.random.default_rng(1000 + i)
    dark = i >= 29
    skin = DARK_SKINS[(i * 3) % len(DARK_SKINS)] if dark else LIGHT_SKINS[(i * 5) % len(LIGHT_SKINS)]
    skin = mix(skin, (255, 240, 230) if rng.random() < 0.5 else (40, 20, 10), rng.random() * 0.06)
    if dark:
        hair = HAIR_COLOURS[[0, 1, 6, 0, 7, 1, 0, 4, 6, 1][i - 29]]
        eye_colour = EYE_COLOURS[i % 2]
    else:
        hair = HAIR_COLOURS[(i * 7 + 3) % len(HAIR_COLOURS)]
        eye_colour = EYE_COLOURS[(i * 5) % len(EYE_COLOURS)]
    trunks = TRUNKS[(i * 3 + 1 + (i // 10) * 4) % len(TRUNKS)]
    return dict(
        seed=i * 31, skin=skin, hair=hair, eye_colour=eye_colour, trunks=trunks,
        skull=SKULL_ORDER[i % 5], jaw=JAW_ORDER[(i * 2 + i // 5) % 5], nose=NOSE_ORDER[(i * 5 + 2) % 6],
        expression=EXPRESSIONS[(i * 3 + i // 7) % 7], hair_style=HAIR_STYLES[i - 1],
        facial_hair=FACIAL_HAIR[(i * 7) % len(FACIAL_HAIR)], scar=SCARS[(i * 4 + 1) % len(SCARS)],
        attire=ATTIRE[i % len(ATTIRE)],
        width=0.86 + rng.random() * 0.22, eye_size=0.85 + rng.random() * 0.3, eye_gap=0.94 + rng.random() * 0.12,
        eye_tilt=rng.random() * 2 - 0.6, eye_open=0.85 + rng.random() * 0.25, heavy_lids=rng.random(),
        deep_set=rng.random(), gaze=rng.random() * 2 - 1,
        brow_weight=0.8 + rng.random() * 0.9, brow_arch=rng.random() * 0.03,
        nose_len=0.9 + rng.random() * 0.25, mouth_w=0.85 + rng.random() * 0.35, lips=rng.random(),
        ear=0.9 + rng.random() * 0.25, cauliflower=rng.random() < 0.25, cleft=rng.random() < 0.3,
        age_lines=i in (8, 18, 27, 33) or rng.random() < 0.1, hairline_up=rng.random() * 0.08,
        gumshield=mix(trunks, (255, 255, 255), 0.2), neck=0.95 + rng.random() * 0.2,
    )


def body(c, p, cx, chin):
    """Neck, trapezius and shoulders under a head whose chin is at y `chin`, lit from the
    upper left; the shading is clipped to the body so it leaves no seam."""
    sk = p["skin"]
    dk = mix(sk, (20, 10, 10), 0.4)
    hl = mix(sk, (255, 242, 228), 0.25)
    nw = 31 * p["neck"]
    base = chin + 28
    outline = faces.spline([(cx - 140, 262), (cx - 128, base + 52), (cx - 104, base + 32), (cx - nw - 14, base + 8),
                            (cx - nw, chin - 30), (cx + nw, chin - 30), (cx + nw + 14, base + 8), (cx + 104, base + 32),
                            (cx + 128, base + 52), (cx + 140, 262)], steps=8)
    c.polygon(outline, rgba(sk))
    m = faces.mask_of(c, lambda l: l.polygon(outline, (255, 255, 255, 255)))

    def shade(l):
        l.polygon([(cx + 10, chin - 40), (cx + 150, chin - 40), (cx + 150, 262), (cx + 60, 262)], rgba(dk, 110))
        l.ellipse(cx - nw - 6, chin - 30, 2 * nw + 12, 34, rgba(dk, 220))            # the jaw's shadow
        for e in (-1, 1):
            l.ellipse(cx + e * 112 - 26, base + 34, 52, 80, rgba(hl, 70 if e < 0 else 25))   # deltoids
            l.line([(cx + e * 16, base + 26), (cx + e * 70, base + 18)], rgba(dk, 120), width=4)   # collarbones
            l.line([(cx + e * 28, chin - 10), (cx + e * 10, base + 20)], rgba(dk, 80), width=5)    # neck muscles
            l.line([(cx + e * 12, base + 70), (cx + e * 60, base + 76), (cx + e * 96, base + 60)], rgba(dk, 70), width=5)  # pectorals
        l.ellipse(cx - 60, base + 6, 60, 26, rgba(hl, 70))
    faces.clip_layer(c, shade, m, blur=5)
    return base


def robe(c, p, cx, base):
    tr = p["trunks"]
    trim = GOLD if tr != (212, 167, 58) else (240, 240, 240)
    outline = faces.spline([(cx - 140, 262), (cx - 130, base + 50), (cx - 100, base + 26), (cx - 52, base + 4),
                            (cx, base + 30), (cx + 52, base + 4), (cx + 100, base + 26), (cx + 130, base + 50),
                            (cx + 140, 262)], steps=8)
    opening = [(cx - 46, base + 2), (cx - 4, 262), (cx + 4, 262), (cx + 46, base + 2)]
    c.polygon(outline, rgba(mix(tr, (0, 0, 0), 0.12)))
    c.polygon(opening, rgba(mix(p["skin"], (0, 0, 0), 0.12)))
    c.line([(cx - 40, base + 40), (cx - 14, 262)], rgba(mix(p["skin"], (0, 0, 0), 0.3), 120), width=3)
    for e in (-1, 1):   # shawl lapels with a trim
        lapel = [(cx + e * 52, base - 6), (cx + e * 74, base + 10), (cx + e * 28, 262), (cx + e * 4, 262), (cx + e * 6, base + 80)]
        c.polygon(lapel, rgba(mix(tr, (255, 255, 255), 0.16)))
        c.line([(cx + e * 52, base - 6), (cx + e * 6, base + 80), (cx + e * 4, 262)], rgba(trim), width=4)
        c.line([(cx + e * 84, base + 40), (cx + e * 116, base + 120)], rgba(mix(tr, (255, 255, 255), 0.35), 80), width=8)


def towel(c, p, cx, base, front):
    """A towel round the back of the neck (drawn before the body), its two ends over the
    shoulders and down the chest (after it)."""
    white = (234, 232, 226)
    if not front:
        c.line(faces.spline([(cx - 70, base + 4), (cx, base - 26), (cx + 70, base + 4)], steps=5), rgba((200, 198, 192)), width=30)
        return
    for e in (-1, 1):
        path = faces.spline([(cx + e * 52, base - 14), (cx + e * 76, base + 6), (cx + e * 74, base + 40), (cx + e * 62, 272)], steps=6)
        m = faces.mask_of(c, lambda l, path=path: l.line(path, (255, 255, 255, 255), width=32))
        c.line(path, rgba(white), width=32)

        def fold(l, path=path, e=e):
            l.line([(x + e * 10, y) for x, y in path], rgba((150, 148, 142), 150), width=10)
            l.line([(x - e * 4, y + 30) for x, y in path[:-3]], rgba((150, 148, 142), 90), width=3)
            l.rect(cx - 140, 238, 280, 5, rgba(p["trunks"]))   # the stripe woven near the ends
        faces.clip_layer(c, fold, m, blur=1.5)


def portrait(out, i):
    p = params(i)
    c = Canvas(256, 256, fill=(0, 0, 0, 255))
    tr = p["trunks"]
    c.gradient_rect(0, 0, 256, 256, mix(tr, (10, 12, 20), 0.72), (8, 9, 14))
    c.glow(100, 70, 170, (255, 236, 200), 55)
    cx, cy, s = 128, 100, 100
    chin = cy + 0.66 * s * faces.JAWS[p["jaw"]][3]
    if p["attire"] == "towel":
        towel(c, p, cx, chin + 28, front=False)
    base = body(c, p, cx, chin)
    if p["attire"] == "robe":
        robe(c, p, cx, base)
    elif p["attire"] == "towel":
        towel(c, p, cx, base, front=True)
    faces.face(c, p, cx, cy, s)
    c.rect(0, 0, 256, 256, None, outline=rgba(GOLD, 120), width=1)
    save(grain(c.result(), 2000 + i), out + "/xboxer%02d.jpg" % i)


def texture(out, reg, i):
    p = params(i)
    sk = p["skin"]
    c = Canvas(256, 256, fill=rgba(sk))
    r = lambda name: reg["boxer%02d.jpg", name]
    x, y, w, h = r("face")
    c.rect(x, y, w, h, rgba(sk))
    faces.face(c, p, x + w / 2, y + h / 2 + 6, 80)
    x, y, w, h = r("scalp")
    bare = p["hair_style"] in ("bald", "shaved", "mohawk", "topknot")
    c.rect(x, y, w, h, rgba(mix(sk, p["hair"], 0.25) if bare else p["hair"]))
    x, y, w, h = r("skin")
    c.gradient_rect(x, y, w, h, mix(sk, (255, 255, 255), 0.05), mix(sk, (0, 0, 0), 0.12))
    x, y, w, h = r("trunks")
    tr = p["trunks"]
    # one colour over the whole region, so no seam of the wrapped trunks shows a stripe
    c.gradient_rect(x, y, w, h, mix(tr, (255, 255, 255), 0.06), mix(tr, (0, 0, 0), 0.12))
    x, y, w, h = r("gloves")
    glove = (200, 44, 40) if i % 2 else (40, 100, 206)
    # the fist above, the wrist band (the lower eighth) in white: the mesh maps the band only
    # onto the cuff, the rest of the glove onto the fist
    c.gradient_rect(x, y, w, h - 8, mix(glove, (255, 255, 255), 0.12), mix(glove, (0, 0, 0), 0.18))
    c.rect(x, y + h - 8, w, 8, (236, 236, 236, 255))
    x, y, w, h = r("boots")
    c.gradient_rect(x, y, w, h, (40, 40, 48), (16, 16, 20))
    c.rect(x, y, w, 12, (235, 235, 235, 255))
    for k in range(4):
        c.rect(x + 20, y + 20 + 10 * k, 24, 2, (200, 200, 210, 255))
    x, y, w, h = r("torso")
    c.gradient_rect(x, y, w, h, mix(sk, (255, 255, 255), 0.06), mix(sk, (0, 0, 0), 0.15))
    dk = rgba(mix(sk, (0, 0, 0), 0.25), 140)
    for side in (0, 1):  # chest and abdomen, on the front half (the left half of the strip)
        c.arc(x + 20 + 40 * side, y + 20, 48, 30, 10, 170, dk, width=2)
    for k in range(3):
        c.rect(x + 44, y + 60 + 16 * k, 16, 1, dk)
        c.rect(x + 68, y + 60 + 16 * k, 16, 1, dk)
    c.rect(x + 63, y + 50, 2, 60, dk)
    save(grain(c.result(), 3000 + i), out + "/boxer%02d.jpg" % i)


def build(out, reg):
    for i in range(1, 39):
        portrait(out, i)
        texture(out, reg, i)
