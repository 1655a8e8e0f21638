# SPDX-License-Identifier: GPL-3.0-or-later
"""The metainfo's screenshots: every row of dist/screenshots/screenshots.tsv is a shot the tour
script takes and a committed 800 x 600 picture small enough for a software centre."""
import os
import re
import sys
import unittest

from PIL import Image

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools"))

import make_screenshots  # noqa: E402


class MetainfoScreenshotsTest(unittest.TestCase):
    def test_every_row_is_a_shot_of_the_tour_and_a_small_picture(self):
        rows = make_screenshots.screenshot_rows()
        self.assertGreaterEqual(len(rows), 3)
        with open(make_screenshots.SCRIPT, encoding="utf-8") as script:
            shots = re.findall(r"^\s*shot\s+(\S+)", script.read(), re.MULTILINE)
        for name, caption in rows:
            with self.subTest(screenshot=name):
                self.assertIn(name, shots)
                self.assertTrue(caption.strip())
                path = os.path.join(make_screenshots.FOLDER, name + ".png")
                with Image.open(path) as picture:
                    self.assertEqual(picture.size, (800, 600))
                self.assertLess(os.path.getsize(path), 400 * 1024)
        self.assertEqual(len({name for name, _ in rows}), len(rows), "a name twice")


if __name__ == "__main__":
    unittest.main()
