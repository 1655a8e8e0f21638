# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the sounds in data/snd/ against tools/sound_table.tsv.

Run from the repository root:  /usr/bin/python3 -m unittest tests/sound/sound_files_test.py

Every sound is decoded with oggdec (vorbis-tools) and measured: it must be there under
the exact name the game opens, decode, and have its length, peak and loudness within
the table's ranges; a few checks listen for what each sound is meant to be, and the
title music must loop without a jump where its end meets its start.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import loudness  # noqa: E402
import make_sounds  # noqa: E402
import make_theme  # noqa: E402
import make_voice  # noqa: E402
from sound_synth import (  # noqa: E402
    RATE,
    lowpass_gain,
    moving_filter,
    normalise,
    place,
    read_wav,
    shape,
)

SOUND_FOLDER = ROOT / "data" / "snd"

# The files the game opens, spelt as it opens them.
GAME_EFFECTS = [
    "click.ogg", "over.ogg", "canc.ogg", "Crowd.ogg", "Fall.ogg", "hit1.ogg", "hit2.ogg",
    "hit3.ogg", "miss1.ogg", "miss2.ogg", "bell.ogg", "count.ogg", "KO.ogg", "KO2.ogg",
    "TKO.ogg", "TKO2.ogg",
]  # fmt: skip
GAME_MUSIC = ["theme.ogg", "makersound.ogg"]
GAME_VOICE = [f"tutorial{k:02d}.ogg" for k in range(1, 9)]

_decoded = {}


