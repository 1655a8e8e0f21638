# SPDX-License-Identifier: GPL-3.0-or-later
"""Building blocks for Korvanta's synthesised sounds (numpy only).

Everything works on float arrays at RATE samples a second, mono as shape (n,)
and stereo as shape (n, 2). Filters are applied in the frequency domain (whole
signal FFT, or a short-time FFT for filters that move), which keeps the tools
free of anything beyond numpy and makes every result exactly repeatable.

Writing a sound goes through a 16-bit WAV handed to oggenc with a fixed serial
number, so the same script run twice gives the same bytes.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100


def seconds(n):
    """Sample count of a duration."""
    return int(round(n * RATE))


def rng(seed):
    """The one kind of random generator the tools use: fixed seed, fixed algorithm."""
    return np.random.Generator(np.random.PCG64(seed))


# --- envelopes -------------------------------------------------------------


def decay(n, tau, attack=0.0005):
    """Exponential decay with time constant tau seconds and a short linear attack."""
    t = np.arange(n) / RATE
    env = np.exp(-t / tau)
    a = max(1, seconds(attack))
    env[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    return env


def fade_edges(x, fade_in=0.002, fade_out=0.02):
    """Raised-cosine fades so a sound starts and ends at exactly zero."""
    x = np.array(x, dtype=float)
    fi, fo = seconds(fade_in), seconds(fade_out)
    if fi > 0:
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, fi))
        x[:fi] = (x[:fi].T * ramp).T
    if fo > 0:
        ramp = 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fo))
        x[-fo:] = (x[-fo:].T * ramp).T
    return x


def smooth_random(n, rate_hz, generator):
    """A slowly wandering value around 0 (roughly -1..1): random points joined by cosines."""
    points = max(2, int(n / RATE * rate_hz) + 2)
    values = generator.uniform(-1.0, 1.0, points)
    pos = np.arange(n) / n * (points - 1)
    i = np.minimum(pos.astype(int), points - 2)
    frac = pos - i
    w = 0.5 - 0.5 * np.cos(np.pi * frac)
    return values[i] * (1 - w) + values[i + 1] * w


# --- filters in the frequency domain ----------------------------------------


def lowpass_gain(f, cutoff, order=2):
    return 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def highpass_gain(f, cutoff, order=2):
    f = np.maximum(f, 1e-6)
    return 1.0 / np.sqrt(1.0 + (cutoff / f) ** (2 * order))


def bandpass_gain(f, low, high, order=2):
    return highpass_gain(f, low, order) * lowpass_gain(f, high, order)


def peak_gain(f, centre, width, height):
    """A smooth bump (a formant) of the given height above 1."""
    return 1.0 + height * np.exp(-(((f - centre) / width) ** 2))


def shape(x, gain_of_frequency):
    """Filter a whole signal by a magnitude response (zero phase)."""
    n = len(x)
    spectrum = np.fft.rfft(x, axis=0)
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    g = gain_of_frequency(f)
    if spectrum.ndim == 2:
        g = g[:, None]
    return np.fft.irfft(spectrum * g, n, axis=0)


def moving_filter(x, gain_of_time_and_frequency, frame=1024, hop=256):
    """Filter a mono signal by a response that changes with time (short-time FFT).

    gain(t, f) gets the frame's centre time in seconds and the bin frequencies.
    """
    n = len(x)
    window = np.hanning(frame + 1)[:-1]
    padded = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    out = np.zeros_like(padded)
    norm = np.zeros_like(padded)
    f = np.fft.rfftfreq(frame, 1.0 / RATE)
    for start in range(0, len(padded) - frame, hop):
        t = (start + frame / 2 - frame) / RATE
        spectrum = np.fft.rfft(padded[start : start + frame] * window)
        piece = np.fft.irfft(spectrum * gain_of_time_and_frequency(t, f), frame)
        out[start : start + frame] += piece * window
        norm[start : start + frame] += window**2
    out = out / np.maximum(norm, 1e-3)
    return out[frame : frame + n]


def white(n, generator):
    return generator.standard_normal(n)


def pink(n, generator):
    """Noise falling 3 dB an octave, the spread of a crowd or a rushing of air."""
    return shape(white(n, generator), lambda f: 1.0 / np.sqrt(np.maximum(f, 20.0)))


def convolve(x, impulse):
    """Linear convolution by FFT; the result is longer by the impulse's length."""
    n = len(x) + len(impulse) - 1
    size = 1 << (n - 1).bit_length()
    if x.ndim == 2:
        return np.stack([convolve(x[:, c], impulse) for c in range(x.shape[1])], axis=1)
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(impulse, size), size)[:n]


