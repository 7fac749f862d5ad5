#!/usr/bin/env python3
"""Writes the sample states of tools, each as the object element of a lesson page, into the folder given:
<id>-<name>.xml. The tests open every sample, and expect the tool to save it back field for field."""

import json
import sys
from pathlib import Path

SAFE = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./")


def escape(text):
    """ECMA-262's escape, on UTF-16 units, as the tool host stores states."""
    out = []
    units = text.encode("utf-16-le")
    for i in range(0, len(units), 2):
        unit = units[i] | units[i + 1] << 8
        char = chr(unit) if unit < 0xD800 or unit > 0xDFFF else None
        if char is not None and char in SAFE:
            out.append(char)
        elif unit < 256:
            out.append(f"%{unit:02X}")
        else:
            out.append(f"%u{unit:04X}")
    return "".join(out)


def tool_element(tool, state):
    envelope = f'<saveState><savedData data="{escape(json.dumps(state, ensure_ascii=False))}" /></saveState>'
    return (f'<object objectType="externalApplication" locked="false" linkTo="" id="{tool}" domain="own" '
            f'saveStateEnabled="true" x="345" y="88" scaleX="1" scaleY="1" rotation="0" order="0">'
            f"<![CDATA[{escape(envelope)}]]></object>\n")


BLUE = {"color": 0x00B1BE, "lineColorInActive": 0x2266AF, "title": "Blue"}
ORANGE = {"color": 0xFFAA00, "lineColorInActive": 0x2266AF, "title": "Orange"}

SAVED_VOTES = {
    # Yes, yes, no, and an answer outside the vote, which is listed without a text.
    "labels": {"clientData": [{"clientName": "Ann", "voteIndex": 0}, {"clientName": "Bo & <Cem> \"Jr\"", "voteIndex": 0},
                              {"clientName": "Dan", "voteIndex": 1}, {"clientName": "Eve", "voteIndex": 7}],
               "quizType": ["Yes", "No"], "date": "2020-03-16 09:08:30"},
    "letters": {"clientData": [{"clientName": "P", "voteIndex": 0}, {"clientName": "Q", "voteIndex": 2}],
                "quizType": ["A", "C", "D"], "date": "2020-03-16 09:10:00"},
    "colours": {"clientData": [{"clientName": "Ann", "voteIndex": 1}, {"clientName": "Bo", "voteIndex": 0},
                               {"clientName": "Cem", "voteIndex": 1}],
                "quizColors": [BLUE, ORANGE], "date": "2020-03-16 09:12:45"},
    # Saved before any vote had started.
    "before-any-vote": {"clientData": None, "date": "2020-03-16 09:00:00"},
    # Names longer than their room in the list, one of them of flags: pairs of letters outside the 16-bit range.
    "long-name": {"clientData": [{"clientName": "Maximiliana Wilhelmina Featherstonehaugh", "voteIndex": 0},
                                 {"clientName": "Noor " + "\U0001F1F3\U0001F1F1" * 12, "voteIndex": 1}],
                  "quizType": ["Yes", "No"], "date": "2020-03-16 09:08:30"},
    "no-date": {"clientData": [{"clientName": "Ann", "voteIndex": 1}], "quizType": ["True", "Not true"], "date": ""},
    # An answer longer than its room in the list, as a vote of letters from elsewhere may give it.
    "long-answer": {"clientData": [{"clientName": "Ann", "voteIndex": 1}],
                    "quizType": ["Yes", "Not true at all, not even a little"], "date": "2020-03-16 09:08:30"},
    # A class of thirty, more than the list shows at once.
    "class": {"clientData": [{"clientName": f"Pupil {n:02}", "voteIndex": n % 2} for n in range(1, 31)],
              "quizType": ["Yes", "No"], "date": "2020-03-16 09:08:30"},
    # More answers than a vote can have, as a document from elsewhere may hold.
    "too-many-labels": {"clientData": [{"clientName": "Ann", "voteIndex": 5}, {"clientName": "Bo", "voteIndex": 6}],
                        "quizType": [f"L{n}" for n in range(2000)], "date": "2020-03-16 09:08:30"},
    "too-many-colours": {"clientData": [{"clientName": "Ann", "voteIndex": 0}, {"clientName": "Bo", "voteIndex": 6}],
                         "quizColors": [BLUE, ORANGE] * 20, "date": "2020-03-16 09:08:30"},
    # Colours outside what a colour can be: below zero, past 32 bits, and not a number.
    "odd-colours": {"clientData": [{"clientName": "Ann", "voteIndex": 0}, {"clientName": "Bo", "voteIndex": 1},
                                   {"clientName": "Cem", "voteIndex": 2}],
                    "quizColors": [{"color": -1, "lineColorInActive": 1e300, "title": "Below"},
                                   {"color": 3 * 2**32 + 0x00B1BE, "lineColorInActive": -8.5e9, "title": "Past"},
                                   {"color": "teal", "lineColorInActive": None, "title": "Word"}],
                    "date": "2020-03-16 09:08:30"},
}


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, state in SAVED_VOTES.items():
        (out / f"524-{name}.xml").write_text(tool_element(524, state), encoding="utf-8")


if __name__ == "__main__":
    main()
