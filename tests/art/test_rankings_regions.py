# SPDX-License-Identifier: GPL-3.0-or-later
"""The rankings screen draws from RANKS.jpg at the numbers the region table gives: each button's
lit face and face, where it stands, the markers and the booked-fight panel
(game/screens/rankings_screen.cpp against tools/art/regions.tsv)."""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import regions  # noqa: E402

SCREEN = os.path.join(ROOT, "game", "screens", "rankings_screen.cpp")
# The screen's hotspot names and the regions of their faces.
FACES = {"CATEGORY_BACK": "arrow7", "CATEGORY_ON": "arrow8", "BOXER_BACK": "arrow9",
         "BOXER_ON": "arrow10", "DATE_BACK": "arrow11", "DATE_ON": "arrow12", "OK_BUTTON": "ok",
         "PAGE_UP": "page_up", "PAGE_DOWN": "page_down", "CANCEL_BUTTON": "cancel"}


class RankingsSheet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = regions.load()
        cls.reg = regions.Regions(cls.rows)
        with open(SCREEN, encoding="utf-8") as f:
            cls.source = f.read()

    def purpose(self, name):
        return [p for pic, n, *_, p in self.rows if pic == "RANKS.jpg" and n == name][0]

    def test_every_button_is_drawn_from_its_regions_at_its_place(self):
        places = re.findall(r"\{(\w+),\s*" + r",\s*".join([r"(\d+)"] * 8) + r"\}", self.source)
        self.assertEqual(sorted(p[0] for p in places), sorted(FACES))
        for name, lx, ly, w, h, x, y, fx, fy in places:
            with self.subTest(button=name):
                face = FACES[name]
                self.assertEqual(self.reg["RANKS.jpg", face + "_lit"], (int(lx), int(ly), int(w), int(h)))
                drawn = face if name in ("OK_BUTTON", "PAGE_UP", "PAGE_DOWN", "CANCEL_BUTTON") else face + "_lit"
                self.assertIn("drawn at (%s, %s)" % (x, y), self.purpose(drawn))
                if drawn == face:
                    self.assertEqual(self.reg["RANKS.jpg", face], (int(fx), int(fy), int(w), int(h)))

    def test_the_markers_and_the_booked_panel_are_where_the_screen_takes_them(self):
        def constant(name):
            return int(re.search(name + r" = (\d+)", self.source).group(1))
        size = constant("MARKER_SIZE")
        self.assertEqual(self.reg["RANKS.jpg", "climb"], (constant("CLIMB_X"), constant("MARKER_Y"), size, size))
        self.assertEqual(self.reg["RANKS.jpg", "fall"], (constant("FALL_X"), constant("MARKER_Y"), size, size))
        self.assertEqual(self.reg["RANKS.jpg", "booked"],
                         (constant("BOOKED_X"), constant("BOOKED_Y"), constant("BOOKED_WIDTH"),
                          constant("BOOKED_HEIGHT")))


if __name__ == "__main__":
    unittest.main()