def room_impulse(length, decay_s, generator, brightness=6000.0):
    """A diffuse reverb tail: noise fading by 60 dB over decay_s, its top rolled off."""
    n = seconds(length)
    tail = white(n, generator) * np.exp(-np.arange(n) / RATE * 6.9 / decay_s)
    tail = shape(tail, lambda f: lowpass_gain(f, brightness, 1))
    tail[: seconds(0.004)] = 0.0  # the first reflections arrive a little after the sound
    return tail / np.sqrt(np.sum(tail**2))


def reverb(x, mix, length, decay_s, seed, brightness=6000.0):
    """Dry signal plus a reverb tail; the result is longer by the tail."""
    wet = convolve(x, room_impulse(length, decay_s, rng(seed), brightness))
    out = np.zeros_like(wet)
    out[: len(x)] += x
    return out + mix * wet


# --- oscillators --------------------------------------------------------------


def phase_of(freq):
    """Running phase in cycles of a frequency that may change every sample."""
    freq = np.asarray(freq, dtype=float)
    return np.cumsum(freq) / RATE


def additive(freq, amplitudes, phase_offset=0.0):
    """A tone from its harmonics: amplitudes[k] for harmonic k + 1, those above 18 kHz left out."""
    freq = np.asarray(freq, dtype=float)
    ph = 2 * np.pi * (phase_of(freq) + phase_offset)
    top = float(np.max(freq)) if freq.ndim else float(freq)
    out = np.zeros(ph.shape)
    for k, a in enumerate(amplitudes, start=1):
        if a == 0.0 or k * top > 18000.0:
            continue
        out += a * np.sin(k * ph)
    return out


def wavetable(harmonics, size=4096):
    """One cycle of a waveform from its harmonic amplitudes, for fast table oscillators."""
    p = np.arange(size) / size
    table = np.zeros(size)
    for k, a in enumerate(harmonics, start=1):
        table += a * np.sin(2 * np.pi * k * p)
    return table


def saw_harmonics(top_frequency, brightness=1.0):
    """Harmonic amplitudes of a band-limited sawtooth (1/k) for a note up to top_frequency."""
    count = max(1, int(16000.0 / max(top_frequency, 20.0)))
    return [brightness**k / k for k in range(1, count + 1)]


def table_oscillator(table, freq, phase_offset=0.0):
    """Read a one-cycle table at a (possibly changing) frequency, interpolating linearly."""
    size = len(table)
    pos = ((phase_of(freq) + phase_offset) % 1.0) * size
    i = pos.astype(int) % size
    frac = pos - np.floor(pos)
    return table[i] * (1 - frac) + table[(i + 1) % size] * frac


def midi_frequency(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- placing and finishing ----------------------------------------------------


def place(buffer, sound, start, gain=1.0, wrap=False):
    """Add sound into buffer at sample start; with wrap, what runs past the end starts again
    at the front (for music that loops)."""
    n = len(buffer)
    m = len(sound)
    if wrap:
        start %= n
        pos = 0
        while pos < m:
            at = (start + pos) % n
            count = min(m - pos, n - at)
            buffer[at : at + count] += gain * sound[pos : pos + count]
            pos += count
        return
    if start >= n:
        return
    count = min(m, n - start)
    buffer[start : start + count] += gain * sound[:count]


def pan(mono, position):
    """Mono to stereo with an equal-power pan; position -1 left .. 1 right."""
    angle = (position + 1.0) * np.pi / 4.0
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1)


def soft_clip(x, drive=1.0):
    """Gentle saturation: rounds off the loudest peaks instead of cutting them."""
    return np.tanh(drive * x) / np.tanh(drive)


def normalise(x, peak_dbfs):
    """Scale so the largest sample sits at peak_dbfs."""
    peak = float(np.max(np.abs(x)))
    if peak == 0.0:
        return x
    return x * (10.0 ** (peak_dbfs / 20.0) / peak)


def resample_double(x):
    """Exactly twice the sample rate (22050 Hz speech to 44100 Hz), by zero-padding the FFT."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    out = np.zeros(n + 1, dtype=complex)
    out[: len(spectrum)] = spectrum
    return np.fft.irfft(out, 2 * n) * 2.0


# --- files --------------------------------------------------------------------


def write_wav(path, x, rate=RATE):
    data = np.clip(np.round(x * 32767.0), -32767, 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def read_wav(path):
    """Samples as floats (-1..1), shape (n,) or (n, channels), and the rate."""
    with wave.open(str(path), "rb") as w:
        channels, rate = w.getnchannels(), w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
    if channels > 1:
        data = data.reshape(-1, channels)
    return data, rate


def write_ogg(path, x, quality, rate=RATE, serial=1):
    """Encode to Ogg Vorbis with oggenc; a fixed serial keeps the bytes repeatable."""
    path = Path(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "sound.wav"
        write_wav(wav, x, rate)
        subprocess.run(
            ["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", str(path)]
            + [str(wav)],
            check=True,
        )
