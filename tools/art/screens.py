# SPDX-License-Identifier: GPL-3.0-or-later
"""Career screen pictures: the career sheet with navigation, new-manager, panels, calendar
notice and tutorial panel (the rankings sheet is rankings_art.py's, the options screen's
load/save sheet options_art.py's)."""
from common import (Canvas, copy_ground, ground, panel, button, inset, grain, vignette, save, mix,
                    rgba, GOLD, GOLD_LIGHT, RED, TEXT, MUTED, RIM, GOOD, BAD)
import faces
import icons
import portraits
import scenery
import text_areas

NAV_ICONS = ("calendar", "glove", "coin", "podium", "magnifier", "gear")


def status_band(c):
    """The bottom band every career screen shares: the marks before the manager's age, his
    record and the bank, with the rules between them."""
    for px in (30, 155, 620):
        c.rect(px, 507, 1, 20, rgba(RIM))
    icons.draw(c, "glove", 24, 518, 14, GOLD)
    icons.draw(c, "star", 151, 518, 14, GOLD)
    icons.draw(c, "coin", 780, 518, 14, GOLD)
NAV_WORDS = ("NEXT MONTH", "OVERVIEW", "FINANCES", "RANKINGS", "BOXER SEARCH", "OPTIONS")


NAV_CAPTIONS = ("NEXT", "OVERVIEW", "FINANCES", "RANKINGS", "SEARCH", "OPTIONS")


def nav_button(c, x, y, k, lit):
    """A navigation button: its icon and, under it, its word."""
    button(c, x + 3, y + 3, 70, 70, lit=lit, radius=12)
    col = GOLD_LIGHT if lit else (214, 218, 226)
    if k == 0:
        icons.draw(c, "calendar", x + 38, y + 31, 30, col)
        icons.draw(c, "triangle_right", x + 53, y + 46, 11, GOLD_LIGHT)
    else:
        icons.draw(c, NAV_ICONS[k], x + 38, y + 32, 32, col)
    c.text(x + 38, y + 62, NAV_CAPTIONS[k], 8, rgba(GOLD_LIGHT if lit else MUTED), anchor="ms", condensed=True)


def career_ground(c, seed):
    """Navy ground with a faint arena far away behind it and the two bands of the career screens."""
    ground(c, 0, 0, 800, 600)
    scenery.crowd(c, -10, 0, 820, 110, seed, density=0.8)
    c.gradient_rect(0, 0, 800, 600, (14, 18, 32), (27, 34, 51), alpha=215)
    scenery.smoke(c, seed + 1, opacity=18)
    # top bar carrying the navigation and the manager plate
    c.gradient_rect(0, 0, 800, 100, (30, 36, 52), (14, 17, 26), alpha=245)
    c.rect(0, 99, 800, 2, rgba(GOLD))
    c.rect(0, 101, 800, 3, (0, 0, 0, 120))
    # bottom status bar
    c.gradient_rect(0, 500, 800, 34, (30, 36, 52), (16, 19, 28), alpha=245)
    c.rect(0, 500, 800, 1, rgba(GOLD, 200))
    c.rect(0, 533, 800, 1, rgba(RIM))
    c.gradient_rect(0, 534, 800, 66, (10, 12, 20), (6, 7, 12), alpha=235)


