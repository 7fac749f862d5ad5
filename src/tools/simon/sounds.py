"""The notes of the sound buttons: a bright, short tone that rings out over a flash."""

from synth import fade, mix, tone

BRIGHT = ((1, 1), (2, 0.4), (3, 0.15), (4, 0.06))


def note(name):
    return fade(mix(tone(name, 0.7, BRIGHT, decay=4), tone(name, 0.05, ((6, 0.08),), decay=60)), fall=0.08)
