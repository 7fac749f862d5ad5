from synth import BUZZ, MARIMBA, tone


def good():
    return tone("C5", 0.12, MARIMBA, decay=4) + tone("E5", 0.12, MARIMBA, decay=4) + tone("G5", 0.7, MARIMBA, decay=5)


def wrong():
    return tone("Eb3", 0.22, BUZZ, decay=2) + tone("Bb2", 0.5, BUZZ, decay=3)
