# SPDX-License-Identifier: GPL-3.0-or-later
"""The boxer market draws from MARKET.jpg at the numbers the region table gives: each of its
own buttons' lit face where the screen stands it, and the faces, ticks and well the screen
draws itself (game/screens/market_screen.cpp against tools/art/regions.tsv)."""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import regions  # noqa: E402

SCREEN = os.path.join(ROOT, "game", "screens", "market_screen.cpp")
PICTURE = "MARKET.jpg"
# The screen's buttons and the regions of their lit faces.
LIT = {"CLEAR": "clear_lit", "SEARCH": "search_lit", "PAGE_UP": "page_up_lit", "PAGE_DOWN": "page_down_lit",
       "UNRANKED_ONLY": "unranked_lit", "INTERESTED_ONLY": "interested_lit", "OFFER": "offer_lit",
       "YEARS_MINUS": "minus_lit", "SHARE_MINUS": "minus_lit", "YEARS_PLUS": "plus_lit", "SHARE_PLUS": "plus_lit",
       "VIEW_BACK": "view_back_lit", "VIEW_FORWARD": "view_forward_lit"}
SPRITES = {"MINUS": "minus", "PLUS": "plus", "MINUS_LIT": "minus_lit", "PLUS_LIT": "plus_lit",
           "BOX_TICKED": "box_ticked", "BOX_TICKED_LIT": "box_ticked_lit", "WELL_WIDE": "well_wide"}


class MarketSheet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = regions.load()
        cls.reg = regions.Regions(cls.rows)
        with open(SCREEN, encoding="utf-8") as f:
            cls.source = f.read()
        cls.sprites = {name: tuple(int(v) for v in values) for name, *values in re.findall(
            r"constexpr Sprite (\w+) = \{(\d+), (\d+), (\d+), (\d+)\};", cls.source)}

    def purpose(self, name):
        return [p for pic, n, *_, p in self.rows if pic == PICTURE and n == name][0]

    def test_the_sprites_are_their_regions(self):
        self.assertEqual(sorted(self.sprites), sorted(SPRITES))
        for name, region in SPRITES.items():
            with self.subTest(sprite=name):
                self.assertEqual(self.sprites[name], self.reg[PICTURE, region])

    def test_every_button_is_lit_from_its_region_at_its_place(self):
        buttons = re.findall(r"\{MARKET_(\w+), (?:\{(\d+), (\d+), (\d+), (\d+)\}|(\w+)), (\d+), (\d+)\}",
                             self.source)
        self.assertEqual(sorted(b[0] for b in buttons), sorted(LIT))
        for name, lx, ly, w, h, sprite, x, y in buttons:
            with self.subTest(button=name):
                lit = self.sprites[sprite] if sprite else (int(lx), int(ly), int(w), int(h))
                self.assertEqual(lit, self.reg[PICTURE, LIT[name]])
                self.assertIn("(%s, %s)" % (x, y), self.purpose(LIT[name]))


if __name__ == "__main__":
    unittest.main()
