from synth import BELL, mix, noise, tone


def gong():
    return mix(tone("G3", 3, BELL, decay=1.2), tone("D4", 3, BELL, decay=1.8), noise(0.1, decay=40))
