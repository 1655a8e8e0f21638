#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shots of every screen in both renderers, for a person to look at: plays every end-to-end
script (tests/e2e/*.script) and tools/review.script once with each renderer in scripted mode
(seed 7, a fresh per-user folder each, headless) and writes

    OUT/<renderer>/<script>.<shot>.png   every shot
    OUT/sheet_<renderer>_<n>.png         contact sheets, the shots halved and named
    OUT/cvd/                             with --colour-vision: the three simulations of each shot
                                         and sheets of them (tools/colour_vision.py)

    /usr/bin/python3 tools/review_shots.py [--game build/release/bin/korvanta] [--out DIR]
        [--only WORD] [--renderer soft|opengl] [--colour-vision]

The same build and the same scripts give the same shots, so two runs (before and after a
change, --out apart) can be set side by side with --compare BEFORE AFTER."""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tools"))
import colour_vision  # noqa: E402

RENDERERS = ("soft", "opengl")
COLUMNS, ROWS = 4, 5


def scripts(only):
    found = sorted(glob.glob(os.path.join(TOP, "tests", "e2e", "*.script")))
    found.append(os.path.join(TOP, "tools", "review.script"))
    return [s for s in found if not only or only in os.path.basename(s)]


def play(game, script, renderer, out):
    """Plays one script; its shots land in out as <script>.<shot>.png. False when it failed."""
    stem = os.path.splitext(os.path.basename(script))[0]
    with tempfile.TemporaryDirectory(prefix="korvanta-review-") as work:
        shots, home = os.path.join(work, "shots"), os.path.join(work, "home")
        os.makedirs(shots)
        os.makedirs(home)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=home)
        run = subprocess.run([game, "--script", script, "--shots", shots, "--renderer", renderer, "--windowed",
                              "--seed", "7"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        for name in sorted(os.listdir(shots)):
            if name.endswith(".png"):
                shutil.copy(os.path.join(shots, name), os.path.join(out, stem + "." + name))
    if run.returncode != 0:
        print("%s (%s): exit %d %s" % (stem, renderer, run.returncode, run.stderr.strip()[-300:]), file=sys.stderr)
    return run.returncode == 0


def contact_sheets(paths, out_prefix, scale=2, columns=COLUMNS, rows=ROWS):
    """The pictures made smaller by scale, columns x rows to a sheet, each under its name."""
    if not paths:
        return []
    first = Image.open(paths[0])
    w, h = first.width // scale, first.height // scale
    per, made = columns * rows, []
    for n in range(0, len(paths), per):
        chunk = paths[n:n + per]
        sheet = Image.new("RGB", (columns * (w + 6), ((len(chunk) + columns - 1) // columns) * (h + 18)), (40, 40, 40))
        draw = ImageDraw.Draw(sheet)
        for k, path in enumerate(chunk):
            x, y = (k % columns) * (w + 6), (k // columns) * (h + 18)
            picture = Image.open(path).convert("RGB")
            sheet.paste(picture.resize((picture.width // scale, picture.height // scale), Image.LANCZOS), (x, y + 16))
            draw.text((x + 2, y + 2), os.path.splitext(os.path.basename(path))[0], fill=(255, 255, 160))
        target = "%s_%d.png" % (out_prefix, n // per + 1)
        sheet.save(target)
        made.append(target)
    return made


def compare(before, after, out):
    """Each shot that differs between two review runs, before beside after, on sheets."""
    pairs = []
    os.makedirs(out, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(after, "soft", "*.png"))):
        old = os.path.join(before, "soft", os.path.basename(path))
        if not os.path.exists(old):
            continue
        a, b = Image.open(old).convert("RGB"), Image.open(path).convert("RGB")
        if a.size == b.size and ImageChops.difference(a, b).getbbox() is None:
            continue
        pair = Image.new("RGB", (a.width + b.width + 8, max(a.height, b.height)), (255, 255, 255))
        pair.paste(a, (0, 0))
        pair.paste(b, (a.width + 8, 0))
        target = os.path.join(out, os.path.basename(path))
        pair.save(target)
        pairs.append(target)
    return contact_sheets(pairs, os.path.join(out, "sheet"), scale=2, columns=1, rows=4)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(TOP, "build", "release", "bin", "korvanta"))
    parser.add_argument("--out", default="/tmp/korvanta-review")
    parser.add_argument("--only", default="", help="only the scripts whose file name holds this")
    parser.add_argument("--renderer", choices=RENDERERS, action="append")
    parser.add_argument("--colour-vision", action="store_true")
    parser.add_argument("--compare", nargs=2, metavar=("BEFORE", "AFTER"))
    args = parser.parse_args(argv[1:])
    if args.compare:
        for sheet in compare(args.compare[0], args.compare[1], args.out):
            print(sheet)
        return 0
    failed = 0
    for renderer in args.renderer or RENDERERS:
        folder = os.path.join(args.out, renderer)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for script in scripts(args.only):
            failed += not play(args.game, script, renderer, folder)
        for sheet in contact_sheets(sorted(glob.glob(os.path.join(folder, "*.png"))),
                                    os.path.join(args.out, "sheet_" + renderer)):
            print(sheet)
    if args.colour_vision:
        cvd = os.path.join(args.out, "cvd")
        shutil.rmtree(cvd, ignore_errors=True)
        colour_vision.main(["colour_vision.py", cvd, os.path.join(args.out, (args.renderer or RENDERERS)[0])])
        for sheet in contact_sheets(sorted(glob.glob(os.path.join(cvd, "*.cvd.png"))),
                                    os.path.join(args.out, "sheet_cvd"), scale=1, columns=2, rows=3):
            print(sheet)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
