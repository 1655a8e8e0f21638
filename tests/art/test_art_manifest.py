# SPDX-License-Identifier: GPL-3.0-or-later
"""The art in data/ against the region table: every picture and mesh the game loads exists,
decodes, has the size that holds every region; the layout files hold the records the table
describes; the mesh files parse; the generator refuses a table with a region off its picture.

Pictures are decoded with PIL for now; once the engine's own picture loader can be driven from
the suite, the decode check belongs there as well."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
GFX = os.path.join(DATA, "gfx")
ART = os.path.join(ROOT, "tools", "art")
sys.path.insert(0, ART)

import regions  # noqa: E402
import layouts  # noqa: E402

# Every picture the game opens by name, spelled as the game spells it.
GAME_PICTURES = [
    "makerlogo.jpg", "window1.png", "window2.png", "window3.png", "mainmenu.jpg", "ENGINE.tga",
    "menu.jpg", "create.jpg", "PANLEFT01.jpg", "PANRIGHT02.jpg", "SKILLPOINT.png", "STAR.tga",
    "CALENDAR.jpg", "tutorial.jpg", "ringback.jpg", "PANRIGHT01.jpg", "RANKS.jpg", "STARLET.jpg",
    "FIGHT.jpg", "DOWN.png", "LOADSAVE.jpg", "text-only.png", "BOXERS.png", "launcher.png",
    "pointer.tga", "Pointer2.tga", "Pointer_s.tga", "DRAW.jpg", "VICTORY.jpg", "LOST.jpg",
    "random01.jpg", "random02.jpg", "random03.jpg", "random04.jpg",
    "OVERVIEW.png",
    "BOXERSDARK.png", "DOWNDARK.png",
    "MARKET.jpg", "NEXTMONTH.png", "FINANCES.jpg", "AUTOSAVE.png",
] + ["boxer%02d.jpg" % i for i in range(1, 39)] + ["xboxer%02d.jpg" % i for i in range(1, 39)]
GAME_MESHES = ["boxer01.k3d"] + ["boxer%02d.K3D" % i for i in range(1, 6)]
FORMATS = {".jpg": "JPEG", ".png": "PNG", ".tga": "TGA"}


def find(folder, name):
    """The game's lookup: the exact name, else a case-insensitive match."""
    exact = os.path.join(folder, name)
    if os.path.exists(exact):
        return exact
    for entry in os.listdir(folder):
        if entry.lower() == name.lower():
            return os.path.join(folder, entry)
    return None


