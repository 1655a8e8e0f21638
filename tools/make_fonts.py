#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""@file make_fonts.py Draws the two font pictures, data/gfx/tinyfont.png and data/gfx/font2.png.

The glyph rectangles come from engine/font_glyphs.h, the table the game itself draws from, so
the pictures can never drift from the code. The small font's advances are the typeface's own
(DejaVu Sans at 12 pixels, rounded to whole pixels), so text keeps the spacing its designer gave
it; --write-table packs the small table from them into engine/font_glyphs.h, and the suite checks
that the header still says what the typeface says. Each character is rendered hinted, in white
with the coverage in alpha, and placed inside its rectangle at its left side bearing (the digit
font, a fixed-width face, centres them), on a common baseline. Nothing is random, so the output
is the same on every run (the same bytes with the same Debian Pillow and FreeType). Both
typefaces' licences (DejaVu's and the SIL Open Font License of Liberation) allow pictures drawn
from them to ship freely.

    /usr/bin/python3 tools/make_fonts.py [output folder]     (default: data/gfx)
    /usr/bin/python3 tools/make_fonts.py --write-table       (rewrites the small glyph table)
"""
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GLYPH_HEADER = os.path.join(ROOT, "engine", "font_glyphs.h")

FONT_FOLDERS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation"]


class FontError(Exception):
    pass


class Glyph:
    def __init__(self, code, x1, y1, x2, y2, advance, height):
        self.code, self.x1, self.y1, self.x2, self.y2 = code, x1, y1, x2, y2
        self.advance, self.height = advance, height

    @property
    def char(self):
        return bytes([self.code]).decode("cp1252")

    def is_space(self):
        return self.code == 0x20

    def box(self):
        """The rectangle as the renderer draws it: (x1, y1, x2 + 1, y2 + 1)."""
        return (self.x1, self.y1, self.x2 + 1, self.y2 + 1)


# One table: its declaration, then one '{code, reserved, x1, y1, x2, y2, advance, height},' a row.
_TABLE = r"KGlyph\s+%s\s*\[\s*(\w+)\s*\+\s*1\s*\]\s*=\s*\{(.*?)\n\};"
_ROW = re.compile(r"^\s*\{\s*('(?:\\.|[^'\\])'|0x[0-9A-Fa-f]+|\d+)\s*,"
                  r"\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,"
                  r"\s*(-?\d+)\s*,\s*(-?\d+)\s*\}\s*,")
_ESCAPES = {"\\'": "'", "\\\\": "\\", '\\"': '"'}


def _code(token):
    if token.startswith("'"):
        body = token[1:-1]
        body = _ESCAPES.get(body, body)
        if len(body) != 1:
            raise FontError("unreadable character literal " + token)
        return ord(body)
    return int(token, 0)


def parse_table(text, name):
    """The glyphs of table `name` in order, without the closing record. Checks the row count
    against the table's size constant so a half-read table is an error, not a short font."""
    match = re.search(_TABLE % re.escape(name), text, re.S)
    if not match:
        raise FontError("no glyph table " + name)
    count_name, body = match.group(1), match.group(2)
    count = re.search(r"constexpr\s+int\s+%s\s*=\s*(\d+)\s*;" % re.escape(count_name), text)
    if not count:
        raise FontError("no size constant " + count_name)
    glyphs, ended = [], False
    for line in body.splitlines():
        if not line.strip() or line.strip().startswith("//"):
            continue
        row = _ROW.match(line)
        if not row:
            raise FontError("unreadable row in %s: %s" % (name, line.strip()))
        if ended:
            raise FontError("rows after the closing record in " + name)
        code = _code(row.group(1))
        numbers = [int(v) for v in row.groups()[1:]]
        if code == 0:
            ended = True
            continue
        if not 0 < code < 256:
            raise FontError("character code %d out of range in %s" % (code, name))
        glyphs.append(Glyph(code, *numbers[1:]))
    if not ended:
        raise FontError("no closing record in " + name)
    if len(glyphs) != int(count.group(1)):
        raise FontError("%s has %d glyphs, its constant says %s"
                        % (name, len(glyphs), count.group(1)))
    return glyphs


def load_tables(header=GLYPH_HEADER):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    return parse_table(text, "smallGlyphs"), parse_table(text, "digitGlyphs")


def small_advances(glyphs, style):
    """Each character's advance as the small font's typeface sets it."""
    return {g.code: typeface_advance(style, g.char) for g in glyphs}


