"""Career screen pictures: the career sheet with navigation, new-manager, panels, load/save,
calendar notice and tutorial panel (the rankings sheet is rankings_art.py's)."""
from common import (Canvas, copy_ground, ground, panel, button, inset, grain, vignette, save, mix,
                    rgba, GOLD, GOLD_LIGHT, RED, TEXT, MUTED, RIM, GOOD, BAD)
import icons
import portraits
import scenery

NAV_ICONS = ("calendar", "glove", "coin", "podium", "magnifier", "gear")
NAV_WORDS = ("NEXT MONTH", "OVERVIEW", "FINANCES", "RANKINGS", "BOXER SEARCH", "OPTIONS")


def nav_button(c, x, y, k, lit):
    button(c, x + 3, y + 3, 70, 70, lit=lit, radius=12)
    col = GOLD_LIGHT if lit else (214, 218, 226)
    if k == 0:
        icons.draw(c, "calendar", x + 38, y + 36, 38, col)
        icons.draw(c, "triangle_right", x + 56, y + 55, 14, GOLD_LIGHT)
    else:
        icons.draw(c, NAV_ICONS[k], x + 38, y + 38, 40, col)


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
    for px in (30, 155, 620):
        c.rect(px, 507, 1, 20, rgba(RIM))
    icons.draw(c, "glove", 24, 518, 14, GOLD)
    icons.draw(c, "star", 151, 518, 14, GOLD)
    icons.draw(c, "coin", 780, 518, 14, GOLD)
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


ATTRIBUTES = (("Training", "fist"), ("Scouting", "magnifier"), ("Psychology", "target"),
              ("Negotiation", "coin"), ("Promotion", "megaphone"))


def small_button(c, x, y, w, h, kind):
    button(c, x, y, w, h, radius=5)
    icons.draw(c, kind, x + w / 2, y + h / 2, min(w, h) - 6, TEXT)


