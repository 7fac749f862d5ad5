"""The sounds that several tools play under the same names. A sounds.json may name these recipes without a sounds.py
of its own; one of the folder's own of the same name goes first."""

import random

from synth import BELL, PIANO, after, fade, gain, melody, mix, noise, silence, tone

ORGAN = ((1, 1), (2, 0.7), (3, 0.45), (4, 0.35), (6, 0.2), (8, 0.12))
HARP = ((1, 1), (2, 0.35), (3, 0.12))


def applause(seconds=2.5):
    """Many hands, swelling and dying away."""
    generator = random.Random(7)
    seconds = float(seconds)
    claps = []
    for index in range(int(seconds * 40)):
        start = generator.uniform(0, seconds - 0.1)
        swell = min(1, start / 0.3, (seconds - start) / 0.8)
        brightness = generator.uniform(0.35, 0.7)
        claps.append(after(start, gain(noise(0.06, decay=70, brightness=brightness, seed=index), swell)))
    return fade(mix(*claps), rise=0.05, fall=0.3)


def wrongOrgan():
    """Two low organ chords going down: not quite."""
    first = mix(tone("E3", 0.35, ORGAN), tone("Bb3", 0.35, ORGAN))
    second = mix(tone("Eb3", 0.6, ORGAN, decay=1.5), tone("A3", 0.6, ORGAN, decay=1.5))
    return fade(first, fall=0.04) + fade(second, fall=0.2)


def tick():
    return mix(noise(0.03, decay=250, brightness=0.9, seed=3), tone(2400, 0.025, decay=200))


def glass():
    """A glass that breaks: a clink and its shards."""
    generator = random.Random(11)
    shards = [after(generator.uniform(0.05, 0.5), tone(generator.uniform(2500, 5000), 0.25, BELL, decay=18))
              for _ in range(12)]  # fmt: skip
    return mix(tone(3136, 0.8, BELL, decay=6), noise(0.3, decay=12, brightness=0.9, seed=5), *shards)


def sleighBells():
    """A cheerful tune with bells, for a word guessed at Christmas."""
    tune = melody("E5 E5 E5 - E5 E5 E5 - E5 G5 C5 D5 E5", 0.16, timbre=BELL, decay=4, ring=0.6)
    jingles = [after(beat * 0.16, noise(0.09, decay=35, brightness=1, seed=beat)) for beat in range(0, 13, 2)]
    return mix(tune, gain(mix(*jingles), 0.5))


def dreamHarp():
    """A harp running up and down."""
    notes = "C5 E5 G5 B5 D6 G6 D6 B5 G5 E5 C5"
    return melody(notes, 0.07, timbre=HARP, decay=3, ring=1.2)


def kiss():
    return mix(tone(900, 0.12, decay=20, glide_to=350), gain(noise(0.02, decay=120, brightness=0.6, seed=9), 0.6))


def birthdaySong():
    """The birthday tune, played on a piano."""
    beat = 0.36
    tune = (
        "G4 - G4 A4 - G4 - C5 - B4 - - G4 - G4 A4 - G4 - D5 - C5 - - "
        "G4 - G4 G5 - E5 - C5 - B4 - A4 - - F5 - F5 E5 - C5 - D5 - C5 - - -"
    )
    return melody(tune, beat / 2, timbre=PIANO, decay=2.5, ring=1) + silence(0.3)
