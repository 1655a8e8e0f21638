#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows screenshots as players with the common colour-vision deficiencies see them.

    tools/colour_vision.py OUT_DIR SHOT.png|SHOT_DIR [...]

A folder stands for every PNG in it (tools/review_shots.py --colour-vision runs this over
the shots of every screen and puts the results on contact sheets). For each shot writes OUT_DIR/<name>.cvd.png: the original and its protanopia, deuteranopia
and tritanopia simulations side by side (halved), so a look tells whether colour alone
carries a meaning. The simulation works in linear RGB with the full-severity matrices of the
physiologically based model (Machado, Oliveira and Fernandes, 2009).
"""
import glob
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

MATRICES = {
    "protanopia": np.array([[0.152286, 1.052583, -0.204868],
                            [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
    "deuteranopia": np.array([[0.367322, 0.860646, -0.227968],
                              [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    "tritanopia": np.array([[1.255528, -0.076749, -0.178779],
                            [-0.078411, 0.930809, 0.147602],
                            [0.004733, 0.691367, 0.303900]]),
}


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0.0, 1.0)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def simulate(image, matrix):
    rgb = np.asarray(image.convert("RGB"), dtype=np.float64) / 255.0
    out = to_srgb(to_linear(rgb) @ matrix.T)
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGB")


def sheet(image):
    half = (image.width // 2, image.height // 2)
    panels = [("original", image.convert("RGB"))]
    panels += [(name, simulate(image, m)) for name, m in MATRICES.items()]
    out = Image.new("RGB", (half[0] * 2, half[1] * 2))
    for k, (name, panel) in enumerate(panels):
        small = panel.resize(half, Image.LANCZOS)
        ImageDraw.Draw(small).text((4, 4), name, fill=(255, 255, 255))
        out.paste(small, ((k % 2) * half[0], (k // 2) * half[1]))
    return out


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    shots = []
    for path in argv[2:]:
        shots += sorted(glob.glob(os.path.join(path, "*.png"))) if os.path.isdir(path) else [path]
    for path in shots:
        name = os.path.splitext(os.path.basename(path))[0]
        sheet(Image.open(path)).save(os.path.join(out_dir, name + ".cvd.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
