#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a real X server (Xvfb), driven by real pointer and key events (xdotool), not
by scripted mode: launcher -> title -> quick start -> overview (F1 takes the tour's panel
away) -> rankings -> next month. Each screen is told by the real window's own pixels,
grabbed from the X server: the grab must be nearest to scripted mode's shot of that screen.

    real_display.py GAME SHOTS_DIR

Exit status 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool here)."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image, ImageGrab

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE_SCRIPT = os.path.join(HERE, "reference.script")
# The stages: (what the real player does, the reference shot the window must then show).
# Clicks are in the window's own coordinates; the pointer then rests below the buttons.
STAGES = [
    ("click", (199, 282), "title"),          # the launcher's start button
    ("click", (640, 399), "overview"),       # quick start
    ("key", "F1", "overview_no_tour"),       # the tour switched off
    ("click", (288, 57), "rankings"),        # the navigation bar
    ("click", (63, 57), "next_month"),
]
REST = (400, 590)
# The overview's 3D boxer turns on his own clock: his box is left out of every comparison.
MODEL_BOX = (44, 109, 303, 368)
SETTLE_SECONDS = 20  # a sanitized build under a loaded machine is slow to draw
MATCH_LIMIT = 6.0    # mean difference per channel (0..255) of a grab and its own screen


def skip(why):
    print("skipped: " + why)
    sys.exit(77)


def run(*args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def start_xvfb():
    """A fresh X server on a free display; (process, ":N")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1024x768x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        skip("Xvfb did not start")
    return server, ":" + number


def reference_shots(game, folder):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory(prefix="korvanta-real-ref-") as home:
        env["XDG_DATA_HOME"] = home
        done = run(game, "--script", REFERENCE_SCRIPT, "--shots", folder, "--renderer=gl",
                   "--windowed", "--seed=7", env=env, timeout=300)
    if done.returncode == 3:
        skip("no OpenGL game window here")
    if done.returncode != 0:
        sys.exit("the reference run failed (%d): %s" % (done.returncode, done.stderr.strip()))
    return {name: load(os.path.join(folder, name + ".png")) for _, _, name in STAGES}


def load(path_or_image):
    image = Image.open(path_or_image) if isinstance(path_or_image, str) else path_or_image
    pixels = np.asarray(image.convert("RGB"), dtype=np.float32)
    x1, y1, x2, y2 = MODEL_BOX
    pixels[y1:y2, x1:x2] = 0
    return pixels


def distance(a, b):
    return float(np.abs(a - b).mean())


class Display:
    def __init__(self, name, env):
        self.name = name
        self.env = env

    def tool(self, *args):
        return run("xdotool", *args, env=self.env, timeout=30)

    def window(self, width):
        """The visible game window of that width: (id, x, y), or None."""
        found = self.tool("search", "--onlyvisible", "--class", "org.korvanta.korvanta")
        for window in found.stdout.split():
            geometry = dict(line.split("=", 1) for line in
                            self.tool("getwindowgeometry", "--shell", window).stdout.split())
            if int(geometry.get("WIDTH", 0)) == width:
                return window, int(geometry["X"]), int(geometry["Y"])
        return None

    def wait_window(self, width, seconds=SETTLE_SECONDS):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = self.window(width)
            if found:
                return found
            time.sleep(0.2)
        return None

    def grab(self, place, width, height):
        _, x, y = place
        return ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=self.name)

    def click(self, place, point):
        window = place[0]
        self.tool("mousemove", "--window", window, str(point[0]), str(point[1]))
        time.sleep(0.1)
        self.tool("click", "1")
        time.sleep(0.1)
        self.tool("mousemove", "--window", window, str(REST[0]), str(REST[1]))

    def key(self, place, name):
        self.tool("windowfocus", place[0])
        time.sleep(0.1)
        self.tool("key", name)


class Failure(Exception):
    pass


def start_game(display, launcher, button):
    """The launcher's start button, pressed until the game window replaces the launcher: a
    press before its first frame is drawn meets no button yet."""
    deadline = time.monotonic() + SETTLE_SECONDS
    while time.monotonic() < deadline:
        display.click(launcher, button)
        game_window = display.wait_window(800, seconds=3)
        if game_window:
            return game_window
    raise Failure("the launcher's start button never opened the game window")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    game, shots = sys.argv[1], sys.argv[2]
    for program in ("Xvfb", "xdotool"):
        if shutil.which(program) is None:
            skip("%s is not installed (Debian: apt-get install xvfb xdotool; ./test does)"
                 % program)
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    references = reference_shots(game, os.path.join(shots, "reference"))

    server, name = start_xvfb()
    home = tempfile.mkdtemp(prefix="korvanta-real-")
    env = {k: v for k, v in os.environ.items() if k != "SDL_VIDEODRIVER"}
    env.update(DISPLAY=name, XDG_DATA_HOME=home, SDL_AUDIODRIVER="dummy")
    # A sanitized build: what libdbus keeps for the session is not ours to free.
    suppressions = "suppressions=" + os.path.join(HERE, "lsan.supp")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), suppressions]))
    display = Display(name, env)
    log_path = os.path.join(shots, "game.log")
    log = open(log_path, "w")
    # Windowed: the window is the frame, pixel for pixel, as scripted mode draws it.
    player = subprocess.Popen([game, "--seed=7", "--windowed"], env=env, stdout=log, stderr=log)
    failure = None
    try:
        place = display.wait_window(400)  # the launcher
        if place is None:
            raise Failure("the launcher's window did not appear")
        for number, (kind, what, expected) in enumerate(STAGES):
            if number == 0:
                place = start_game(display, place, what)
            elif kind == "click":
                display.click(place, what)
            else:
                display.key(place, what)
            deadline = time.monotonic() + SETTLE_SECONDS
            while True:
                grab = display.grab(place, 800, 600)
                pixels = load(grab)
                scores = {n: distance(pixels, r) for n, r in references.items()}
                nearest = min(scores, key=scores.get)
                if nearest == expected and scores[expected] < MATCH_LIMIT:
                    break
                if time.monotonic() > deadline or player.poll() is not None:
                    failure = "%s: the window did not show it; nearest %s, differences %s" % (
                        expected, nearest, {n: round(s, 1) for n, s in scores.items()})
                    break
                time.sleep(0.25)
            grab.save(os.path.join(shots, "%d_%s.png" % (number + 1, expected)))
            print("%-18s matched within %.2f" % (expected, scores[expected]))
            if failure:
                break
    except Failure as why:
        failure = str(why)
    finally:
        if player.poll() is None:
            player.send_signal(signal.SIGTERM)  # the window's close: the game quits
            try:
                player.wait(30)
            except subprocess.TimeoutExpired:
                player.kill()
                player.wait()
                failure = failure or "the game did not quit when its window was closed"
        server.terminate()
        server.wait()
        log.close()
        shutil.rmtree(home, ignore_errors=True)
    with open(log_path) as game_log:
        said = game_log.read().strip()
    if failure:
        print(failure)
        print(said)
        return 1
    if player.returncode != 0:
        print("the game ended with status %d: %s" % (player.returncode, said))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
