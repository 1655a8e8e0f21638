#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the repository carries its licence as an SPDX line near its top.

    /usr/bin/python3 tools/spdx_headers.py          # adds the line where it is missing
    /usr/bin/python3 tools/spdx_headers.py --check  # lists the files without it, exit 1 if any

The sources are the files git knows of: C++ (.cpp .h), Python, shell scripts (by extension
or a shell shebang), CMake and JavaScript. The line goes first, after a shebang."""
import os
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LICENCE = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier:"
SLASHES = (".cpp", ".h", ".mjs", ".js")
HASHES = (".py", ".sh", ".cmake")


def comment_for(path, first_line):
    """The comment leader of a source file, None for a file that is not source."""
    name = os.path.basename(path)
    if name.endswith(SLASHES):
        return "//"
    if name.endswith(HASHES) or name == "CMakeLists.txt":
        return "#"
    if first_line.startswith("#!") and ("sh" in first_line or "python" in first_line):
        return "#"
    return None


def sources():
    listed = subprocess.run(["git", "-C", TOP, "ls-files", "-z"], capture_output=True,
                            check=True).stdout.decode().split("\0")
    return _sources(listed)


def _sources(listed):
    for relative in filter(None, listed):
        path = os.path.join(TOP, relative)
        if relative.startswith("data/") or not os.path.isfile(path) or os.path.islink(path):
            continue
        with open(path, "rb") as f:
            head = f.read(4096)
        if b"\0" in head:
            continue
        first = head.split(b"\n", 1)[0].decode("utf-8", "replace")
        leader = comment_for(relative, first)
        if leader:
            yield relative, leader


def header_count(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return sum(TAG in line for _, line in zip(range(5), f))


def has_header(path):
    return header_count(path) > 0


def add_header(path, leader):
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    at = 1 if lines and lines[0].startswith("#!") else 0
    lines.insert(at, "%s %s %s\n" % (leader, TAG, LICENCE))
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def main():
    check = "--check" in sys.argv[1:]
    try:
        listed = list(sources())
    except (OSError, subprocess.CalledProcessError):
        print("not a git checkout: no list of sources, skipped")
        return 77
    missing = [(r, l) for r, l in listed if not has_header(os.path.join(TOP, r))]
    # A merge that met the line on both sides can leave it twice.
    doubled = [r for r, _ in listed if header_count(os.path.join(TOP, r)) > 1]
    for relative in doubled:
        print("SPDX line more than once: " + relative)
    for relative, leader in missing:
        if check:
            print("no SPDX line: " + relative)
        else:
            add_header(os.path.join(TOP, relative), leader)
    return 1 if (check and missing) or doubled else 0


if __name__ == "__main__":
    sys.exit(main())
