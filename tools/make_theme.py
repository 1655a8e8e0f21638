# SPDX-License-Identifier: GPL-3.0-or-later
"""The title music: an original piece for drums, bass, pad and a lead hook, in A minor at
105 beats a minute, 28 bars (64 seconds).

It is rendered as a loop: everything that rings past the last bar (pad releases, the
lead's echo, the reverb) is added back at the front, so the last sample leads into the
first exactly as any two neighbouring samples do, and the piece loops without a click.
"""

import numpy as np

from sound_synth import (
    RATE,
    decay,
    highpass_gain,
    bandpass_gain,
    lowpass_gain,
    midi_frequency,
    normalise,
    pan,
    place,
    rng,
    room_impulse,
    saw_harmonics,
    shape,
    soft_clip,
    table_oscillator,
    wavetable,
    white,
)

QUALITY = 3
PEAK_DBFS = -1.3  # decoded, Vorbis lifts the peaks to about -1 dBFS
STEP = 6300  # samples in a sixteenth note at 105 beats a minute
BAR = 16 * STEP
BAR_COUNT = 28
LENGTH = BAR_COUNT * BAR
assert STEP * 4 * 105 == RATE * 60

# chord name -> (bass root, pad notes)
CHORDS = {
    "Am": (45, (57, 60, 64)),
    "F": (41, (57, 60, 65)),
    "C": (48, (55, 60, 64)),
    "G": (43, (55, 59, 62)),
    "Dm": (38, (57, 62, 65)),
    "E": (40, (56, 59, 64)),
}

# The sections, four bars each: (name, chords)
SECTIONS = [
    ("intro", ["Am", "F", "C", "G"]),
    ("groove", ["Am", "F", "C", "G"]),
    ("groove", ["Am", "F", "C", "G"]),
    ("hook", ["Am", "F", "C", "G"]),
    ("hook", ["Am", "F", "C", "G"]),
    ("break", ["Dm", "Am", "F", "E"]),
    ("outro", ["Am", "F", "G", "E"]),
]
assert len(SECTIONS) * 4 == BAR_COUNT

# The hook over four bars: (start in sixteenths, length in sixteenths, note)
HOOK = [
    (0, 2, 69), (3, 2, 72), (6, 2, 76), (8, 4, 74), (12, 2, 72), (14, 2, 74),
    (16, 6, 72), (22, 2, 69), (24, 6, 72), (30, 2, 74),
    (32, 2, 76), (35, 2, 79), (38, 2, 76), (40, 4, 74), (44, 2, 72), (46, 2, 71),
    (48, 8, 71), (56, 2, 67), (58, 2, 71), (60, 4, 74),
]  # fmt: skip
# The bass line of a bar: (start, length in sixteenths, octave up)
BASS_RIFF = [(0, 3, 0), (3, 2, 0), (6, 2, 12), (8, 3, 0), (11, 2, 0), (14, 2, 12)]


# --- instruments ----------------------------------------------------------------


def kick():
    n = int(0.45 * RATE)
    t = np.arange(n) / RATE
    freq = 46 + 110 * np.exp(-t / 0.028)
    body = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay(n, 0.16, 0.001)
    click = shape(white(n, rng(9001)), lambda f: bandpass_gain(f, 1500, 6000)) * decay(n, 0.002)
    return soft_clip(body + 0.15 * click / np.max(np.abs(click)), 1.5)


def snare():
    n = int(0.35 * RATE)
    t = np.arange(n) / RATE
    tone = np.sin(2 * np.pi * 185 * t) * decay(n, 0.06, 0.001)
    tone += 0.5 * np.sin(2 * np.pi * 330 * t) * decay(n, 0.04, 0.001)
    rattle = shape(white(n, rng(9002)), lambda f: bandpass_gain(f, 1200, 9000, 1))
    rattle *= decay(n, 0.1, 0.001)
    return 0.6 * tone + 0.8 * rattle / np.max(np.abs(rattle))


