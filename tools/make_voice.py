# SPDX-License-Identifier: GPL-3.0-or-later
"""The spoken sounds: espeak-ng's voice for the referee's count and the tutorial clips.

Clip k of the tutorial is played when the tour reaches the panel it reads out: clip 1
as the overview opens at step 0, clips 2 to 6 on the moves into steps 1 to 5, clip 7
when the first booking is made (step 7) and clip 8 on the way into the next-month
screen (step 8). Each clip speaks that panel's title and text, word for word as the
panel shows them.
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import loudness
from sound_synth import fade_edges, read_wav, resample_double, soft_clip

VOICE_RATE = 22050  # espeak-ng speaks at this rate; the clips stay at it
QUALITY = 2
PEAK_DBFS = -1.8  # decoded about -1 dBFS: Vorbis at this rate lifts the peaks more
TUTOR = "en-us+m3"  # a male voice a little warmer than the default one
WORDS_PER_MINUTE = 150  # calm enough to follow while looking at the screen
LOUDNESS = -18.0  # every clip's integrated loudness (LUFS), so none is louder than the next

# (title, text) of the panel each clip reads, clip 1 first.
TUTORIAL_PANELS = [
    (
        "QUICKSTART TUTORIAL",
        "This is a brief tutorial, you can follow it now or press F1 to quit. In future, if you "
        "want to see this tutorial again, simply press F1 while you are in this screen.\n \n"
        "Now click on the TRAINING Button on the left to set the training schedule for the "
        "current boxer.",
    ),
    (
        "TRAIN YOUR BOXERS",
        "You have 25 training points to distribute for each boxer. Each training type has "
        "different effects. If you don't train your boxers, their skills will slowly go down.\n"
        "Once assigned, training points remain set and you can come in this screen again only "
        "if you want to change the training distribution.\nWhen done click on Finances Screen.",
    ),
    (
        "FINANCES",
        "The equipment that your boxers have at their disposal will greatly influence their "
        "progresses. If you have enough money is always a good idea to invest in a better one. "
        "But be careful not to spend too much! \nNow click on right arrow in top-left corner to "
        "learn about Sponsors.",
    ),
    (
        "ADVERTISING",
        "You must always keep an eye on money. If your bank account goes in red, the game ends. "
        "To prevent this, you can look at the various offers from sponsors. \nDepending on your "
        "boxers charisma, you can get offers here and earn a bit of money.\nNow head to Rankings "
        "Screen.",
    ),
    (
        "RANKINGS SCREEN",
        "Here you can do 2 things: see the rankings of the 17 different weight categories, and "
        "also arrange a new fight. To browse the categories now, click on the arrows in the "
        "top-left part of screen. You can change the currently displayed page using the arrows "
        "on bottom-right.\nWhen done, click on the left/right arrow under Select one of your "
        "boxers text to automatically center the ranking display to one of your boxers.",
    ),
    (
        "RANKINGS SCREEN",
        "The red flashing name is one of your boxers. Click on any blue name to challenge that "
        "boxer. The rank difference of the 2 boxers must be 5 positions maximum. Once you click "
        "on a name, you'll see the opponent statistics in this part of the screen (this "
        "tutorial windows will close).\nAfter that, choose a date and click on OK button and the "
        "tutorial will show you the last steps. ",
    ),
    (
        "FIGHT SET!",
        "Very good, now you have scheduled a fight on the date shown in the left part of the "
        "screen. At this point you can choose to arrange more fights with your other boxers, or "
        "go directly to the Next Month screen to play this fight. Go in Next Month screen now to "
        "finish the tutorial.",
    ),
    (
        "FINAL STEP",
        "In this screen you can advance time by one month, but if you have a fight scheduled you "
        "need to play it first. To do that you have 2 options: click on the Eye icon to play the "
        "match interactively, or the Monitor icon to play it instantly.\nThis quick tutorial has "
        "ended, you now know the basics of the game, but remember that there are many other "
        "options and tricks that need to be discovered!\nClick any button to end tutorial.",
    ),
]
CLIP_COUNT = 8
assert len(TUTORIAL_PANELS) == CLIP_COUNT


def clip_names():
    return [f"tutorial{k:02d}" for k in range(1, CLIP_COUNT + 1)]


def speakable(title, text):
    """What the voice reads: the title, a pause, then the text. Words in capitals are
    read as words (espeak-ng would spell some of them out), a line break is a pause, a
    slash between two words is read as "or"."""
    lines = [line.strip() for line in f"{title}\n{text}".split("\n")]
    ended = [line if line.endswith((".", "!", "?")) else line + "." for line in lines if line]
    spoken = " ".join(ended)
    spoken = re.sub(r"\b[A-Z]{3,}\b", lambda m: m.group().lower(), spoken)
    return re.sub(r"\b(\w+)/(\w+)\b", r"\1 or \2", spoken)


def speak(text, voice="en-us", speed=160, pitch=45, amplitude=120):
    """espeak-ng's reading of text, as floats at VOICE_RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "voice.wav"
        subprocess.run(
            ["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", str(amplitude),
             "-w", str(wav), text],
            check=True,
        )
        data, rate = read_wav(wav)
    if rate != VOICE_RATE:
        raise RuntimeError(f"espeak-ng spoke at {rate} Hz, expected {VOICE_RATE}")
    return data


def to_full_rate(x):
    return resample_double(x)


def spoken_span(voice):
    """Seconds from the first to the last sound of a reading (its silences at both ends off)."""
    loud = np.nonzero(np.abs(voice) > 0.02 * np.max(np.abs(voice)))[0]
    return (loud[-1] - loud[0] + 1) / VOICE_RATE if len(loud) else 0.0


def words_per_minute(text, voice):
    return len(text.split()) / max(spoken_span(voice), 1e-6) * 60.0


def paced(text):
    """The reading of text at WORDS_PER_MINUTE: espeak-ng's own rate is only nominal, so the
    rate is set again from what one reading measured (twice at most)."""
    speed = WORDS_PER_MINUTE
    voice = speak(text, voice=TUTOR, speed=speed, pitch=40, amplitude=120)
    for _ in range(2):
        measured = words_per_minute(text, voice)
        if abs(measured - WORDS_PER_MINUTE) <= 3:
            break
        speed = int(round(speed * WORDS_PER_MINUTE / measured))
        voice = speak(text, voice=TUTOR, speed=speed, pitch=40, amplitude=120)
    return voice


def tutorial_clip(name):
    """The samples and rate of one tutorial clip: the panel read calmly, evened out (a
    gentle squash of the loudest syllables) and normalised."""
    k = clip_names().index(name)
    title, text = TUTORIAL_PANELS[k]
    voice = paced(speakable(title, text))
    voice = voice - np.mean(voice)
    voice = soft_clip(voice / np.max(np.abs(voice)) * 1.5, 1.2)
    voice = np.concatenate([np.zeros(VOICE_RATE // 5), voice, np.zeros(VOICE_RATE // 4)])
    # to the one loudness, then the peaks kept under the limit by a gentle limiter
    voice = voice * 10.0 ** ((LOUDNESS - loudness.integrated(voice, VOICE_RATE)) / 20.0)
    ceiling = 10.0 ** (PEAK_DBFS / 20.0)
    voice = np.where(np.abs(voice) > 0.7 * ceiling,
                     np.sign(voice) * (0.7 * ceiling + 0.3 * ceiling * np.tanh((np.abs(voice) - 0.7 * ceiling) / (0.3 * ceiling))),
                     voice)
    return fade_edges(voice, 0.01, 0.05), VOICE_RATE
