#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Make every sound in data/snd/: effects, jingles, the title music and the voice.

Usage (from the repository root, with python3-numpy, vorbis-tools and espeak-ng):

    /usr/bin/python3 tools/make_sounds.py              # write every sound
    /usr/bin/python3 tools/make_sounds.py bell theme   # only these (names without .ogg)
    /usr/bin/python3 tools/make_sounds.py --check      # rebuild in a temporary folder and
                                                       # compare with data/snd/
    /usr/bin/python3 tools/make_sounds.py --stats      # length, peak, RMS and loudness of data/snd/

Every sound is synthesised here from fixed seeds (numpy), the spoken parts by espeak-ng,
and encoded by oggenc with a fixed serial number, so the same tool versions give the
same bytes. tools/sound_table.tsv lists what each file must measure; the suite checks
the files against it (tests/sound/).
"""

import argparse
import filecmp
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

import loudness  # noqa: E402
import make_theme  # noqa: E402
import make_voice  # noqa: E402
from sound_synth import (  # noqa: E402
    RATE,
    additive,
    bandpass_gain,
    decay,
    fade_edges,
    highpass_gain,
    lowpass_gain,
    midi_frequency,
    moving_filter,
    normalise,
    peak_gain,
    pink,
    place,
    read_wav,
    reverb,
    rng,
    saw_harmonics,
    seconds,
    shape,
    smooth_random,
    soft_clip,
    white,
    write_ogg,
)

ROOT = Path(__file__).resolve().parent.parent
SOUND_FOLDER = ROOT / "data" / "snd"

EFFECT_PEAK_DBFS = -1.3  # Vorbis lifts the peaks a few tenths: about -1 dBFS decoded
EFFECT_QUALITY = 4  # Vorbis quality: clean transients at a few kilobytes a clip

# Each effect's loudness as its loudest 400 ms (momentary LUFS, tools/loudness.py). The
# fight's sounds sit within a few LU of each other, the heavy blow above the medium above the
# light; the interface's click and hover tick stay under the game, the refusal a little above.
EFFECT_LOUDNESS = {
    "click": -21.0, "over": -23.0, "canc": -17.0,
    "hit1": -16.0, "hit2": -15.0, "hit3": -14.0, "miss1": -16.0, "miss2": -16.0,
    "Fall": -15.0, "bell": -15.5, "Crowd": -15.5, "count": -15.5,
    "KO": -14.5, "KO2": -14.5, "TKO": -14.5, "TKO2": -14.5,
}  # fmt: skip


def limit(x, ceiling):
    """Peaks above 70% of the ceiling rounded off toward it; everything below left alone."""
    knee = 0.7 * ceiling
    over = np.abs(x) > knee
    y = np.array(x, dtype=float)
    y[over] = np.sign(x[over]) * (knee + (ceiling - knee) * np.tanh((np.abs(x[over]) - knee) / (ceiling - knee)))
    return y


def level(x, target, peak_dbfs=EFFECT_PEAK_DBFS):
    """x at the target momentary loudness; where that would push its peaks past peak_dbfs,
    a limiter rounds them off rather than letting them clip."""
    ceiling = 10.0 ** (peak_dbfs / 20.0)
    x = normalise(x, peak_dbfs)
    gain, y = 1.0, x
    for _ in range(10):
        y = x * gain
        if np.max(np.abs(y)) > 0.7 * ceiling:
            y = limit(y, ceiling)
        got = loudness.momentary_max(y, RATE)
        if abs(got - target) < 0.05:
            break
        gain *= 10.0 ** ((target - got) / 20.0)
    return y


# --- interface ----------------------------------------------------------------


def click():
    """A soft click: a short damped knock with a little ping, no sharp edge."""
    n = seconds(0.06)
    t = np.arange(n) / RATE
    knock = np.sin(2 * np.pi * 620 * t) * decay(n, 0.006, 0.0008)
    ping = 0.45 * np.sin(2 * np.pi * 1750 * t) * decay(n, 0.012, 0.0008)
    tick = shape(white(n, rng(11)), lambda f: bandpass_gain(f, 800, 4000)) * decay(n, 0.002)
    return fade_edges(knock + ping + 0.25 * tick / np.max(np.abs(tick)), 0.001, 0.01)


def over():
    """The hover tick: tiny, high and dry."""
    n = seconds(0.035)
    t = np.arange(n) / RATE
    tone = np.sin(2 * np.pi * 3100 * t) * decay(n, 0.004, 0.0004)
    tone += 0.3 * np.sin(2 * np.pi * 4650 * t) * decay(n, 0.0025, 0.0004)
    return fade_edges(tone, 0.0003, 0.008)


def canc():
    """The refusal buzz: two short low buzzes, a little out of tune with each other."""
    out = np.zeros(seconds(0.3))
    for start, base in ((0.0, 116.0), (0.14, 110.0)):
        n = seconds(0.11)
        env = np.minimum(1.0, np.arange(n) / seconds(0.004)) * np.minimum(
            1.0, (n - np.arange(n)) / seconds(0.02)
        )
        env *= np.exp(-np.arange(n) / seconds(0.05))  # a buzz that dies, not a drone
        buzz = additive(np.full(n, base), [1.0 / k if k % 2 else 0.6 / k for k in range(1, 40)])
        buzz += 0.7 * additive(np.full(n, base * 1.06), [1.0 / k for k in range(1, 30)])
        buzz = shape(buzz, lambda f: lowpass_gain(f, 2200, 2) * highpass_gain(f, 90, 1))
        place(out, buzz * env, seconds(start))
    return fade_edges(soft_clip(out / np.max(np.abs(out)), 1.5), 0.001, 0.01)


# --- the fight ------------------------------------------------------------------


def punch(seed, thump_from, thump_to, thump_tau, slap_tau, slap_gain, crunch, length):
    """A landed blow: a low thump whose pitch drops, a slap of glove on skin on top,
    for heavy blows a crunch, and a small room around it."""
    g = rng(seed)
    n = seconds(length)
    t = np.arange(n) / RATE
    freq = thump_to + (thump_from - thump_to) * np.exp(-t / 0.025)
    thump = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay(n, thump_tau, 0.002)
    body = shape(white(n, g), lambda f: lowpass_gain(f, 400, 2)) * decay(n, 0.03, 0.001)
    slap = shape(
        white(n, g), lambda f: bandpass_gain(f, 900, 5500, 2) * peak_gain(f, 2600, 900, 1.5)
    )
    slap *= decay(n, slap_tau, 0.0004)
    mix = thump + 0.6 * body / np.max(np.abs(body)) + slap_gain * slap / np.max(np.abs(slap))
    if crunch:
        for at in (0.012, 0.027, 0.041):
            grain_n = seconds(0.03)
            grain = shape(white(grain_n, g), lambda f: bandpass_gain(f, 300, 1800, 2))
            grain *= decay(grain_n, 0.008, 0.0005)
            place(mix, crunch * grain / np.max(np.abs(grain)), seconds(at))
    wet = reverb(soft_clip(mix / np.max(np.abs(mix)), 2.0), 0.08, 0.25, 0.22, seed + 1, 4000)
    return fade_edges(wet[:n], 0.0003, 0.03)


def hit1():
    """A light blow: a jab, more slap than thump."""
    return punch(101, 190, 110, 0.045, 0.012, 0.9, 0.0, 0.28)


def hit2():
    """A medium blow."""
    return punch(102, 150, 75, 0.08, 0.016, 0.75, 0.25, 0.4)


def hit3():
    """A heavy blow: deep, long and with a crunch."""
    return punch(103, 120, 48, 0.16, 0.02, 0.6, 0.55, 0.65)


def whoosh(seed, length, low, high, peak_at):
    """A fist cutting the air: noise through a band that rises and falls with the swing."""
    g = rng(seed)
    n = seconds(length)
    noise = pink(n, g)

    def band(t, f):
        x = min(max(t / length, 0.0), 1.0)
        swing = np.sin(np.pi * min(x / peak_at, 1.0) * 0.5) if x < peak_at else np.cos(
            np.pi * 0.5 * (x - peak_at) / (1 - peak_at)
        )
        centre = low * (high / low) ** swing
        return np.exp(-((np.log(np.maximum(f, 1.0) / centre) / 0.55) ** 2))

    air = moving_filter(noise, band)
    x = np.arange(n) / n
    env = np.where(x < peak_at, (x / peak_at) ** 2, ((1 - x) / (1 - peak_at)) ** 1.5)
    return fade_edges(air * env, 0.002, 0.02)


def miss1():
    return whoosh(201, 0.32, 350, 2400, 0.45)


def miss2():
    return whoosh(202, 0.45, 250, 1600, 0.55)


def fall():
    """A boxer hitting the canvas: a heavy body thud, the slap of the canvas, a second,
    smaller bounce and the ring boards ringing under it."""
    g = rng(301)
    n = seconds(1.1)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for at, gain, f_from, f_to, tau in ((0.0, 1.0, 95, 42, 0.22), (0.14, 0.45, 110, 55, 0.1)):
        m = n - seconds(at)
        tt = t[:m]
        freq = f_to + (f_from - f_to) * np.exp(-tt / 0.04)
        thud = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay(m, tau, 0.003)
        canvas = shape(white(m, g), lambda f: bandpass_gain(f, 150, 2500, 2))
        canvas *= decay(m, 0.05, 0.001)
        place(out, gain * (thud + 0.5 * canvas / np.max(np.abs(canvas))), seconds(at))
    boards = additive(np.full(n, 68.0), [1.0, 0.0, 0.3, 0.0, 0.1]) * decay(n, 0.35, 0.01)
    out += 0.2 * boards
    wet = reverb(soft_clip(out / np.max(np.abs(out)), 1.8), 0.15, 0.6, 0.5, 302, 3500)
    return fade_edges(wet[:n], 0.0005, 0.15)


BELL_PARTIALS = [  # (ratio to the strike tone, amplitude, decay time in seconds)
    (1.0, 1.0, 2.4),
    (1.0017, 0.6, 2.2),
    (2.76, 0.55, 1.3),
    (2.7645, 0.3, 1.2),
    (5.40, 0.35, 0.7),
    (8.93, 0.22, 0.4),
    (13.34, 0.12, 0.22),
    (0.503, 0.25, 3.0),
]


def bell_strike(base, length, seed):
    """One strike of a bell: its partials, each with its own decay, and the hammer's tick."""
    g = rng(seed)
    m = seconds(length)
    t = np.arange(m) / RATE
    ring = np.zeros(m)
    for ratio, amp, tau in BELL_PARTIALS:
        ring += amp * np.sin(2 * np.pi * base * ratio * t + g.uniform(0, 2 * np.pi)) * decay(m, tau, 0.0008)
    hammer = shape(white(m, g), lambda f: highpass_gain(f, 2500, 2)) * decay(m, 0.003)
    return ring + 0.5 * hammer / np.max(np.abs(hammer))


