"""Writes library.svg: the keyboard and score of the music paper, its icons and its thumbnail. Run it after a change."""

from pathlib import Path

NOTES = ["a4", "g_4", "g4", "f_4", "f4", "e4", "d_4", "d4", "c_4", "c4", "b3", "a_3",
         "a3", "g_3", "g3", "f_3", "f3", "e3", "d_3", "d3", "c_3", "c3"]
CELL = 20
KEY_X, SCORE_X, TOP = 12, 80, 12
BLUE, PALE, LINE, YELLOW = "#2266AF", "#E9F0F7", "#C8D9EB", "#FCBD2D"


def key(note, row):
    black = "_" in note
    width, fill, down = (42, "#2B2F3A", "#5A6478") if black else (62, "#FFFFFF", "#FFE7A8")
    y = row * CELL
    label = note[0].upper()
    # The C of every octave carries its name, as on a child's keyboard.
    text = (f'<text x="{width - 6}" y="{y + 15}" font-size="12" fill="#7A8AA0" text-anchor="end">{label}{note[-1]}</text>'
            if note in ("c4", "c3") else "")
    return (f'<g data-name="{note}">'
            f'<g data-frame="1"><rect x="0" y="{y + 0.5}" width="{width}" height="{CELL - 1}" rx="3" fill="{fill}" '
            f'stroke="#9DB3CC"/>{text}</g>'
            f'<g data-frame="2"><rect x="0" y="{y + 0.5}" width="{width}" height="{CELL - 1}" rx="3" fill="{down}" '
            f'stroke="{BLUE}"/>{text}</g></g>')


def measure():
    rows = "".join(
        f'<rect x="0" y="{row * CELL}" width="160" height="{CELL}" fill="{"#DCE6F1" if "_" in note else "#F7FAFD"}"/>'
        for row, note in enumerate(NOTES))
    lines = "".join(f'<path d="M{x}.5 0V440" stroke="{LINE}"/>' for x in range(20, 160, 20))
    rules = "".join(f'<path d="M0 {y}.5H160" stroke="{LINE}" stroke-opacity="0.6"/>' for y in range(20, 440, 20))
    return f'<symbol id="stepSequencer_scoreBitmapData" viewBox="0 0 160 440">{rows}{lines}{rules}' \
           f'<path d="M0.5 0V440" stroke="{BLUE}" stroke-width="2"/></symbol>'


def content():
    keys = "".join(key(note, row) for row, note in enumerate(NOTES) if "_" not in note)
    keys += "".join(key(note, row) for row, note in enumerate(NOTES) if "_" in note)
    return (f'<symbol id="stepSequencer_content">'
            f'<rect x="0" y="0" width="850" height="495" rx="4" fill="{PALE}"/>'
            f'<rect x="{SCORE_X - 1}" y="{TOP - 1}" width="762" height="442" rx="2" fill="#FFFFFF" stroke="{BLUE}" '
            f'stroke-width="2"/>'
            f'<g data-name="keyboard" transform="translate({KEY_X} {TOP})">{keys}</g>'
            f'<g data-name="scroller" transform="translate({SCORE_X} 466)">'
            f'<rect x="0" y="0" width="760" height="16" rx="8" fill="{LINE}"/></g>'
            f'</symbol>')


def icon(name, picture):
    return (f'<symbol id="stepSequencer_icon_{name}" viewBox="0 0 20 20">'
            f'<use href="mdi:{picture}" x="0" y="0" width="20" height="20" fill="#FFFFFF"/></symbol>')


THUMBNAIL = (
    '<symbol id="stepSequencer_thumbnail" viewBox="0 0 300 225"><rect width="300" height="225" rx="12" fill="#DEE8F3"/>'
    + "".join(f'<rect x="{40 + c * 22}" y="{40 + r * 22}" width="20" height="20" fill="{BLUE}" fill-opacity="0.55"/>'
              for c, r in [(0, 5), (1, 5), (2, 3), (3, 3), (4, 2), (5, 2), (6, 3), (8, 4), (9, 4)])
    + '<rect x="128" y="36" width="24" height="160" fill="none" stroke="#FCBD2D" stroke-width="4"/>'
    '<use href="emoji:musical-keyboard" x="176" y="110" width="110" height="110"/>'
    '<use href="emoji:musical-notes" x="220" y="14" width="64" height="64"/></symbol>')


def library():
    parts = [
        measure(),
        content(),
        '<symbol id="stepSequencer_slider"><rect x="0" y="-1" width="60" height="18" rx="9" fill="#2266AF"/>'
        '<path d="M24 4V12M30 4V12M36 4V12" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/></symbol>',
        '<symbol id="stepSequencer_whichNote"><rect x="0" y="-15" width="58" height="30" rx="8" fill="#2266AF"/>'
        '<path d="M0 -6L-8 0 0 6z" fill="#2266AF"/>'
        '<text data-name="note" x="29" y="7" font-size="18" fill="#FFFFFF" text-anchor="middle" data-width="56" '
        'data-height="26">C4</text></symbol>',
        icon("back", "skip-previous"),
        icon("play", "play"),
        icon("stop", "stop"),
        icon("loop_sequence", "repeat"),
        '<symbol id="stepSequencer_Sequencer_VolumeKnob"><circle cx="0" cy="11" r="9" fill="#FFFFFF" '
        'stroke="#2266AF" stroke-width="3"/></symbol>',
        '<symbol id="stepSequencer_Sequencer_volumeBackground"><path d="M0 16L96 3V19H0z" fill="#2266AF" '
        'fill-opacity="0.35"/></symbol>',
        THUMBNAIL,
    ]
    return '<svg xmlns="http://www.w3.org/2000/svg">\n' + "".join(f"  {part}\n" for part in parts) + "</svg>\n"


Path(__file__).with_name("library.svg").write_text(library())
