# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared drawing kit of the art generators: palette, 2x supersampled canvas, panels, buttons, grain.

Everything here is deterministic: randomness comes only from numpy generators seeded by the
caller, so running the generators twice writes the same bytes.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SCALE = 2  # every picture is drawn at twice its size and scaled down for smooth edges

GROUND_TOP = (0x0E, 0x12, 0x20)
GROUND_BOTTOM = (0x1B, 0x22, 0x33)
PANEL = (0x20, 0x24, 0x2E)
RIM = (0x3A, 0x41, 0x52)
GOLD = (0xD4, 0xA7, 0x3A)
GOLD_LIGHT = (0xF0, 0xCF, 0x6A)
RED = (0xC8, 0x32, 0x2E)
BLUE = (0x2E, 0x6B, 0xC8)
TEXT = (0xF2, 0xF2, 0xF2)
MUTED = (0xA9, 0xB0, 0xBC)
GOOD = (0x3C, 0xB3, 0x71)
BAD = (0xE0, 0x48, 0x3E)
CANVAS = (0xD8, 0xD0, 0xC0)

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
_fonts = {}


def font(size, bold=True, condensed=False):
    """DejaVu Sans at a 1x point size (scaled for the 2x canvas by the caller)."""
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    key = (name, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size)
    return _fonts[key]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


