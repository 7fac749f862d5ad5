"""Writes the preset songs of the music paper into texts.json: traditional children's songs, within A4 down to C3.

A quarter note takes four columns, sounding for three, so that repeated notes are heard apart."""

import json
from pathlib import Path

ROWS = ["A4", "G#4", "G4", "F#4", "F4", "E4", "D#4", "D4", "C#4", "C4", "B3", "A#3",
        "A3", "G#3", "G3", "F#3", "F3", "E3", "D#3", "D3", "C#3", "C3"]
COLUMNS, QUARTER = 240, 4

# (note or None for a rest, quarters)
TWINKLE = [(n, 1) for n in "C4 C4 G4 G4 A4 A4".split()] + [("G4", 2)] + [(n, 1) for n in "F4 F4 E4 E4 D4 D4".split()] \
    + [("C4", 2)] + ([(n, 1) for n in "G4 G4 F4 F4 E4 E4".split()] + [("D4", 2)]) * 2 \
    + [(n, 1) for n in "C4 C4 G4 G4 A4 A4".split()] + [("G4", 2)] + [(n, 1) for n in "F4 F4 E4 E4 D4 D4".split()] \
    + [("C4", 2)]
JACQUES = [(n, 1) for n in "C4 D4 E4 C4 C4 D4 E4 C4 E4 F4".split()] + [("G4", 2)] + [(n, 1) for n in "E4 F4".split()] \
    + [("G4", 2)] + ([(n, 0.5) for n in "G4 A4 G4 F4".split()] + [(n, 1) for n in "E4 C4".split()]) * 2 \
    + ([(n, 1) for n in "C4 G3".split()] + [("C4", 2)]) * 2
MACDONALD = [(n, 1) for n in "G4 G4 G4 D4 E4 E4".split()] + [("D4", 2)] + [(n, 1) for n in "B3 B3 A3 A3".split()] \
    + [("G3", 3), (None, 1)] + [(n, 1) for n in "D4 G4 G4 G4 D4 E4 E4".split()] + [("D4", 2)] \
    + [(n, 1) for n in "B3 B3 A3 A3".split()] + [("G3", 3)]

SONGS = [
    (TWINKLE, 60, {"da_DK": "Blinke, blinke lille stjerne", "de_DE": "Morgen kommt der Weihnachtsmann",
                   "en_GB": "Twinkle, twinkle, little star", "nb_NO": "Blinke, blinke, stjerne små",
                   "nl_NL": "Altijd is Kortjakje ziek", "sv_SE": "Blinka lilla stjärna där"}),
    (JACQUES, 60, {"da_DK": "Mester Jakob", "de_DE": "Bruder Jakob", "en_GB": "Are you sleeping, Brother John?",
                   "nb_NO": "Fader Jakob", "nl_NL": "Vader Jacob", "sv_SE": "Broder Jakob"}),
    (MACDONALD, 70, {"da_DK": "Jens Hansens bondegård", "de_DE": "Old MacDonald hat 'ne Farm",
                     "en_GB": "Old MacDonald had a farm", "nb_NO": "Old MacDonald hadde en gård",
                     "nl_NL": "Old MacDonald had a farm", "sv_SE": "Old MacDonald hade en gård"}),
]


def score(notes):
    grid = [[0] * len(ROWS) for _ in range(COLUMNS)]
    column = 0
    for note, quarters in notes:
        length = round(quarters * QUARTER)
        if note:
            for step in range(length - 1):
                grid[column + step][ROWS.index(note)] = 1
        column += length
    assert column <= COLUMNS, column
    return json.dumps(grid, separators=(",", ":"))


def escape(text):
    """The escape encoding of the language files: %XX up to 0xFF, %uXXXX above."""
    safe = set("@*_+-./")
    return "".join(c if (c.isascii() and c.isalnum()) or c in safe else f"%{ord(c):02X}" if ord(c) <= 0xFF
                   else f"%u{ord(c):04X}" for c in text)


def main():
    path = Path(__file__).with_name("texts.json")
    texts = json.loads(path.read_text())
    texts["previewSongs"] = {
        locale: escape(json.dumps({"object": [{"title": titles[locale], "songData": score(notes), "bpm": bpm}
                                              for notes, bpm, titles in SONGS]}, ensure_ascii=False,
                                  separators=(",", ":")))
        for locale in SONGS[0][2]}
    path.write_text(json.dumps(texts, ensure_ascii=False, indent=2) + "\n")


main()
