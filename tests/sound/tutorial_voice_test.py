# SPDX-License-Identifier: GPL-3.0-or-later
"""The tour's voice reads its panels word for word: the titles and texts the tools gave the
voice (tools/make_voice.py) are the ones the game's step table shows.

Run from the repository root:  /usr/bin/python3 -m unittest tests/sound/tutorial_voice_test.py
"""

import ast
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import make_voice  # noqa: E402

TABLE = ROOT / "game" / "career" / "tutorial_steps.cpp"
# Clip k reads the panel of the step it leads into: clip 1 the first step's (spoken as the
# overview opens), then one clip per step that has a spoken way in.
STEP_OF_CLIP = [0, 1, 2, 3, 4, 5, 7, 8]
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"')


def joined(literals):
    """Adjacent C string literals as one Python string."""
    return "".join(ast.literal_eval(text) for text in LITERAL.findall(literals))


def step_panels(source):
    """(title, text) of each row of the step table, constants resolved."""
    constants = {
        name: joined(body)
        for name, body in re.findall(
            r"constexpr const char\* (\w+) =\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+);", source)
    }
    table = source[source.index("tutorialSteps[TUTORIAL_STEP_COUNT] = {"):]
    table = table[:table.index("\n};")]
    rows = re.findall(r"\{TUTORIAL_\w+, TUTORIAL_\w+,(.*?)\n?\s*TUTORIAL_[A-Z_]+(?: \|[^,]*)?, "
                      r"(?:-?\d|TUTORIAL_ENDS)", table, re.S)
    panels = []
    for row in rows:
        parts = [p.strip().rstrip(",").strip() for p in re.split(r",\s*(?=\"|[A-Z_]{4,}\b)", row.strip()) if p.strip()]
        title, text = (constants[p] if p in constants else joined(p) for p in parts[:2])
        panels.append((title, text))
    return panels


class TutorialVoice(unittest.TestCase):
    def test_every_clip_reads_the_panel_of_its_step(self):
        panels = step_panels(TABLE.read_text(encoding="utf-8"))
        self.assertEqual(len(panels), 10)
        for clip, step in enumerate(STEP_OF_CLIP, start=1):
            with self.subTest(clip=clip, step=step):
                self.assertEqual(panels[step], make_voice.TUTORIAL_PANELS[clip - 1])
        self.assertEqual(panels[6], ("", ""), "the booking step shows no panel")
        self.assertEqual(panels[9], panels[8], "the last two steps share the final panel")


if __name__ == "__main__":
    unittest.main()
