"""The 38 boxers' faces: flat portraits xboxer01-38.jpg (256 x 256) and the 3D model's
textures boxer01-38.jpg laid out as regions.tsv says (face, scalp, skin, trunks, gloves,
boots, torso). Portraits 29-38 have the darker skin tones of the nations that use them."""
import numpy as np
from PIL import ImageChops, ImageFilter

from common import Canvas, grain, save, mix, rgba, GOLD, SCALE

LIGHT_SKINS = [(236, 196, 166), (224, 176, 140), (210, 160, 122), (232, 186, 150), (198, 146, 108),
               (220, 168, 128), (190, 136, 98), (240, 204, 176), (204, 150, 112), (182, 128, 92)]
DARK_SKINS = [(120, 80, 54), (98, 64, 44), (140, 94, 64), (84, 54, 38), (110, 72, 48), (72, 46, 32)]
HAIR = [(24, 18, 14), (52, 34, 22), (90, 60, 34), (140, 100, 60), (196, 160, 100), (120, 40, 24),
        (30, 30, 34), (160, 150, 140)]
TRUNKS = [(200, 44, 40), (40, 100, 206), (30, 30, 36), (212, 167, 58), (240, 240, 240), (40, 150, 90),
          (120, 40, 150), (230, 120, 30), (20, 60, 120), (150, 20, 40)]


