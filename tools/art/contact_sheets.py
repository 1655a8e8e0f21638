# SPDX-License-Identifier: GPL-3.0-or-later
"""Review sheets of the art, one PNG per family, written outside data/ (default /tmp/korvanta-art):
every picture with its regions outlined, all portraits and textures, all sprite frames
numbered in order, and the 3D boxers as the overview's camera shows them.

    /usr/bin/python3 tools/art/contact_sheets.py [--out DIR]
"""
import argparse
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import meshes  # noqa: E402
import regions  # noqa: E402
from common import font  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "data")
GFX = os.path.join(DATA, "gfx")


def outlined(reg, pic):
    img = Image.open(os.path.join(GFX, pic)).convert("RGBA")
    bg = Image.new("RGBA", img.size, (255, 0, 255, 255))
    bg.alpha_composite(img)
    d = ImageDraw.Draw(bg)
    for p, name, x, y, w, h, _ in reg.rows:
        if p == pic and name != "size":
            d.rectangle([x, y, x + w - 1, y + h - 1], outline=(0, 255, 0, 255))
            d.text((x + 2, y + 1), name, fill=(0, 255, 0, 255), font=font(9, False))
    return bg


def regions_sheets(reg, out):
    for pic in reg.pictures():
        if pic.startswith(("boxer", "xboxer")) or pic in ("BOXERS.png", "DOWN.png"):
            continue
        outlined(reg, pic).convert("RGB").save(os.path.join(out, "regions_" + pic.rsplit(".", 1)[0] + ".png"))


