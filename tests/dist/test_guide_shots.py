# SPDX-License-Identifier: GPL-3.0-or-later
"""README's "How to play": every row of docs/guide/shots.tsv is a shot of the guide's script,
a committed 800 x 600 picture, and shown in README."""
import os
import re
import sys
import unittest

from PIL import Image

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools"))

import make_guide_shots  # noqa: E402
import make_screenshots  # noqa: E402


class GuideShotsTest(unittest.TestCase):
    def test_every_row_is_a_shot_a_picture_and_in_the_readme(self):
        rows = make_screenshots.screenshot_rows(make_guide_shots.TABLE)
        with open(make_guide_shots.SCRIPT, encoding="utf-8") as script:
            shots = re.findall(r"^\s*shot\s+(\S+)", script.read(), re.MULTILINE)
        with open(os.path.join(TOP, "README.md"), encoding="utf-8") as readme:
            shown = set(re.findall(r"!\[[^\]]*\]\(docs/guide/([\w.-]+)\.png\)", readme.read()))
        self.assertGreaterEqual(len(rows), 8)
        for name, caption in rows:
            with self.subTest(picture=name):
                self.assertIn(name, shots)
                self.assertIn(name, shown, "README does not show it")
                self.assertTrue(caption.strip())
                with Image.open(os.path.join(make_guide_shots.FOLDER, name + ".png")) as p:
                    self.assertEqual(p.size, (800, 600))
        self.assertEqual(shown, {name for name, _ in rows}, "README shows a picture not listed")


if __name__ == "__main__":
    unittest.main()