def packed(glyphs, advances):
    """The table laid out for these advances: the same characters in the same bands and order;
    in each band the first glyph starts at x 0 and every next one a pixel after the x2 of the
    one before (x2 = x1 + advance), except the dollar, which starts on the euro's x2."""
    out, previous = [], None
    for g in glyphs:
        advance = advances[g.code]
        if g.is_space():
            out.append(Glyph(g.code, 0, 0, 0, 0, advance, g.height))
            continue
        if previous is None or previous.y1 != g.y1:
            x1 = 0
        elif g.char == "$" and previous.code == 0x80:
            x1 = previous.x2
        else:
            x1 = previous.x2 + 1
        previous = Glyph(g.code, x1, g.y1, x1 + advance, g.y2, advance, g.height)
        out.append(previous)
    return out


_ROW_PARTS = re.compile(r"^(\s*\{\s*)('(?:\\.|[^'\\])'|0x[0-9A-Fa-f]+|\d+)(\s*,.*?\},)(.*)$")


def table_text(text, name, glyphs):
    """The header text with table `name`'s rows rewritten from glyphs (same order), each row's
    character literal and trailing comment kept."""
    match = re.search(_TABLE % re.escape(name), text, re.S)
    if not match:
        raise FontError("no glyph table " + name)
    rows = iter(glyphs)
    lines = []
    for line in match.group(2).split("\n"):
        parts = _ROW_PARTS.match(line)
        if not parts or _code(parts.group(2)) == 0:
            lines.append(line)
            continue
        g = next(rows)
        if g.code != _code(parts.group(2)):
            raise FontError("the table's order changed under %r" % g.char)
        lines.append("%s%s, 0, %d, %d, %d, %d, %d, %d},%s" % (
            parts.group(1), parts.group(2), g.x1, g.y1, g.x2, g.y2, g.advance, g.height,
            parts.group(4)))
    start, end = match.span(2)
    return text[:start] + "\n".join(lines) + text[end:]


def write_small_table(header=GLYPH_HEADER):
    """Rewrites the small glyph table in the header with the typeface's advances."""
    with open(header, encoding="utf-8") as f:
        text = f.read()
    small = parse_table(text, "smallGlyphs")
    fresh = packed(small, small_advances(small, Style(*SMALL_STYLE)))
    with open(header, "w", encoding="utf-8") as f:
        f.write(table_text(text, "smallGlyphs", fresh))
    return fresh


def picture_size(glyphs):
    """Just large enough for every rectangle."""
    return (max(g.x2 for g in glyphs) + 1, max(g.y2 for g in glyphs) + 1)


def typeface(file_name):
    for folder in FONT_FOLDERS:
        path = os.path.join(folder, file_name)
        if os.path.exists(path):
            return path
    raise FontError("typeface %s not found (Debian packages fonts-dejavu-core, fonts-liberation)"
                    % file_name)


class Style:
    """How one font picture is drawn: the typeface, its narrower cut of the same height for the
    few characters wider than their rectangle, the pixel size, the baseline inside a glyph
    rectangle (None: centre each glyph's ink vertically, for the digits) and whether the ink
    sits at the typeface's left side bearing (the text font) or is centred in its advance."""

    def __init__(self, file_name, narrow_file_name, pixels, baseline, bearings):
        self.font = ImageFont.truetype(typeface(file_name), pixels)
        self.narrow = ImageFont.truetype(typeface(narrow_file_name), pixels)
        self.baseline = baseline
        self.bearings = bearings


# 12-pixel DejaVu Sans: capitals nine rows high, accents above them and descenders below all
# fit in the fourteen rows of a band with the baseline on row 11.
SMALL_STYLE = ("DejaVuSans.ttf", "DejaVuSansCondensed.ttf", 12, 11, True)
# Bold digits seventeen rows high, narrow enough for their 14-pixel advance.
DIGIT_STYLE = ("LiberationSans-Bold.ttf", "LiberationSansNarrow-Bold.ttf", 24, None, False)

# A full stop, comma or colon narrower than this vanishes between two digits ("0.1.0").
MIN_ADVANCE = 3


def typeface_advance(style, char):
    """The pen's move after the character, in whole pixels, as the typeface sets it; a glyph
    whose ink is wider than its advance and the column after it (an accented narrow letter)
    gets the room its ink needs, in the narrower cut when that one needs less."""
    advance = max(MIN_ADVANCE, int(style.font.getlength(char) + 0.5))
    if char == " ":
        return advance
    inks = [render_ink(font, char)[0] for font in (style.font, style.narrow)]
    narrowest = min(ink.size[0] for ink in inks if ink is not None)
    return max(advance, narrowest - 1)


