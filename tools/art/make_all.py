# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every picture, mesh and layout file of data/ from scratch (deterministic).

    /usr/bin/python3 tools/art/make_all.py [--only family,...] [--out data] [--regions table]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import regions  # noqa: E402

# The families drawn by the shared modules, then every screen's own module: a file
# <family>_art.py is the family <family>, found here without being listed.
MODULES = {"title": "title_art", "screens": "screens", "fight": "fight_art", "widgets": "widgets",
           "events": "events", "sprites": "sprites", "portraits": "portraits", "layouts": "layouts",
           "meshes": "meshes", "icon": "app_icon"}
for _name in sorted(os.listdir(HERE)):
    if _name.endswith("_art.py") and _name[:-len("_art.py")] not in MODULES:
        MODULES[_name[:-len("_art.py")]] = _name[:-len(".py")]
FAMILIES = list(MODULES)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--only", default="", help="comma-separated families: " + ", ".join(FAMILIES))
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data"))
    ap.add_argument("--regions", default=regions.TABLE, help="the region table (tools/art/regions.tsv)")
    args = ap.parse_args()
    reg = regions.load_or_exit(args.regions)
    data = os.path.abspath(args.out)
    gfx = os.path.join(data, "gfx")
    os.makedirs(gfx, exist_ok=True)
    only = [f for f in args.only.split(",") if f] or FAMILIES
    for fam in only:
        if fam not in FAMILIES:
            print("art: unknown family %r (known: %s)" % (fam, ", ".join(FAMILIES)), file=sys.stderr)
            return 1
    for fam in only:
        mod = __import__(MODULES[fam])
        print("art: %s" % fam)
        mod.build(data if fam in ("layouts", "meshes") else gfx, reg)
    return 0


if __name__ == "__main__":
    sys.exit(main())