def clap():
    n = int(0.3 * RATE)
    g = rng(9003)
    env = np.zeros(n)
    for at in (0.0, 0.009, 0.02):
        s = int(at * RATE)
        env[s:] += decay(n - s, 0.006 if at < 0.02 else 0.09, 0.0005)
    noise = shape(white(n, g), lambda f: bandpass_gain(f, 900, 4500, 2))
    return env * noise / np.max(np.abs(noise))


def hat(open_hat):
    n = int((0.35 if open_hat else 0.07) * RATE)
    metal = shape(white(n, rng(9004 + open_hat)), lambda f: highpass_gain(f, 7000, 3))
    return metal / np.max(np.abs(metal)) * decay(n, 0.11 if open_hat else 0.014, 0.0005)


def crash():
    n = int(2.5 * RATE)
    wash = shape(
        white(n, rng(9006)), lambda f: highpass_gain(f, 3500, 2) * lowpass_gain(f, 14000, 1)
    )
    return wash / np.max(np.abs(wash)) * decay(n, 0.8, 0.002)


SAW_DARK = wavetable(saw_harmonics(300.0, 0.6))
SAW_BRIGHT = wavetable(saw_harmonics(300.0, 0.93))
PAD_TABLE = wavetable(saw_harmonics(1000.0, 0.75))
LEAD_TABLE = wavetable([1.0 / k if k % 2 else 0.35 / k for k in range(1, 24)])


def bass_note(note, length_steps):
    n = length_steps * STEP
    release = int(0.03 * RATE)
    total = n + release
    t = np.arange(total) / RATE
    f = np.full(total, midi_frequency(note))
    env = np.minimum(1.0, t / 0.004) * (0.55 + 0.45 * np.exp(-t / 0.12))
    env[n:] *= np.linspace(1.0, 0.0, release)
    bright = np.exp(-t / 0.09)
    tone = table_oscillator(SAW_DARK, f) * (1 - bright) + table_oscillator(SAW_BRIGHT, f) * bright
    sub = np.sin(2 * np.pi * np.cumsum(f) / RATE)
    return env * (0.6 * tone + 0.7 * sub)


def pad_chord(notes, bars, seed):
    """A soft chord of detuned saws for each ear, slow to rise and slow to fade."""
    g = rng(seed)
    n = bars * BAR
    release = int(1.0 * RATE)
    t = np.arange(n + release) / RATE
    env = np.minimum(1.0, t / 0.45) ** 2
    env[n:] *= np.linspace(1.0, 0.0, release) ** 2
    out = np.zeros((n + release, 2))
    for note in notes:
        for side in (0, 1):
            for cents in (-9.0, 0.0, 9.0):
                f = midi_frequency(note) * 2 ** ((cents + (4 if side else -4)) / 1200)
                out[:, side] += table_oscillator(PAD_TABLE, np.full(len(t), f), g.uniform())
    out = shape(out, lambda f: lowpass_gain(f, 1800, 2))
    return out * env[:, None]


def lead_note(note, length_steps):
    n = length_steps * STEP
    release = int(0.12 * RATE)
    total = n + release
    t = np.arange(total) / RATE
    vibrato = 0.006 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    f = midi_frequency(note) * (1 + vibrato)
    env = np.minimum(1.0, t / 0.01) * (0.75 + 0.25 * np.exp(-t / 0.2))
    env[n:] *= np.linspace(1.0, 0.0, release) ** 2
    return env * table_oscillator(LEAD_TABLE, f)


# --- arrangement --------------------------------------------------------------


