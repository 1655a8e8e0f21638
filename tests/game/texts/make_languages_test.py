# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests for tools/make_languages.py (the language file's generator).

Run from the repository root:
    /usr/bin/python3 -m unittest tests/game/texts/make_languages_test.py
"""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))

import make_languages as ml  # noqa: E402


class TextCheckTest(unittest.TestCase):
    def problems(self, n, text, width=ml.HINT, key="Eng"):
        return ml.check_text(key, n, width, text)

    def test_a_good_text_passes(self):
        self.assertEqual(self.problems(41, "Bank: %d $"), [])
        self.assertEqual(self.problems(447, "%d months left, %d%% share"), [])
        self.assertEqual(self.problems(44, "A plain hint."), [])

    def test_directives_must_match_what_the_game_passes(self):
        self.assertTrue(self.problems(41, "Bank: %s"))
        self.assertTrue(self.problems(41, "Bank: %d %d"))
        self.assertTrue(self.problems(41, "Bank"))
        self.assertTrue(self.problems(41, "Bank: %n"))
        self.assertTrue(self.problems(41, "Bank: %*d"))
        self.assertTrue(self.problems(41, "Bank: %200d"))
        self.assertTrue(self.problems(44, "Half the price: 50%"))
        self.assertTrue(self.problems(44, "100%% sure"))

    def test_length_glyphs_and_file_syntax(self):
        self.assertTrue(self.problems(44, "x" * 128))
        self.assertEqual(self.problems(44, "i" * 127), [])
        self.assertTrue(self.problems(44, "Rock & roll"))     # no glyph for '&'
        self.assertTrue(self.problems(44, "Wait; then go"))   # nor for ';'
        self.assertTrue(self.problems(44, "see [3]"))
        self.assertTrue(self.problems(44, ""))

    def test_width_in_the_small_font(self):
        self.assertEqual(ml.text_width("Iii"), 9)
        self.assertEqual(ml.text_width("W W"), 36)
        self.assertEqual(ml.text_width("a\tb"), 14)            # no glyph, no advance
        self.assertEqual(self.problems(517, "Roadwork", ml.TRAINING), [])
        self.assertTrue(self.problems(517, "Roadwork and more", ml.TRAINING))

    def test_copied_labels_keep_their_room(self):
        self.assertEqual(self.problems(505, "Jan", 30), [])
        self.assertTrue(self.problems(505, "Janu", 60))
        self.assertTrue(self.problems(546, "y" * 24, 500))


class TableCheckTest(unittest.TestCase):
    def test_the_shipped_tables_pass(self):
        self.assertEqual(ml.check(ml.ENGLISH, ml.translations()), [])

    def test_a_missing_format_or_label_is_found(self):
        without = [row for row in ml.ENGLISH if row[0] not in (41, 520)]
        problems = ml.check(without, [])
        self.assertTrue(any("text 41" in p for p in problems))
        self.assertTrue(any("text 520" in p for p in problems))

    def test_a_translation_of_an_unused_number_is_found(self):
        self.assertTrue(ml.check(ml.ENGLISH, [("Ger", {31: "Unbenutzt"})]))
        self.assertTrue(ml.check(ml.ENGLISH, [("Ger", {41: "Konto: %s"})]))


class RenderTest(unittest.TestCase):
    def test_sections_keys_and_line_ends(self):
        english = [(0, 100, "Zero"), (2, 100, "Two é")]
        content = ml.render(english, [("Ger", {2: "Zwei ü"})])
        lines = content.split(b"\r\n")
        self.assertEqual(len(lines), ml.TEXT_COUNT + 3 + 1)
        self.assertEqual(lines[:6], [b"[0]", b"Eng=Zero", b"[1]", b"[2]",
                                     "Eng=Two é".encode("cp1252"),
                                     "Ger=Zwei ü".encode("cp1252")])
        self.assertEqual(lines[-1], b"")
        self.assertNotIn(b"\n", content.replace(b"\r\n", b""))

    def test_the_data_file_is_what_the_tool_writes(self):
        self.assertEqual(ml.OUTPUT.read_bytes(), ml.render(ml.ENGLISH, ml.translations()))


if __name__ == "__main__":
    unittest.main()
