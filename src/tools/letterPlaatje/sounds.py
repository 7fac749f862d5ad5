"""The sounds of the letter-and-picture tool: the rattle of cards shuffled into the tray, like dice in a cup."""

from synth import after, fade, gain, mix, noise, tone

__all__ = ["dice"]


def dice():
    """A few hard little knocks, closer and softer together, as dice that roll to a stop."""
    knocks = []
    start = 0.0
    for index, (gap, strength) in enumerate(((0, 1), (0.09, 0.8), (0.07, 0.9), (0.06, 0.6), (0.05, 0.55),
                                             (0.045, 0.4), (0.04, 0.3), (0.035, 0.2))):
        start += gap
        knock = mix(noise(0.04, decay=160, brightness=0.8, seed=index), gain(tone(1100 + 130 * index, 0.03,
                                                                                  decay=150), 0.5))
        knocks.append(after(start, gain(knock, strength)))
    return fade(mix(*knocks), fall=0.02)
