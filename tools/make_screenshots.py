#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the metainfo's screenshots: plays dist/screenshots/tour.script into the game in
scripted mode (software renderer, seed 7, a fresh per-user folder, headless) and writes each
shot that dist/screenshots/screenshots.tsv names as a small palette PNG beside it.

    /usr/bin/python3 tools/make_screenshots.py [GAME]     # GAME: build/release/bin/korvanta

A new screen for the metainfo is a shot in tour.script and a row in screenshots.tsv."""
import os
import subprocess
import sys
import tempfile

from PIL import Image

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(TOP, "dist", "screenshots")
SCRIPT = os.path.join(FOLDER, "tour.script")
TABLE = os.path.join(FOLDER, "screenshots.tsv")
COLOURS = 256


def screenshot_rows(path=TABLE):
    """(name, caption) of each row of the table, in order."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, caption = line.split("\t")
            rows.append((name, caption))
    return rows


def play_tour(game, shots, script=SCRIPT):
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory(prefix="korvanta-shots-") as home:
        environment["XDG_DATA_HOME"] = home
        subprocess.run([game, "--script", script, "--shots", shots, "--renderer=soft",
                        "--windowed", "--seed=7"], env=environment, check=True)


def small_png(source, target):
    # The screens are drawn art with few colours: a palette keeps them sharp and small.
    picture = Image.open(source).convert("RGB")
    picture.quantize(COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        target, optimize=True)


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build/release/bin/korvanta")
    with tempfile.TemporaryDirectory(prefix="korvanta-tour-") as shots:
        play_tour(game, shots)
        for name, _ in screenshot_rows():
            small_png(os.path.join(shots, name + ".png"), os.path.join(FOLDER, name + ".png"))
            print("dist/screenshots/%s.png" % name)


if __name__ == "__main__":
    main()
