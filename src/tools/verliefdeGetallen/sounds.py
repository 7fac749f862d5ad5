"""The sounds of pairs to ten: a tick for a tile that lands, a low buzz for a place that is taken, and the house's
applause of many short claps."""

from shared_sounds import applause, tick
from synth import fade, gain, mix, tone

__all__ = ["applause", "buzz", "tick"]

BUZZ = ((1, 1), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2), (7, 0.1))


def buzz():
    """A low, rough buzz: not here."""
    return fade(mix(tone(98, 0.45, BUZZ), gain(tone(104, 0.45, BUZZ), 0.6)), rise=0.01, fall=0.08)
