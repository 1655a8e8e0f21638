# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's layers include only what lies below them: shell, screens, ui, saves, career,
fight, world, each on the engine; the simulator on the rules alone; the engine on no game
code. A call that reaches up is a call nobody can follow."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ORDER = ["world", "fight", "career", "saves", "ui", "screens", "shell"]
ALLOWED = {layer: {"engine"} | {f"game/{below}" for below in ORDER[:i + 1]}
           for i, layer in enumerate(ORDER)}
ALLOWED["sim"] = {"engine", "game/world", "game/fight", "game/career", "game/saves", "game/sim"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game/\w+)[^"]*)"', re.M)


def included_layers(path):
    with open(path, encoding="utf-8") as f:
        for target in INCLUDE.findall(f.read()):
            parts = target.split("/")
            yield "engine" if parts[0] == "engine" else "/".join(parts[:2]), target


def sources(folder):
    for base, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(base, name)


class Layers(unittest.TestCase):
    def test_every_game_layer_includes_only_layers_below_it(self):
        for layer, allowed in ALLOWED.items():
            for path in sources(f"game/{layer}"):
                for included, target in included_layers(path):
                    with self.subTest(file=os.path.relpath(path, ROOT), includes=target):
                        self.assertIn(included, allowed)

    def test_only_the_engine_speaks_to_sdl(self):
        for path in sources("game"):
            with open(path, encoding="utf-8") as f:
                with self.subTest(file=os.path.relpath(path, ROOT)):
                    self.assertNotRegex(f.read(), r'#\s*include\s*[<"]SDL')

    def test_the_engine_knows_nothing_of_the_game(self):
        for path in sources("engine"):
            for included, target in included_layers(path):
                with self.subTest(file=os.path.relpath(path, ROOT), includes=target):
                    self.assertEqual(included, "engine")


if __name__ == "__main__":
    unittest.main()
