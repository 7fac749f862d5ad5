"""The piano of the music paper: a struck string that rings out, with a short felt knock at its start."""

from synth import PIANO, fade, gain, mix, noise, tone


def piano(name):
    """A note such as "C#4", long enough to hold a key down for a while."""
    ring = tone(name, 2.4, PIANO, decay=1.6)
    knock = gain(noise(0.03, decay=80, brightness=0.3, seed=len(name)), 0.15)
    return fade(mix(ring, knock), fall=0.3)
