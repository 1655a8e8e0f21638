# SPDX-License-Identifier: GPL-3.0-or-later
"""The boxer overview's own controls: data/gfx/OVERVIEW.png.

The view buttons, the four tabs, talk (with its used face), release and renew, the training
+ and - buttons and reset, the fitness and morale icons, the stable button's hover and
selection rims, the backdrop of the boxer's box and the tab panel. Every button shows its
word: painted here where the game has no text for it (the views, release, reset), printed by
the game over an icon where it has one (the tabs' titles, talk, renew); + and - are their
own words. Regions in regions.tsv (picture OVERVIEW.png)."""
import math

from common import (Canvas, panel, button, inset, rgba, mix, save, GOLD, GOLD_LIGHT, RED, TEXT,
                    MUTED, RIM, GOOD, BAD)
import icons

PICTURE = "OVERVIEW.png"
FACE = (0x2A, 0x30, 0x3E)


def chart(c, cx, cy, s, col):
    """A bar chart: the ranking graph."""
    h = s / 2
    for i, frac in enumerate((0.45, 0.8, 0.6, 1.0)):
        bh = h * 1.5 * frac
        c.rect(cx - h * 0.85 + i * h * 0.45, cy + h * 0.75 - bh, h * 0.32, bh, rgba(col), radius=1)
    c.rect(cx - h * 0.95, cy + h * 0.75, h * 1.9, max(1, s / 14), rgba(col))


def figure(c, cx, cy, s, col):
    """A boxer's head and shoulders with his gloves up."""
    h = s / 2
    c.ellipse(cx - h * 0.32, cy - h * 0.9, h * 0.64, h * 0.7, rgba(col))
    c.polygon([(cx - h * 0.75, cy + h * 0.9), (cx - h * 0.6, cy - h * 0.05), (cx + h * 0.6, cy - h * 0.05),
               (cx + h * 0.75, cy + h * 0.9)], rgba(col))
    for side in (-1, 1):
        c.ellipse(cx + side * h * 0.55 - h * 0.3, cy - h * 0.35, h * 0.6, h * 0.55, rgba(mix(col, RED, 0.6)))


def dumbbell(c, cx, cy, s, col):
    h = s / 2
    c.rect(cx - h * 0.7, cy - h * 0.1, h * 1.4, h * 0.2, rgba(col))
    for side in (-1, 1):
        c.rect(cx + side * h * 0.7 - h * 0.15, cy - h * 0.6, h * 0.3, h * 1.2, rgba(col), radius=1)
        c.rect(cx + side * h * 0.95 - h * 0.1, cy - h * 0.4, h * 0.2, h * 0.8, rgba(col), radius=1)


def card(c, cx, cy, s, col):
    """An identity card: the boxer's details."""
    h = s / 2
    c.rect(cx - h * 0.9, cy - h * 0.65, h * 1.8, h * 1.3, rgba(col), radius=2)
    c.ellipse(cx - h * 0.72, cy - h * 0.4, h * 0.55, h * 0.55, rgba((0, 0, 0), 150))
    for i in range(3):
        c.rect(cx - h * 0.05, cy - h * 0.35 + i * h * 0.3, h * 0.8, h * 0.12, rgba((0, 0, 0), 150))


def contract(c, cx, cy, s, col):
    """A page with a signature line: the contract."""
    h = s / 2
    c.rect(cx - h * 0.65, cy - h * 0.85, h * 1.3, h * 1.7, rgba(col), radius=1)
    for i in range(3):
        c.rect(cx - h * 0.45, cy - h * 0.55 + i * h * 0.3, h * 0.9, h * 0.1, rgba((0, 0, 0), 150))
    c.line([(cx - h * 0.45, cy + h * 0.55), (cx - h * 0.15, cy + h * 0.4), (cx + h * 0.1, cy + h * 0.6),
            (cx + h * 0.45, cy + h * 0.45)], rgba(mix(col, (20, 40, 120), 0.7)), width=max(1, s / 12))