def bell():
    """The ring bell, struck three times: bright metallic partials, each with its own
    decay, pairs slightly detuned so the ring shimmers, and a long fading tail."""
    g = rng(401)
    length = 4.2
    n = seconds(length)
    partials = [  # (ratio to the strike tone, amplitude, decay time in seconds)
        (1.0, 1.0, 2.4),
        (1.0017, 0.6, 2.2),
        (2.76, 0.55, 1.3),
        (2.7645, 0.3, 1.2),
        (5.40, 0.35, 0.7),
        (8.93, 0.22, 0.4),
        (13.34, 0.12, 0.22),
        (0.503, 0.25, 3.0),
    ]
    base = 830.0
    out = np.zeros(n)
    for strike, at in enumerate((0.0, 0.26, 0.52)):
        m = n - seconds(at)
        t = np.arange(m) / RATE
        ring = np.zeros(m)
        for ratio, amp, tau in partials:
            phase = g.uniform(0, 2 * np.pi)
            ring += amp * np.sin(2 * np.pi * base * ratio * t + phase) * decay(m, tau, 0.0008)
        hammer = shape(white(m, g), lambda f: highpass_gain(f, 2500, 2)) * decay(m, 0.003)
        ring += 0.5 * hammer / np.max(np.abs(hammer))
        # a strike damps what still rings from the last one a little
        out *= np.concatenate([np.ones(seconds(at)), np.full(m, 0.8)]) if strike else 1.0
        place(out, ring, seconds(at))
    wet = reverb(out / np.max(np.abs(out)), 0.18, 1.2, 1.6, 402, 7000)
    return fade_edges(wet[:n], 0.0005, 0.6)


