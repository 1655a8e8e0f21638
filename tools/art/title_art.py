# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures of the program's start: maker's logo, engine emblem, launcher, title screen."""

from common import (Canvas, copy_ground, panel, button, grain, vignette, save, rgba,
                    GOLD, GOLD_LIGHT, RED, TEXT, MUTED, RIM)
import figures
import icons
import portraits
import scenery
import screens
import text_areas


def title_lettering(c, cx, y, size, spacing=6):
    """The game's name in championship gold with a dark outline and a warm glow."""
    c.glow(cx, y + size * 0.55, size * 3, (212, 167, 58), 40)
    for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2), (2, 3)):
        c.text(cx + dx, y + dy, "KORVANTA", size, (10, 8, 4, 255), anchor="mt", spacing=spacing, shadow=False)
    c.text(cx, y, "KORVANTA", size, rgba(GOLD_LIGHT), anchor="mt", spacing=spacing, shadow=False)


def makerlogo(out, reg):
    c = Canvas(*reg.size("makerlogo.jpg"), fill=(0, 0, 0, 255))
    c.glow(200, 100, 190, (60, 70, 110), 120)
    c.ellipse(150, 30, 100, 100, None, outline=rgba(GOLD), width=4)
    icons.draw(c, "glove", 200, 80, 56, GOLD_LIGHT)
    c.text(200, 148, "NIGHTSHIFT FORGE", 24, rgba(TEXT), anchor="mt", spacing=3)
    c.text(200, 182, "independent games", 13, rgba(MUTED), bold=False, anchor="mt", spacing=2)
    save(grain(c.result(), 11), out + "/makerlogo.jpg")


def engine_logo(out, reg):
    c = Canvas(*reg.size("ENGINE.tga"))
    c.ellipse(3, 3, 50, 50, rgba((20, 24, 34), 230), outline=rgba(GOLD), width=2)
    icons.draw(c, "gear", 28, 28, 36, (200, 205, 215))
    c.polygon(icons.star_points(28, 28, 9, 4), rgba(GOLD_LIGHT))
    save(c.result(), out + "/ENGINE.tga")


def launcher(out, reg):
    w, h = reg.size("launcher.png")
    c = Canvas(w, h, fill=(0, 0, 0, 0))
    scenery.arena(c, 21, horizon=170)
    scenery.spotlight(c, 200, 0, 200, 160, 20, 120, opacity=45)
    title_lettering(c, 200, 40, 44, spacing=5)
    c.text(200, 98, "BOXING MANAGEMENT", 12, rgba(MUTED), anchor="mt", spacing=4)
    areas = text_areas.TextAreas(text_areas.load())
    px, py, pw, ph = areas["launcher", "field", "panel"]
    panel(c, px, py, pw, ph, radius=10, alpha=235)
    c.rect(30, 182, 340, 1, rgba(RIM))
    # the start button's place: a dark well, so the resting face (drawn at 0.7) is clearly
    # dimmer than the lit one
    c.rect(147, 265, 104, 34, (4, 5, 8, 255), radius=8)
    # the parts the screen cuts out, below the window area (transparent ground around them)
    out_img = c.result()
    # below the window the sheet is clear, so the box, tick and button blend onto the screen
    out_img.paste((0, 0, 0, 0), (0, 300, w, h))
    sprites = Canvas(w, h)
    x, y, bw, bh = reg["launcher.png", "checkbox"]
    sprites.rect(x, y, bw, bh, rgba((12, 14, 20)), radius=3, outline=rgba(GOLD), width=1)
    x, y, bw, bh = reg["launcher.png", "tick"]
    icons.draw(sprites, "check", x + bw / 2 + 1, y + bh / 2 + 1, 20, (90, 220, 130))
    x, y, bw, bh = reg["launcher.png", "start"]
    screens.worded_button(sprites, x, y, bw, bh, "START", "play", True, GOLD, areas, "launcher", "start",
                          origin=(149 - x, 267 - y))
    spr = sprites.result()
    out_img.alpha_composite(spr.crop((0, 300, w, h)), (0, 300))
    save(out_img, out + "/launcher.png")


