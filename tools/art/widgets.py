# SPDX-License-Identifier: GPL-3.0-or-later
"""Small shared pictures: the three window frames, the pointers, the skill point and the star."""

from PIL import Image, ImageFilter

from common import Canvas, save, rgba, GOLD, GOLD_LIGHT
import icons


def window_frame(out, reg, k):
    """Nine-slice frames in neutral greys so the fight screen's tints colour them cleanly."""
    w, h = reg.size("window%d.png" % k)
    c = Canvas(w, h)
    if k == 1:    # plain panel: grey fill, light rim
        c.gradient_rect(4, 4, w - 8, h - 8, (120, 124, 132), (70, 72, 78), radius=16, alpha=230)
        c.rect(4, 4, w - 8, h - 8, None, radius=16, outline=(230, 232, 236, 255), width=2)
        c.rect(10, 10, w - 20, h - 20, None, radius=11, outline=(0, 0, 0, 90), width=1)
    elif k == 2:  # framed panel: double rim with corner studs
        c.gradient_rect(4, 4, w - 8, h - 8, (90, 92, 98), (50, 52, 58), radius=10, alpha=225)
        c.rect(4, 4, w - 8, h - 8, None, radius=10, outline=(220, 220, 225, 255), width=3)
        c.rect(12, 12, w - 24, h - 24, None, radius=6, outline=(200, 200, 205, 160), width=1)
        for px, py in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
            c.ellipse(px - 4, py - 4, 8, 8, (240, 240, 240, 255))
    else:         # glass: dark translucent with a bright top edge
        c.gradient_rect(4, 4, w - 8, h - 8, (60, 62, 70), (24, 25, 30), radius=20, alpha=200)
        c.gradient_rect(6, 6, w - 12, 30, (255, 255, 255), (255, 255, 255), radius=16, alpha=26)
        c.rect(4, 4, w - 8, h - 8, None, radius=20, outline=(200, 204, 212, 230), width=1)
    save(c.result(), out + "/window%d.png" % k)


def arrow_shape(c, col, outline):
    pts = [(1, 1), (1, 23), (7, 17.5), (11.5, 27), (15.5, 25), (11, 16), (19, 16)]
    c.polygon(pts, col, outline=outline, width=1)


def glove_pointer(c, col, outline):
    # a pointing glove: round fist with the thumb side, the laces at the cuff
    c.polygon([(1, 1), (9, 4), (6, 9)], col, outline=outline)
    c.ellipse(4, 4, 20, 18, col, outline=outline, width=1)
    c.ellipse(2, 11, 9, 9, col, outline=outline, width=1)
    c.rect(12, 19, 12, 10, col, radius=2, outline=outline, width=1)
    c.rect(14, 22, 8, 2, (255, 255, 255, 200))


def pointers(out, reg):
    c = Canvas(32, 32)
    arrow_shape(c, rgba(GOLD_LIGHT), (20, 14, 4, 255))
    c.polygon([(3, 5), (3, 15), (7, 11)], (255, 255, 255, 150))
    save(c.result(), out + "/pointer.tga")
    # the hover pointer: the arrow lit up, with a red glove badge that says "this can be hit"
    c = Canvas(32, 32)
    arrow_shape(c, (255, 246, 214, 255), (60, 40, 6, 255))
    c.polygon([(3, 5), (3, 15), (7, 11)], (255, 255, 255, 200))
    c.ellipse(15, 15, 15, 15, rgba((214, 52, 46)), outline=(50, 10, 10, 255), width=1)
    c.ellipse(18, 17, 6, 4, (255, 255, 255, 140))
    c.rect(18, 26, 9, 3, (240, 240, 240, 255), radius=1)
    save(c.result(), out + "/Pointer2.tga")
    c = Canvas(32, 32)
    arrow_shape(c, (0, 0, 0, 255), None)
    img = c.result()
    a = img.getchannel("A").filter(ImageFilter.GaussianBlur(1.6))
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(a.point(lambda v: min(255, int(v * 0.85))))
    save(shadow, out + "/Pointer_s.tga")


def point_and_star(out, reg):
    c = Canvas(16, 16)
    c.ellipse(1, 1, 14, 14, rgba((120, 90, 20)))
    c.ellipse(2, 2, 12, 12, rgba(GOLD))
    c.ellipse(4, 3, 6, 4, rgba(GOLD_LIGHT))
    c.polygon(icons.star_points(8, 8.5, 4.5, 2), rgba((120, 90, 20)))
    save(c.result(), out + "/SKILLPOINT.png")
    c = Canvas(30, 30)
    c.polygon(icons.star_points(15, 16, 14, 6), rgba((90, 60, 10)))
    c.polygon(icons.star_points(15, 15.5, 12.5, 5.4), rgba(GOLD))
    c.polygon(icons.star_points(15, 14, 6, 2.6), rgba(GOLD_LIGHT))
    save(c.result(), out + "/STAR.tga")


def build(out, reg):
    for k in (1, 2, 3):
        window_frame(out, reg, k)
    pointers(out, reg)
    point_and_star(out, reg)
