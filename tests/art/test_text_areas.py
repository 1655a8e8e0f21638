# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of where words sit (tools/art/text_areas.tsv): its checks refuse a label that
runs into what the code draws, and the generators refuse a label too big for its place."""
import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import text_areas  # noqa: E402
from common import Canvas  # noqa: E402

HEADER = "screen\tkind\tname\tx\ty\tw\th\twhat\n"


def table(*rows):
    return HEADER + "".join("\t".join(str(c) for c in r) + "\n" for r in rows)


class TextAreaTableTest(unittest.TestCase):
    def test_the_committed_table_is_accepted_and_covers_the_screens(self):
        rows = text_areas.load()
        screens = {r[0] for r in rows}
        self.assertTrue({"new_manager", "notice", "popup", "launcher"} <= screens)
        areas = text_areas.TextAreas(rows)
        # each attribute's label ends before its stars begin
        for name in ("training", "scouting", "psychology", "negotiation", "promotion"):
            x, _, w, _ = areas["new_manager", "label", name]
            self.assertLess(x + w, 473, name)

    def test_a_label_into_an_icon_or_across_a_field_is_refused(self):
        icon = ("s", "drawn", "stars", 470, 10, 100, 20, "")
        with self.assertRaisesRegex(text_areas.TextAreaError, "runs into drawn 'stars'"):
            text_areas.check(text_areas.parse(table(("s", "label", "word", 400, 12, 75, 16, ""), icon)))
        field = ("s", "field", "cash", 600, 450, 160, 24, "")
        with self.assertRaisesRegex(text_areas.TextAreaError, "runs into field 'cash'"):
            text_areas.check(text_areas.parse(table(("s", "label", "word", 590, 452, 40, 16, ""), field)))
        # a label standing wholly inside a panel the code prints into is fine
        text_areas.check(text_areas.parse(table(("s", "label", "word", 610, 452, 40, 16, ""), field, icon)))

    def test_malformed_tables_are_refused(self):
        with self.assertRaisesRegex(text_areas.TextAreaError, "kind"):
            text_areas.parse(table(("s", "word", "x", 0, 0, 5, 5, "")))
        with self.assertRaisesRegex(text_areas.TextAreaError, "empty size"):
            text_areas.parse(table(("s", "label", "x", 0, 0, 0, 5, "")))
        with self.assertRaisesRegex(text_areas.TextAreaError, "listed twice"):
            text_areas.check(text_areas.parse(table(("s", "label", "x", 0, 0, 5, 5, ""), ("s", "label", "x", 9, 9, 5, 5, ""))))

    def test_a_label_too_long_for_its_place_is_not_painted(self):
        areas = text_areas.TextAreas(text_areas.parse(table(("s", "label", "word", 10, 10, 40, 18, ""))))
        c = Canvas(100, 40)
        left, right = text_areas.paint_label(c, areas, "s", "word", "Age", 12, (255, 255, 255, 255))
        self.assertGreaterEqual(left, 10)
        self.assertLessEqual(right, 50)
        with self.assertRaises(text_areas.TextAreaError):
            text_areas.paint_label(c, areas, "s", "word", "Negotiation", 12, (255, 255, 255, 255))


if __name__ == "__main__":
    unittest.main()
