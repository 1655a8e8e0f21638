# SPDX-License-Identifier: GPL-3.0-or-later
"""Scenery shared by several pictures: the arena backdrop, spotlights, ring ropes, and the
backlit pool of light a figure stands in."""
import math

import numpy as np
from PIL import Image, ImageFilter

from common import Canvas, ground, mix, rgba, RED, SCALE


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