def crowd_layer(n, seed, envelope, voices=48, claps=160):
    """A crowd: a bed of babble (noise with a vowel's formants, in many separately
    swelling bands), many voices shouting on their own pitch, and hand claps.
    envelope (0..1 per sample) sets how excited it is."""
    g = rng(seed)
    out = np.zeros(n)
    for band in range(10):
        centre = 450 + 190 * band
        bed = shape(
            pink(n, g),
            lambda f, c=centre: bandpass_gain(f, c * 0.55, c * 1.8, 2)
            * peak_gain(f, 650, 220, 1.2)
            * peak_gain(f, 1250, 380, 0.8),
        )
        wobble = 0.6 + 0.4 * smooth_random(n, 5.0, g)
        out += bed / np.std(bed) * wobble
    out *= 0.5
    t = np.arange(n) / RATE
    for _ in range(voices):
        start = g.uniform(-0.5, n / RATE - 0.8)
        dur = g.uniform(0.6, 2.4)
        f0 = g.uniform(150, 430)
        glide = g.uniform(1.0, 1.35)
        s0, s1 = max(0, seconds(start)), min(n, seconds(start + dur))
        if s1 - s0 < seconds(0.2):
            continue
        tt = t[s0:s1] - start
        x = np.clip(tt / dur, 0.0, 1.0)
        freq = f0 * (1 + (glide - 1) * np.sin(np.pi * np.minimum(x * 1.4, 1.0) * 0.5))
        freq *= 1 + 0.012 * np.sin(2 * np.pi * g.uniform(4.5, 6.5) * tt)
        amps = [
            (1.0 / k) * (peak_gain(k * f0, 700, 250, 2.5) * peak_gain(k * f0, 1200, 350, 1.5) - 1.0)
            for k in range(1, 22)
        ]
        voice = additive(freq, amps)
        env = np.sin(np.pi * x) ** 0.6
        out[s0:s1] += 0.9 * voice / np.max(np.abs(voice)) * env * envelope[s0:s1]
    for _ in range(claps):
        at = g.uniform(0, n / RATE - 0.05)
        s = seconds(at)
        if g.uniform() > envelope[s]:
            continue
        m = seconds(0.02)
        clap = shape(white(m, g), lambda f: bandpass_gain(f, 900, 5000, 2)) * decay(m, 0.004)
        place(out, 1.2 * clap / np.max(np.abs(clap)), s)
    return out