class RegionTableTest(unittest.TestCase):
    def setUp(self):
        self.reg = regions.Regions(regions.load())

    def test_every_game_picture_has_a_size_row(self):
        listed = set(self.reg.pictures())
        self.assertEqual([p for p in GAME_PICTURES if p not in listed], [])

    def test_regions_fixed_by_the_screens_are_where_they_draw_from(self):
        r = self.reg
        self.assertEqual(r["STARLET.jpg", "setting2_1"], (312 + 155, 600 + 99 * 2, 152, 97))
        self.assertEqual(r["STARLET.jpg", "meter"], (157, 1003, 150, 10))
        self.assertEqual(r["STARLET.jpg", "round12"], (811, 9 + 59 * 12, 80, 59))
        self.assertEqual(r["FIGHT.jpg", "count8"], (6 + 125 * 2, 818 + 48 * 2, 118, 48))
        self.assertEqual(r["FIGHT.jpg", "knockout"], (381, 866, 118, 48))
        self.assertEqual(r["ringback.jpg", "flash3"], (625, 624, 125, 100))
        self.assertEqual(r["menu.jpg", "navhint6"], (800, 165, 199, 33))
        self.assertEqual(r["LOADSAVE.jpg", "selection"], (0, 405, 271, 20))
        self.assertEqual(r["launcher.png", "tick"], (5, 305, 21, 23))
        self.assertEqual(r["create.jpg", "thumb"], (619, 600, 10, 10))
        # the finances screen (game/screens/finances_screen.cpp)
        self.assertEqual(r["FINANCES.jpg", "page3_current"], (670, 604, 126, 34))
        self.assertEqual(r["FINANCES.jpg", "page2_lit"], (134, 604, 126, 34))
        self.assertEqual(r["FINANCES.jpg", "arrow13_lit"], (28 * 3, 644, 22, 22))
        self.assertEqual(r["FINANCES.jpg", "accepted"], (120 + 110 * 5, 644, 104, 30))
        self.assertEqual(r["FINANCES.jpg", "icon2"], (52 * 2, 680, 48, 48))

    def test_a_region_off_its_picture_is_refused(self):
        rows = [("a.png", "size", 0, 0, 100, 50, ""), ("a.png", "button", 60, 10, 41, 20, "")]
        with self.assertRaisesRegex(regions.RegionError, "falls outside the 100 x 50 picture"):
            regions.check(rows)
        rows[1] = ("a.png", "button", -1, 10, 10, 10, "")
        with self.assertRaises(regions.RegionError):
            regions.check(rows)
        rows[1] = ("a.png", "button", 90, 30, 10, 20, "")
        regions.check(rows)  # touching the edges is inside

    def test_malformed_tables_are_refused(self):
        with self.assertRaisesRegex(regions.RegionError, "no size row"):
            regions.check([("b.png", "button", 0, 0, 5, 5, "")])
        with self.assertRaisesRegex(regions.RegionError, "listed twice"):
            regions.check([("b.png", "size", 0, 0, 5, 5, ""), ("b.png", "size", 0, 0, 5, 5, "")])
        with self.assertRaisesRegex(regions.RegionError, "empty size"):
            regions.check([("b.png", "size", 0, 0, 5, 5, ""), ("b.png", "x", 0, 0, 0, 5, "")])
        with self.assertRaisesRegex(regions.RegionError, "whole numbers"):
            regions.parse("picture\tname\tx\ty\tw\th\tpurpose\nb.png\tsize\t0\t0\tten\t5\t\n")
        with self.assertRaisesRegex(regions.RegionError, "7 tab-separated"):
            regions.parse("picture\tname\tx\ty\tw\th\tpurpose\nb.png\tsize\t0\t0\n")

    def test_the_generator_refuses_a_bad_table_with_a_message_and_writes_nothing(self):
        with open(regions.TABLE, encoding="utf-8") as f:
            text = f.read()
        bad = text.replace("STARLET.jpg\tmeter\t157\t1003\t150\t10", "STARLET.jpg\tmeter\t157\t1020\t150\t10")
        self.assertNotEqual(bad, text)
        with tempfile.TemporaryDirectory() as tmp:
            table = os.path.join(tmp, "regions.tsv")
            with open(table, "w", encoding="utf-8") as f:
                f.write(bad)
            out = os.path.join(tmp, "data")
            run = subprocess.run([sys.executable, os.path.join(ART, "make_all.py"), "--regions", table,
                                  "--out", out, "--only", "layouts"], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("'meter'", run.stderr)
            self.assertIn("outside", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(out, "GUI1")))


class PicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.reg = regions.Regions(regions.load())

    def test_every_picture_exists_decodes_and_is_its_table_size(self):
        for name in self.reg.pictures():
            with self.subTest(picture=name):
                path = find(GFX, name)
                self.assertIsNotNone(path, "missing data/gfx/" + name)
                with Image.open(path) as img:
                    self.assertEqual(img.format, FORMATS[os.path.splitext(name)[1].lower()])
                    img.load()
                    self.assertEqual(img.size, self.reg.size(name))

    def test_pictures_drawn_blended_carry_alpha(self):
        for name in ("BOXERS.png", "DOWN.png", "pointer.tga", "Pointer2.tga", "STAR.tga",
                     "ENGINE.tga", "SKILLPOINT.png", "window1.png", "window2.png", "window3.png", "text-only.png",
                     "launcher.png"):
            with self.subTest(picture=name), Image.open(os.path.join(GFX, name)) as img:
                alpha = img.convert("RGBA").getchannel("A")
                lo, hi = alpha.getextrema()
                self.assertEqual(lo, 0, "no transparent pixel")
                self.assertEqual(hi, 255, "no opaque pixel")

    def test_the_pointer_shadow_is_a_soft_dark_silhouette(self):
        with Image.open(os.path.join(GFX, "Pointer_s.tga")) as img:
            rgba = img.convert("RGBA")
        px = [p for p in rgba.getdata() if p[3] > 0]
        self.assertTrue(all(max(p[:3]) < 40 for p in px), "the shadow is dark")
        alphas = sorted(p[3] for p in px)
        self.assertGreater(len(set(alphas)), 20, "the edge fades out")
        with Image.open(os.path.join(GFX, "pointer.tga")) as img:
            self.assertEqual(img.size, (32, 32))
            self.assertEqual(img.convert("RGBA").getpixel((1, 1))[3] > 0, True, "the hot spot is on the arrow")

    def frames(self, name, fw, fh):
        img = Image.open(os.path.join(GFX, name)).convert("RGBA")
        per_row = img.width // fw
        return [img.crop(((f % per_row) * fw, (f // per_row) * fh, (f % per_row + 1) * fw, (f // per_row + 1) * fh))
                for f in range(per_row * (img.height // fh))]

    def test_every_ring_frame_the_fight_shows_holds_a_boxer(self):
        frames = self.frames("BOXERS.png", 125, 125)
        self.assertGreaterEqual(len(frames), 52)
        for f in range(52):
            with self.subTest(frame=f):
                bbox = frames[f].getchannel("A").getbbox()
                self.assertIsNotNone(bbox)
                # the boxer stays whole inside his frame so turning him never clips a glove
                self.assertGreater(bbox[0], 0)
                self.assertGreater(bbox[1], 0)
                self.assertLess(bbox[2], 125)
                self.assertLess(bbox[3], 125)

    def test_punches_reach_furthest_on_their_landing_frame(self):
        frames = self.frames("BOXERS.png", 125, 125)
        for first, land in ((17, 23), (24, 30), (32, 37), (39, 44)):
            with self.subTest(punch=first):
                # how far in front of the boxer the frame reaches along his centre line
                reach = [frames[f].getchannel("A").crop((40, 0, 85, 125)).getbbox()[3] for f in range(first, land + 1)]
                self.assertEqual(max(reach), reach[-1])
                self.assertGreater(reach[-1], reach[0])

    def test_the_two_sides_wear_their_corner_colours(self):
        frames = self.frames("BOXERS.png", 125, 125)

        def redness(img):
            px = [p for p in img.getdata() if p[3] > 200]
            return sum(p[0] - p[2] for p in px) / len(px)
        for f in list(range(0, 8)) + list(range(17, 24)) + [46, 47, 48]:
            self.assertGreater(redness(frames[f]), 0, "opponent frame %d" % f)
        for f in list(range(9, 17)) + list(range(24, 31)) + [49, 50, 51]:
            self.assertLess(redness(frames[f]) - 40, redness(frames[0]) - 40, "player frame %d" % f)

    def test_fallen_boxers_lie_longer_than_they_fall(self):
        frames = self.frames("DOWN.png", 160, 260)
        self.assertGreaterEqual(len(frames), 16)
        for side in (0, 8):
            heights = []
            for f in range(side, side + 8):
                bbox = frames[f].getchannel("A").getbbox()
                self.assertIsNotNone(bbox, "frame %d" % f)
                heights.append(bbox[3] - bbox[1])
            self.assertGreater(heights[7], 2 * heights[0])
            self.assertEqual(heights, sorted(heights))

    def test_no_two_portraits_alike(self):
        seen = {}
        for i in range(1, 39):
            with Image.open(os.path.join(GFX, "xboxer%02d.jpg" % i)) as img:
                small = tuple(img.convert("L").resize((16, 16)).getdata())
            for j, other in seen.items():
                diff = sum(abs(a - b) for a, b in zip(small, other)) / 256
                self.assertGreater(diff, 2.0, "portraits %d and %d look alike" % (i, j))
            seen[i] = small

    def test_the_last_ten_portraits_have_darker_skin(self):
        def face_light(i):
            with Image.open(os.path.join(GFX, "xboxer%02d.jpg" % i)) as img:
                return sum(img.convert("L").crop((100, 120, 156, 150)).getdata()) / (56 * 30)
        lighter = max(face_light(i) for i in range(29, 39))
        self.assertLess(lighter, min(face_light(i) for i in range(1, 29)))

    def test_every_texture_wears_its_trunks_in_one_colour(self):
        # a stripe or a band in the trunks region shows as a seam round the model's waist
        x, y, w, h = self.reg["boxer%02d.jpg", "trunks"]
        for i in range(1, 39):
            with Image.open(os.path.join(GFX, "boxer%02d.jpg" % i)) as img:
                region = img.convert("RGB").crop((x + 2, y + 2, x + w - 2, y + h - 2))
            for channel, (lo, hi) in enumerate(region.getextrema()):
                self.assertLess(hi - lo, 50, "texture %d, channel %d" % (i, channel))

    def test_data_gfx_stays_small(self):
        total = sum(os.path.getsize(os.path.join(GFX, n)) for n in os.listdir(GFX))
        self.assertLess(total, 40 * 1024 * 1024)


class LayoutFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.reg = regions.Regions(regions.load())

    def read(self, screen):
        with open(os.path.join(DATA, "GUI%d" % screen), "rb") as f:
            return f.read()

    def test_layouts_hold_the_table_buttons(self):
        for screen, count, pic, slot, buttons in layouts.LAYOUTS:
            with self.subTest(screen=screen):
                raw = self.read(screen)
                data = layouts.from_text_mode(raw)
                self.assertEqual(len(data), 24 * count)
                recs = [struct.unpack_from("<9h", data, 24 * k) for k in range(count)]
                self.assertEqual(recs[0][6], -1, "record 0 is never hit-tested and stays disabled")
                for number, painted, lit in buttons:
                    sx, sy, w, h, x, y, group, mode, pslot = recs[number]
                    self.assertEqual((x, y, w, h), self.reg[pic, painted])
                    self.assertEqual((sx, sy, w, h), self.reg[pic, lit])
                    self.assertEqual((group, mode, pslot), (1, 1, slot))
                numbers = sorted(b[0] for b in buttons)
                self.assertEqual(numbers, list(range(1, count)))

    def test_files_use_text_mode_line_ends(self):
        for screen in (1, 2):
            raw = self.read(screen)
            for k, byte in enumerate(raw):
                if byte == 10:
                    self.assertEqual(raw[k - 1], 13, "GUI%d: a bare line feed at %d" % (screen, k))
            self.assertNotIn(26, raw)

    def test_text_mode_round_trip_and_refusal(self):
        raw = layouts.pack((10, 266, 13, 10, 0, 0, 1, 1, 0))
        stored = layouts.to_text_mode(raw)
        self.assertEqual(len(stored), len(raw) + 3)
        self.assertEqual(layouts.from_text_mode(stored), raw)
        with self.assertRaises(layouts.LayoutError):
            layouts.to_text_mode(layouts.pack((26, 0, 0, 0, 0, 0, 1, 1, 0)))


class MeshFilesTest(unittest.TestCase):
    def test_meshes_parse_and_their_counts_match_the_file(self):
        for name in GAME_MESHES + ["boxer01.K3D"]:
            with self.subTest(mesh=name):
                path = os.path.join(DATA, name)
                self.assertTrue(os.path.exists(path), "missing data/" + name)
                with open(path, "rb") as f:
                    data = f.read()
                tag, = struct.unpack_from("<I", data, 0)
                self.assertEqual(tag, 0x6B336420)
                texture = data[4:264].split(b"\0", 1)[0]
                self.assertTrue(texture.endswith(b".jpg"))
                self.assertTrue(all(b == 0 for b in data[4 + len(texture):264]))
                nv, nf = struct.unpack_from("<II", data, 264)
                self.assertEqual(len(data), 272 + 24 * nv + 96 * nf)
                self.assertGreaterEqual(nf, 800)
                for i in range(nv):
                    nx, ny, nz = struct.unpack_from("<3f", data, 272 + 24 * i + 12)
                    self.assertAlmostEqual(nx * nx + ny * ny + nz * nz, 1.0, places=3)
                base = 272 + 24 * nv
                for i in range(nf):
                    o = base + 96 * i
                    a, b, c = struct.unpack_from("<3i", data, o)
                    self.assertTrue(0 <= min(a, b, c) and max(a, b, c) < nv)
                    for cell in (6, 12, 18):
                        u, v = struct.unpack_from("<2f", data, o + 4 * cell)
                        self.assertTrue(0.0 <= u <= 1.0 and 0.0 <= v <= 1.0)
                    for cells in ((8, 12), (14, 18), (20, 24)):
                        self.assertEqual(data[o + 4 * cells[0]:o + 4 * cells[1]], b"\0" * (4 * (cells[1] - cells[0])))

    def test_the_glove_band_is_on_the_cuffs_only(self):
        # the white wrist band of the texture goes round the wrist, never over the fist's
        # front, where it would read as a target
        reg = regions.Regions(regions.load())
        gx, gy, gw, gh = reg["boxer%02d.jpg", "gloves"]
        band_top = (gy + gh - 8) / 256.0
        for name in GAME_MESHES:
            with open(os.path.join(DATA, name), "rb") as f:
                data = f.read()
            nv, nf = struct.unpack_from("<II", data, 264)
            pts = [struct.unpack_from("<3f", data, 272 + 24 * i) for i in range(nv)]
            base = 272 + 24 * nv
            for side in (-1, 1):
                band, fist = [], []
                for k in range(nf):
                    o = base + 96 * k
                    a, b, c = struct.unpack_from("<3i", data, o)
                    uvs = [struct.unpack_from("<2f", data, o + 4 * cell) for cell in (6, 12, 18)]
                    if not all(gx / 256.0 - 1e-4 <= u <= (gx + gw) / 256.0 + 1e-4 and gy / 256.0 - 1e-4 <= v for u, v in uvs):
                        continue
                    if pts[a][0] * side <= 0:
                        continue
                    corners = [pts[i] for i in (a, b, c)]
                    (band if min(v for _, v in uvs) >= band_top - 1e-4 else fist).append(corners)
                with self.subTest(mesh=name, side=side):
                    self.assertTrue(band and fist)
                    ink = [p for face in fist for p in face]
                    centre = [sum(p[k] for p in ink) / len(ink) for k in range(3)]
                    front = min(ink, key=lambda p: p[1])   # the boxer faces -y
                    reach = [front[k] - centre[k] for k in range(3)]
                    length = sum(r * r for r in reach) ** 0.5

                    def forward(p):
                        return sum((p[k] - centre[k]) * reach[k] for k in range(3)) / length
                    # nothing of the band reaches the front of the fist
                    self.assertLess(max(forward(p) for face in band for p in face), 0.4 * length)

    def test_the_figure_stands_upright_and_centred_on_its_turning_axis(self):
        with open(os.path.join(DATA, "boxer01.k3d"), "rb") as f:
            data = f.read()
        nv, _ = struct.unpack_from("<II", data, 264)
        pts = [struct.unpack_from("<3f", data, 272 + 24 * i) for i in range(nv)]
        xs, ys, zs = zip(*pts)
        self.assertGreater(max(zs) - min(zs), 2 * (max(xs) - min(xs)))   # taller than wide: z is up
        self.assertAlmostEqual(max(xs) + min(xs), 0.0, places=3)          # symmetric about the axis
        height = max(zs) - min(zs)
        feet = [p for p in pts if p[2] < min(zs) + 0.05 * height]
        self.assertLess(abs(sum(p[0] for p in feet) / len(feet)), 0.02 * height)
        self.assertLess(abs(sum(p[1] for p in feet) / len(feet)), 0.05 * height)


if __name__ == "__main__":
    unittest.main()