class Canvas:
    """An RGBA picture drawn at SCALE times its size; coordinates are given at 1x."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SCALE, h * SCALE), fill)

    # -- low-level helpers -------------------------------------------------------------
    def box(self, x, y, w, h):
        return [x * SCALE, y * SCALE, (x + w) * SCALE - 1, (y + h) * SCALE - 1]

    def layer(self, w, h):
        return Image.new("RGBA", (max(1, int(w * SCALE)), max(1, int(h * SCALE))), (0, 0, 0, 0))

    def put(self, layer, x, y):
        """Alpha-composites a layer whose top-left sits at 1x coordinates (x, y)."""
        dx, dy = int(round(x * SCALE)), int(round(y * SCALE))
        sx, sy = max(0, -dx), max(0, -dy)
        dx, dy = max(0, dx), max(0, dy)
        w = min(layer.width - sx, self.img.width - dx)
        h = min(layer.height - sy, self.img.height - dy)
        if w <= 0 or h <= 0:
            return
        part = layer.crop((sx, sy, sx + w, sy + h))
        self.img.alpha_composite(part, (dx, dy))

    def draw(self):
        return ImageDraw.Draw(self.img)

    # -- shapes ----------------------------------------------------------------------
    def rect(self, x, y, w, h, fill, radius=0, outline=None, width=1):
        lay = self.layer(w + 2, h + 2)
        d = ImageDraw.Draw(lay)
        b = [SCALE, SCALE, (w + 1) * SCALE - 1, (h + 1) * SCALE - 1]
        d.rounded_rectangle(b, radius=radius * SCALE, fill=fill, outline=outline,
                            width=width * SCALE)
        self.put(lay, x - 1, y - 1)

    def gradient_rect(self, x, y, w, h, top, bottom, radius=0, alpha=255, horizontal=False):
        gw, gh = int(w * SCALE), int(h * SCALE)
        n = gw if horizontal else gh
        t = np.linspace(0.0, 1.0, max(n, 2))[:n]
        cols = np.array(top, float)[None, :] * (1 - t[:, None]) + np.array(bottom, float)[None, :] * t[:, None]
        if horizontal:
            arr = np.repeat(cols[None, :, :], gh, axis=0)
        else:
            arr = np.repeat(cols[:, None, :], gw, axis=1)
        a = np.full((gh, gw, 1), alpha, float)
        lay = Image.fromarray(np.concatenate([arr, a], axis=2).clip(0, 255).astype(np.uint8), "RGBA")
        if radius:
            mask = Image.new("L", (gw, gh), 0)
            ImageDraw.Draw(mask).rounded_rectangle([0, 0, gw - 1, gh - 1], radius=radius * SCALE, fill=alpha)
            lay.putalpha(mask)
        self.put(lay, x, y)

    def shadow(self, x, y, w, h, radius=8, blur=6, opacity=150, offset=(3, 4)):
        pad = blur * 3
        lay = self.layer(w + 2 * pad, h + 2 * pad)
        ImageDraw.Draw(lay).rounded_rectangle(
            [pad * SCALE, pad * SCALE, (pad + w) * SCALE, (pad + h) * SCALE],
            radius=radius * SCALE, fill=(0, 0, 0, opacity))
        lay = lay.filter(ImageFilter.GaussianBlur(blur * SCALE))
        self.put(lay, x - pad + offset[0], y - pad + offset[1])

    def glow(self, cx, cy, r, colour, opacity=120):
        """A soft round light, as from a spotlight or a lamp."""
        lay = self.layer(2 * r, 2 * r)
        n = lay.width
        yy, xx = np.mgrid[0:n, 0:n]
        dist = np.sqrt((xx - n / 2) ** 2 + (yy - n / 2) ** 2) / (n / 2)
        a = (np.clip(1 - dist, 0, 1) ** 2 * opacity).astype(np.uint8)
        arr = np.zeros((n, n, 4), np.uint8)
        arr[..., 0], arr[..., 1], arr[..., 2] = colour
        arr[..., 3] = a
        self.put(Image.fromarray(arr, "RGBA"), cx - r, cy - r)

    def ellipse(self, x, y, w, h, fill, outline=None, width=1):
        lay = self.layer(w + 2, h + 2)
        ImageDraw.Draw(lay).ellipse([SCALE, SCALE, (w + 1) * SCALE, (h + 1) * SCALE], fill=fill,
                                    outline=outline, width=width * SCALE)
        self.put(lay, x - 1, y - 1)

    def polygon(self, pts, fill, outline=None, width=1):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, y0 = math.floor(min(xs)) - 2, math.floor(min(ys)) - 2
        lay = self.layer(max(xs) - x0 + 3, max(ys) - y0 + 3)
        d = ImageDraw.Draw(lay)
        sp = [((px - x0) * SCALE, (py - y0) * SCALE) for px, py in pts]
        d.polygon(sp, fill=fill)
        if outline:
            d.line(sp + [sp[0]], fill=outline, width=width * SCALE, joint="curve")
        self.put(lay, x0, y0)

    def line(self, pts, fill, width=1):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, y0 = math.floor(min(xs)) - width - 2, math.floor(min(ys)) - width - 2
        lay = self.layer(max(xs) - x0 + width + 3, max(ys) - y0 + width + 3)
        sp = [((px - x0) * SCALE, (py - y0) * SCALE) for px, py in pts]
        ImageDraw.Draw(lay).line(sp, fill=fill, width=int(width * SCALE), joint="curve")
        self.put(lay, x0, y0)

    def arc(self, x, y, w, h, start, end, fill, width=1):
        lay = self.layer(w + 2 * width + 2, h + 2 * width + 2)
        o = (width + 1) * SCALE
        ImageDraw.Draw(lay).arc([o, o, o + w * SCALE, o + h * SCALE], start, end, fill=fill,
                                width=int(width * SCALE))
        self.put(lay, x - width - 1, y - width - 1)

    def text(self, x, y, s, size, fill=TEXT, bold=True, anchor="la", condensed=False, shadow=True,
             spacing=0):
        f = font(size * SCALE, bold, condensed)
        d = self.draw()
        if spacing:
            # letter-spaced titles are set glyph by glyph
            total = sum(f.getlength(ch) for ch in s) + spacing * SCALE * (len(s) - 1)
            if anchor[0] == "m":
                cx = x * SCALE - total / 2
            elif anchor[0] == "r":
                cx = x * SCALE - total
            else:
                cx = x * SCALE
            # glyph by glyph on a shared baseline, so lower-case letters keep their line
            ascent, descent = f.getmetrics()
            base = y * SCALE + {"t": ascent, "m": (ascent - descent) / 2, "a": ascent}.get(anchor[1], 0)
            for ch in s:
                self._glyph(d, cx, base, ch, f, fill, "ls", shadow)
                cx += f.getlength(ch) + spacing * SCALE
            return
        self._glyph(d, x * SCALE, y * SCALE, s, f, fill, anchor, shadow)

    def _glyph(self, d, x, y, s, f, fill, anchor, shadow):
        if shadow:
            d.text((x + SCALE, y + SCALE * 1.5), s, font=f, fill=(0, 0, 0, 170), anchor=anchor)
        d.text((x, y), s, font=f, fill=fill, anchor=anchor)

    # -- finishing ---------------------------------------------------------------------
    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def grain(img, seed, amount=2):
    """Adds +-amount levels of noise so that large gradients do not band in JPEG."""
    rng = np.random.default_rng(seed)
    arr = np.asarray(img).astype(np.int16)
    noise = rng.integers(-amount, amount + 1, size=arr.shape[:2], dtype=np.int16)
    for c in range(3):
        arr[..., c] += noise
    return Image.fromarray(arr.clip(0, 255).astype(np.uint8), img.mode)


def vignette(img, strength=0.45):
    w, h = img.size
    yy, xx = np.mgrid[0:h, 0:w]
    d = np.sqrt(((xx - w / 2) / (w / 2)) ** 2 + ((yy - h / 2) / (h / 2)) ** 2) / math.sqrt(2)
    f = 1 - strength * np.clip(d, 0, 1) ** 2
    arr = np.asarray(img).astype(float)
    arr[..., :3] *= f[..., None]
    return Image.fromarray(arr.clip(0, 255).astype(np.uint8), img.mode)


def ground(c, x=0, y=0, w=None, h=None, top=GROUND_TOP, bottom=GROUND_BOTTOM):
    """The screen ground: the navy-to-charcoal gradient."""
    c.gradient_rect(x, y, w if w is not None else c.w, h if h is not None else c.h, top, bottom)


def panel(c, x, y, w, h, radius=10, fill=PANEL, rim=RIM, shadow=True, alpha=255, header=0,
          header_colour=None):
    """A rounded panel with a soft drop shadow, a gentle top-lit gradient and a 1-px rim light."""
    if shadow:
        c.shadow(x, y, w, h, radius)
    c.gradient_rect(x, y, w, h, mix(fill, (255, 255, 255), 0.06), mix(fill, (0, 0, 0), 0.18),
                    radius=radius, alpha=alpha)
    if header:
        hc = header_colour or mix(fill, (255, 255, 255), 0.1)
        c.gradient_rect(x + 1, y + 1, w - 2, header, mix(hc, (255, 255, 255), 0.12), hc,
                        radius=max(1, radius - 1), alpha=alpha)
        c.rect(x + 1, y + header, w - 2, 1, rgba(mix(hc, (0, 0, 0), 0.4)))
    c.rect(x, y, w, h, None, radius=radius, outline=rgba(rim), width=1)
    c.rect(x + radius, y + 1, w - 2 * radius, 1, (255, 255, 255, 28))


def inset(c, x, y, w, h, radius=5, fill=(12, 14, 20), alpha=220):
    """A recessed field: dark fill with a light lower edge, for values printed by the code."""
    c.rect(x, y, w, h, rgba(fill, alpha), radius=radius)
    c.rect(x, y, w, h, None, radius=radius, outline=(0, 0, 0, 200))
    c.rect(x + radius, y + h - 1, w - 2 * radius, 1, (255, 255, 255, 30))


def button(c, x, y, w, h, lit=False, accent=GOLD, radius=8, base=(0x2A, 0x30, 0x3E)):
    """A button face; the lit face glows in the accent colour and is what the hover draws."""
    c.shadow(x, y, w, h, radius, blur=3, opacity=140, offset=(1, 2))
    if lit:
        top, bottom = mix(base, accent, 0.55), mix(base, accent, 0.25)
    else:
        top, bottom = mix(base, (255, 255, 255), 0.10), mix(base, (0, 0, 0), 0.25)
    c.gradient_rect(x, y, w, h, top, bottom, radius=radius)
    c.gradient_rect(x + 2, y + 2, w - 4, h // 2 - 2, (255, 255, 255), (255, 255, 255),
                    radius=max(1, radius - 2), alpha=22 if not lit else 40)
    c.rect(x, y, w, h, None, radius=radius,
           outline=rgba(accent if lit else RIM), width=1)


def save(img, path, quality=90):
    """Writes a picture by its extension; JPEG has no alpha, so it is flattened first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ext = os.path.splitext(path)[1].lower()
    if ext == ".jpg":
        img.convert("RGB").save(path, "JPEG", quality=quality, optimize=True, subsampling=0 if quality > 92 else 2)
    elif ext == ".png":
        img.save(path, "PNG", optimize=True)
    elif ext == ".tga":
        img.convert("RGBA").save(path, "TGA", rle=False)
    else:
        raise ValueError("unknown picture type: " + path)


def copy_ground(c, src, dst, w, h):
    """Copies what lies under a painted button to the place of its lit face, so the lit face
    drawn over it matches the screen around the button to the pixel."""
    s = SCALE
    part = c.img.crop((src[0] * s, src[1] * s, (src[0] + w) * s, (src[1] + h) * s))
    c.img.paste(part, (dst[0] * s, dst[1] * s))
