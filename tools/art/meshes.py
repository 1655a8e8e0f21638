# SPDX-License-Identifier: GPL-3.0-or-later
"""The 3D boxer: data/boxer01.k3d and data/boxer01.K3D ... boxer05.K3D, five builds of one
low-poly figure in guard stance, in the binary mesh format the engine's SaveMesh writes.

Model space is z up; the boxer faces -y, which the overview's tilt of -85 degrees about x
turns toward the camera, and the turning angle spins him about z through his feet's centre.
Texture coordinates map the regions of boxer%02d.jpg in regions.tsv (v = 0 is the top row).

The figure is fitted to the overview's 3D view: 45-degree perspective over the lower-left
640 x 480 pixels of the window, the model translated to (-0.525, 0.17, (h - 150) / 250 - 2.4)
for a boxer h centimetres tall (game/ui/boxer_model.cpp): every boxer stands on one floor, a
taller one nearer the camera, so the whole figure, head and feet, stays inside the portrait
box (44, 109)-(302, 367) and below the view's top edge (frame y 120) for heights of
160-205 cm. contact_sheets.py renders it that way for review.

File layout (little-endian): a 272-byte header (tag 0x6B336420, the texture name in 260
NUL-padded bytes, vertex count, face count), then 24-byte vertices (position, normal) and
96-byte faces (three int32 indices, the face normal, then u, v of a at cells 6-7, of b at
12-13, of c at 18-19, the other cells zero)."""
import math
import struct

import numpy as np

TAG = 0x6B336420
HEADER = 272
NAME_BYTES = 260
VERTEX_BYTES = 24
FACE_BYTES = 96
SEGMENTS = 12
TEX = 256.0

# (file name, texture name, width factor, height factor, bulk) of the five builds
BUILDS = (
    ("boxer01.k3d", "boxer01.jpg", 1.00, 1.00, 1.00),
    ("boxer01.K3D", "boxer01.jpg", 1.00, 1.00, 1.00),
    ("boxer02.K3D", "boxer02.jpg", 0.90, 1.04, 0.90),   # tall and rangy
    ("boxer03.K3D", "boxer03.jpg", 1.12, 0.97, 1.15),   # heavy
    ("boxer04.K3D", "boxer04.jpg", 1.04, 0.94, 1.05),   # short and stocky
    ("boxer05.K3D", "boxer05.jpg", 0.96, 1.00, 0.95),   # lean middleweight
)

GLOVE_BAND = 8  # the wrist band's rows at the foot of the texture's glove region
UNIT = 0.0074   # model units per centimetre of figure; the figure is about 100 such centimetres tall
BASE_Z = -0.16  # the soles sit here so that the overview frames the whole figure


class Mesh:
    def __init__(self):
        self.verts = []     # [x, y, z]
        self.faces = []     # (a, b, c, (ua, va), (ub, vb), (uc, vc))
        self.normals = None

    def add_vertex(self, p):
        self.verts.append([float(p[0]), float(p[1]), float(p[2])])
        return len(self.verts) - 1

    def add_face(self, a, b, c, uva, uvb, uvc):
        self.faces.append((a, b, c, uva, uvb, uvc))


def frame(direction):
    d = np.asarray(direction, float)
    d /= np.linalg.norm(d)
    ref = np.array([0.0, 0.0, 1.0]) if abs(d[2]) < 0.9 else np.array([0.0, -1.0, 0.0])
    s = np.cross(ref, d)
    s /= np.linalg.norm(s)
    t = np.cross(d, s)
    return d, s, t