def crowd_envelope(n, points):
    """A smooth curve through (time, level) points."""
    t = np.arange(n) / RATE
    times = np.array([p[0] for p in points])
    levels = np.array([p[1] for p in points])
    return np.interp(t, times, levels)


def crowd():
    """The crowd roar: murmuring, swelling to a roar within a second, settling again."""
    length = 5.5
    n = seconds(length)
    env = crowd_envelope(
        n, [(0, 0.2), (0.25, 0.5), (0.9, 1.0), (2.2, 0.95), (3.6, 0.5), (4.8, 0.22), (5.5, 0.1)]
    )
    roar = crowd_layer(n, 501, env) * (0.35 + 0.65 * env)
    # two fans whistling through their fingers as the roar peaks
    for at, f0, dur in ((0.7, 2650.0, 0.55), (1.5, 2300.0, 0.7)):
        m = seconds(dur)
        t = np.arange(m) / RATE
        glide = f0 * (1 + 0.12 * np.sin(np.pi * t / dur)) * (1 + 0.004 * np.sin(2 * np.pi * 9 * t))
        whistle = np.sin(2 * np.pi * np.cumsum(glide) / RATE) * np.sin(np.pi * t / dur) ** 0.5
        place(roar, 0.25 * np.max(np.abs(roar)) * whistle, seconds(at))
    roar = shape(roar, lambda f: highpass_gain(f, 160, 2) * lowpass_gain(f, 7000, 2))
    wet = reverb(roar / np.max(np.abs(roar)), 0.35, 1.5, 1.8, 502, 5000)
    return fade_edges(wet[:n], 0.05, 0.8)


