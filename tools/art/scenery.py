"""Scenery shared by several pictures: the arena backdrop, spotlights, ring ropes, figures."""
import math

import numpy as np
from PIL import Image, ImageFilter

from common import Canvas, ground, mix, rgba, GOLD, RED, SCALE


def spotlight(c, x_top, y_top, x_bottom, y_bottom, half_top, half_bottom, colour=(255, 236, 200), opacity=40):
    """A soft light cone from a lamp above down onto the canvas, as seen through smoke."""
    lay = c.layer(c.w, c.h)
    from PIL import ImageDraw
    d = ImageDraw.Draw(lay)
    pts = [(x_top - half_top, y_top), (x_top + half_top, y_top), (x_bottom + half_bottom, y_bottom),
           (x_bottom - half_bottom, y_bottom)]
    d.polygon([(px * SCALE, py * SCALE) for px, py in pts], fill=rgba(colour, opacity))
    lay = lay.filter(ImageFilter.GaussianBlur(14 * SCALE))
    c.put(lay, 0, 0)


def smoke(c, seed, opacity=26):
    """Drifting haze: blurred noise, brighter in the upper half where the lamps are."""
    rng = np.random.default_rng(seed)
    small = rng.random((c.h // 20 + 2, c.w // 20 + 2))
    img = Image.fromarray((small * 255).astype(np.uint8), "L").resize((c.w * SCALE, c.h * SCALE), Image.BICUBIC)
    img = img.filter(ImageFilter.GaussianBlur(12 * SCALE))
    a = np.asarray(img).astype(float) / 255.0
    a = (a * opacity).astype(np.uint8)
    arr = np.zeros(a.shape + (4,), np.uint8)
    arr[..., 0:3] = (200, 205, 220)
    arr[..., 3] = a
    c.put(Image.fromarray(arr, "RGBA"), 0, 0)


def crowd(c, x, y, w, h, seed, lit=0.0, density=1.0):
    """Rows of spectators in the dark beyond the lights: heads and shoulders in muted clothes,
    a few faces caught by the light, softened as if out of focus."""
    rng = np.random.default_rng(seed)
    pad = 20
    lay = Canvas(int(w) + 2 * pad, int(h) + 2 * pad)
    rows = max(1, int(h / 14))
    for r in range(rows):
        yy = pad + r * (h / rows)
        n = int(w / 13 * density)
        for i in range(n):
            xx = pad + (i + rng.random() * 0.8) * (w / n)
            size = 7 + rng.random() * 4 + r * 0.5
            shade = 12 + int(rng.random() * 14) + r * 2
            cloth = mix((shade, shade, shade + 6), ((90, 30, 30), (30, 40, 80), (60, 60, 60), (80, 70, 40))[int(rng.random() * 4)], 0.25)
            face = mix((shade + 14, shade + 10, shade + 8), (150, 110, 90), 0.12)
            if lit > 0 and rng.random() < lit:
                face = (110, 96, 84)
            lay.ellipse(xx - size * 0.95, yy + size * 0.85, size * 1.9, size * 1.7, rgba(cloth))
            lay.ellipse(xx - size / 2, yy, size, size * 1.05, rgba(face))
    img = lay.img.filter(ImageFilter.GaussianBlur(1.1 * SCALE))
    c.put(img, x - pad, y - pad)


def flashbulbs(c, x, y, w, h, seed, count):
    rng = np.random.default_rng(seed)
    for _ in range(count):
        fx, fy = x + rng.random() * w, y + rng.random() * h
        c.glow(fx, fy, 16 + rng.random() * 10, (255, 250, 235), 230)
        c.ellipse(fx - 2, fy - 2, 4, 4, (255, 255, 255, 255))


def arena(c, seed, horizon=300):
    """A dark arena: navy ground, tiers of crowd in the dark, haze and lamps."""
    ground(c)
    c.gradient_rect(0, horizon - 140, c.w, 140, (10, 12, 20), (20, 22, 32), alpha=255)
    crowd(c, -10, horizon - 130, c.w + 20, 130, seed)
    smoke(c, seed + 1)


def _body(c, cx, base, u, sk, dark, trunks, drop=0.0, spread=1.0):
    """Legs, trunks and the V of the torso with its shoulders, shared by every front pose."""
    for lx in (-1, 1):
        hip, knee, ankle = (cx + lx * 10 * u, base - 44 * u), (cx + lx * 13 * u * spread, base - 24 * u), (cx + lx * 14 * u * spread, base - 7 * u)
        c.polygon([(hip[0] - 8 * u, hip[1]), (hip[0] + 8 * u, hip[1]), (knee[0] + 5.5 * u, knee[1]), (ankle[0] + 4 * u, ankle[1]),
                   (ankle[0] - 4 * u, ankle[1]), (knee[0] - 5.5 * u, knee[1])], rgba(sk))
        c.polygon([(hip[0] + lx * 8 * u, hip[1]), (knee[0] + lx * 5.5 * u, knee[1]), (ankle[0] + lx * 4 * u, ankle[1]),
                   (ankle[0] + lx * 1 * u, ankle[1]), (knee[0] + lx * 1.5 * u, knee[1])], rgba(dark, 160))
        c.rect(ankle[0] - 6 * u, base - 11 * u, 12 * u, 11 * u, rgba((28, 28, 34)), radius=2 * u)
        c.rect(ankle[0] - 6 * u, base - 11 * u, 12 * u, 2 * u, rgba((230, 230, 230)))
    c.polygon([(cx - 18 * u, base - 60 * u), (cx + 18 * u, base - 60 * u), (cx + 21 * u, base - 38 * u),
               (cx + 2 * u, base - 40 * u), (cx - 2 * u, base - 40 * u), (cx - 21 * u, base - 38 * u)], rgba(trunks))
    c.rect(cx - 18 * u, base - 62 * u, 36 * u, 5 * u, rgba(mix(trunks, (255, 255, 255), 0.55)), radius=1 * u)
    for lx in (-1, 1):
        c.line([(cx + lx * 19 * u, base - 57 * u), (cx + lx * 20.5 * u, base - 40 * u)], rgba(GOLD), width=1.6 * u)
    top = base - 90 * u + drop
    c.polygon([(cx - 25 * u, top + 3 * u), (cx + 25 * u, top + 3 * u), (cx + 15 * u, base - 60 * u), (cx - 15 * u, base - 60 * u)], rgba(sk))
    for lx in (-1, 1):
        c.ellipse(cx + lx * 23 * u - 7 * u, top, 14 * u, 14 * u, rgba(sk))       # shoulders
        c.arc(cx + lx * 6 * u - 9 * u, top + 7 * u, 18 * u, 10 * u, 10, 170, rgba(dark, 170), width=1.3 * u)  # chest
    for k in range(3):
        c.rect(cx - 7 * u, base - 78 * u + drop * 0.6 + k * 6 * u, 14 * u, 0.9 * u, rgba(dark, 120))
    c.rect(cx - 0.5 * u, top + 14 * u, 1 * u, 28 * u, rgba(dark, 120))
    c.polygon([(cx + 6 * u, top + 4 * u), (cx + 25 * u, top + 3 * u), (cx + 15 * u, base - 60 * u), (cx + 7 * u, base - 60 * u)], rgba(dark, 90))
    return top


def _head(c, hx, hy, u, sk, dark):
    c.rect(hx - 5 * u, hy + 13 * u, 10 * u, 8 * u, rgba(dark))
    for ex in (-1, 1):
        c.ellipse(hx + ex * 8 * u - 2 * u, hy + 6 * u, 4 * u, 6 * u, rgba(dark))
    c.ellipse(hx - 8 * u, hy, 16 * u, 18 * u, rgba(sk))
    c.ellipse(hx - 8.5 * u, hy - 1 * u, 17 * u, 8 * u, rgba((25, 20, 18)))
    c.rect(hx - 6 * u, hy + 7 * u, 12 * u, 1.6 * u, rgba(dark, 200))


def _glove(c, gx, gy, u, glove):
    c.ellipse(gx - 9 * u, gy - 9 * u, 18 * u, 18 * u, rgba(glove))
    c.ellipse(gx - 6 * u, gy - 7 * u, 8 * u, 6 * u, rgba(mix(glove, (255, 255, 255), 0.45)))
    c.rect(gx - 6 * u, gy + 7 * u, 12 * u, 5 * u, rgba((235, 235, 235)), radius=1.5 * u)


def boxer_figure(c, cx, base, height, trunks=RED, glove=RED, skin=(176, 122, 88), facing=1, shade=1.0):
    """A boxer in guard stance seen from the front; cx is the centre, base the soles."""
    u = height / 100.0
    sk = mix(skin, (0, 0, 0), 1 - shade)
    dark = mix(sk, (0, 0, 0), 0.35)
    top = _body(c, cx, base, u, sk, dark, trunks)
    _head(c, cx, base - 110 * u, u, sk, dark)
    for side in (-1, 1):
        sh = (cx + side * 23 * u, top + 7 * u)
        el = (cx + side * 27 * u, base - 66 * u)
        gl = (cx + side * 9 * u + facing * 3 * u, base - 94 * u)
        c.line([sh, el], rgba(sk), width=10 * u)
        c.ellipse(el[0] - 5 * u, el[1] - 5 * u, 10 * u, 10 * u, rgba(sk))
        c.line([el, gl], rgba(dark if side == facing else sk), width=8.5 * u)
        _glove(c, gl[0], gl[1], u, glove)


def ring_ropes(c, x0, x1, y_top, colour=RED, spacing=22, count=3, sag=6):
    for i in range(count):
        y = y_top + i * spacing
        pts = [(x0 + (x1 - x0) * t / 20, y + sag * math.sin(math.pi * t / 20)) for t in range(21)]
        c.line(pts, rgba(mix(colour, (0, 0, 0), 0.35)), width=5)
        c.line([(px, py - 1) for px, py in pts], rgba(colour), width=3)
        c.line([(px, py - 2) for px, py in pts], (255, 255, 255, 60), width=1)


def lit_figure(c, paint, rim=(255, 214, 140), darkness=0.45, light=(1, -1), rim_width=3, halo=70):
    """Draws what paint(canvas) paints as a figure in a backlit pool of light: its own colours
    darkened, a warm rim where the lamp catches its edge, a faint halo in the haze behind it."""
    import numpy as np
    from PIL import Image, ImageChops, ImageFilter
    fig = Canvas(c.w, c.h)
    paint(fig)
    alpha = fig.img.getchannel("A")
    if halo:
        h = Image.new("RGBA", fig.img.size, rgba(rim, 0))
        h.putalpha(alpha.filter(ImageFilter.GaussianBlur(18 * SCALE)).point(lambda v: v * halo // 255))
        c.img.alpha_composite(h)
    arr = np.asarray(fig.img).astype(float)
    arr[..., :3] *= (1 - darkness)
    c.img.alpha_composite(Image.fromarray(arr.astype(np.uint8), "RGBA"))
    dx, dy = int(-light[0] * rim_width * SCALE), int(-light[1] * rim_width * SCALE)
    shifted = ImageChops.offset(alpha, dx, dy)
    edge = ImageChops.subtract(alpha, shifted).filter(ImageFilter.GaussianBlur(0.8 * SCALE))
    r = Image.new("RGBA", fig.img.size, rgba(rim, 255))
    r.putalpha(edge)
    c.img.alpha_composite(r)


def posed_boxer(c, cx, base, height, pose="guard", trunks=RED, glove=RED, skin=(176, 122, 88)):
    """A boxer seen from the front in one of the result poses: 'victory' (both fists up),
    'slump' (head down, gloves low), 'guard'."""
    if pose == "guard":
        return boxer_figure(c, cx, base, height, trunks, glove, skin)
    u = height / 100.0
    sk = skin
    dark = mix(sk, (0, 0, 0), 0.3)
    drop = 5 * u if pose == "slump" else 0
    top = _body(c, cx, base, u, sk, dark, trunks, drop=drop, spread=1.15)
    _head(c, cx + (2 * u if pose == "slump" else 0), base - 110 * u + drop * 2.2, u, sk, dark)
    for side in (-1, 1):
        sh = (cx + side * 23 * u, top + 7 * u)
        if pose == "victory":
            el, gl = (cx + side * 36 * u, base - 104 * u), (cx + side * 31 * u, base - 128 * u)
        else:
            el, gl = (cx + side * 28 * u, base - 64 * u), (cx + side * 25 * u, base - 48 * u)
        c.line([sh, el], rgba(sk), width=10 * u)
        c.ellipse(el[0] - 5 * u, el[1] - 5 * u, 10 * u, 10 * u, rgba(sk))
        c.line([el, gl], rgba(sk), width=8.5 * u)
        _glove(c, gl[0], gl[1], u, glove)