def bubble(c, cx, cy, s, col):
    """A speech bubble: talking to the boxer."""
    h = s / 2
    c.ellipse(cx - h * 0.9, cy - h * 0.75, h * 1.8, h * 1.3, rgba(col))
    c.polygon([(cx - h * 0.45, cy + h * 0.35), (cx - h * 0.7, cy + h * 0.85), (cx - h * 0.05, cy + h * 0.45)], rgba(col))
    for i in (-1, 0, 1):
        c.ellipse(cx + i * h * 0.45 - h * 0.1, cy - h * 0.2, h * 0.2, h * 0.2, rgba((0, 0, 0), 150))


def renew_arrows(c, cx, cy, s, col):
    """Two arrows chasing each other round: the contract goes on."""
    h = s / 2
    w = max(1.5, s / 8)
    c.arc(cx - h * 0.7, cy - h * 0.7, h * 1.4, h * 1.4, 200, 340, rgba(col), width=w)
    c.arc(cx - h * 0.7, cy - h * 0.7, h * 1.4, h * 1.4, 20, 160, rgba(col), width=w)
    for a, d in ((340, 1), (160, 1)):
        x = cx + h * 0.7 * math.cos(math.radians(a))
        y = cy + h * 0.7 * math.sin(math.radians(a))
        t = math.radians(a + 90 * d)
        ux, uy = math.cos(t), math.sin(t)
        px, py = -uy, ux
        c.polygon([(x + ux * h * 0.35, y + uy * h * 0.35), (x + px * h * 0.3, y + py * h * 0.3),
                   (x - px * h * 0.3, y - py * h * 0.3)], rgba(col))


def leave(c, cx, cy, s, col):
    """A door with an arrow going out of it: the boxer leaves the stable."""
    h = s / 2
    c.rect(cx - h * 0.8, cy - h * 0.85, h * 0.9, h * 1.7, None, outline=rgba(col), width=max(1, int(s / 10)))
    c.rect(cx - h * 0.15, cy - h * 0.08, h * 0.75, h * 0.16, rgba(col))
    c.polygon([(cx + h * 0.95, cy), (cx + h * 0.5, cy - h * 0.4), (cx + h * 0.5, cy + h * 0.4)], rgba(col))


def heart(c, cx, cy, s, col):
    h = s / 2
    c.ellipse(cx - h * 0.85, cy - h * 0.7, h * 0.95, h * 0.9, rgba(col))
    c.ellipse(cx - h * 0.1, cy - h * 0.7, h * 0.95, h * 0.9, rgba(col))
    c.polygon([(cx - h * 0.82, cy - h * 0.1), (cx + h * 0.82, cy - h * 0.1), (cx, cy + h * 0.85)], rgba(col))
    c.ellipse(cx - h * 0.55, cy - h * 0.5, h * 0.3, h * 0.25, rgba((255, 255, 255), 110))


def smile(c, cx, cy, s, col):
    """A smiling face: morale."""
    h = s / 2
    c.ellipse(cx - h * 0.9, cy - h * 0.9, h * 1.8, h * 1.8, rgba(col))
    dark = rgba((60, 40, 10))
    c.ellipse(cx - h * 0.45, cy - h * 0.4, h * 0.25, h * 0.32, dark)
    c.ellipse(cx + h * 0.2, cy - h * 0.4, h * 0.25, h * 0.32, dark)
    c.arc(cx - h * 0.5, cy - h * 0.35, h * 1.0, h * 0.85, 20, 160, dark, width=max(1, s / 10))


VIEW_WORDS = (("BOXER", figure), ("HISTORY", "list"), ("RANKING", chart))
TAB_ICONS = (chart, dumbbell, card, contract)


def icon(c, kind, cx, cy, s, col):
    if callable(kind):
        kind(c, cx, cy, s, col)
    else:
        icons.draw(c, kind, cx, cy, s, col)


def word_button(c, reg, name, word, kind, lit, accent=GOLD):
    """A button face with an icon and its word painted on it."""
    x, y, w, h = reg[PICTURE, name]
    button(c, x, y, w, h, lit=lit, radius=6, accent=accent)
    col = GOLD_LIGHT if lit else TEXT
    icon(c, kind, x + 12, y + h / 2, h - 9, col if lit else mix(col, accent, 0.35))
    c.text(x + 22 + (w - 24) / 2, y + h / 2 + 0.5, word, 10, rgba(col), anchor="mm", spacing=1)


