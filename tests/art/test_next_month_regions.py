# SPDX-License-Identifier: GPL-3.0-or-later
"""The next-month screen draws from NEXTMONTH.png at the numbers the region table gives, and
puts each part where the table says it is drawn (game/screens/next_month_screen.cpp against
tools/art/regions.tsv)."""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import regions  # noqa: E402

SCREEN = os.path.join(ROOT, "game", "screens", "next_month_screen.cpp")
PICTURE = "NEXTMONTH.png"
# Where the screen's constants put each region, as the table's purposes say.
PLACES = {"list": ("LIST_X", "LIST_Y"), "left": ("LEFT_X", "LEFT_Y"), "eye": ("EYE_X", "ROW_Y"),
          "monitor": ("MONITOR_X", "ROW_Y"), "next": ("NEXT_X", "NEXT_Y"),
          "mark_win": ("MARK_X", "MARK_Y")}


class NextMonthSheet(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = regions.load()
        cls.reg = regions.Regions(cls.rows)
        with open(SCREEN, encoding="utf-8") as f:
            cls.source = f.read()

    def constant(self, name):
        return int(re.search(r"\b%s = (-?\d+)" % name, self.source).group(1))

    def test_every_region_the_screen_names_is_the_tables(self):
        named = re.findall(r'\{"(\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}', self.source)
        table = {n for pic, n, *_ in self.rows if pic == PICTURE and n != "size"}
        self.assertEqual(sorted(n for n, *_ in named), sorted(table))
        for name, x, y, w, h in named:
            with self.subTest(region=name):
                self.assertEqual(self.reg[PICTURE, name], (int(x), int(y), int(w), int(h)))

    def test_each_part_stands_where_the_table_says(self):
        purposes = {n: p for pic, n, *_, p in self.rows if pic == PICTURE}
        for name, (x, y) in PLACES.items():
            with self.subTest(region=name):
                at = r"drawn (blended )?at \(%d( \+ \d+k)?, %d\b" % (self.constant(x), self.constant(y))
                self.assertRegex(purposes[name], at)