def render_ink(font, char):
    """The character's coverage cropped to its ink, the ink's top relative to the baseline and
    its left edge relative to the pen (the left side bearing, negative for a glyph that
    reaches back under the one before)."""
    size = font.size * 4
    scratch = Image.new("L", (size, size), 0)
    base = size // 2
    pen = size // 4
    ImageDraw.Draw(scratch).text((pen, base), char, fill=255, font=font, anchor="ls")
    bbox = scratch.getbbox()
    if bbox is None:
        return None, 0, 0
    return scratch.crop(bbox), bbox[1] - base, bbox[0] - pen


def free_columns(glyph, glyphs):
    """The columns of the glyph's rectangle no other rectangle of its band shares (the euro and
    the dollar share one; ink there would be drawn with both)."""
    columns = set(range(glyph.x1, glyph.x2 + 1))
    for other in glyphs:
        if other is glyph or other.is_space() or other.y1 != glyph.y1:
            continue
        columns -= set(range(other.x1, other.x2 + 1))
    if not columns:
        raise FontError("glyph %r has no column of its own" % glyph.char)
    low, high = min(columns), max(columns)
    if len(columns) != high - low + 1:
        raise FontError("glyph %r is split by another rectangle" % glyph.char)
    return low, high


def place(glyph, glyphs, ink, top, left, style):
    """Top-left corner for the ink inside the glyph's rectangle."""
    low, high = free_columns(glyph, glyphs)
    width, height = ink.size
    if style.bearings:
        # At the side bearing, so the gaps between letters are the typeface's; a glyph that
        # reaches back before its pen starts at its rectangle's edge instead, and one that
        # overhangs its last column is pulled back inside.
        x = max(low, glyph.x1 + left)
        x = max(low, min(x, high - width + 1))
        if x + width - 1 > high:
            raise FontError("glyph %r is %d pixels wide, its rectangle holds %d"
                            % (glyph.char, width, high - low + 1))
    else:
        # Centre across the advance; the rectangle's last column is where the next glyph
        # starts, so it takes ink only when the character is wider than its advance.
        right = min(high, glyph.x1 + glyph.advance - 1)
        if right - low + 1 < width:
            right = high
        if right - low + 1 < width:
            raise FontError("glyph %r is %d pixels wide, its rectangle holds %d"
                            % (glyph.char, width, right - low + 1))
        x = low + (right - low + 1 - width) // 2
    rows = glyph.y2 - glyph.y1 + 1
    if style.baseline is None:
        y = glyph.y1 + (rows - height) // 2
    else:
        y = glyph.y1 + style.baseline + top
    if y < glyph.y1 or y + height > glyph.y2 + 1:
        raise FontError("glyph %r does not fit the height of its rectangle" % glyph.char)
    return x, y


def fit(glyph, glyphs, style):
    """The character's ink and where it goes, in the regular cut when it fits, else the narrow."""
    error = None
    for font in (style.font, style.narrow):
        ink, top, left = render_ink(font, glyph.char)
        if ink is None:
            raise FontError("the typeface has no ink for %r" % glyph.char)
        try:
            x, y = place(glyph, glyphs, ink, top, left, style)
            return x, y, ink
        except FontError as failure:
            error = failure
    raise error


def draw_picture(glyphs, style):
    width, height = picture_size(glyphs)
    coverage = Image.new("L", (width, height), 0)
    for glyph in glyphs:
        if glyph.is_space():
            continue
        x, y, ink = fit(glyph, glyphs, style)
        region = coverage.crop((x, y, x + ink.size[0], y + ink.size[1]))
        coverage.paste(Image.composite(ink, region, ink.point(lambda v: 255 if v else 0)), (x, y))
    # The space draws the one pixel at (0, 0): it must stay clear or every space would show it.
    if any(g.is_space() for g in glyphs) and coverage.getpixel((0, 0)) != 0:
        raise FontError("ink under the space glyph's pixel")
    picture = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    picture.putalpha(coverage)
    return picture


def make(output_folder):
    small, digits = load_tables()
    pictures = {
        "tinyfont.png": draw_picture(small, Style(*SMALL_STYLE)),
        "font2.png": draw_picture(digits, Style(*DIGIT_STYLE)),
    }
    os.makedirs(output_folder, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(os.path.join(output_folder, name), optimize=True)
    return sorted(pictures)


def main(argv):
    if argv[1:] == ["--write-table"]:
        try:
            write_small_table()
        except FontError as error:
            print("make_fonts: " + str(error), file=sys.stderr)
            return 1
        print(GLYPH_HEADER)
        return 0
    folder = argv[1] if len(argv) > 1 else os.path.join(ROOT, "data", "gfx")
    try:
        for name in make(folder):
            print(os.path.join(folder, name))
    except FontError as error:
        print("make_fonts: " + str(error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
