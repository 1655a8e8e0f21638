# SPDX-License-Identifier: GPL-3.0-or-later
"""@file test_font_pictures.py The two font pictures against the glyph tables the game uses."""
import os
import re
import sys
import tempfile
import unittest

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_fonts  # noqa: E402

GFX = os.path.join(ROOT, "data", "gfx")
LANGUAGES = os.path.join(ROOT, "data", "languages.ini")


def alpha_of(name):
    with Image.open(os.path.join(GFX, name)) as img:
        img.load()
        return img.convert("RGBA")


def ink_in(alpha, box):
    x1, y1, x2, y2 = box
    return sum(1 for y in range(y1, y2) for x in range(x1, x2) if alpha.getpixel((x, y))[3] > 0)


class FontPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.small, cls.digits = make_fonts.load_tables()
        cls.fonts = [("tinyfont.png", cls.small), ("font2.png", cls.digits)]

    def test_tables_are_read_whole(self):
        self.assertEqual(len(self.small), 141)
        self.assertEqual(len(self.digits), 11)
        self.assertTrue(self.small[0].is_space() and self.digits[0].is_space())
        euro = next(g for g in self.small if g.code == 0x80)
        dollar = next(g for g in self.small if g.char == "$")
        self.assertEqual(dollar.x1, euro.x2)
        self.assertEqual([g.char for g in self.digits[1:]], list("0123456789"))

    def test_every_glyph_rectangle_holds_ink(self):
        for name, glyphs in self.fonts:
            picture = alpha_of(name)
            for glyph in glyphs:
                if glyph.is_space():
                    continue
                with self.subTest(picture=name, glyph=glyph.char):
                    # A full glyph, not a stray pixel: even a full stop has a few.
                    self.assertGreaterEqual(ink_in(picture, glyph.box()), 3)

    def test_no_ink_outside_the_rectangles(self):
        for name, glyphs in self.fonts:
            picture = alpha_of(name)
            width, height = picture.size
            self.assertEqual(picture.size, make_fonts.picture_size(glyphs), name)
            inside = set()
            for glyph in glyphs:
                if not glyph.is_space():
                    x1, y1, x2, y2 = glyph.box()
                    inside.update((x, y) for y in range(y1, y2) for x in range(x1, x2))
            stray = [(x, y) for y in range(height) for x in range(width)
                     if picture.getpixel((x, y))[3] > 0 and (x, y) not in inside]
            self.assertEqual(stray, [], name)

    def test_shared_pixels_stay_clear(self):
        # The space draws the pixel at (0, 0), and the euro and the dollar share a column: ink
        # there would show under every space or under both signs.
        for name, glyphs in self.fonts:
            picture = alpha_of(name)
            self.assertEqual(picture.getpixel((0, 0))[3], 0, name)
            drawn = [g for g in glyphs if not g.is_space()]
            for a in drawn:
                for b in drawn:
                    if a is b or a.y1 != b.y1 or not (a.x1 <= b.x1 <= a.x2):
                        continue
                    column = (b.x1, a.y1, min(a.x2, b.x2) + 1, a.y2 + 1)
                    with self.subTest(picture=name, glyphs=a.char + b.char):
                        self.assertEqual(ink_in(picture, column), 0)

    def test_glyphs_are_white_and_the_digits_heavier(self):
        for name, _ in self.fonts:
            picture = alpha_of(name)
            colours = {picture.getpixel((x, y))[:3] for y in range(picture.size[1])
                       for x in range(picture.size[0]) if picture.getpixel((x, y))[3] > 0}
            self.assertEqual(colours, {(255, 255, 255)}, name)
        # Ink per glyph area: the bold big digits cover more of their cells than the text font.
        small = alpha_of("tinyfont.png")
        digits = alpha_of("font2.png")

        def coverage(picture, glyphs):
            cells = [g for g in glyphs if g.char in "0123456789"]
            ink = sum(ink_in(picture, g.box()) for g in cells)
            return ink / sum((g.x2 - g.x1 + 1) * (g.y2 - g.y1 + 1) for g in cells)

        self.assertGreater(coverage(digits, self.digits), coverage(small, self.small))

    def test_every_character_of_the_language_file_has_a_glyph(self):
        with open(LANGUAGES, "rb") as f:
            data = f.read()
        codes = {g.code for g in self.small}
        missing = {}
        for line in data.splitlines():
            if line.startswith(b"[") or b"=" not in line:
                continue
            key, value = line.split(b"=", 1)
            for byte in value:
                if byte not in codes:
                    missing.setdefault(key.decode("ascii", "replace"), set()).add(
                        bytes([byte]).decode("cp1252", "replace"))
        self.assertEqual(missing, {})

    def test_the_tool_makes_exactly_the_committed_pictures(self):
        with tempfile.TemporaryDirectory() as folder:
            made = make_fonts.make(folder)
            self.assertEqual(made, ["font2.png", "tinyfont.png"])
            for name in made:
                with self.subTest(picture=name):
                    with open(os.path.join(folder, name), "rb") as fresh, \
                            open(os.path.join(GFX, name), "rb") as committed:
                        self.assertTrue(fresh.read() == committed.read(),
                                        "data/gfx/%s is stale: run tools/make_fonts.py" % name)


