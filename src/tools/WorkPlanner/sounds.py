"""The end of the planned time: a bright three-note chime that rings out, heard over a busy class."""

from synth import BELL, fade, melody


def workDone():
    return fade(melody("E5 G5 C6", 0.22, timbre=BELL, decay=2.5, ring=1.6), fall=0.4)