def create(out, reg):
    w, h = reg.size("create.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    career_ground(c, 51)
    c.text(30, 30, "NEW MANAGER", 30, rgba(GOLD_LIGHT), anchor="la", spacing=3)
    c.text(32, 68, "Build the man who runs the stable.", 13, rgba(MUTED), bold=False)
    # left: the manager at his desk of contracts, in a lit frame
    panel(c, 30, 118, 330, 322, radius=12)
    c.gradient_rect(40, 128, 310, 302, (26, 30, 44), (10, 12, 18), radius=8)
    scenery.spotlight(c, 195, 128, 195, 430, 20, 120, opacity=40)
    def manager(f):
        # a manager in a dark suit and an open collar, the face from the portrait kit
        f.polygon([(70, 430), (90, 318), (150, 296), (240, 296), (300, 318), (320, 430)], rgba((34, 40, 58)))
        f.polygon([(170, 298), (195, 360), (220, 298)], rgba((225, 225, 230)))
        f.polygon([(189, 306), (201, 306), (205, 372), (195, 384), (185, 372)], rgba(RED))
        f.polygon([(150, 296), (195, 362), (165, 410), (128, 318)], rgba((26, 30, 44)))
        f.polygon([(240, 296), (195, 362), (225, 410), (262, 318)], rgba((26, 30, 44)))
        f.rect(178, 262, 34, 40, rgba((182, 134, 100)))
        p = dict(portraits.params(12), hair_style=5, beard=0, scar=-1, swelling=False,
                 skin=(204, 156, 120), hair=(70, 56, 44))
        portraits.face(f, p, 195, 222, 92)
    scenery.lit_figure(c, manager, darkness=0.25, light=(1, -1))
    c.rect(40, 395, 310, 35, rgba((0, 0, 0), 120), radius=6)
    icons.draw(c, "star", 70, 412, 18, GOLD)
    c.text(88, 412, "MANAGER PROFILE", 13, rgba(GOLD_LIGHT), anchor="lm", spacing=2)
    # right: the form
    panel(c, 372, 118, 398, 330, radius=12)
    rows = (("Name", 135, 18), ("Age", 155, 23), ("Nation", 184, 18))
    for label, y, hh in rows:
        c.text(386, y + hh / 2, label, 12, rgba(MUTED), anchor="lm")
    inset(c, 452, 134, 282, 20)
    inset(c, 440, 157, 48, 22)
    c.text(552, 168, "Boxers", 12, rgba(MUTED), anchor="lm")
    inset(c, 697, 157, 26, 22)
    inset(c, 520, 183, 200, 20)
    for name in ("age_minus", "age_plus"):
        x, y, bw, bh = reg["create.jpg", name]
        small_button(c, x, y, bw, bh, "minus" if "minus" in name else "plus")
    x, y, bw, bh = reg["create.jpg", "nationbutton"]
    copy_ground(c, (x, y), reg["create.jpg", "lit_nation"][:2], bw, bh)
    small_button(c, x, y, bw, bh, "triangle_down")
    c.rect(386, 216, 370, 1, rgba(RIM))
    c.text(386, 238, "MANAGER SKILLS", 13, rgba(GOLD_LIGHT), anchor="lm", spacing=2)
    for r, (label, ic) in enumerate(ATTRIBUTES):
        y = 270 + 32 * r
        c.rect(382, y - 4, 380, 30, rgba((255, 255, 255), 10 if r % 2 == 0 else 4), radius=6)
        icons.draw(c, ic, 398, y + 11, 16, GOLD)
        c.text(412, y + 11, label, 12, rgba(TEXT), anchor="lm", condensed=True)
        for k in range(7):
            c.polygon(icons.star_points(473 + 28 * k + 15, y + 15, 12, 5), rgba((0, 0, 0), 90))
        x, yy, bw, bh = reg["create.jpg", "attr%d_minus" % r]
        small_button(c, x, yy, bw, bh, "minus")
        x, yy, bw, bh = reg["create.jpg", "attr%d_plus" % r]
        small_button(c, x, yy, bw, bh, "plus")
    # pool and cash
    panel(c, 30, 450, 740, 32, radius=8, shadow=False)
    c.text(45, 466, "Points", 12, rgba(MUTED), anchor="lm")
    inset(c, 155, 456, 440, 22, radius=5)
    inset(c, 605, 455, 160, 24, radius=5)
    # buttons (normal faces on the screen, lit faces below)
    for name, lit, ic in (("reset", "lit_reset", "newpage"), ("confirm", "lit_confirm", "check")):
        x, y, bw, bh = reg["create.jpg", name]
        copy_ground(c, (x, y), reg["create.jpg", lit][:2], bw, bh)
        for nm, on in ((lit, True), (name, False)):
            x, y, bw, bh = reg["create.jpg", nm]
            button(c, x, y, bw, bh, lit=on, radius=9, accent=GOLD if name == "confirm" else (110, 150, 220))
            icons.draw(c, ic, x + bw / 2, y + bh / 2, 24, GOLD_LIGHT if on else TEXT)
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


LOADSAVE_ICONS = ("folder", "disk", "newpage")


def loadsave(out, reg):
    w, h = reg.size("LOADSAVE.jpg")
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    c.gradient_rect(0, 0, w, h, (16, 19, 28), (12, 14, 22))
    x, y, pw, ph = reg["LOADSAVE.jpg", "panel"]
    panel(c, x + 2, y + 2, pw - 4, ph - 4, radius=14, shadow=False, header=36, header_colour=(56, 44, 22))
    icons.draw(c, "disk", x + 150, y + 20, 20, GOLD_LIGHT)
    inset(c, 12, 46, 276, 206, radius=6)
    for k in range(10):
        c.rect(16, 49 + 20 * k, 268, 19, rgba((255, 255, 255), 12 if k % 2 == 0 else 4), radius=3)
    c.rect(20, 252, 260, 1, rgba(RIM))
    for k in range(3):
        bx, by, bw, bh = reg["LOADSAVE.jpg", "button%d" % (7 + k)]
        button(c, bx, by, bw, bh, radius=8, accent=GOLD)
        icons.draw(c, LOADSAVE_ICONS[k], bx + bw / 2, by + bh / 2, 22, GOLD_LIGHT)
    x, y, sw, sh = reg["LOADSAVE.jpg", "selection"]
    c.gradient_rect(x, y, sw, sh, (150, 118, 40), (96, 72, 24), radius=4)
    c.rect(x, y, sw, sh, None, radius=4, outline=rgba(GOLD_LIGHT))
    save(grain(c.result(), 71), out + "/LOADSAVE.jpg")


def calendar(out, reg):
    w, h = reg.size("CALENDAR.jpg")
    c = Canvas(w, h, fill=(10, 12, 18, 255))
    c.gradient_rect(0, 0, w, h, (18, 22, 34), (8, 10, 16))
    c.glow(128, 128, 150, (212, 167, 58), 40)
    panel(c, 14, 24, 228, 222, radius=14)
    c.gradient_rect(15, 25, 226, 80, (190, 52, 46), (130, 30, 28), radius=13)
    c.rect(15, 90, 226, 15, rgba((130, 30, 28)))
    for rx in (58, 98, 158, 198):
        c.rect(rx - 4, 10, 8, 30, rgba((200, 200, 210)), radius=4)
        c.ellipse(rx - 6, 32, 12, 8, rgba((20, 10, 10)))
    c.rect(30, 146, 196, 1, rgba((255, 255, 255), 30))
    icons.draw(c, "glove", 128, 64, 46, (250, 230, 220))
    save(grain(c.result(), 81), out + "/CALENDAR.jpg")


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
    loadsave(out, reg)
    calendar(out, reg)
    tutorial(out, reg)