def params(i):
    """Face parameters of portrait i (1..38), fixed by its number."""
    rng = np.random.default_rng(1000 + i)
    dark = i >= 29
    skins = DARK_SKINS if dark else LIGHT_SKINS
    skin = skins[(i * 7) % len(skins)] if dark else skins[(i * 3) % len(skins)]
    skin = mix(skin, (255, 255, 255) if rng.random() < 0.5 else (0, 0, 0), rng.random() * 0.08)
    hair_col = HAIR[int(rng.integers(0, 2))] if dark else HAIR[int(rng.integers(0, len(HAIR)))]
    return dict(
        skin=skin, hair=hair_col,
        hair_style=int((i * 5 + rng.integers(0, 3)) % 7),
        jaw=0.8 + rng.random() * 0.35, width=0.88 + rng.random() * 0.2,
        brow=2 + rng.random() * 4, brow_tilt=-3 + rng.random() * 7,
        eye=0.8 + rng.random() * 0.4, eye_gap=0.9 + rng.random() * 0.2,
        nose_w=0.8 + rng.random() * 0.6, nose_l=0.85 + rng.random() * 0.35, nose_bent=rng.random() < 0.25,
        mouth=0.8 + rng.random() * 0.4, lips=rng.random(),
        beard=int(rng.integers(0, 4)) if rng.random() < 0.45 else 0,
        scar=int(rng.integers(0, 3)) if rng.random() < 0.4 else -1,
        trunks=TRUNKS[(i * 3 + 1 + (i // 10) * 4) % len(TRUNKS)], ear=0.9 + rng.random() * 0.3,
        swelling=rng.random() < 0.15,
    )


def hair_back(c, p, cx, cy, s):
    st, col = p["hair_style"], p["hair"]
    if st in (3, 6):  # curly or long top: volume behind the head
        c.ellipse(cx - 0.6 * s * p["width"], cy - 0.72 * s, 1.2 * s * p["width"], 0.9 * s, rgba(col))


def hair_front(c, p, cx, cy, s):
    st, col = p["hair_style"], p["hair"]
    w = p["width"]
    hi = mix(col, (255, 255, 255), 0.18)
    if st == 0:   # shaved: a shadow of stubble
        c.ellipse(cx - 0.5 * s * w, cy - 0.64 * s, s * w, 0.5 * s, rgba(col, 70))
    elif st == 1:  # buzz cut
        c.polygon([(cx - 0.5 * s * w, cy - 0.28 * s), (cx - 0.47 * s * w, cy - 0.52 * s), (cx - 0.25 * s * w, cy - 0.66 * s),
                   (cx + 0.25 * s * w, cy - 0.66 * s), (cx + 0.47 * s * w, cy - 0.52 * s), (cx + 0.5 * s * w, cy - 0.28 * s),
                   (cx + 0.4 * s * w, cy - 0.42 * s), (cx, cy - 0.47 * s), (cx - 0.4 * s * w, cy - 0.42 * s)], rgba(col, 235))
    elif st == 2:  # flat top
        c.rect(cx - 0.5 * s * w, cy - 0.78 * s, s * w, 0.42 * s, rgba(col), radius=0.1 * s)
        c.rect(cx - 0.46 * s * w, cy - 0.76 * s, 0.92 * s * w, 0.06 * s, rgba(hi))
    elif st == 3:  # curls
        rng = np.random.default_rng(int(cx * 7 + s))
        for _ in range(40):
            a = rng.random() * np.pi
            r = 0.5 * s * (0.8 + rng.random() * 0.25)
            x, y = cx - np.cos(a) * r * w, cy - 0.3 * s - np.sin(a) * r * 0.75
            c.ellipse(x - 0.09 * s, y - 0.09 * s, 0.18 * s, 0.18 * s, rgba(mix(col, hi, rng.random())))
    elif st == 4:  # mohawk
        c.ellipse(cx - 0.5 * s * w, cy - 0.64 * s, s * w, 0.5 * s, rgba(col, 60))
        c.polygon([(cx - 0.12 * s, cy - 0.4 * s), (cx - 0.08 * s, cy - 0.86 * s), (cx + 0.08 * s, cy - 0.86 * s),
                   (cx + 0.12 * s, cy - 0.4 * s)], rgba(col))
    elif st == 5:  # side parting
        c.polygon([(cx - 0.52 * s * w, cy - 0.3 * s), (cx - 0.5 * s * w, cy - 0.6 * s), (cx, cy - 0.74 * s),
                   (cx + 0.52 * s * w, cy - 0.58 * s), (cx + 0.54 * s * w, cy - 0.3 * s), (cx + 0.1 * s, cy - 0.5 * s)],
                  rgba(col))
    else:          # long on top, swept back
        c.polygon([(cx - 0.54 * s * w, cy - 0.2 * s), (cx - 0.52 * s * w, cy - 0.62 * s), (cx, cy - 0.8 * s),
                   (cx + 0.54 * s * w, cy - 0.62 * s), (cx + 0.56 * s * w, cy - 0.2 * s), (cx + 0.3 * s, cy - 0.5 * s),
                   (cx - 0.3 * s, cy - 0.5 * s)], rgba(col))


def face(c, p, cx, cy, s):
    """A stylised face of height about 1.5 s centred at (cx, cy)."""
    sk = p["skin"]
    dk = mix(sk, (0, 0, 0), 0.28)
    hl = mix(sk, (255, 255, 255), 0.16)
    w = p["width"]
    hair_back(c, p, cx, cy, s)
    for ex in (-1, 1):  # ears
        c.ellipse(cx + ex * 0.5 * s * w - 0.09 * s, cy - 0.12 * s, 0.18 * s, 0.28 * s * p["ear"], rgba(dk))
    # skull and jaw
    c.ellipse(cx - 0.5 * s * w, cy - 0.66 * s, s * w, 1.0 * s, rgba(sk))
    j = p["jaw"]
    c.polygon([(cx - 0.49 * s * w, cy - 0.1 * s), (cx + 0.49 * s * w, cy - 0.1 * s),
               (cx + 0.36 * s * w * j, cy + 0.52 * s), (cx, cy + 0.66 * s), (cx - 0.36 * s * w * j, cy + 0.52 * s)],
              rgba(sk))
    # light from above left: a soft shade down the right cheek, a highlight on the brow,
    # kept inside the face by its own outline
    shade = Canvas(c.w, c.h)
    shade.polygon([(cx + 0.18 * s * w, cy - 0.3 * s), (cx + 0.6 * s * w, cy - 0.3 * s), (cx + 0.5 * s * w * j, cy + 0.7 * s),
                   (cx + 0.05 * s, cy + 0.7 * s)], rgba(dk, 150))
    shade.ellipse(cx - 0.32 * s, cy - 0.52 * s, 0.48 * s, 0.22 * s, rgba(hl, 130))
    shade.ellipse(cx - 0.36 * s, cy + 0.02 * s, 0.2 * s, 0.14 * s, rgba(hl, 60))
    blurred = shade.img.filter(ImageFilter.GaussianBlur(0.05 * s * SCALE))
    mask = Canvas(c.w, c.h)
    mask.ellipse(cx - 0.5 * s * w, cy - 0.66 * s, s * w, 1.0 * s, (255, 255, 255, 255))
    mask.polygon([(cx - 0.49 * s * w, cy - 0.1 * s), (cx + 0.49 * s * w, cy - 0.1 * s),
                  (cx + 0.36 * s * w * j, cy + 0.52 * s), (cx, cy + 0.66 * s), (cx - 0.36 * s * w * j, cy + 0.52 * s)],
                 (255, 255, 255, 255))
    blurred.putalpha(ImageChops.multiply(blurred.getchannel("A"), mask.img.getchannel("A")))
    c.img.alpha_composite(blurred)
    # eyes and brows
    gap = 0.2 * s * p["eye_gap"]
    for ex in (-1, 1):
        ey = cy - 0.12 * s
        c.ellipse(cx + ex * gap - 0.09 * s * p["eye"], ey - 0.04 * s, 0.18 * s * p["eye"], 0.09 * s, (245, 240, 232, 255))
        c.ellipse(cx + ex * gap - 0.04 * s, ey - 0.04 * s, 0.08 * s, 0.08 * s, (50, 34, 24, 255))
        c.ellipse(cx + ex * gap - 0.015 * s, ey - 0.03 * s, 0.025 * s, 0.025 * s, (255, 255, 255, 200))
        c.rect(cx + ex * gap - 0.11 * s, ey - 0.07 * s, 0.22 * s, 0.03 * s, rgba(dk, 150))
        t = p["brow_tilt"] * ex
        c.polygon([(cx + ex * (gap - 0.12 * s), ey - 0.12 * s + t * 0.3), (cx + ex * (gap + 0.12 * s), ey - 0.12 * s - t * 0.3),
                   (cx + ex * (gap + 0.12 * s), ey - 0.12 * s - t * 0.3 + p["brow"] * s / 60),
                   (cx + ex * (gap - 0.12 * s), ey - 0.12 * s + t * 0.3 + p["brow"] * s / 60)], rgba(mix(p["hair"], (0, 0, 0), 0.3)))
    if p["swelling"]:
        c.ellipse(cx + gap - 0.1 * s, cy - 0.1 * s, 0.22 * s, 0.12 * s, rgba((150, 70, 90), 120))
    # nose
    nl, nw = 0.26 * s * p["nose_l"], 0.08 * s * p["nose_w"]
    bend = 0.03 * s if p["nose_bent"] else 0
    c.polygon([(cx - 0.02 * s, cy - 0.08 * s), (cx + 0.02 * s, cy - 0.08 * s), (cx + nw + bend, cy + nl),
               (cx - nw + bend, cy + nl)], rgba(dk, 120))
    c.ellipse(cx - nw * 1.2 + bend, cy + nl - 0.05 * s, nw * 2.4, 0.09 * s, rgba(dk))
    c.ellipse(cx - nw * 0.6 + bend, cy + nl - 0.045 * s, nw * 0.7, 0.035 * s, rgba(hl, 120))
    # mouth
    my = cy + 0.36 * s
    mw = 0.14 * s * p["mouth"]
    lip = mix(sk, (120, 40, 40), 0.35 + 0.2 * p["lips"])
    c.ellipse(cx - mw, my - 0.025 * s, 2 * mw, 0.06 * s + 0.03 * s * p["lips"], rgba(lip))
    c.rect(cx - mw * 0.9, my, 1.8 * mw, max(1, 0.012 * s), rgba(mix(sk, (0, 0, 0), 0.6)))
    # beard and moustache
    b = p["beard"]
    hc = p["hair"]
    if b == 1:
        c.rect(cx - mw * 1.1, my - 0.08 * s, 2.2 * mw, 0.05 * s, rgba(hc), radius=0.02 * s)
    elif b == 2:
        c.polygon([(cx - 0.36 * s * w * j, cy + 0.4 * s), (cx + 0.36 * s * w * j, cy + 0.4 * s), (cx, cy + 0.68 * s)], rgba(hc, 200))
        c.ellipse(cx - mw, my - 0.025 * s, 2 * mw, 0.06 * s, rgba(lip))
    elif b == 3:
        c.polygon([(cx - 0.48 * s * w, cy + 0.05 * s), (cx + 0.48 * s * w, cy + 0.05 * s), (cx + 0.36 * s * w * j, cy + 0.52 * s),
                   (cx, cy + 0.67 * s), (cx - 0.36 * s * w * j, cy + 0.52 * s)], rgba(hc, 90))
    # scars
    if p["scar"] == 0:
        c.line([(cx - gap - 0.1 * s, cy - 0.3 * s), (cx - gap + 0.05 * s, cy - 0.2 * s)], rgba(mix(sk, (255, 220, 220), 0.4)), width=max(1, s / 40))
    elif p["scar"] == 1:
        c.line([(cx + 0.25 * s, cy + 0.05 * s), (cx + 0.33 * s, cy + 0.25 * s)], rgba(mix(sk, (120, 40, 40), 0.4)), width=max(1, s / 45))
    elif p["scar"] == 2:
        c.line([(cx - 0.05 * s, cy - 0.45 * s), (cx + 0.1 * s, cy - 0.36 * s)], rgba(mix(sk, (255, 220, 220), 0.4)), width=max(1, s / 40))
    hair_front(c, p, cx, cy, s)


def portrait(out, i):
    p = params(i)
    c = Canvas(256, 256, fill=(0, 0, 0, 255))
    tr = p["trunks"]
    c.gradient_rect(0, 0, 256, 256, mix(tr, (10, 12, 20), 0.78), (8, 9, 14))
    c.glow(128, 60, 170, (255, 236, 200), 50)
    # neck, shoulders and a towel or the robe's collar
    sk = p["skin"]
    c.polygon([(20, 256), (40, 200), (95, 180), (161, 180), (216, 200), (236, 256)], rgba(mix(sk, (0, 0, 0), 0.1)))
    c.rect(104, 150, 48, 50, rgba(mix(sk, (0, 0, 0), 0.22)))
    c.polygon([(40, 256), (52, 205), (96, 186), (120, 256)], rgba(tr))
    c.polygon([(216, 256), (204, 205), (160, 186), (136, 256)], rgba(tr))
    c.line([(52, 205), (96, 186)], rgba(mix(tr, (255, 255, 255), 0.4)), width=3)
    c.line([(204, 205), (160, 186)], rgba(mix(tr, (255, 255, 255), 0.4)), width=3)
    face(c, p, 128, 112, 120)
    c.rect(0, 0, 256, 256, None, outline=rgba(GOLD, 120), width=1)
    save(grain(c.result(), 2000 + i), out + "/xboxer%02d.jpg" % i)


def texture(out, reg, i):
    p = params(i)
    sk = p["skin"]
    c = Canvas(256, 256, fill=rgba(sk))
    r = lambda name: reg["boxer%02d.jpg", name]
    x, y, w, h = r("face")
    c.rect(x, y, w, h, rgba(sk))
    face(c, p, x + w / 2, y + h / 2 + 8, 78)
    x, y, w, h = r("scalp")
    c.rect(x, y, w, h, rgba(p["hair"] if p["hair_style"] not in (0,) else mix(sk, p["hair"], 0.25)))
    x, y, w, h = r("skin")
    c.gradient_rect(x, y, w, h, mix(sk, (255, 255, 255), 0.05), mix(sk, (0, 0, 0), 0.12))
    x, y, w, h = r("trunks")
    tr = p["trunks"]
    c.gradient_rect(x, y, w, h, mix(tr, (255, 255, 255), 0.1), mix(tr, (0, 0, 0), 0.2))
    c.rect(x, y, w, 10, rgba(mix(tr, (255, 255, 255), 0.55)))
    c.rect(x + w - 10, y, 5, h, rgba(GOLD))
    x, y, w, h = r("gloves")
    glove = (200, 44, 40) if i % 2 else (40, 100, 206)
    c.gradient_rect(x, y, w, h, mix(glove, (255, 255, 255), 0.2), mix(glove, (0, 0, 0), 0.25))
    c.rect(x, y + h - 12, w, 8, (240, 240, 240, 255))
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