TITLE_ICONS = ("glove", "folder", "lightning", "power")
TITLE_WORDS = ("NEW CAREER", "LOAD GAME", "QUICK START", "QUIT")


def title_button(c, x, y, w, h, i, lit):
    button(c, x, y, w, h, lit=lit, radius=10, accent=GOLD if i != 3 else (200, 70, 60))
    col = (255, 244, 214) if lit else (225, 228, 235)
    c.ellipse(x + 10, y + 7, 36, 36, rgba((0, 0, 0), 90))
    icons.draw(c, TITLE_ICONS[i], x + 28, y + 25, 24, GOLD_LIGHT if lit else (200, 170, 90))
    c.text(x + 58, y + h / 2 + 1, TITLE_WORDS[i], 17, rgba(col), anchor="lm", spacing=1)


def mainmenu(out, reg):
    w, h = reg.size("mainmenu.jpg")
    c = Canvas(w, h, fill=(8, 10, 16, 255))
    c.gradient_rect(0, 0, 800, 600, (9, 11, 20), (24, 28, 40))
    scenery.crowd(c, -10, 250, 820, 120, 31)
    scenery.smoke(c, 32, opacity=34)
    scenery.spotlight(c, 250, 0, 250, 560, 30, 230, opacity=55)
    scenery.spotlight(c, 640, 0, 560, 560, 20, 120, opacity=22)
    # the ring: apron and canvas in perspective
    c.polygon([(0, 600), (40, 430), (600, 430), (700, 600)], rgba((20, 24, 40)))
    c.polygon([(30, 600), (70, 440), (570, 440), (660, 600)], rgba((176, 168, 150)))
    c.glow(300, 520, 260, (255, 240, 210), 70)
    c.polygon([(0, 600), (30, 600), (70, 440), (40, 430)], rgba((120, 24, 22)))
    c.polygon([(660, 600), (700, 600), (600, 430), (570, 440)], rgba((22, 50, 120)))
    # the boxer stands in the ring behind the ropes, his boots on the canvas above the text band
    hero = dict(portraits.params(4), expression="determined", scar="brow")
    scenery.lit_figure(c, lambda f: figures.Boxer(hero, 262, 515, 390, RED, RED).guard(f), darkness=0.28)
    scenery.ring_ropes(c, 40, 600, 330, colour=(210, 60, 50), spacing=44, sag=10)
    for px in (40, 600):
        c.rect(px - 7, 330, 14, 120, rgba((30, 34, 46)), radius=4)
        c.rect(px - 7, 330, 14, 18, rgba(GOLD), radius=4)
    c.gradient_rect(0, 520, 800, 80, (0, 0, 0), (0, 0, 0), alpha=0)
    c.gradient_rect(0, 530, 800, 70, (6, 7, 12), (6, 7, 12), alpha=190)
    title_lettering(c, 545, 70, 58, spacing=5)
    c.text(545, 140, "BOXING MANAGEMENT", 15, rgba(MUTED), anchor="mt", spacing=6)
    c.rect(445, 168, 200, 2, rgba(GOLD))
    panel(c, 505, 232, 270, 260, radius=14, alpha=200)
    for i in range(4):
        x, y, bw, bh = reg["mainmenu.jpg", "button%d" % (i + 1)]
        lx, ly, _, _ = reg["mainmenu.jpg", "lit%d" % (i + 1)]
        copy_ground(c, (x, y), (lx, ly), bw, bh)
        title_button(c, lx, ly, bw, bh, i, True)
        title_button(c, x, y, bw, bh, i, False)
    img = c.result()
    top = vignette(img.crop((0, 0, 800, 600)), 0.5)
    img.paste(top, (0, 0))
    save(grain(img, 33), out + "/mainmenu.jpg")


def build(out, reg):
    makerlogo(out, reg)
    engine_logo(out, reg)
    launcher(out, reg)
    mainmenu(out, reg)
