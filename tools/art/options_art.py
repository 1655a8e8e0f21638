# SPDX-License-Identifier: GPL-3.0-or-later
"""The options screen's sheet, LOADSAVE.jpg: the slot panel with the load, save and new-game
buttons, and the sound and picture panel beside it with its buttons' resting faces painted in
and their lit faces apart."""
from common import Canvas, panel, inset, grain, save, rgba, GOLD, GOLD_LIGHT, MUTED, RIM
import icons
from screens import worded_button

LOADSAVE_BUTTONS = (("LOAD", "folder"), ("SAVE", "disk"), ("NEW GAME", "newpage"))
SHEET = "LOADSAVE.jpg"
# Where the sound panel's buttons and wells are painted, inside the panel (the game adds the
# panel's place on the screen, (566, 100)): x, y, w, h.
PANEL_PARTS = {
    "music_down": (12, 70, 26, 24), "music_bar": (44, 70, 132, 24), "music_up": (182, 70, 26, 24),
    "effects_down": (12, 128, 26, 24), "effects_bar": (44, 128, 132, 24), "effects_up": (182, 128, 26, 24),
    "mute": (12, 172, 196, 28), "sharp": (12, 208, 196, 28),
}


def slot_panel(c, reg):
    """The slot panel and the load, save and new-game buttons. The screen draws a button at
    alpha 0.8 over the panel and lit at full strength: the panel under the buttons is a black
    well, and a face is a bright gold one, so the lit face stands out from the resting one."""
    x, y, pw, ph = reg[SHEET, "panel"]
    panel(c, x + 2, y + 2, pw - 4, ph - 4, radius=14, shadow=False, header=36, header_colour=(56, 44, 22))
    icons.draw(c, "disk", x + 84, y + 20, 18, GOLD_LIGHT)
    c.text(x + 100, y + 25.5, "SAVED GAMES", 13, rgba(GOLD_LIGHT), anchor="ls", spacing=2)
    inset(c, 12, 46, 276, 206, radius=6)
    for k in range(10):
        c.rect(16, 49 + 20 * k, 268, 19, rgba((255, 255, 255), 12 if k % 2 == 0 else 4), radius=3)
    c.rect(20, 252, 260, 1, rgba(RIM))
    # the well the three buttons rest in: (375, 360)-(533, 458) on the screen
    c.rect(121, 256, 166, 106, (4, 5, 8, 255), radius=8)
    for k, (word, ic) in enumerate(LOADSAVE_BUTTONS):
        bx, by, bw, bh = reg[SHEET, "button%d" % (7 + k)]
        worded_button(c, bx, by, bw, bh, word, ic, True, GOLD)
    x, y, sw, sh = reg[SHEET, "selection"]
    c.gradient_rect(x, y, sw, sh, (150, 118, 40), (96, 72, 24), radius=4)
    c.rect(x, y, sw, sh, None, radius=4, outline=rgba(GOLD_LIGHT))


def panel_face(c, x, y, w, h, radius, lit):
    """The face of the panel's buttons, dark or lit gold; gives the ink that reads on it."""
    if lit:
        c.gradient_rect(x, y, w, h, (246, 214, 120), (196, 150, 52), radius=radius)
        c.rect(x, y, w, h, None, radius=radius, outline=rgba((252, 234, 170)))
        return (28, 22, 10)
    c.gradient_rect(x, y, w, h, (58, 64, 80), (30, 34, 44), radius=radius)
    c.rect(x, y, w, h, None, radius=radius, outline=rgba(GOLD, 170))
    return (240, 240, 244)


def small_button(c, x, y, w, h, glyph, lit):
    """A - or + step: a dark face with a light glyph, or lit, a gold face with a dark one."""
    ink = panel_face(c, x, y, w, h, 6, lit)
    icons.draw(c, glyph, x + w / 2, y + h / 2, 16, ink)


def switch_button(c, x, y, w, h, word, lit):
    """A button that turns a setting on and off: its word, and at its right end the box the
    game fills while the setting is on (the shape tells the state, not the colour)."""
    ink = panel_face(c, x, y, w, h, 8, lit)
    c.text(x + 12, y + h / 2 + 5, word, 12, rgba(ink), anchor="ls", spacing=1.2, shadow=not lit)
    # the box: (w - 26, 6) inside the button, 16 x 16
    c.rect(x + w - 26, y + 6, 16, 16, rgba((10, 12, 18)), radius=3)
    c.rect(x + w - 26, y + 6, 16, 16, None, radius=3, outline=rgba(ink), width=1)


def sound_panel(c, reg):
    """The sound and picture panel: music and effects volumes with their - and + and the well
    their bars are printed in, then mute and sharp pixels."""
    ox, oy, pw, ph = reg[SHEET, "sound_panel"]
    c.rect(ox, oy, pw, ph, rgba((14, 17, 26)))
    panel(c, ox + 2, oy + 2, pw - 4, ph - 4, radius=14, shadow=False, header=36, header_colour=(56, 44, 22))
    icons.draw(c, "megaphone", ox + 24, oy + 20, 18, GOLD_LIGHT)
    c.text(ox + 38, oy + 25.5, "SOUND & PICTURE", 12, rgba(GOLD_LIGHT), anchor="ls", spacing=1.5)
    def part(name):
        x, y, w, h = PANEL_PARTS[name]
        return ox + x, oy + y, w, h

    for name, word in (("music", "MUSIC"), ("effects", "EFFECTS")):
        _, top, _, _ = part(name + "_down")
        c.text(ox + 14, top - 8, word, 10, rgba(MUTED), anchor="ls", spacing=1.5)
        small_button(c, *part(name + "_down"), "minus", False)
        small_button(c, *part(name + "_up"), "plus", False)
        inset(c, *part(name + "_bar"), radius=5)
    switch_button(c, *part("mute"), "MUTE", False)
    switch_button(c, *part("sharp"), "SHARP PIXELS", False)


def lit_faces(c, reg):
    for name, glyph in (("step_down_lit", "minus"), ("step_up_lit", "plus")):
        c.rect(*reg[SHEET, name], rgba((14, 17, 26)))
        small_button(c, *reg[SHEET, name], glyph, True)
    for name, word in (("mute_lit", "MUTE"), ("sharp_lit", "SHARP PIXELS")):
        c.rect(*reg[SHEET, name], rgba((14, 17, 26)))
        switch_button(c, *reg[SHEET, name], word, True)


def build(out, reg):
    w, h = reg.size(SHEET)
    c = Canvas(w, h, fill=(14, 17, 26, 255))
    c.gradient_rect(0, 0, w, h, (16, 19, 28), (12, 14, 22))
    slot_panel(c, reg)
    sound_panel(c, reg)
    lit_faces(c, reg)
    save(grain(c.result(), 71), out + "/" + SHEET)