def portrait_sheet(out):
    sheet = Image.new("RGB", (10 * 128, 4 * 128 + 4 * 128), (0, 0, 0))
    d = ImageDraw.Draw(sheet)
    for i in range(1, 39):
        x, y = ((i - 1) % 10) * 128, ((i - 1) // 10) * 128
        sheet.paste(Image.open(os.path.join(GFX, "xboxer%02d.jpg" % i)).resize((128, 128)), (x, y))
        sheet.paste(Image.open(os.path.join(GFX, "boxer%02d.jpg" % i)).resize((128, 128)), (x, 512 + y))
        d.text((x + 3, y + 2), str(i), fill=(255, 255, 0), font=font(12))
    sheet.save(os.path.join(out, "portraits.png"))


def sprite_sheet(out, name, fw, fh):
    img = Image.open(os.path.join(GFX, name)).convert("RGBA")
    bg = Image.new("RGBA", img.size, (196, 188, 172, 255))
    bg.alpha_composite(img)
    d = ImageDraw.Draw(bg)
    per_row = img.width // fw
    for f in range((img.width // fw) * (img.height // fh)):
        x, y = (f % per_row) * fw, (f // per_row) * fh
        d.rectangle([x, y, x + fw - 1, y + fh - 1], outline=(90, 90, 90, 255))
        d.text((x + 3, y + 2), str(f), fill=(0, 0, 0, 255), font=font(11))
    bg.convert("RGB").save(os.path.join(out, "sprites_" + name.rsplit(".", 1)[0] + ".png"))


# The lamp the game gives the boxer model (game/shell/startup.cpp): ambient, diffuse.
LIGHT = (0.55, 0.75)


def render_mesh(data, texture, height_cm, angle, win, light=LIGHT):
    """The overview's 3D view in software: 45-degree perspective over the lower-left 640 x 480
    of the 800 x 600 window, the model at (-0.525, y, z) tilted -85 degrees about x, lit as
    OpenGL lights it (the scene's ambient of 0.2 and the lamp on a colour material of 0.7,
    clamped, then times the texture)."""
    _, _, verts, faces = meshes.decode(data)
    tex = np.asarray(texture.convert("RGB")).astype(float)
    y = 0.17  # one floor for every height (game/ui/boxer_model.cpp)
    z = (height_cm - 150) / 250.0 - 2.4

    def rx(a):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])

    def rz(a):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])

    rot = rx(-85) @ rz(angle)
    pos = np.array([v[:3] for v in verts]) @ rot.T + np.array([-0.525, y, z])
    nor = np.array([v[3:] for v in verts]) @ rot.T
    f = 1 / math.tan(math.radians(22.5))
    sx = 320 + pos[:, 0] / -pos[:, 2] * f / (640 / 480) * 320
    sy = 600 - (240 + pos[:, 1] / -pos[:, 2] * f * 240)
    light = np.array([1.0, 1.0, 1.0])
    zbuf = np.full((600, 800), np.inf)
    px = np.asarray(win).astype(float).copy()
    for a, b, c, _, uvs in faces:
        xs, ys = sx[[a, b, c]], sy[[a, b, c]]
        x0, x1 = int(max(0, min(xs))), int(min(639, max(xs))) + 1
        y0, y1 = int(max(120, min(ys))), int(min(599, max(ys))) + 1
        if x1 <= x0 or y1 <= y0:
            continue
        gx, gy = np.meshgrid(np.arange(x0, x1) + 0.5, np.arange(y0, y1) + 0.5)
        den = (ys[1] - ys[2]) * (xs[0] - xs[2]) + (xs[2] - xs[1]) * (ys[0] - ys[2])
        if abs(den) < 1e-9:
            continue
        w0 = ((ys[1] - ys[2]) * (gx - xs[2]) + (xs[2] - xs[1]) * (gy - ys[2])) / den
        w1 = ((ys[2] - ys[0]) * (gx - xs[2]) + (xs[0] - xs[2]) * (gy - ys[2])) / den
        w2 = 1 - w0 - w1
        inside = (w0 >= 0) & (w1 >= 0) & (w2 >= 0)
        if not inside.any():
            continue
        depth = -(w0 * pos[a, 2] + w1 * pos[b, 2] + w2 * pos[c, 2])
        region = zbuf[y0:y1, x0:x1]
        mask = inside & (depth < region)
        if not mask.any():
            continue
        region[mask] = depth[mask]
        uv = np.array(uvs)
        u = w0 * uv[0, 0] + w1 * uv[1, 0] + w2 * uv[2, 0]
        v = w0 * uv[0, 1] + w1 * uv[1, 1] + w2 * uv[2, 1]
        tx = np.clip((u * tex.shape[1]).astype(int), 0, tex.shape[1] - 1)
        ty = np.clip((v * tex.shape[0]).astype(int), 0, tex.shape[0] - 1)
        n = w0[..., None] * nor[a] + w1[..., None] * nor[b] + w2[..., None] * nor[c]
        n /= np.linalg.norm(n, axis=2, keepdims=True) + 1e-9
        p = w0[..., None] * pos[a] + w1[..., None] * pos[b] + w2[..., None] * pos[c]
        ldir = light - p
        ldir /= np.linalg.norm(ldir, axis=2, keepdims=True)
        diffuse = np.clip((n * ldir).sum(axis=2), 0, 1)
        shade = np.clip(0.7 * (0.2 + light[0] + light[1] * diffuse), 0, 1)
        col = np.clip(tex[ty, tx] * shade[..., None], 0, 255)
        sub = px[y0:y1, x0:x1]
        sub[mask, :3] = col[mask]
    return Image.fromarray(px.astype(np.uint8), win.mode)


def mesh_sheet(out):
    tiles = []
    for fname, tex, *_ in meshes.BUILDS[1:]:
        data = open(os.path.join(DATA, fname), "rb").read()
        texture = Image.open(os.path.join(GFX, tex))
        for h, angle in ((180, 0), (165, 40), (200, 180)):
            win = Image.new("RGB", (800, 600), (18, 22, 34))
            img = render_mesh(data, texture, h, angle, win)
            d = ImageDraw.Draw(img)
            d.rectangle([44, 109, 302, 367], outline=(212, 167, 58))
            d.text((50, 370), "%s %d cm, %d deg" % (fname, h, angle), fill=(255, 255, 255), font=font(12))
            tiles.append(img.crop((0, 60, 400, 420)))
    sheet = Image.new("RGB", (400 * 3, 360 * 5))
    for k, t in enumerate(tiles):
        sheet.paste(t, ((k % 3) * 400, (k // 3) * 360))
    sheet.save(os.path.join(out, "meshes.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default="/tmp/korvanta-art")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    reg = regions.load_or_exit()
    regions_sheets(reg, args.out)
    portrait_sheet(args.out)
    sprite_sheet(args.out, "BOXERS.png", 125, 125)
    sprite_sheet(args.out, "DOWN.png", 160, 260)
    mesh_sheet(args.out)
    print("contact sheets in %s" % args.out)


if __name__ == "__main__":
    main()
