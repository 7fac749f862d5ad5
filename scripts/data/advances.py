#!/usr/bin/python3
"""Measures texts as one line of a TrueType face: advances.py FACE SIZE, with a JSON list of texts on standard input.
Prints one JSON object: "widths", the advance of each text in pixels at SIZE pixels, and "ascent" and "descent" of the
face's lines at that size. Kerning is left out, which makes most texts a little wider than drawn, never narrower by
more than a kerned pair. Runs with the system's Python, which has Debian's fontTools.
"""

import json
import sys

from fontTools.ttLib import TTFont


def measure(face, size, texts):
    font = TTFont(face)
    scale = size / font["head"].unitsPerEm
    characters = font.getBestCmap()
    metrics = font["hmtx"].metrics
    missing = metrics[".notdef"][0]
    widths = [sum(metrics[characters[ord(c)]][0] if ord(c) in characters else missing for c in text) * scale
              for text in texts]
    lines = font["hhea"]
    return {"widths": widths, "ascent": lines.ascent * scale, "descent": -lines.descent * scale}


if __name__ == "__main__":
    json.dump(measure(sys.argv[1], float(sys.argv[2]), json.load(sys.stdin)), sys.stdout)
