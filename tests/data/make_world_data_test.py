# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests for tools/make_world_data.py (the world data generator).

Run from the repository root:  /usr/bin/python3 -m unittest tests/data/make_world_data_test.py

The last test rebuilds everything in memory and compares it with data/;
it is skipped when the name-source packages are not installed.
"""

import sys
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import make_world_data as mwd  # noqa: E402


class SpellingTest(unittest.TestCase):
    def test_cyrillic_transliteration(self):
        cases = [
            ("Олександр", "uk", "Oleksandr"),
            ("Шевченко", "uk", "Shevchenko"),
            ("Віталій", "uk", "Vitaliy"),
            ("Дмитрий", "ru", "Dmitriy"),
            ("Евгений", "ru", "Yevgeniy"),
            ("Соловьёв", "ru", "Solovyov"),
            ("Белый", "ru", "Bely"),
            ("Анна-Мария", "ru", "Anna-Mariya"),
        ]
        for text, lang, want in cases:
            self.assertEqual(mwd.cyrillic_to_latin(text, lang), want, text)
        self.assertIsNone(mwd.cyrillic_to_latin("Σπύρος", "ru"))

    def test_latin_letters_outside_cp1252(self):
        self.assertEqual(mwd.latin_to_cp1252("Łukasz"), "Lukasz")
        self.assertEqual(mwd.latin_to_cp1252("Dvořák"), "Dvorák")
        self.assertEqual(mwd.latin_to_cp1252("Szőke"), "Szöke")
        self.assertEqual(mwd.latin_to_cp1252("Ștefănescu"), "Stefanescu")
        # cp1252 has these: they stay
        self.assertEqual(mwd.latin_to_cp1252("Šimon Žák"), "Šimon Žák")
        self.assertIsNone(mwd.latin_to_cp1252("王伟"))

    def test_census_spelling(self):
        self.assertEqual(mwd.fix_census_spelling("Mcdonald"), "McDonald")
        self.assertEqual(mwd.fix_census_spelling("Obrien"), "O'Brien")
        self.assertEqual(mwd.fix_census_spelling("Odell"), "Odell")
        self.assertEqual(mwd.fix_census_spelling("Olson"), "Olson")

    def test_japanese_spelling(self):
        self.assertEqual(mwd.japanese_spelling("satou"), "Sato")
        self.assertEqual(mwd.japanese_spelling("inoue"), "Inoue")
        self.assertEqual(mwd.japanese_spelling("ken'ichi"), "Kenichi")
        self.assertEqual(mwd.japanese_spelling("yuuta"), "Yuta")
        self.assertEqual(mwd.japanese_spelling("tooru"), "Toru")
        self.assertEqual(mwd.japanese_spelling("kouichi"), "Koichi")

    def test_plausible_names(self):
        good = [("McDonald", True), ("O'Brien", True), ("D'Angelo", True),
                ("Jean-Pierre", False), ("van Dijk", True), ("de la Fuente", True),
                ("Miguel Ángel", False), ("Müller", True)]
        for name, surname in good:
            self.assertTrue(mwd.plausible_name(name, surname), name)
        bad = [("van Dijk", False),       # a first name cannot start with a particle
               ("Da silva", True), ("NaotoHideki", False), ("De", True),
               ("Abcdefghijklmnopqrstu", True), ("A=B", True), ("[Ivan]", False),
               ("", True), ("Ivan  Petrov", False), ("Ivan2", False), ("ÁRPÁD", False)]
        for name, surname in bad:
            self.assertFalse(mwd.plausible_name(name, surname), name)

    def test_sort_key_ignores_case_and_accents(self):
        self.assertEqual(mwd.sort_key("Émile"), mwd.sort_key("emile"))
        self.assertLess(mwd.sort_key("Côte"), mwd.sort_key("Croatia"))


class RankingTest(unittest.TestCase):
    def test_more_libraries_first_and_frequency_breaks_ties(self):
        ranked = mwd.consensus("t", {
            "a": ["Rare", "Common", "Middle", "Late"],
            "b": mwd.ByFrequency(["Late", "Common", "Middle"]),
            "c": ["Common"],
        })
        # Common: 3 libraries; Late and Middle: 2, Late is earlier in b
        self.assertEqual(ranked, ["Common", "Late", "Middle", "Rare"])

    def test_support_adds_weight_but_no_names(self):
        ranked = mwd.consensus("t", {"a": ["Anna", "Boris"]},
                               {"mixed": ["Boris", "Clara"]})
        self.assertEqual(ranked, ["Boris", "Anna"])
        ranked = mwd.consensus("t", {"a": ["Anna", "Boris"]},
                               {"mixed": ["Boris"]}, min_libraries=2)
        self.assertEqual(ranked, ["Boris"])

    def test_accent_variants_are_one_name_in_the_majority_spelling(self):
        ranked = mwd.consensus("t", {
            "a": ["Cardenas", "Aguilar"],
            "b": ["Cárdenas", "Águilar"],
            "c": ["Cárdenas", "Aguilar"],
        })
        self.assertEqual(sorted(ranked), ["Aguilar", "Cárdenas"])

    def test_parts_keep_their_frequency_order(self):
        ranked = mwd.consensus("t", {
            "a": mwd.Parts([["Zed", "Amy"], mwd.ByFrequency(["Bob", "Amy"])]),
        })
        self.assertEqual(ranked[:2], ["Bob", "Amy"])
        self.assertEqual(set(ranked), {"Zed", "Amy", "Bob"})

    def test_hash_order_is_stable_and_salted(self):
        names = {"a": [f"Name{c}" for c in "abcdefghij"]}
        first = mwd.consensus("one", names)
        self.assertEqual(first, mwd.consensus("one", names))
        self.assertNotEqual(first, mwd.consensus("two", names))
        self.assertNotEqual(first, sorted(first))

    def test_take_and_round_robin(self):
        self.assertEqual(mwd.take(["A", "a", "B", "C"], 2, "x"), ["A", "B"])
        with self.assertRaises(mwd.DataError):
            mwd.take(["A", "a"], 2, "x")
        self.assertEqual(mwd.round_robin([["A", "B", "C"], ["A", "D"], ["E"]], 5, "x"),
                         ["A", "D", "E", "B", "C"])
        with self.assertRaises(mwd.DataError):
            mwd.round_robin([["A"], ["a"]], 2, "x")


class IniWriterTest(unittest.TestCase):
    def test_bytes_are_cp1252_with_crlf(self):
        data = mwd.ini_bytes([[("N", "José")], [("N", "Ivan")]])
        self.assertEqual(data, b"[1]\r\nN=Jos\xe9\r\n[2]\r\nN=Ivan\r\n")

    def test_rejects_what_the_game_would_misread(self):
        with self.assertRaises(mwd.DataError):
            mwd.ini_bytes([[("N", "")]])
        with self.assertRaises(mwd.DataError):
            mwd.ini_bytes([[("N", "a\nb")]])
        # "N=" would be found inside "XN=" first
        with self.assertRaises(mwd.DataError):
            mwd.ini_bytes([[("XN", "1"), ("N", "2")]])
        mwd.ini_bytes([[("N", "1"), ("XN", "2")]])  # the other order is safe


class TableChecksTest(unittest.TestCase):
    def test_shipped_tables_pass(self):
        mwd.check_nations()
        mwd.check_weights()

    def test_nation_table_faults_are_caught(self):
        rows = list(mwd.NATIONS)
        swapped = rows[:]
        swapped[0], swapped[1] = swapped[1], swapped[0]
        wrong_culture = rows[:]
        wrong_culture[1] = rows[1][:4] + ("spanish", rows[1][5])  # index 2 gets English names
        not_dark = rows[:]
        name, short, light, heavy, culture, _dark = not_dark[7]
        not_dark[7] = (name, short, light, heavy, culture, False)
        dup_code = rows[:]
        dup_code[1] = (rows[1][0], rows[0][1]) + rows[1][2:]
        bad_weight = rows[:]
        bad_weight[2] = rows[2][:2] + (11,) + rows[2][3:]
        for label, table in [("order", swapped), ("dark", not_dark), ("code", dup_code),
                             ("weight", bad_weight), ("short", rows[:-1]),
                             ("culture", wrong_culture)]:
            with mock.patch.object(mwd, "NATIONS", table):
                with self.assertRaises(mwd.DataError, msg=label):
                    mwd.check_nations()

    def test_game_culture_table(self):
        self.assertEqual(mwd.game_culture(9), "chinese")
        self.assertEqual(mwd.game_culture(25), "holland")
        self.assertEqual(mwd.game_culture(8), "english")   # not listed
        self.assertEqual(mwd.game_culture(55), "east")

    def test_weight_faults_are_caught(self):
        rows = list(mwd.WEIGHTS)
        flat = rows[:]
        flat[5] = (rows[5][0], rows[5][1], rows[4][2])
        long_short = rows[:]
        long_short[0] = (rows[0][0], "Heavyweights", rows[0][2])
        for table in (flat, long_short, rows[:-1]):
            with mock.patch.object(mwd, "WEIGHTS", table):
                with self.assertRaises(mwd.DataError):
                    mwd.check_weights()


class RebuildTest(unittest.TestCase):
    def test_data_folder_is_what_the_tool_writes(self):
        try:
            mwd.check_deb(mwd.PYFAKER_PKG, mwd.PYFAKER_VERSION, mwd.PYFAKER_DIR)
            mwd.check_deb(mwd.FFAKER_PKG, mwd.FFAKER_VERSION, mwd.FFAKER_DIR)
            mwd.check_deb(mwd.PHPFAKER_PKG, mwd.PHPFAKER_VERSION, mwd.PHPFAKER_DIR)
            npm = mwd.load_npm_sources()
        except (mwd.DataError, FileNotFoundError) as err:
            self.skipTest(f"name sources not installed: {err}")
        files = mwd.build_files(npm)
        self.assertEqual(len(files), 19)
        for name, content in files.items():
            self.assertEqual((mwd.DATA / name).read_bytes(), content, name)
        # and a second build gives the same bytes
        self.assertEqual(files, mwd.build_files(npm))


if __name__ == "__main__":
    unittest.main()