class SmallFontSpacingTest(unittest.TestCase):
    """The small font keeps the typeface's own spacing: the advances are DejaVu Sans's, the ink
    sits at its side bearing, so letters stand evenly and a full stop stands clear."""

    @classmethod
    def setUpClass(cls):
        cls.small, _ = make_fonts.load_tables()
        cls.by_code = {g.code: g for g in cls.small}
        alpha = alpha_of("tinyfont.png").getchannel("A")
        cls.ink = {}
        for g in cls.small:
            if g.is_space():
                continue
            cols = [x for x in range(g.x1, g.x2 + 1)
                    if any(alpha.getpixel((x, y)) > 60 for y in range(g.y1, g.y2 + 1))]
            cls.ink[g.code] = (min(cols) - g.x1, max(cols) - g.x1) if cols else None

    def spans(self, text):
        """The ink's first and last column of each character of text, drawn from x 0."""
        pen, out = 0, []
        for code in text.encode("cp1252"):
            g = self.by_code[code]
            if self.ink.get(code):
                out.append((pen + self.ink[code][0], pen + self.ink[code][1]))
            pen += g.advance
        return out

    def test_the_table_holds_the_typefaces_advances(self):
        style = make_fonts.Style(*make_fonts.SMALL_STYLE)
        fresh = make_fonts.packed(self.small, make_fonts.small_advances(self.small, style))
        stale = [g.char for g, f in zip(self.small, fresh)
                 if (g.x1, g.y1, g.x2, g.y2, g.advance) != (f.x1, f.y1, f.x2, f.y2, f.advance)]
        self.assertEqual(stale, [], "run tools/make_fonts.py --write-table, then the tool")

    def test_full_stops_stand_clear_of_the_digits(self):
        for stop in ".,:":
            self.assertGreaterEqual(self.by_code[ord(stop)].advance, 3, stop)
        spans = self.spans("0.1.0")
        for left, right in zip(spans, spans[1:]):
            self.assertGreaterEqual(right[0] - left[1], 2, spans)

    def test_no_gap_inside_a_word_is_wider_than_two_pixels(self):
        with open(LANGUAGES, "rb") as f:
            words = set(re.findall(rb"[A-Za-z0-9.,']{2,}", f.read()))
        wide = set()
        for word in words:
            spans = self.spans(word.decode("cp1252"))
            for k, (left, right) in enumerate(zip(spans, spans[1:])):
                if right[0] - left[1] - 1 > 2:
                    wide.add(word[k:k + 2].decode("cp1252"))
        self.assertEqual(sorted(wide), [])


class GlyphTableParserTest(unittest.TestCase):
    HEADER = """
constexpr int TINY_COUNT = 2;
inline constexpr KGlyph tinyGlyphs[TINY_COUNT + 1] = {
    {' ', 0, 0, 0, 0, 0, 8, 2}, // space
    {%s, 0, 1, 0, 5, 13, 4, 13}, // something
    {0, 0, 0, 0, 0, 0, 0, 0}, // end
};
"""

    def test_reads_quoted_escaped_and_hex_codes(self):
        for literal, code in (("'A'", 65), ("'\\''", 39), ("0xC9", 0xC9), ("'\"'", 34)):
            glyphs = make_fonts.parse_table(self.HEADER % literal, "tinyGlyphs")
            self.assertEqual([g.code for g in glyphs], [32, code])
            self.assertEqual(glyphs[1].box(), (1, 0, 6, 14))

    def test_damaged_tables_are_refused(self):
        damaged = {
            "short": self.HEADER.replace("TINY_COUNT = 2", "TINY_COUNT = 3") % "'A'",
            "unreadable row": self.HEADER % "'A', x",
            "no end record": (self.HEADER % "'A'").replace(
                "    {0, 0, 0, 0, 0, 0, 0, 0}, // end\n", ""),
            "code out of range": self.HEADER % "0x1FF",
        }
        for what, text in damaged.items():
            with self.subTest(what), self.assertRaises(make_fonts.FontError):
                make_fonts.parse_table(text, "tinyGlyphs")
        with self.assertRaises(make_fonts.FontError):
            make_fonts.parse_table(self.HEADER % "'A'", "otherGlyphs")

    def test_a_character_too_wide_for_its_rectangle_is_an_error(self):
        glyphs = make_fonts.parse_table(self.HEADER % "'W'", "tinyGlyphs")
        style = make_fonts.Style(*make_fonts.SMALL_STYLE)
        with self.assertRaises(make_fonts.FontError):
            make_fonts.draw_picture(glyphs, style)


if __name__ == "__main__":
    unittest.main()