def decode(path):
    """Samples (floats -1..1, shape (n,) or (n, channels)) and rate of an Ogg Vorbis file.
    A file that does not open, or holds no samples, fails, as it does in the game."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "decoded.wav"
        result = subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], capture_output=True)
        if result.returncode != 0 or not wav.exists():
            why = result.stderr.decode(errors="replace")
            raise AssertionError(f"{path.name} does not decode: {why}")
        data, rate = read_wav(wav)
    if len(data) == 0:
        raise AssertionError(f"{path.name} decodes to nothing")
    return data, rate


def decoded(file):
    """A file of data/snd/, decoded once."""
    if file not in _decoded:
        _decoded[file] = decode(SOUND_FOLDER / file)
    return _decoded[file]


def db(value):
    return 20.0 * np.log10(max(float(value), 1e-9))


def rms_db(x):
    return db(np.sqrt(np.mean(np.square(x)))) if len(x) else -180.0


def window(x, rate, start, end):
    return x[int(start * rate) : int(end * rate)]


def mono(x):
    return x.mean(axis=1) if x.ndim == 2 else x


def seam_jumps(x):
    """How far the step from the last sample to the first stands out, for each channel:
    the jump and the change of slope across the seam, each divided by the 99th percentile
    of the same measure over the whole piece. Above 1 the seam is a click."""
    x = x if x.ndim == 2 else x[:, None]
    steps = np.abs(np.diff(x, axis=0))
    bends = np.abs(np.diff(x, 2, axis=0))
    jump = np.abs(x[0] - x[-1]) / np.percentile(steps, 99, axis=0)
    bend = np.abs(x[0] - 2 * x[-1] + x[-2]) / np.percentile(bends, 99, axis=0)
    return float(np.max(jump)), float(np.max(bend))


class SoundTableTest(unittest.TestCase):
    def test_table_lists_every_sound_the_game_opens_and_nothing_else(self):
        files = [row["file"] for row in make_sounds.read_table()]
        self.assertEqual(len(files), len(set(files)), "a file is listed twice")
        self.assertEqual(sorted(files), sorted(GAME_EFFECTS + GAME_MUSIC + GAME_VOICE))

    def test_the_tool_writes_exactly_the_table(self):
        files = [row["file"] for row in make_sounds.read_table()]
        self.assertEqual(sorted(f"{n}.ogg" for n in make_sounds.all_sound_names()), sorted(files))

    def test_ranges_are_ranges(self):
        for row in make_sounds.read_table():
            with self.subTest(row["file"]):
                self.assertLess(0, row["min_seconds"])
                self.assertLess(row["min_seconds"], row["max_seconds"])
                self.assertLess(row["min_peak"], row["max_peak"])
                self.assertLessEqual(row["max_peak"], 0.0)
                self.assertLess(row["min_rms"], row["max_rms"])

    def test_a_damaged_table_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            bad = Path(tmp) / "table.tsv"
            bad.write_text("click.ogg\t0.1\t0.2\t-2\n", encoding="utf-8")
            with self.assertRaises(ValueError):
                make_sounds.read_table(bad)


class SoundFilesTest(unittest.TestCase):
    def test_every_file_is_there_under_its_exact_name(self):
        present = {p.name for p in SOUND_FOLDER.iterdir()}
        for row in make_sounds.read_table():
            self.assertIn(row["file"], present)

    def test_no_stray_sound_files(self):
        listed = {row["file"] for row in make_sounds.read_table()}
        stray = sorted(p.name for p in SOUND_FOLDER.iterdir() if p.name not in listed)
        self.assertEqual(stray, [])

    def test_each_sound_measures_as_its_table_row_says(self):
        for row in make_sounds.read_table():
            with self.subTest(row["file"]):
                data, rate = decoded(row["file"])
                self.assertIn(rate, (22050, 44100))
                length = len(data) / rate
                self.assertGreaterEqual(length, row["min_seconds"])
                self.assertLessEqual(length, row["max_seconds"])
                peak = db(np.max(np.abs(data)))
                self.assertGreaterEqual(peak, row["min_peak"])
                self.assertLessEqual(peak, row["max_peak"])
                loudness = rms_db(data)
                self.assertGreaterEqual(loudness, row["min_rms"])
                self.assertLessEqual(loudness, row["max_rms"])

    def test_nothing_clips(self):
        for row in make_sounds.read_table():
            with self.subTest(row["file"]):
                data, _ = decoded(row["file"])
                self.assertEqual(int(np.sum(np.abs(data) >= 32767 / 32768)), 0)

    def test_effects_start_and_end_quietly(self):
        # a sound that starts or stops at a high level clicks each time it plays
        for file in GAME_EFFECTS + ["makersound.ogg"] + GAME_VOICE:
            with self.subTest(file):
                data, _ = decoded(file)
                x = mono(data)
                self.assertLess(abs(x[0]), 0.05)
                self.assertLess(np.max(np.abs(x[-8:])), 0.01)

    def test_effects_are_of_similar_loudness(self):
        # as a loudness meter hears them (the interface's ticks a little under the fight)
        levels = [loudness.momentary_max(*decoded(f)) for f in GAME_EFFECTS]
        self.assertLess(max(levels) - min(levels), 10.0, dict(zip(GAME_EFFECTS, levels)))

    def test_a_damaged_file_fails_to_decode(self):
        # the check must refuse a broken file rather than measure silence
        whole = (SOUND_FOLDER / "bell.ogg").read_bytes()
        # the stream's headers fill its first two pages; the sound starts on the third
        third_page = whole.index(b"OggS", whole.index(b"OggS", 4) + 4)
        headers = whole[:third_page]
        with tempfile.TemporaryDirectory() as tmp:
            cases = [("garbage", b"not a sound"), ("headers only", headers), ("empty", b"")]
            for name, content in cases:
                with self.subTest(name):
                    broken = Path(tmp) / "broken.ogg"
                    broken.write_bytes(content)
                    with self.assertRaises(AssertionError):
                        decode(broken)


class SoundCharacterTest(unittest.TestCase):
    def test_the_count_says_ten_numbers_850_ms_apart(self):
        # the fight screen counts one number every 850 ms from the moment the sound starts
        data, rate = decoded("count.ogg")
        x = mono(data)
        for k in range(1, 11):
            at = 0.85 * k
            word = rms_db(window(x, rate, at, at + 0.3))
            before = rms_db(window(x, rate, at - 0.25, at - 0.05))
            with self.subTest(number=k):
                self.assertGreater(word - before, 8.0)

    def test_the_crowd_swells_and_settles(self):
        data, rate = decoded("Crowd.ogg")
        x = mono(data)
        length = len(x) / rate
        start = rms_db(window(x, rate, 0.0, 0.4))
        middle = rms_db(window(x, rate, 0.8, 2.4))
        end = rms_db(window(x, rate, length - 1.0, length - 0.4))
        self.assertGreater(middle - start, 4.0)
        self.assertGreater(middle - end, 8.0)

    def test_heavier_blows_thump_lower(self):
        # the pitch of the thump: the power-weighted mean frequency below 1 kHz
        def thump_pitch(file):
            data, rate = decoded(file)
            power = np.abs(np.fft.rfft(mono(data))) ** 2
            f = np.fft.rfftfreq(len(mono(data)), 1.0 / rate)
            low = f < 1000.0
            return float(np.sum(f[low] * power[low]) / np.sum(power[low]))

        light, medium, heavy = (thump_pitch(f) for f in ("hit1.ogg", "hit2.ogg", "hit3.ogg"))
        self.assertGreater(light, medium * 1.1)
        self.assertGreater(medium, heavy * 1.1)

    def test_the_bell_rings_on(self):
        data, rate = decoded("bell.ogg")
        x = mono(data)
        strike = rms_db(window(x, rate, 0.0, 0.5))
        tail = rms_db(window(x, rate, 2.5, 3.0))
        self.assertGreater(tail, -45.0)
        self.assertGreater(strike - tail, 6.0)

    def test_the_makers_jingle_lasts_two_seconds(self):
        data, rate = decoded("makersound.ogg")
        self.assertAlmostEqual(len(data) / rate, 2.0, delta=0.05)


FIGHT_EFFECTS = [f for f in GAME_EFFECTS if f not in ("click.ogg", "over.ogg", "canc.ogg")]
STINGS = ["KO.ogg", "KO2.ogg", "TKO.ogg", "TKO2.ogg"]


def momentary(file):
    data, rate = decoded(file)
    return loudness.momentary_max(data, rate)


def coarse_spectrogram(file):
    """Levels in eight octave bands (63 Hz to 16 kHz) over ten slices of the sound, in dB
    below its loudest cell, floored at -60: what a glance at a spectrogram shows."""
    data, rate = decoded(file)
    x = mono(data)
    rows = []
    for part in np.array_split(x, 10):
        power = np.abs(np.fft.rfft(part)) ** 2
        f = np.fft.rfftfreq(len(part), 1.0 / rate)
        rows.append([10 * np.log10(power[(f >= lo) & (f < 2 * lo)].sum() + 1e-12)
                     for lo in (62.5, 125, 250, 500, 1000, 2000, 4000, 8000)])
    m = np.array(rows)
    return np.maximum(m - m.max(), -60.0)


class LoudnessTest(unittest.TestCase):
    def test_the_meter_reads_a_full_scale_kilohertz_tone_as_its_standard_level(self):
        # a 1 kHz sine at full scale reads -3.01 LUFS on a loudness meter, on each channel
        t = np.arange(RATE * 2) / RATE
        tone = np.sin(2 * np.pi * 1000 * t)
        self.assertAlmostEqual(loudness.integrated(tone, RATE), -3.01, delta=0.1)
        self.assertAlmostEqual(loudness.momentary_max(0.5 * tone, RATE), -9.03, delta=0.1)
        slow = np.sin(2 * np.pi * 1000 * np.arange(22050 * 2) / 22050)
        self.assertAlmostEqual(loudness.integrated(slow, 22050), -3.01, delta=0.1)

    def test_the_fight_effects_are_levelled_within_three_loudness_units(self):
        levels = {f: momentary(f) for f in FIGHT_EFFECTS}
        self.assertLessEqual(max(levels.values()) - min(levels.values()), 3.0, levels)

    def test_the_heavier_blow_sounds_louder(self):
        light, medium, heavy = (momentary(f) for f in ("hit1.ogg", "hit2.ogg", "hit3.ogg"))
        self.assertGreater(medium, light + 0.5)
        self.assertGreater(heavy, medium + 0.5)

    def test_the_four_stings_are_told_apart_at_a_glance(self):
        spectra = {f: coarse_spectrogram(f) for f in STINGS}
        for i, a in enumerate(STINGS):
            for b in STINGS[i + 1:]:
                with self.subTest(a=a, b=b):
                    self.assertGreater(float(np.mean(np.abs(spectra[a] - spectra[b]))), 7.0)

    def test_the_voice_reads_at_about_a_hundred_and_fifty_words_a_minute(self):
        for k, file in enumerate(GAME_VOICE):
            with self.subTest(file):
                data, rate = decoded(file)
                self.assertEqual(rate, make_voice.VOICE_RATE)
                words = make_voice.speakable(*make_voice.TUTORIAL_PANELS[k])
                self.assertAlmostEqual(make_voice.words_per_minute(words, mono(data)), 150, delta=8)

    def test_the_voice_clips_are_equally_loud(self):
        levels = [loudness.integrated(*decoded(f)) for f in GAME_VOICE]
        self.assertLess(max(levels) - min(levels), 1.0, levels)


class ThemeLoopTest(unittest.TestCase):
    def test_theme_is_stereo_and_at_least_a_minute(self):
        data, rate = decoded("theme.ogg")
        self.assertEqual(data.ndim, 2)
        self.assertGreaterEqual(len(data) / rate, 60.0)

    def test_the_end_joins_the_start_without_a_jump(self):
        data, _ = decoded("theme.ogg")
        jump, bend = seam_jumps(data)
        self.assertLess(jump, 1.0)
        self.assertLess(bend, 1.0)

    def test_no_drop_in_level_at_the_seam(self):
        data, rate = decoded("theme.ogg")
        x = mono(data)
        # over a second each side, so a downbeat does not count as a change of level
        self.assertLess(abs(rms_db(x[-rate:]) - rms_db(x[:rate])), 6.0)

    def test_the_loop_is_whole_bars_to_the_sample(self):
        # the stream starts again on the downbeat only if no sample is lost or added
        data, rate = decoded("theme.ogg")
        self.assertEqual(rate, RATE)
        self.assertEqual(len(data), make_theme.BAR_COUNT * make_theme.BAR)

    def test_the_seam_check_catches_a_cut(self):
        # the same music cut anywhere but at its loop point must fail the check
        data, _ = decoded("theme.ogg")
        for cut in (1000, 3150, 20000, 100000):
            with self.subTest(cut=cut):
                jump, bend = seam_jumps(data[:-cut])
                self.assertGreater(max(jump, bend), 1.0)


class SynthesisTest(unittest.TestCase):
    def test_a_wrapped_note_continues_at_the_front(self):
        loop = np.zeros(10)
        place(loop, np.arange(1.0, 5.0), 8, wrap=True)
        self.assertEqual(loop.tolist(), [3, 4, 0, 0, 0, 0, 0, 0, 1, 2])
        plain = np.zeros(10)
        place(plain, np.arange(1.0, 5.0), 8)
        self.assertEqual(plain.tolist(), [0, 0, 0, 0, 0, 0, 0, 0, 1, 2])

    def test_a_sound_longer_than_the_loop_wraps_round_more_than_once(self):
        loop = np.zeros(3)
        place(loop, np.ones(7), 2, wrap=True)
        self.assertEqual(loop.tolist(), [2, 2, 3])

    def test_the_frequency_filter_keeps_the_lows_and_cuts_the_highs(self):
        t = np.arange(RATE) / RATE
        low, high = np.sin(2 * np.pi * 200 * t), np.sin(2 * np.pi * 8000 * t)
        out = shape(low + high, lambda f: lowpass_gain(f, 1000.0, 2))
        self.assertAlmostEqual(float(np.dot(out, low) / np.dot(low, low)), 1.0, delta=0.01)
        self.assertLess(abs(float(np.dot(out, high) / np.dot(high, high))), 0.02)

    def test_a_moving_filter_of_unit_gain_leaves_the_sound_alone(self):
        x = np.random.default_rng(5).standard_normal(20000)
        out = moving_filter(x, lambda t, f: np.ones_like(f))
        self.assertLess(float(np.max(np.abs(out - x))), 1e-9)

    def test_normalise_puts_the_peak_where_asked(self):
        x = normalise(np.array([0.1, -0.4, 0.2]), -6.0)
        self.assertAlmostEqual(20 * np.log10(np.max(np.abs(x))), -6.0, places=9)
        self.assertEqual(normalise(np.zeros(3), -1.0).tolist(), [0.0, 0.0, 0.0])

    def test_synthesis_repeats_exactly(self):
        self.assertTrue(np.array_equal(make_sounds.hit2(), make_sounds.hit2()))
        self.assertTrue(np.array_equal(make_sounds.miss1(), make_sounds.miss1()))

    def test_the_voice_reads_capitals_and_slashes_as_words(self):
        spoken = make_voice.speakable("FIGHT SET!", "Press F1, then OK.\nUse the left/right arrow")
        self.assertEqual(spoken, "fight set! Press F1, then OK. Use the left or right arrow.")

    def test_blank_lines_of_a_panel_are_pauses_not_words(self):
        self.assertEqual(make_voice.speakable("Title", "First\n \nSecond"), "Title. First. Second.")

    def test_each_clip_reads_its_panel(self):
        # clip 7 is played when the booking is made, so it reads the FIGHT SET! panel
        self.assertEqual(len(make_voice.TUTORIAL_PANELS), len(GAME_VOICE))
        self.assertEqual(make_voice.TUTORIAL_PANELS[0][0], "QUICKSTART TUTORIAL")
        self.assertEqual(make_voice.TUTORIAL_PANELS[6][0], "FIGHT SET!")
        self.assertEqual(make_voice.TUTORIAL_PANELS[7][0], "FINAL STEP")


if __name__ == "__main__":
    unittest.main()