def count():
    """The referee's count, one to ten, each number 850 ms after the last (the pace the
    fight screen counts at: the first number falls 850 ms after the count starts, ten
    comes with the bell), over a low murmur of the crowd."""
    length = 9.6
    n = seconds(length)
    out = np.zeros(n)
    words = ["One!", "Two!", "Three!", "Four!", "Five!"]
    words += ["Six!", "Seven!", "Eight!", "Nine!", "Ten!"]
    for k, word in enumerate(words, start=1):
        spoken = make_voice.speak(word, voice="en-us", speed=150, pitch=28, amplitude=180)
        spoken = np.trim_zeros(np.where(np.abs(spoken) < 1e-3, 0.0, spoken))
        spoken = make_voice.to_full_rate(spoken)
        # the referee shouts: a firmer voice with its top a little pushed
        spoken = soft_clip(spoken / np.max(np.abs(spoken)) * 1.4, 1.6)
        place(out, spoken, seconds(0.85 * k - 0.04))
    out = reverb(out / np.max(np.abs(out)), 0.22, 1.0, 1.1, 601, 5000)[:n]
    murmur_env = crowd_envelope(n, [(0, 0.25), (length, 0.25)])
    murmur = crowd_layer(n, 602, murmur_env, voices=20, claps=0)
    murmur = shape(murmur, lambda f: bandpass_gain(f, 200, 3000, 2))
    out = out / np.max(np.abs(out)) + 0.09 * murmur / np.max(np.abs(murmur))
    return fade_edges(out, 0.05, 0.4)


# --- stings -------------------------------------------------------------------


def brass(note, length, level=1.0, scoop=0.3, vibrato=0.004, seed=0, brightness=0.92):
    """A brass-like note: a sawtooth whose upper harmonics open up as it gets louder,
    a slight scoop up to pitch at the attack, vibrato as it sustains."""
    g = rng(seed)
    f0 = midi_frequency(note) * (1 + g.uniform(-0.002, 0.002))
    rise = seconds(0.035)
    env = np.concatenate([np.linspace(0, 1, rise), np.ones(max(1, seconds(length) - rise))])
    env *= np.exp(-np.arange(len(env)) / RATE / max(length * 1.2, 0.3)) * 0.3 + 0.7
    release = seconds(0.18)
    env = np.concatenate([env, env[-1] * np.linspace(1, 0, release) ** 2])
    n = len(env)
    t = np.arange(n) / RATE
    freq = f0 * (1 - 0.03 * scoop * np.exp(-t / 0.03))
    freq *= 1 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.minimum(1.0, t / 0.4)
    dark = additive(freq, saw_harmonics(f0 * 1.05, 0.55))
    bright = additive(freq, saw_harmonics(f0 * 1.05, brightness))
    openness = env**1.5
    return level * env * (dark * (1 - openness) + bright * openness)


def timpani(note, seed, length=1.2):
    g = rng(seed)
    n = seconds(length)
    t = np.arange(n) / RATE
    f0 = midi_frequency(note)
    freq = f0 * (1 + 0.06 * np.exp(-t / 0.05))
    drum = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay(n, 0.5, 0.002)
    drum += 0.4 * np.sin(2 * np.pi * np.cumsum(freq * 1.5) / RATE) * decay(n, 0.25, 0.002)
    skin = shape(white(n, g), lambda f: lowpass_gain(f, 900, 2)) * decay(n, 0.04, 0.001)
    return drum + 0.5 * skin / np.max(np.abs(skin))


