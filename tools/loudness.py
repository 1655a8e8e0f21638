# SPDX-License-Identifier: GPL-3.0-or-later
"""Loudness as broadcast meters read it (K-weighting, loudness units), in numpy.

The signal is K-weighted (a high shelf of +4 dB above about 1.7 kHz, then a high pass at
about 38 Hz: the two filters of the loudness meters, designed for the sample rate at hand),
its power taken over 400 ms blocks every 100 ms (a clip shorter than a block is measured as
one block with silence after it, as a meter sees a short sound), and:

- momentary: the loudest block, in LUFS; what an effect of a second or less sounds like;
- integrated: the mean of the blocks above -70 LUFS and above the mean less 10 LU, in LUFS;
  for sounds of several seconds (music, voice).

    /usr/bin/python3 tools/loudness.py data/snd/*.ogg      # prints both for each file
"""

import math
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

from sound_synth import convolve, read_wav  # noqa: E402

BLOCK = 0.4
HOP = 0.1


def _biquad_response(b, a, n):
    """The first n samples of a biquad's impulse response."""
    out = np.zeros(n)
    x1 = x2 = y1 = y2 = 0.0
    for i in range(n):
        x0 = 1.0 if i == 0 else 0.0
        y0 = (b[0] * x0 + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        out[i] = y0
        x2, x1, y2, y1 = x1, x0, y1, y0
    return out


_impulses = {}


def k_impulse(rate):
    """The impulse response of the K-weighting filters at this rate (long enough for the
    high pass to have died away)."""
    if rate in _impulses:
        return _impulses[rate]
    # the two stages of the meters, brought to this rate through the bilinear transform
    # (at 48 kHz they give the standard's own coefficients)
    gain, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    k = math.tan(math.pi * fc / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0)
    shelf_a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    q, fc = 0.5003270373238773, 38.13547087602444
    k = math.tan(math.pi * fc / rate)
    a0 = 1 + k / q + k * k
    high_b = (1.0, -2.0, 1.0)
    high_a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    n = int(rate * 0.5)
    h = convolve(_biquad_response(shelf_b, shelf_a, n), _biquad_response(high_b, high_a, n))[:n]
    _impulses[rate] = h
    return h


def block_powers(x, rate):
    """Mean K-weighted power (summed over channels) of each 400 ms block, 100 ms apart."""
    x = x if x.ndim == 2 else x[:, None]
    h = k_impulse(rate)
    weighted = np.stack([convolve(x[:, ch], h)[: len(x)] for ch in range(x.shape[1])], axis=1)
    power = np.sum(weighted ** 2, axis=1)
    block, hop = int(BLOCK * rate), int(HOP * rate)
    if len(power) < block:
        power = np.concatenate([power, np.zeros(block - len(power))])
    cumulative = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - block + 1, hop)
    return (cumulative[starts + block] - cumulative[starts]) / block


def lufs(power):
    return -0.691 + 10 * math.log10(max(power, 1e-12))


def momentary_max(x, rate):
    """The loudest 400 ms of the sound, in LUFS."""
    return lufs(float(np.max(block_powers(x, rate))))


def integrated(x, rate):
    """Gated loudness over the whole sound, in LUFS."""
    powers = block_powers(x, rate)
    loud = powers[powers > 10 ** ((-70 + 0.691) / 10)]
    if len(loud) == 0:
        return -70.0
    relative = 10 ** ((lufs(float(np.mean(loud))) - 10 + 0.691) / 10)
    kept = loud[loud > relative]
    return lufs(float(np.mean(kept)))


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "decoded.wav"
        subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)
        return read_wav(wav)


def main(paths):
    print(f"{'file':18} {'momentary LUFS':>15} {'integrated LUFS':>16}")
    for path in paths:
        data, rate = decode(path)
        print(f"{Path(path).name:18} {momentary_max(data, rate):15.1f} {integrated(data, rate):16.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
