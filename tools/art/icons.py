# SPDX-License-Identifier: GPL-3.0-or-later
"""Vector icons drawn onto a Canvas: centred at (cx, cy) within a square of side s."""
import math

from common import rgba, mix, TEXT


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw(c, kind, cx, cy, s, col=TEXT, alpha=255):
    f = rgba(col, alpha)
    h = s / 2
    w = max(1, s / 12)
    if kind == "plus":
        c.rect(cx - h * 0.6, cy - w, h * 1.2, 2 * w, f, radius=w)
        c.rect(cx - w, cy - h * 0.6, 2 * w, h * 1.2, f, radius=w)
    elif kind == "minus":
        c.rect(cx - h * 0.6, cy - w, h * 1.2, 2 * w, f, radius=w)
    elif kind == "play":
        c.polygon([(cx - h * 0.45, cy - h * 0.6), (cx + h * 0.6, cy), (cx - h * 0.45, cy + h * 0.6)], f)
    elif kind == "fast":  # two triangles
        for dx in (-h * 0.55, h * 0.05):
            c.polygon([(cx + dx, cy - h * 0.5), (cx + dx + h * 0.55, cy), (cx + dx, cy + h * 0.5)], f)
    elif kind == "fastest":
        for dx in (-h * 0.8, -h * 0.3, h * 0.2):
            c.polygon([(cx + dx, cy - h * 0.45), (cx + dx + h * 0.5, cy), (cx + dx, cy + h * 0.45)], f)
    elif kind == "triangle_up":
        c.polygon([(cx, cy - h * 0.55), (cx + h * 0.6, cy + h * 0.4), (cx - h * 0.6, cy + h * 0.4)], f)
    elif kind == "triangle_down":
        c.polygon([(cx, cy + h * 0.55), (cx + h * 0.6, cy - h * 0.4), (cx - h * 0.6, cy - h * 0.4)], f)
    elif kind == "triangle_left":
        c.polygon([(cx - h * 0.55, cy), (cx + h * 0.4, cy - h * 0.6), (cx + h * 0.4, cy + h * 0.6)], f)
    elif kind == "triangle_right":
        c.polygon([(cx + h * 0.55, cy), (cx - h * 0.4, cy - h * 0.6), (cx - h * 0.4, cy + h * 0.6)], f)
    elif kind == "star":
        c.polygon(star_points(cx, cy, h * 0.9, h * 0.38), f)
    elif kind == "check":
        c.line([(cx - h * 0.6, cy), (cx - h * 0.15, cy + h * 0.5), (cx + h * 0.7, cy - h * 0.6)], f, width=w * 2.2)
    elif kind == "folder":
        c.rect(cx - h * 0.8, cy - h * 0.55, h * 0.7, h * 0.3, f, radius=w)
        c.rect(cx - h * 0.8, cy - h * 0.4, h * 1.6, h * 1.0, f, radius=w)
        c.rect(cx - h * 0.65, cy - h * 0.15, h * 1.3, h * 0.1, rgba((0, 0, 0), 90))
    elif kind == "disk":
        c.rect(cx - h * 0.75, cy - h * 0.75, h * 1.5, h * 1.5, f, radius=w * 1.5)
        c.rect(cx - h * 0.45, cy - h * 0.75, h * 0.9, h * 0.55, rgba((0, 0, 0), 150))
        c.rect(cx + h * 0.1, cy - h * 0.68, h * 0.2, h * 0.4, f)
        c.rect(cx - h * 0.5, cy + h * 0.05, h * 1.0, h * 0.55, rgba((255, 255, 255), 90), radius=w)
    elif kind == "newpage":
        c.polygon([(cx - h * 0.6, cy - h * 0.8), (cx + h * 0.25, cy - h * 0.8), (cx + h * 0.6, cy - h * 0.45),
                   (cx + h * 0.6, cy + h * 0.8), (cx - h * 0.6, cy + h * 0.8)], f)
        c.rect(cx - h * 0.35, cy - w * 0.8, h * 0.7, w * 1.6, rgba((0, 0, 0), 170))
        c.rect(cx - w * 0.8, cy - h * 0.35, w * 1.6, h * 0.7, rgba((0, 0, 0), 170))
    elif kind == "power":
        c.arc(cx - h * 0.65, cy - h * 0.55, h * 1.3, h * 1.3, -60, 240, f, width=w * 1.8)
        c.rect(cx - w, cy - h * 0.8, 2 * w, h * 0.8, f, radius=w)
    elif kind == "lightning":
        c.polygon([(cx + h * 0.15, cy - h * 0.9), (cx - h * 0.5, cy + h * 0.1), (cx - h * 0.05, cy + h * 0.1),
                   (cx - h * 0.2, cy + h * 0.9), (cx + h * 0.5, cy - h * 0.15), (cx + h * 0.05, cy - h * 0.15)], f)
    elif kind == "calendar":
        c.rect(cx - h * 0.75, cy - h * 0.6, h * 1.5, h * 1.4, f, radius=w * 1.5)
        c.rect(cx - h * 0.75, cy - h * 0.6, h * 1.5, h * 0.4, rgba(mix(col, (200, 40, 40), 0.7), alpha), radius=w * 1.5)
        for i in range(3):
            for j in range(2):
                c.rect(cx - h * 0.5 + i * h * 0.38, cy - h * 0.05 + j * h * 0.35, h * 0.22, h * 0.2, rgba((0, 0, 0), 150))
        c.rect(cx - h * 0.45, cy - h * 0.8, w * 1.5, h * 0.35, f)
        c.rect(cx + h * 0.35, cy - h * 0.8, w * 1.5, h * 0.35, f)
    elif kind == "glove":
        c.ellipse(cx - h * 0.6, cy - h * 0.8, h * 1.2, h * 1.15, f)
        c.ellipse(cx - h * 0.85, cy - h * 0.3, h * 0.5, h * 0.55, f)
        c.rect(cx - h * 0.45, cy + h * 0.25, h * 0.9, h * 0.55, f, radius=w)
        c.rect(cx - h * 0.45, cy + h * 0.3, h * 0.9, h * 0.12, rgba((0, 0, 0), 110))
    elif kind == "coin":
        c.ellipse(cx - h * 0.8, cy - h * 0.8, h * 1.6, h * 1.6, f)
        c.ellipse(cx - h * 0.62, cy - h * 0.62, h * 1.24, h * 1.24, None, outline=rgba((0, 0, 0), 90), width=max(1, int(w)))
        c.text(cx, cy + h * 0.05, "$", max(6, int(s * 0.6)), rgba((0, 0, 0), 170), anchor="mm", shadow=False)
    elif kind == "podium":
        c.rect(cx - h * 0.25, cy - h * 0.3, h * 0.5, h * 1.0, f)
        c.rect(cx - h * 0.8, cy + h * 0.05, h * 0.5, h * 0.65, rgba(mix(col, (0, 0, 0), 0.2), alpha))
        c.rect(cx + h * 0.3, cy + h * 0.25, h * 0.5, h * 0.45, rgba(mix(col, (0, 0, 0), 0.35), alpha))
        c.polygon(star_points(cx, cy - h * 0.65, h * 0.28, h * 0.12), f)
    elif kind == "magnifier":
        c.ellipse(cx - h * 0.7, cy - h * 0.7, h * 1.0, h * 1.0, None, outline=f, width=max(1, int(w * 1.6)))
        c.line([(cx + h * 0.2, cy + h * 0.2), (cx + h * 0.75, cy + h * 0.75)], f, width=w * 2.4)
    elif kind == "gear":
        pts = []
        for i in range(32):
            a = math.radians(i * 360 / 32)
            r = h * (0.85 if (i // 2) % 2 == 0 else 0.62)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.polygon(pts, f)
        c.ellipse(cx - h * 0.25, cy - h * 0.25, h * 0.5, h * 0.5, rgba((0, 0, 0), 200))
    elif kind == "eye":
        c.polygon([(cx - h * 0.9, cy)] + [(cx + h * 0.9 * math.cos(math.radians(a)), cy - h * 0.55 * math.sin(math.radians(a))) for a in range(180, -1, -15)]
                  + [(cx + h * 0.9 * math.cos(math.radians(a)), cy + h * 0.55 * math.sin(math.radians(a))) for a in range(0, 181, 15)], f)
        c.ellipse(cx - h * 0.35, cy - h * 0.35, h * 0.7, h * 0.7, rgba((20, 30, 50), alpha))
        c.ellipse(cx - h * 0.12, cy - h * 0.2, h * 0.18, h * 0.18, rgba((255, 255, 255), alpha))
    elif kind == "monitor":
        c.rect(cx - h * 0.85, cy - h * 0.7, h * 1.7, h * 1.15, f, radius=w)
        c.rect(cx - h * 0.7, cy - h * 0.56, h * 1.4, h * 0.87, rgba((20, 30, 50), alpha))
        c.rect(cx - h * 0.15, cy + h * 0.45, h * 0.3, h * 0.25, f)
        c.rect(cx - h * 0.45, cy + h * 0.68, h * 0.9, h * 0.14, f, radius=w * 0.5)
    elif kind == "list":
        for i in range(4):
            c.rect(cx - h * 0.8, cy - h * 0.7 + i * h * 0.42, h * 0.22, h * 0.22, f)
            c.rect(cx - h * 0.45, cy - h * 0.67 + i * h * 0.42, h * 1.25, h * 0.16, f, radius=w * 0.5)
    elif kind == "ring":
        c.rect(cx - h * 0.8, cy - h * 0.8, h * 1.6, h * 1.6, None, outline=f, width=max(1, int(w)))
        c.rect(cx - h * 0.6, cy - h * 0.6, h * 1.2, h * 1.2, None, outline=f, width=max(1, int(w * 0.7)))
        for px, py in ((-0.8, -0.8), (0.8, -0.8), (-0.8, 0.8), (0.8, 0.8)):
            c.ellipse(cx + h * px - w * 1.5, cy + h * py - w * 1.5, w * 3, w * 3, f)
    elif kind == "target":
        for r, a in ((0.85, 255), (0.55, 0), (0.3, 255)):
            c.ellipse(cx - h * r, cy - h * r, 2 * h * r, 2 * h * r, f if a else rgba((0, 0, 0), 160))
    elif kind == "arrow_up":
        c.polygon([(cx, cy - h * 0.8), (cx + h * 0.7, cy), (cx + h * 0.25, cy), (cx + h * 0.25, cy + h * 0.8),
                   (cx - h * 0.25, cy + h * 0.8), (cx - h * 0.25, cy), (cx - h * 0.7, cy)], f)
    elif kind == "arrow_down":
        c.polygon([(cx, cy + h * 0.8), (cx + h * 0.7, cy), (cx + h * 0.25, cy), (cx + h * 0.25, cy - h * 0.8),
                   (cx - h * 0.25, cy - h * 0.8), (cx - h * 0.25, cy), (cx - h * 0.7, cy)], f)
    elif kind == "shield":
        c.polygon([(cx, cy - h * 0.85), (cx + h * 0.7, cy - h * 0.55), (cx + h * 0.6, cy + h * 0.2), (cx, cy + h * 0.85),
                   (cx - h * 0.6, cy + h * 0.2), (cx - h * 0.7, cy - h * 0.55)], f)
    elif kind == "balance":
        c.rect(cx - w, cy - h * 0.7, 2 * w, h * 1.4, f)
        c.rect(cx - h * 0.8, cy - h * 0.55, h * 1.6, w * 1.6, f)
        for dx in (-0.6, 0.6):
            c.polygon([(cx + h * dx - h * 0.3, cy + h * 0.05), (cx + h * dx + h * 0.3, cy + h * 0.05), (cx + h * dx, cy - h * 0.5)], None, outline=f, width=max(1, int(w * 0.7)))
            c.ellipse(cx + h * dx - h * 0.3, cy - h * 0.05, h * 0.6, h * 0.3, f)
        c.rect(cx - h * 0.45, cy + h * 0.65, h * 0.9, w * 2, f)
    elif kind == "cross":  # medical cross
        c.rect(cx - h * 0.8, cy - h * 0.8, h * 1.6, h * 1.6, f, radius=w * 2)
        c.rect(cx - h * 0.55, cy - h * 0.17, h * 1.1, h * 0.34, rgba((200, 40, 40), alpha))
        c.rect(cx - h * 0.17, cy - h * 0.55, h * 0.34, h * 1.1, rgba((200, 40, 40), alpha))
    elif kind == "moon":
        outer = [(cx + h * 0.8 * math.cos(math.radians(t)), cy + h * 0.8 * math.sin(math.radians(t))) for t in range(-70, 251, 10)]
        inner = [(cx + h * 0.35 + h * 0.6 * math.cos(math.radians(t)), cy - h * 0.2 + h * 0.6 * math.sin(math.radians(t))) for t in range(200, -31, -10)]
        c.polygon(outer + inner, f)
        c.polygon(star_points(cx + h * 0.45, cy - h * 0.45, h * 0.18, h * 0.07), f)
    elif kind == "megaphone":
        c.polygon([(cx - h * 0.7, cy - h * 0.25), (cx + h * 0.6, cy - h * 0.75), (cx + h * 0.6, cy + h * 0.75), (cx - h * 0.7, cy + h * 0.25)], f)
        c.rect(cx - h * 0.85, cy - h * 0.25, h * 0.3, h * 0.5, f)
        c.rect(cx - h * 0.5, cy + h * 0.2, h * 0.22, h * 0.55, f)
    elif kind == "fist":
        c.rect(cx - h * 0.7, cy - h * 0.5, h * 1.4, h * 1.0, f, radius=h * 0.3)
        for i in range(3):
            c.rect(cx - h * 0.35 + i * h * 0.35, cy - h * 0.45, w * 0.8, h * 0.5, rgba((0, 0, 0), 110))
    else:
        raise ValueError("unknown icon " + kind)