def cymbal(seed, length=2.0):
    g = rng(seed)
    n = seconds(length)
    wash = shape(white(n, g), lambda f: highpass_gain(f, 4000, 2) * peak_gain(f, 7500, 2500, 1.0))
    return wash / np.max(np.abs(wash)) * decay(n, 0.6, 0.002)


def sting(hits, length, seed, with_cymbal=True, brightness=0.92):
    """A short fanfare: hits is a list of (start seconds, length seconds, notes, level)."""
    n = seconds(length)
    out = np.zeros(n + seconds(0.5))
    for i, (at, dur, notes, level) in enumerate(hits):
        for j, note in enumerate(notes):
            place(out, brass(note, dur, level, seed=seed + 10 * i + j, brightness=brightness), seconds(at))
    out /= np.max(np.abs(out))
    last = hits[-1][0]
    place(out, 0.9 * timpani(hits[0][2][0] - 24, seed + 1), 0)
    place(out, 0.9 * timpani(hits[-1][2][0] - 24, seed + 2), seconds(last))
    if with_cymbal:
        place(out, 0.35 * cymbal(seed + 3), seconds(last))
    wet = reverb(soft_clip(out / np.max(np.abs(out)), 1.3), 0.3, 1.2, 1.3, seed + 4, 6000)
    return fade_edges(wet[:n], 0.001, 0.5)


def ko():
    """Knockout: the call to glory on brass, da-da-DAAA, up to a bright major chord and a
    cymbal crash."""
    return sting(
        [
            (0.0, 0.14, [67, 60], 0.8),
            (0.18, 0.14, [67, 60], 0.8),
            (0.36, 1.3, [72, 67, 64, 60], 1.0),
        ],
        2.4,
        701,
    )


def pluck(note, length, seed, brightness=0.9):
    """A bright synthesised pluck: a sawtooth that opens and closes within a tenth."""
    g = rng(seed)
    n = seconds(length)
    t = np.arange(n) / RATE
    f0 = midi_frequency(note) * (1 + g.uniform(-0.001, 0.001))
    tone = additive(np.full(n, f0), saw_harmonics(f0, brightness))
    return tone * decay(n, 0.12, 0.002) * (1 + 0.6 * np.exp(-t / 0.02))


def ko2():
    """Knockout, second version: a synthesised run racing up three octaves over a deep drum,
    into a held bright chord while the crowd's cheer swells under it."""
    length = 2.8
    n = seconds(length)
    out = np.zeros(n + seconds(0.5))
    run = [48, 52, 55, 60, 64, 67, 72, 76, 79, 84]
    for k, note in enumerate(run):
        place(out, 0.5 * pluck(note, 0.35, 740 + k), seconds(0.06 * k))
    for j, note in enumerate((72, 76, 79, 84)):
        held = additive(np.full(seconds(1.9), midi_frequency(note)), saw_harmonics(midi_frequency(note), 0.8))
        env = np.minimum(1.0, np.arange(len(held)) / seconds(0.02)) * np.exp(-np.arange(len(held)) / RATE / 1.2)
        place(out, 0.3 * held * env * (1 + 0.004 * j), seconds(0.62))
    place(out, 1.2 * timpani(36, 745, 1.4), seconds(0.6))
    out /= np.max(np.abs(out))
    cheer_env = crowd_envelope(n, [(0, 0.0), (0.5, 0.2), (1.2, 1.0), (2.8, 0.6)])
    cheer = crowd_layer(n, 746, cheer_env, voices=24, claps=80) * cheer_env
    cheer = shape(cheer, lambda f: highpass_gain(f, 300, 2))
    place(out, 0.55 * cheer / np.max(np.abs(cheer)), 0)
    wet = reverb(soft_clip(out / np.max(np.abs(out)), 1.4), 0.25, 1.0, 1.0, 747, 8000)
    return fade_edges(wet[:n], 0.001, 0.5)