def tube(mesh, path, radii, region, caps=True):
    """A closed tube through the centre points of path with (rx, ry) radii at each; the
    texture region (x, y, w, h) is wrapped u around and v along."""
    rx0, ry0, rw, rh = region
    n = len(path)
    rings = []
    for i, (c, (ra, rb)) in enumerate(zip(path, radii)):
        c = np.asarray(c, float)
        if i == 0:
            d = np.asarray(path[1], float) - c
        elif i == n - 1:
            d = c - np.asarray(path[i - 1], float)
        else:
            d = np.asarray(path[i + 1], float) - np.asarray(path[i - 1], float)
        _, s, t = frame(d)
        ring = []
        for j in range(SEGMENTS):
            a = 2 * math.pi * j / SEGMENTS
            ring.append(mesh.add_vertex(c + s * math.cos(a) * ra + t * math.sin(a) * rb))
        rings.append(ring)

    def uv(i, j):
        return ((rx0 + rw * j / SEGMENTS) / TEX, (ry0 + rh * i / (n - 1)) / TEX)

    for i in range(n - 1):
        for j in range(SEGMENTS):
            j2 = (j + 1) % SEGMENTS
            a, b, c, d = rings[i][j], rings[i][j2], rings[i + 1][j2], rings[i + 1][j]
            mesh.add_face(a, c, b, uv(i, j), uv(i + 1, j + 1), uv(i, j + 1))
            mesh.add_face(a, d, c, uv(i, j), uv(i + 1, j), uv(i + 1, j + 1))
    if caps:
        for i, sign in ((0, -1), (n - 1, 1)):
            centre = mesh.add_vertex(path[i])
            mid = ((rx0 + rw / 2) / TEX, (ry0 + (rh if i else 0) * 0.999) / TEX)
            for j in range(SEGMENTS):
                j2 = (j + 1) % SEGMENTS
                if sign < 0:
                    mesh.add_face(centre, rings[i][j], rings[i][j2], mid, uv(i, j), uv(i, j + 1))
                else:
                    mesh.add_face(centre, rings[i][j2], rings[i][j], mid, uv(i, j + 1), uv(i, j))


def ellipsoid(mesh, centre, axis, r_along, r_a, r_b, region, steps=8):
    """An ellipsoid as a tube whose radii follow a half sine, closed at both poles."""
    c = np.asarray(centre, float)
    d, _, _ = frame(axis)
    path, radii = [], []
    for i in range(steps + 1):
        t = -1 + 2 * i / steps
        k = math.sqrt(max(0.0, 1 - t * t))
        k = max(k, 0.08)
        path.append(c + d * t * r_along)
        radii.append((r_a * k, r_b * k))
    tube(mesh, path, radii, region)


def head(mesh, centre, r, regions):
    """The head: a sphere-like shape whose front half carries the face picture, the back the scalp."""
    face, scalp = regions["face"], regions["scalp"]
    c = np.asarray(centre, float)
    lat_steps = 8
    rings = []
    for i in range(lat_steps + 1):
        phi = math.pi * i / lat_steps          # 0 at the crown, pi at the chin
        ring = []
        for j in range(SEGMENTS * 2):
            th = 2 * math.pi * j / (SEGMENTS * 2)
            x = math.sin(phi) * math.cos(th) * r * 0.82
            y = math.sin(phi) * math.sin(th) * r * 0.92
            z = math.cos(phi) * r * 1.08
            ring.append(mesh.add_vertex(c + (x, y, z)))
        rings.append(ring)

    def uv(p):
        p = np.asarray(p) - c
        if p[1] <= 1e-6:   # the front: a straight projection of the face picture
            fx, fy, fw, fh = face
            u = fx + fw * (0.5 + p[0] / (2 * r * 0.82) * 0.92)
            v = fy + fh * (0.5 - p[2] / (2 * r * 1.08) * 0.92)
        else:
            sx, sy, sw, sh = scalp
            u = sx + sw * (0.5 + p[0] / (2 * r))
            v = sy + sh * (0.5 - p[2] / (2 * r * 1.1))
        return (u / TEX, v / TEX)

    for i in range(lat_steps):
        for j in range(SEGMENTS * 2):
            j2 = (j + 1) % (SEGMENTS * 2)
            quad = (rings[i][j], rings[i][j2], rings[i + 1][j2], rings[i + 1][j])
            pts = [mesh.verts[q] for q in quad]
            front = sum(p[1] for p in pts) / 4 - c[1] <= 0
            # a face belongs wholly to the face picture or the scalp, so no quad straddles both
            def uvq(p):
                q = list(p)
                q[1] = -abs(q[1] - c[1]) + c[1] if front else abs(q[1] - c[1]) + c[1]
                return uv(q)
            a, b, cc, d = quad
            mesh.add_face(a, b, cc, uvq(mesh.verts[a]), uvq(mesh.verts[b]), uvq(mesh.verts[cc]))
            mesh.add_face(a, cc, d, uvq(mesh.verts[a]), uvq(mesh.verts[cc]), uvq(mesh.verts[d]))


