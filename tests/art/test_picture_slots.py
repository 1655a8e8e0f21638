# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture slots of the shared art: the game's names for them (game/ui/picture_slots.h),
the art tools' list (tools/art/picture_slots.tsv) and the game's loading table
(game/shell/art_loading.cpp) say the same, so none can drift from the others."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def slot_list():
    rows = []
    for line in read("tools/art/picture_slots.tsv").splitlines():
        if not line or line.startswith("#") or line.startswith("slot\t"):
            continue
        slot, name, file = line.split("\t")
        rows.append((int(slot), name, file))
    return rows


class PictureSlots(unittest.TestCase):
    def test_the_names_are_the_games_slot_numbers(self):
        names = dict((m[0], int(m[1])) for m in
                     re.findall(r"PICTURE_SLOT_(\w+) = (\d+)", read("game/ui/picture_slots.h")))
        for slot, name, file in slot_list():
            self.assertIn(name, names, file)
            self.assertEqual(names[name], slot, name)

    def test_the_game_loads_the_listed_files_into_the_listed_slots_in_order(self):
        source = read("game/shell/art_loading.cpp")
        logo = re.search(r'LOGO_PICTURE = "([^"]+)"', source).group(1)
        loaded = [("TITLE", logo)] + re.findall(r'\{PICTURE_SLOT_(\w+), "([^"]+)"', source)
        listed = [(name, file) for _, name, file in slot_list()]
        self.assertEqual(loaded, listed)

    def test_every_listed_file_is_a_picture_of_the_region_table(self):
        pictures = set(line.split("\t")[0] for line in read("tools/art/regions.tsv").splitlines()
                       if line and not line.startswith("#"))
        for _, name, file in slot_list():
            self.assertTrue(os.path.exists(os.path.join(ROOT, file)), file)
            self.assertIn(os.path.basename(file), pictures, file)


if __name__ == "__main__":
    unittest.main()