def tko():
    """Stoppage: two heavy stabs of low brass in a dark minor, the timpani under them, no
    cymbal: the fight is taken away rather than won outright."""
    return sting(
        [
            (0.0, 0.3, [41, 48, 53, 56], 1.0),
            (0.5, 1.2, [40, 47, 52, 55], 1.0),
        ],
        2.1,
        721,
        with_cymbal=False,
        brightness=0.45,
    )


def tko2():
    """Stoppage, second version: the ring bell rung four times fast, as the referee waves it
    off, over a low horn falling a fifth."""
    length = 2.4
    n = seconds(length)
    out = np.zeros(n + seconds(0.5))
    b = bell_strike(1040.0, 1.4, 751)
    for k in range(4):
        place(out, b, seconds(0.16 * k))
    out /= np.max(np.abs(out))
    horn = brass(50, 0.6, 0.7, seed=752)
    place(out, 0.6 * horn / np.max(np.abs(horn)), seconds(0.2))
    horn = brass(43, 1.2, 0.8, seed=753)
    place(out, 0.7 * horn / np.max(np.abs(horn)), seconds(0.85))
    wet = reverb(out / np.max(np.abs(out)), 0.2, 1.2, 1.2, 754, 7000)
    return fade_edges(wet[:n], 0.001, 0.5)


# --- the maker's jingle ---------------------------------------------------------


def fm_bell(note, length, seed, ratio=3.5, index=2.2):
    """A glassy mallet tone by frequency modulation; the modulation fades faster than
    the tone, so it starts bright and mellows."""
    g = rng(seed)
    n = seconds(length)
    t = np.arange(n) / RATE
    f = midi_frequency(note)
    mod_env = index * np.exp(-t / 0.25)
    phase = g.uniform(0, 2 * np.pi)
    tone = np.sin(2 * np.pi * f * t + phase + mod_env * np.sin(2 * np.pi * f * ratio * t))
    return tone * decay(n, 0.7, 0.002)


def makersound():
    """The maker's jingle beside the logo: two seconds, a bright four-note figure over a
    swelling chord that resolves and fades out by the end."""
    length = 2.0
    n = seconds(length)
    out = np.zeros(n)
    for i, (at, note) in enumerate(((0.0, 76), (0.12, 80), (0.24, 83), (0.38, 88))):
        place(out, 0.8 * fm_bell(note, length - at, 801 + i), seconds(at))
    t = np.arange(n) / RATE
    swell = np.minimum(1.0, t / 0.5) * np.exp(-np.maximum(0.0, t - 0.6) / 0.6)
    pad = np.zeros(n)
    for j, note in enumerate((52, 59, 64, 68, 71)):
        for detune in (-0.004, 0.004):
            f = midi_frequency(note) * (1 + detune)
            pad += additive(np.full(n, f), saw_harmonics(f, 0.6), phase_offset=0.13 * j)
    pad = shape(pad, lambda f: lowpass_gain(f, 2500, 2))
    out = out / np.max(np.abs(out)) + 0.5 * swell * pad / np.max(np.abs(pad))
    wet = reverb(out / np.max(np.abs(out)), 0.3, 1.2, 1.2, 809, 8000)
    return fade_edges(wet[:n], 0.002, 0.7)


# --- the table of sounds --------------------------------------------------------

# The sixteen effects the game loads at start-up, by file name (without .ogg).
EFFECTS = {
    "click": click,
    "over": over,
    "canc": canc,
    "Crowd": crowd,
    "Fall": fall,
    "hit1": hit1,
    "hit2": hit2,
    "hit3": hit3,
    "miss1": miss1,
    "miss2": miss2,
    "bell": bell,
    "count": count,
    "KO": ko,
    "KO2": ko2,
    "TKO": tko,
    "TKO2": tko2,
}
EFFECT_COUNT = 16
assert len(EFFECTS) == EFFECT_COUNT and sorted(EFFECTS) == sorted(EFFECT_LOUDNESS)