def fist(mesh, wrist, centre, rx, ry, rz, gloves):
    """A rounded glove: the padded fist as a closed ellipsoid round `centre`, textured from the
    glove region above its wrist band, and the cuff, a short tube from the wrist into the fist,
    textured from the band alone, so the band shows as a ring round the wrist and nowhere else."""
    gx, gy, gw, gh = gloves
    ellipsoid(mesh, centre, np.asarray(centre, float) - np.asarray(wrist, float), rz, rx, ry,
              (gx, gy, gw, gh - GLOVE_BAND - 1), steps=10)
    w = np.asarray(wrist, float)
    into = np.asarray(centre, float) - w
    tube(mesh, [w, w + into * 0.55], [(rx * 0.62, ry * 0.62), (rx * 0.7, ry * 0.7)],
         (gx, gy + gh - GLOVE_BAND, gw, GLOVE_BAND), caps=False)


def boxer(width, height, bulk, regions):
    m = Mesh()
    u = UNIT

    def P(x, y, z):
        return (x * u * width, y * u * width, BASE_Z + z * u * height)

    def R(a, b=None):
        return (a * u * width * bulk, (b if b is not None else a) * u * width * bulk)

    skin, trunks, gloves, boots, torso = (regions[k] for k in ("skin", "trunks", "gloves", "boots", "torso"))
    for side in (-1, 1):
        # legs: boots, then one tapering limb from the ankle past the calf and the knee to
        # the thigh; the lead leg a little forward
        fwd = -6 if side == 1 else 5
        tube(m, [P(side * 10, fwd, 0), P(side * 10, fwd, 4), P(side * 10, fwd + 1, 9)],
             [R(5, 7), R(4.6, 6), R(3.8)], boots)
        tube(m, [P(side * 10, fwd + 1, 9), P(side * 9.8, fwd + 0.5, 14), P(side * 9.6, fwd - 0.5, 21),
                 P(side * 9.5, fwd - 1, 28), P(side * 9.3, fwd * 0.8, 33), P(side * 9.1, fwd * 0.6, 40),
                 P(side * 9, fwd * 0.5, 47)],
             [R(3.4), R(4.4), R(4.9), R(4.3), R(5.1), R(6.0), R(6.6)], skin)
        tube(m, [P(side * 9, fwd * 0.5, 45), P(side * 9, 0, 56)], [R(7.8, 8.3), R(9, 9)], trunks, caps=False)
        # arms in guard: the elbow low and tucked, the glove before the chin; shoulder,
        # biceps, elbow, forearm and wrist taper one into the next
        sh = np.array(P(side * 19, 0, 86))
        el = np.array(P(side * 20, -9, 68))
        wr = np.array(P(side * 12.5, -15.5, 78.5))
        tube(m, [sh + (0, 0, 1.5 * u), sh, sh * 0.5 + el * 0.5, el],
             [R(4.2), R(5.0), R(4.5), R(3.4)], skin)
        tube(m, [el, el * 0.65 + wr * 0.35, wr], [R(3.4), R(3.9), R(2.9)], skin)
        gl = P(side * 10.5, -19.5, 84)
        fist(m, wr, gl, 5.6 * u * width * bulk, 6.2 * u * width * bulk, 6.6 * u * width * bulk, gloves)
    # trunks and torso, lofted from the hips to the shoulders
    tube(m, [P(0, 0, 44), P(0, 0, 52), P(0, 0, 60)], [R(17, 11), R(16.5, 10.5), R(15, 10)], trunks, caps=False)
    tube(m, [P(0, 0, 60), P(0, 0, 70), P(0, 0, 80), P(0, 0, 86)], [R(14.5, 9.5), R(16, 10.5), R(19, 11), R(18, 9.5)], torso)
    # the neck: thick at the trapezius, narrower under the jaw
    tube(m, [P(0, 0, 85), P(0, 0, 88), P(0, -0.4, 92)], [R(7.5, 6), R(5.2), R(4.5)], skin)
    head(m, P(0, -1, 98), 8.2 * u * width * (0.5 + 0.5 * bulk), regions)
    smooth_normals(m)
    return m