def render_parts():
    """Each instrument's track over the whole loop: drums, pads (stereo), bass, lead and
    the lead's echo (mono)."""
    g = rng(9100)
    drums = np.zeros((LENGTH, 2))
    bass = np.zeros(LENGTH)
    pads = np.zeros((LENGTH, 2))
    lead = np.zeros(LENGTH)
    k, s, c, h_closed, h_open, cr = kick(), snare(), clap(), hat(False), hat(True), crash()
    kick_st, snare_st, clap_st = pan(k, 0.0), pan(s, -0.05), pan(c, 0.1)
    closed_st, open_st, crash_st = pan(h_closed, 0.35), pan(h_open, 0.35), pan(cr, -0.3)

    for section_index, (section, chords) in enumerate(SECTIONS):
        for bar_in_section, chord in enumerate(chords):
            bar = section_index * 4 + bar_in_section
            at = bar * BAR
            root, notes = CHORDS[chord]
            pad_level = 0.5 if section == "intro" else 0.42
            place(pads, pad_chord(notes, 1, 9200 + bar), at, pad_level, wrap=True)

            if section in ("groove", "hook", "outro"):
                for start, length, octave in BASS_RIFF:
                    place(bass, bass_note(root + octave, length), at + start * STEP, 1.0, wrap=True)
            else:
                place(bass, bass_note(root, 16), at, 0.7, wrap=True)

            if section in ("groove", "hook"):
                kicks = [0, 7, 8] + ([10] if bar % 2 else [])
                for p in kicks:
                    place(drums, kick_st, at + p * STEP, 1.0, wrap=True)
                for p in (4, 12):
                    place(drums, snare_st, at + p * STEP, 0.75, wrap=True)
                    if section == "hook":
                        place(drums, clap_st, at + p * STEP, 0.45, wrap=True)
                for p in range(0, 16, 2):
                    accent = 0.32 if p % 4 == 2 else 0.22
                    if p == 14 and bar % 2:
                        place(drums, open_st, at + p * STEP, 0.25, wrap=True)
                    else:
                        level = accent * g.uniform(0.85, 1.1)
                        place(drums, closed_st, at + p * STEP, level, wrap=True)
                for p in range(1, 16, 2):
                    place(drums, closed_st, at + p * STEP, 0.1 * g.uniform(0.7, 1.2), wrap=True)
            elif section in ("intro", "outro"):
                place(drums, kick_st, at, 0.7, wrap=True)
                if section == "outro":
                    place(drums, kick_st, at + 8 * STEP, 0.6, wrap=True)
                    place(drums, snare_st, at + 12 * STEP, 0.5, wrap=True)
                for p in range(0, 16, 2):
                    place(drums, closed_st, at + p * STEP, 0.16 * g.uniform(0.85, 1.1), wrap=True)
            elif section == "break":
                place(drums, kick_st, at, 0.8, wrap=True)
                place(drums, kick_st, at + 8 * STEP, 0.6, wrap=True)
                if bar_in_section == 3:  # the roll that leads back in
                    for p in range(8, 16):
                        place(drums, snare_st, at + p * STEP, 0.2 + 0.06 * (p - 8), wrap=True)
            if bar_in_section == 0 and section in ("groove", "hook") and (
                section != SECTIONS[section_index - 1][0]
            ):
                place(drums, crash_st, at, 0.35, wrap=True)

        if section == "hook":
            at = section_index * 4 * BAR
            for start, length, note in HOOK:
                place(lead, lead_note(note, length), at + start * STEP, 1.0, wrap=True)

    # the lead's echo, a dotted eighth behind, to the other side
    echo = np.zeros(LENGTH)
    place(echo, lead, 3 * STEP, 0.35, wrap=True)
    place(echo, lead, 6 * STEP, 0.15, wrap=True)

    return drums, pads, bass, lead, echo


def theme():
    drums, pads, bass, lead, echo = render_parts()
    mix = (
        0.55 * drums
        + pan(0.3 * bass, 0.0)
        + 0.11 * pads
        + pan(0.2 * lead, -0.15)
        + pan(0.2 * echo, 0.5)
    )
    # a hall around everything, as a circular convolution so its tail wraps as well
    impulse = room_impulse(1.8, 1.6, rng(9300), 5000.0)
    wet = np.stack(
        [
            np.fft.irfft(np.fft.rfft(mix[:, ch]) * np.fft.rfft(impulse, LENGTH), LENGTH)
            for ch in range(2)
        ],
        axis=1,
    )
    mix = mix + 0.18 * wet
    mix = soft_clip(mix / np.max(np.abs(mix)) * 1.2, 1.2)
    return normalise(mix, PEAK_DBFS)