TABLE = Path(__file__).resolve().parent / "sound_table.tsv"


def read_table(path=TABLE):
    """The rows of tools/sound_table.tsv as dictionaries: file, the six limits as floats,
    and what the sound is."""
    rows = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 8:
            raise ValueError(f"{path}: expected 8 columns: {line!r}")
        limits = [float(c) for c in cells[1:7]]
        rows.append(
            dict(
                file=cells[0],
                min_seconds=limits[0],
                max_seconds=limits[1],
                min_peak=limits[2],
                max_peak=limits[3],
                min_rms=limits[4],
                max_rms=limits[5],
                what=cells[7],
            )
        )
    return rows


def all_sound_names():
    """Every file this tool writes, without the .ogg, in the order it writes them."""
    return list(EFFECTS) + ["makersound", "theme"] + make_voice.clip_names()


def write_sound(name, folder):
    folder = Path(folder)
    path = folder / f"{name}.ogg"
    serial = 1 + all_sound_names().index(name)
    if name in EFFECTS:
        write_ogg(path, level(EFFECTS[name](), EFFECT_LOUDNESS[name]), EFFECT_QUALITY, serial=serial)
    elif name == "makersound":
        write_ogg(path, normalise(makersound(), EFFECT_PEAK_DBFS), EFFECT_QUALITY, serial=serial)
    elif name == "theme":
        write_ogg(path, make_theme.theme(), make_theme.QUALITY, serial=serial)
    else:
        clip, rate = make_voice.tutorial_clip(name)
        write_ogg(path, clip, make_voice.QUALITY, rate=rate, serial=serial)


def measure(path):
    """Length in seconds, peak and RMS in dBFS, and the count of samples at full scale."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "decoded.wav"
        subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)
        data, rate = read_wav(wav)
    peak = float(np.max(np.abs(data)))
    rms = float(np.sqrt(np.mean(data**2)))
    clipped = int(np.sum(np.abs(data) >= 32767 / 32768))
    db = lambda v: 20 * np.log10(max(v, 1e-9))  # noqa: E731
    return len(data) / rate, db(peak), db(rms), clipped


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("names", nargs="*", help="sounds to make (default: all)")
    parser.add_argument("--check", action="store_true", help="compare a rebuild with data/snd/")
    parser.add_argument("--stats", action="store_true", help="print what data/snd/ measures")
    args = parser.parse_args()
    names = args.names or all_sound_names()
    unknown = [n for n in names if n not in all_sound_names()]
    if unknown:
        parser.error("no such sound: " + ", ".join(unknown))
    if args.stats:
        print(f"{'file':18} {'seconds':>8} {'peak dB':>8} {'RMS dB':>8} {'clipped':>8} {'M LUFS':>7} {'I LUFS':>7}")
        for name in names:
            length, peak, rms, clipped = measure(SOUND_FOLDER / f"{name}.ogg")
            data, rate = loudness.decode(SOUND_FOLDER / f"{name}.ogg")
            print(f"{name + '.ogg':18} {length:8.3f} {peak:8.2f} {rms:8.2f} {clipped:8d}"
                  f" {loudness.momentary_max(data, rate):7.1f} {loudness.integrated(data, rate):7.1f}")
        return 0
    if args.check:
        differ = []
        with tempfile.TemporaryDirectory() as tmp:
            for name in names:
                write_sound(name, tmp)
                mine = SOUND_FOLDER / f"{name}.ogg"
                fresh = Path(tmp) / f"{name}.ogg"
                if not mine.exists() or not filecmp.cmp(mine, fresh, shallow=False):
                    differ.append(name)
        for name in differ:
            print(f"differs: data/snd/{name}.ogg", file=sys.stderr)
        return 1 if differ else 0
    SOUND_FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        write_sound(name, SOUND_FOLDER)
        print(f"wrote data/snd/{name}.ogg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