def face_normal(m, a, b, c):
    pa, pb, pc = (np.asarray(m.verts[i]) for i in (a, b, c))
    n = np.cross(pb - pa, pc - pa)
    length = np.linalg.norm(n)
    return n / length if length > 0 else np.array([0.0, 0.0, 1.0])


def smooth_normals(m):
    acc = np.zeros((len(m.verts), 3))
    for a, b, c, *_ in m.faces:
        n = face_normal(m, a, b, c)
        for i in (a, b, c):
            acc[i] += n
    lengths = np.linalg.norm(acc, axis=1)
    lengths[lengths == 0] = 1
    m.normals = acc / lengths[:, None]


def encode(m, texture_name):
    name = texture_name.encode("ascii")
    if len(name) >= NAME_BYTES:
        raise ValueError("texture name too long for the header")
    out = bytearray(struct.pack("<I", TAG) + name + b"\0" * (NAME_BYTES - len(name)))
    out += struct.pack("<II", len(m.verts), len(m.faces))
    for p, n in zip(m.verts, m.normals):
        out += struct.pack("<6f", *p, *n)
    for a, b, c, uva, uvb, uvc in m.faces:
        n = face_normal(m, a, b, c)
        cells = struct.pack("<3i3f", a, b, c, *n)
        cells += struct.pack("<2f", *uva) + b"\0" * 16
        cells += struct.pack("<2f", *uvb) + b"\0" * 16
        cells += struct.pack("<2f", *uvc) + b"\0" * 16
        assert len(cells) == FACE_BYTES
        out += cells
    return bytes(out)


def decode(data):
    """Reads a mesh file back: (texture name, vertices [(pos, normal)], faces [(a, b, c, n, uvs)])."""
    if len(data) < HEADER:
        raise ValueError("shorter than the 272-byte header")
    tag, = struct.unpack_from("<I", data, 0)
    name = data[4:4 + NAME_BYTES].split(b"\0", 1)[0].decode("ascii", "replace")
    nv, nf = struct.unpack_from("<II", data, 264)
    if nv == 0 or nf == 0:
        raise ValueError("a mesh needs vertices and faces")
    if len(data) != HEADER + nv * VERTEX_BYTES + nf * FACE_BYTES:
        raise ValueError("size %d does not match %d vertices and %d faces" % (len(data), nv, nf))
    verts = [struct.unpack_from("<6f", data, HEADER + i * VERTEX_BYTES) for i in range(nv)]
    base = HEADER + nv * VERTEX_BYTES
    faces = []
    for i in range(nf):
        o = base + i * FACE_BYTES
        a, b, c = struct.unpack_from("<3i", data, o)
        n = struct.unpack_from("<3f", data, o + 12)
        uvs = [struct.unpack_from("<2f", data, o + 4 * cell) for cell in (6, 12, 18)]
        faces.append((a, b, c, n, uvs))
    return tag, name, verts, faces


def build(out, reg):
    regions = {k: reg["boxer%02d.jpg", k] for k in ("face", "scalp", "skin", "trunks", "gloves", "boots", "torso")}
    for fname, tex, w, h, bulk in BUILDS:
        m = boxer(w, h, bulk, regions)
        with open("%s/%s" % (out, fname), "wb") as f:
            f.write(encode(m, tex))