def menu(out, reg):
    w, h = reg.size("menu.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    career_ground(c, 41)
    for k in range(6):
        x, y, _, _ = reg["menu.jpg", "nav%d" % (k + 1)]
        copy_ground(c, (25 + 75 * k, 19), (x, y), 76, 76)
    for k in range(6):
        nav_button(c, 25 + 75 * k, 19, k, False)
    inset(c, 490, 64, 270, 22, radius=6)
    c.rect(492, 22, 266, 35, rgba((0, 0, 0), 60), radius=6)
    status_band(c)
    # sheet parts below and beside the screen
    c.gradient_rect(800, 0, 224, 690, (20, 24, 36), (14, 17, 26))
    c.gradient_rect(0, 676, 800, 14, (20, 24, 36), (14, 17, 26))
    c.gradient_rect(452, 600, 348, 76, (20, 24, 36), (14, 17, 26))
    for k in range(6):
        x, y, _, _ = reg["menu.jpg", "nav%d" % (k + 1)]
        nav_button(c, x, y, k, True)
        x, y, sw, sh = reg["menu.jpg", "navhint%d" % (k + 1)]
        c.gradient_rect(x, y + 2, sw, sh - 4, (36, 30, 16), (20, 18, 12), radius=6)
        c.rect(x, y + 2, sw, sh - 4, None, radius=6, outline=rgba(GOLD), width=1)
        icons.draw(c, NAV_ICONS[k], x + 18, y + sh / 2, 18, GOLD_LIGHT)
        c.text(x + 34, y + sh / 2 + 1, NAV_WORDS[k], 13, rgba(GOLD_LIGHT), anchor="lm", spacing=1)
    x, y, pw, ph = reg["menu.jpg", "managerpanel"]
    c.gradient_rect(x, y, 1024, 142, (14, 17, 26), (14, 17, 26))
    panel(c, x + 2, y + 2, pw - 4, ph - 4, radius=10, shadow=False, header=22, header_colour=(60, 48, 24))
    for r, ry in enumerate((229, 247, 266, 284, 302)):
        yy = y + (ry - 203) - 1
        c.rect(x + 12, yy, pw - 24, 17, rgba((255, 255, 255), 14 if r % 2 == 0 else 6), radius=4)
        c.rect(x + 108, yy + 2, 1, 13, rgba(RIM))
    x, y, rw, rh = reg["menu.jpg", "managerrow"]
    c.rect(x, y, rw, rh, rgba((42, 48, 62)), radius=4)
    c.rect(x + 4, y + 1, rw - 8, 1, (255, 255, 255, 30))
    img = c.result()
    img.paste(vignette(img.crop((0, 0, 800, 600)), 0.35), (0, 0))
    save(grain(img, 42), out + "/menu.jpg")


ATTRIBUTES = (("training", "Training", "fist"), ("scouting", "Scouting", "magnifier"),
              ("psychology", "Psychology", "target"), ("negotiation", "Negotiation", "coin"),
              ("promotion", "Promotion", "megaphone"))


def small_button(c, x, y, w, h, kind):
    button(c, x, y, w, h, radius=5)
    icons.draw(c, kind, x + w / 2, y + h / 2, min(w, h) - 6, TEXT)


def worded_button(c, x, y, w, h, word, icon, lit, accent, areas=None, screen=None, label=None, origin=(0, 0)):
    """A button with its word: a dark face with light letters, or, lit, a face filled with
    the accent colour and dark letters, so the hover reads at a glance."""
    if lit:
        c.shadow(x, y, w, h, 9, blur=4, opacity=160, offset=(1, 2))
        c.gradient_rect(x, y, w, h, mix(accent, (255, 255, 255), 0.35), mix(accent, (0, 0, 0), 0.1), radius=9)
        c.gradient_rect(x + 2, y + 2, w - 4, h // 2 - 2, (255, 255, 255), (255, 255, 255), radius=7, alpha=50)
        c.rect(x, y, w, h, None, radius=9, outline=rgba(mix(accent, (255, 255, 255), 0.6)), width=1)
        ink = (28, 22, 10)
    else:
        button(c, x, y, w, h, radius=9, accent=accent)
        c.rect(x + 8, y + h - 3, w - 16, 2, rgba(accent, 160), radius=1)
        ink = (236, 238, 242)
    f = text_areas.font(14 * 2, True, False)
    word_w = (sum(f.getlength(ch) for ch in word) + 2 * 1.5 * (len(word) - 1)) / 2
    total = 22 + 8 + word_w
    left = x + (w - total) / 2
    icons.draw(c, icon, left + 11, y + h / 2, 20, ink if lit else accent)
    c.text(left + 30, y + h / 2 + 5.5, word, 14, rgba(ink), anchor="ls", spacing=1.5, shadow=not lit)
    if areas is not None:
        lx, ly, lw, lh = areas[screen, "label", label]
        lx, ly = lx - origin[0], ly - origin[1]
        if left < lx or left + total > lx + lw or y + h / 2 - 11 < ly or y + h / 2 + 11 > ly + lh:
            raise text_areas.TextAreaError("%s: the word %r leaves its label %r" % (screen, word, label))


def create(out, reg):
    areas = text_areas.TextAreas(text_areas.load())
    w, h = reg.size("create.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    career_ground(c, 51)
    paint = lambda name, text, size, fill, **kw: text_areas.paint_label(c, areas, "new_manager", name, text, size, fill, **kw)
    paint("title", "NEW MANAGER", 30, rgba(GOLD_LIGHT), spacing=3)
    paint("subtitle", "Build the man who runs the stable.", 13, rgba(MUTED), bold=False)
    # left: the manager in a lit frame
    panel(c, 30, 118, 330, 322, radius=12)
    c.gradient_rect(40, 128, 310, 302, (26, 30, 44), (10, 12, 18), radius=8)
    scenery.spotlight(c, 195, 128, 195, 430, 20, 120, opacity=40)

    def manager(f):
        # a manager in a dark suit and an open collar, the face from the boxers' kit
        f.polygon([(70, 430), (90, 332), (150, 306), (240, 306), (300, 332), (320, 430)], rgba((34, 40, 58)))
        f.polygon([(168, 306), (195, 372), (222, 306)], rgba((225, 225, 230)))
        f.polygon([(189, 314), (201, 314), (205, 380), (195, 392), (185, 380)], rgba(RED))
        f.polygon([(150, 306), (195, 374), (165, 420), (128, 330)], rgba((26, 30, 44)))
        f.polygon([(240, 306), (195, 374), (225, 420), (262, 330)], rgba((26, 30, 44)))
        f.polygon([(170, 270), (220, 270), (226, 312), (195, 330), (164, 312)], rgba((182, 134, 100)))
        p = dict(portraits.params(12), hair_style="sidepart", facial_hair="none", scar="none", expression="smirk",
                 skin=(204, 156, 120), hair=(70, 56, 44), nose="straight", age_lines=True, cauliflower=False)
        faces.face(f, p, 195, 222, 84)
    scenery.lit_figure(c, manager, darkness=0.2, light=(1, -1))
    c.rect(40, 395, 310, 35, rgba((0, 0, 0), 120), radius=6)
    icons.draw(c, "star", 70, 412, 18, GOLD)
    paint("profile", "MANAGER PROFILE", 13, rgba(GOLD_LIGHT), spacing=2)
    # right: the form
    panel(c, 372, 118, 398, 330, radius=12)
    for name, word in (("name", "Name"), ("age", "Age"), ("nation", "Nation"), ("boxers", "Boxers")):
        paint(name, word, 12, rgba(MUTED))
    for name in ("name", "age", "boxers", "nation"):
        x, y, fw, fh = areas["new_manager", "field", name]
        inset(c, x, y, fw, fh)
    for name in ("age_minus", "age_plus"):
        x, y, bw, bh = reg["create.jpg", name]
        small_button(c, x, y, bw, bh, "minus" if "minus" in name else "plus")
    x, y, bw, bh = reg["create.jpg", "nationbutton"]
    copy_ground(c, (x, y), reg["create.jpg", "lit_nation"][:2], bw, bh)
    small_button(c, x, y, bw, bh, "triangle_down")
    c.rect(386, 216, 370, 1, rgba(RIM))
    paint("skills", "MANAGER SKILLS", 12, rgba(GOLD_LIGHT), spacing=1)
    for r, (name, word, ic) in enumerate(ATTRIBUTES):
        y = 270 + 32 * r
        c.rect(382, y - 4, 380, 30, rgba((255, 255, 255), 10 if r % 2 == 0 else 4), radius=6)
        icons.draw(c, ic, 391, y + 15, 13, GOLD)
        paint(name, word, 11, rgba(TEXT), condensed=True)
        sx, sy, sw, sh = areas["new_manager", "drawn", "stars%d" % r]
        c.rect(sx - 1, sy + 1, sw - 2, sh - 2, rgba((0, 0, 0), 70), radius=6)   # the star track
        for k in range(7):
            c.polygon(icons.star_points(473 + 28 * k + 15, y + 15, 12, 5), rgba((0, 0, 0), 90))
        x, yy, bw, bh = reg["create.jpg", "attr%d_minus" % r]
        small_button(c, x, yy, bw, bh, "minus")
        x, yy, bw, bh = reg["create.jpg", "attr%d_plus" % r]
        small_button(c, x, yy, bw, bh, "plus")
    # pool and cash: the cash box holds the code's "Starting Cash", its figure and the sign
    panel(c, 30, 450, 740, 34, radius=8, shadow=False)
    paint("points", "Points", 12, rgba(MUTED))
    x, y, pw, ph = areas["new_manager", "drawn", "points"]
    inset(c, x, y, pw, ph, radius=5)
    x, y, cw, ch = areas["new_manager", "field", "cash"]
    inset(c, x, y, cw, ch, radius=5, fill=(30, 26, 14))
    c.rect(x + 100, y + 4, 1, ch - 8, rgba(GOLD, 90))
    # buttons (normal faces on the screen, lit faces below), each with its word
    for name, lit, word, ic, accent in (("reset", "lit_reset", "RESET", "newpage", (110, 150, 220)),
                                        ("confirm", "lit_confirm", "CONFIRM", "check", GOLD)):
        x, y, bw, bh = reg["create.jpg", name]
        copy_ground(c, (x, y), reg["create.jpg", lit][:2], bw, bh)
        worded_button(c, x, y, bw, bh, word, ic, False, accent, areas, "new_manager", name)
        lx, ly, bw, bh = reg["create.jpg", lit]
        worded_button(c, lx, ly, bw, bh, word, ic, True, accent, areas, "new_manager", name, origin=(x - lx, y - ly))
    x, y, bw, bh = reg["create.jpg", "lit_nation"]
    button(c, x, y, bw, bh, lit=True, radius=5)
    icons.draw(c, "triangle_down", x + bw / 2, y + bh / 2, bw - 6, GOLD_LIGHT)
    x, y, bw, bh = reg["create.jpg", "thumb"]
    c.rect(x, y, bw, bh, rgba(GOLD), radius=3)
    c.rect(x + 2, y + 1, bw - 4, 2, rgba(GOLD_LIGHT), radius=1)
    img = c.result()
    img.paste(vignette(img.crop((0, 0, 800, 600)), 0.3), (0, 0))
    save(grain(img, 52), out + "/create.jpg")


def side_panel(c, w, h, title_band=False, seed=0):
    c.gradient_rect(0, 0, w, h, (16, 19, 28), (14, 16, 24))
    panel(c, 2, 2, w - 4, h - 4, radius=12, shadow=False, header=30 if title_band else 0,
          header_colour=(56, 44, 22))
    for y in range(44 if title_band else 14, h - 14, 23):
        c.rect(12, y, w - 24, 1, rgba((255, 255, 255), 10))


def panels(out, reg):
    w, h = reg.size("PANLEFT01.jpg")
    c = Canvas(w, h)
    side_panel(c, w, h, title_band=True)
    c.rect(14, 300, w - 28, 1, rgba(GOLD, 120))
    save(grain(c.result(), 61), out + "/PANLEFT01.jpg")
    w, h = reg.size("PANRIGHT01.jpg")
    c = Canvas(w, h)
    c.gradient_rect(0, 0, w, h, (14, 17, 26), (14, 17, 26))
    side_panel(c, w, 370)
    for i, col in enumerate(((212, 167, 58), (180, 186, 198), (176, 112, 64))):
        x, y, bw, bh = reg["PANRIGHT01.jpg", "stable%d" % i]
        button(c, x, y, bw, bh, radius=10, accent=col)
        c.rect(x + 3, y + 3, 6, bh - 6, rgba(col), radius=3)
        # the rank sits in x 703..742 of the screen, the glove's size tells the weight class
        inset(c, x + 266, y + 4, 46, 22, radius=4)
        icons.draw(c, "glove", x + 250, y + 15, (20, 16, 12)[i], col)
        c.rect(x + 14, y + 31, bw - 24, 1, rgba((255, 255, 255), 30))
    save(grain(c.result(), 62), out + "/PANRIGHT01.jpg")
    w, h = reg.size("PANRIGHT02.jpg")
    c = Canvas(w, h)
    side_panel(c, w, h, title_band=True)
    save(grain(c.result(), 63), out + "/PANRIGHT02.jpg")


CARD = (32, 36, 47)   # the notice card's fill (game/ui/notice_page.cpp), exact through JPEG


def calendar(out, reg):
    """The calendar on the notice card: a page with its rings and red header. The ground is
    the card's own flat colour, so the picture has no edge on the card; the date and the
    lines are printed on the ground below the page."""
    w, h = reg.size("CALENDAR.jpg")
    c = Canvas(w, h, fill=rgba(CARD))
    c.shadow(58, 24, 140, 100, radius=10, blur=5, opacity=140, offset=(2, 4))
    c.rect(58, 24, 140, 100, rgba((236, 232, 222)), radius=10)
    c.gradient_rect(58, 24, 140, 34, (200, 56, 50), (150, 34, 30), radius=10)
    c.rect(58, 48, 140, 10, rgba((150, 34, 30)))
    for rx in (84, 110, 146, 172):
        c.ellipse(rx - 5, 30, 10, 7, rgba((80, 16, 14)))
        c.rect(rx - 3, 14, 6, 22, rgba((206, 206, 214)), radius=3)
    for row in range(3):
        for col in range(6):
            cx, cy = 70 + col * 20, 66 + row * 18
            c.rect(cx, cy, 14, 12, rgba((196, 190, 178)), radius=2)
    c.ellipse(125, 97, 22, 20, None, outline=rgba(GOLD), width=2)   # the month's fight night
    c.rect(72, 128, 112, 1, rgba(GOLD, 140))
    img = c.result()
    save(img, out + "/CALENDAR.jpg", quality=96)


def tutorial(out, reg):
    w, h = reg.size("tutorial.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    c.gradient_rect(0, 0, w, h, (16, 19, 28), (12, 14, 22))
    panel(c, 2, 2, w - 4, h - 4, radius=14, shadow=False, header=40, header_colour=(40, 60, 100))
    c.ellipse(10, 6, 32, 32, rgba(GOLD))
    c.text(26, 22, "?", 20, rgba((30, 24, 10)), anchor="mm", shadow=False)
    c.rect(14, 50, w - 28, 1, rgba(GOLD, 120))
    icons.draw(c, "triangle_right", w - 22, h - 20, 14, GOLD)
    save(grain(c.result(), 91), out + "/tutorial.jpg")


def build(out, reg):
    menu(out, reg)
    create(out, reg)
    panels(out, reg)
    calendar(out, reg)
    tutorial(out, reg)