def icon_button(c, reg, name, kind, lit, accent=GOLD, muted=False):
    """A button face with an icon on its left; the game prints the word in the rest."""
    x, y, w, h = reg[PICTURE, name]
    button(c, x, y, w, h, lit=lit, radius=6, accent=accent,
           base=mix(FACE, (0, 0, 0), 0.35) if muted else FACE)
    col = GOLD_LIGHT if lit else (mix(MUTED, (0, 0, 0), 0.3) if muted else mix(TEXT, accent, 0.35))
    icon(c, kind, x + 13, y + h / 2, h - 9, col)


def rim(c, reg, name, colour, width, glow):
    """A frame over a stable button: the hover's glow or the selection's gold."""
    x, y, w, h = reg[PICTURE, name]
    for k in range(glow, 0, -1):
        c.rect(x + glow - k, y + glow - k, w - 2 * (glow - k), h - 2 * (glow - k), None, radius=10,
               outline=rgba(colour, int(90 / k)), width=1)
    c.rect(x + glow, y + glow, w - 2 * glow, h - 2 * glow, None, radius=9, outline=rgba(colour), width=width)


def build(out, reg):
    w, h = reg.size(PICTURE)
    c = Canvas(w, h)

    # The boxer's box: a dark stage under a spotlight, a floor he stands on, a rim.
    x, y, bw, bh = reg[PICTURE, "inset"]
    c.gradient_rect(x, y, bw, bh, (22, 27, 40), (8, 10, 16), radius=6)
    c.glow(x + bw / 2, y + bh * 0.42, bw * 0.55, (120, 130, 160), 45)
    c.gradient_rect(x + 8, y + bh - 34, bw - 16, 22, (30, 34, 46), (14, 16, 22), radius=10, alpha=200)
    c.ellipse(x + bw / 2 - 70, y + bh - 28, 140, 16, rgba((0, 0, 0), 110))
    c.rect(x, y, bw, bh, None, radius=6, outline=rgba(RIM), width=1)
    c.rect(x + 6, y + 1, bw - 12, 1, (255, 255, 255, 24))

    # The tab panel: it covers the left panel's lower part, lines and all.
    x, y, pw, ph = reg[PICTURE, "tabpanel"]
    c.rect(x, y, pw, ph, rgba((16, 19, 28)))
    panel(c, x + 1, y + 1, pw - 2, ph - 2, radius=10, shadow=False, header=0)
    inset(c, x + 6, y + 24, pw - 12, ph - 30, radius=6, fill=(14, 17, 25), alpha=170)
    c.rect(x + 14, y + 21, pw - 28, 1, rgba(GOLD, 110))

    for k, (word, kind) in enumerate(VIEW_WORDS):
        for lit in (False, True):
            word_button(c, reg, "view%d%s" % (k, "_lit" if lit else ""), word, kind, lit)
    for k, kind in enumerate(TAB_ICONS):
        for lit in (False, True):
            icon_button(c, reg, "tab%d%s" % (k + 1, "_lit" if lit else ""), kind, lit)
    for lit in (False, True):
        suffix = "_lit" if lit else ""
        icon_button(c, reg, "talk" + suffix, bubble, lit, accent=(110, 150, 220))
        icon_button(c, reg, "renew" + suffix, renew_arrows, lit, accent=GOOD)
        word_button(c, reg, "release" + suffix, "RELEASE", leave, lit, accent=BAD)
        word_button(c, reg, "reset" + suffix, "RESET", "newpage", lit)
    icon_button(c, reg, "talk_used", "check", False, accent=GOOD, muted=True)
    for sign in ("minus", "plus"):
        for lit in (False, True):
            x, y, bw, bh = reg[PICTURE, sign + ("_lit" if lit else "")]
            button(c, x, y, bw, bh, lit=lit, radius=4)
            icons.draw(c, sign, x + bw / 2, y + bh / 2, bw - 2, GOLD_LIGHT if lit else TEXT)

    x, y, s, _ = reg[PICTURE, "fitness"]
    heart(c, x + s / 2, y + s / 2 + 0.5, s - 1, BAD)
    x, y, s, _ = reg[PICTURE, "morale"]
    smile(c, x + s / 2, y + s / 2, s - 1, GOLD_LIGHT)

    rim(c, reg, "stable_lit", GOLD_LIGHT, 1, 3)
    rim(c, reg, "stable_selected", GOLD, 2, 1)
    save(c.result(), out + "/" + PICTURE)
