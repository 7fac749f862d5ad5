#!/usr/bin/env python3
"""Writes library.svg beside it: the sums chart of three pages (adding to 20, taking away from 20 and the times
tables, each as a table of eleven by eleven cells), its next-page button and the thumbnail. Run it again after a
change."""

from pathlib import Path

CELL, LEFT, TOP = 42, 18, 18
HEADER, HEADER_EDGE = "#2266AF", "#174C86"
PAGES = [  # operator, row values, column values, rule, the colour of a cell by its answer
    ("+", range(1, 11), range(1, 11), lambda a, b: a + b),
    ("−", range(11, 21), range(1, 11), lambda a, b: a - b),
    ("×", range(1, 11), range(1, 11), lambda a, b: a * b),
]
# Equal answers share a colour, so the diagonals of the sums and the square numbers stand out.
BANDS = ["#FDE7B0", "#D8EDB8", "#CFE3F7", "#F8D3CC", "#E4D6F0"]


def cell_colour(page, a, b, answer):
    if page == 2:
        return "#FEB626" if a == b else ("#F3F7FC" if (a + b) % 2 else "#FFFFFF")
    return BANDS[answer % len(BANDS)]


def cell(x, y, fill, edge, text, colour, size=17, bold=False):
    face = ' font-family="Ubuntu_Bold"' if bold else ""
    return (f'<rect x="{x + 1}" y="{y + 1}" width="{CELL - 2}" height="{CELL - 2}" rx="5" fill="{fill}" '
            f'stroke="{edge}" stroke-width="1"/>'
            f'<text x="{x + CELL / 2}" y="{y + 27}" font-size="{size}" fill="{colour}" text-anchor="middle"{face} '
            f'data-width="{CELL}">{text}</text>')


def page(index):
    sign, rows, columns, rule = PAGES[index]
    parts = [cell(LEFT, TOP, "#FEB626", "#C98A0B", sign, "#FFFFFF", 24, True)]
    for column, b in enumerate(columns):
        parts.append(cell(LEFT + (column + 1) * CELL, TOP, HEADER, HEADER_EDGE, b, "#FFFFFF", 18, True))
    for row, a in enumerate(rows):
        y = TOP + (row + 1) * CELL
        parts.append(cell(LEFT, y, HEADER, HEADER_EDGE, a, "#FFFFFF", 18, True))
        for column, b in enumerate(columns):
            answer = rule(a, b)
            parts.append(cell(LEFT + (column + 1) * CELL, y, cell_colour(index, a, b, answer), "#C5D3E6", answer,
                              "#1F2A3A"))
    dots = "".join(f'<circle cx="{528 + 18 * dot}" cy="330" r="6" fill="{HEADER if dot == index else "#C5D3E6"}"/>'
                   for dot in range(3))
    return f'    <g data-frame="{index + 1}">{"".join(parts)}{dots}</g>\n'


def thumbnail():
    parts = []
    for row in range(4):
        for column in range(5):
            header = row == 0 or column == 0
            fill = HEADER if header else BANDS[(row + column) % len(BANDS)]
            parts.append(f'<rect x="{12 + column * 23}" y="{8 + row * 23}" width="21" height="21" rx="3" '
                         f'fill="{fill}" stroke="#C5D3E6"/>')
    parts.append('<rect x="12" y="8" width="21" height="21" rx="3" fill="#FEB626"/>'
                 '<text x="22.5" y="25" font-size="17" fill="#FFFFFF" text-anchor="middle">+</text>')
    for column in range(1, 5):
        parts.append(f'<text x="{22.5 + column * 23}" y="24" font-size="13" fill="#FFFFFF" '
                     f'text-anchor="middle">{column}</text>')
    return "".join(parts)


BUTTON = ('<g data-name="nextFrameButton" transform="translate(546 254)">'
          '<circle r="34" fill="#2266AF" stroke="#174C86" stroke-width="3"/>'
          '<circle r="28" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.35"/>'
          '<path d="M-14-5H4V-17L20 0 4 17V5H-14z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="3" '
          'stroke-linejoin="round"/></g>')

svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n'
       '  <symbol id="sommentabel_content" viewBox="0 0 601 517">\n'
       '    <rect x="4" y="4" width="593" height="509" rx="16" fill="#FFFFFF" stroke="#2266AF" stroke-width="3"/>\n'
       + "".join(page(index) for index in range(3))
       + f'    {BUTTON}\n  </symbol>\n'
       f'  <symbol id="sommentabel_thumbnail" viewBox="0 0 140 105">{thumbnail()}</symbol>\n</svg>\n')
Path(__file__).with_name("library.svg").write_text(svg, encoding="utf-8")
