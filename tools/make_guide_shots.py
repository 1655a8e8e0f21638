#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the pictures of README's "How to play": plays docs/guide/guide.script into the game
in scripted mode (software renderer, seed 7, a fresh per-user folder, headless) and writes
each shot that docs/guide/shots.tsv names as a small palette PNG in docs/guide/.

    /usr/bin/python3 tools/make_guide_shots.py [GAME]     # GAME: build/release/bin/korvanta

A screen new to the guide is a shot in guide.script, a row in shots.tsv and its picture
in README's "How to play"."""
import os
import sys
import tempfile

import make_screenshots

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(TOP, "docs", "guide")
SCRIPT = os.path.join(FOLDER, "guide.script")
TABLE = os.path.join(FOLDER, "shots.tsv")


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build/release/bin/korvanta")
    with tempfile.TemporaryDirectory(prefix="korvanta-guide-") as shots:
        make_screenshots.play_tour(game, shots, SCRIPT)
        for name, _ in make_screenshots.screenshot_rows(TABLE):
            make_screenshots.small_png(os.path.join(shots, name + ".png"),
                                       os.path.join(FOLDER, name + ".png"))
            print("docs/guide/%s.png" % name)


if __name__ == "__main__":
    main()
