"""A small synthesiser for the recipes in sounds.py files. A sound is a list of samples; times are in seconds."""

import io
import math
import random
import sys
import wave
from array import array

RATE = 22050
PEAK = 0.8
EDGE = 0.005
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Timbres: the frequency ratio and the strength of each partial.
PURE = ((1, 1),)
PIANO = ((1, 1), (2, 0.5), (3, 0.25), (4, 0.12), (5, 0.05))
MARIMBA = ((1, 1), (4, 0.3), (9.2, 0.06))
BELL = ((1, 1), (2, 0.6), (2.76, 0.45), (4.07, 0.25), (5.4, 0.15))
BUZZ = tuple((harmonic, 1 / harmonic) for harmonic in (1, 3, 5, 7, 9))
BRASS = tuple((harmonic, 1 / harmonic) for harmonic in range(1, 9))


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb3". A number is a frequency already."""
    if not isinstance(note, str):
        return note
    semitone = SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def silence(seconds):
    return [0.0] * round(seconds * RATE)


def fade(sound, rise=EDGE, fall=EDGE):
    """Lets a sound swell and die away, which also keeps its ends from clicking."""
    count = len(sound)
    return [value * min(1, (i + 1) / (rise * RATE), (count - i) / (fall * RATE)) for i, value in enumerate(sound)]


def tone(note, seconds, timbre=PURE, decay=0, glide_to=None):
    """A note that loses `decay` e-folds of strength a second, its higher partials faster, and may glide to another."""
    start, end = pitch(note), pitch(glide_to or note)
    times = [i / RATE for i in range(round(seconds * RATE))]
    phases = [math.tau * (start + (end - start) * time / seconds / 2) * time for time in times]
    partials = [
        [strength * math.sin(ratio * phase) * math.exp(-decay * ratio**0.5 * time) for phase, time in zip(phases, times)]
        for ratio, strength in timbre
        if ratio * max(start, end) < RATE / 2
    ]
    return fade(mix(*partials))


def noise(seconds, decay=0, brightness=1, seed=0):
    """Hiss (brightness 1) down to rumble (near 0), the same at every build."""
    generator, level, sound = random.Random(seed), 0, []
    for i in range(round(seconds * RATE)):
        level += brightness * (generator.uniform(-1, 1) - level)
        sound.append(level * math.exp(-decay * i / RATE))
    return fade(sound, rise=EDGE / 5)


def gain(sound, factor):
    return [value * factor for value in sound]


def after(seconds, sound):
    return silence(seconds) + sound


def mix(*sounds):
    """Sounds at the same time. To play one after another, add the lists."""
    total = [0.0] * max(map(len, sounds), default=0)
    for sound in sounds:
        total[: len(sound)] = map(float.__add__, total, sound)
    return total


def melody(notes, beat, timbre=MARIMBA, decay=6, ring=0.5):
    """Notes such as "C5 E5 - G5", one each beat; "-" is a rest."""
    return mix(*(after(i * beat, tone(note, ring, timbre, decay)) for i, note in enumerate(notes.split()) if note != "-"))


def to_wav(sound):
    """A mono 16-bit file, brought to the common loudness."""
    scale = 32767 * PEAK / (max(map(abs, sound), default=0) or 1)
    samples = array("h", (round(value * scale) for value in sound))
    if sys.byteorder == "big":
        samples.byteswap()
    with io.BytesIO() as buffer:
        with wave.open(buffer, "wb") as file:
            file.setparams((1, samples.itemsize, RATE, len(samples), "NONE", ""))
            file.writeframes(samples.tobytes())
        return buffer.getvalue()
