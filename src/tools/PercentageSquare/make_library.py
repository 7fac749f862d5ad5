#!/usr/bin/env python3
"""Writes library.svg beside it: the 29 percentage pieces, each a bar of that part of a whole (359 wide) drawn round
its centre, with its percentage as the second layer, and the thumbnail. Run it again after a change."""

from pathlib import Path

WHOLE, HEIGHT = 359, 61.7
# A piece's edge lies inside its outline, which is its share of the whole and the one unit of border that it shares
# with its neighbour in a container: n pieces of 1/n then fill the whole.
EDGE, SHARED = 1.5, 1
# The size at which every percentage of the inventory is written, across its piece or, where it does not fit across,
# along it.
FULL_SIZE = 17
TURN = 'transform="rotate(-90)" '
COLOURS = {  # face, edge
    "blue": ("#5786C5", "#2F5A94"), "green": ("#7DB31A", "#56800F"), "purple": ("#9B62C0", "#6E3F91"),
    "orange": ("#F39C1F", "#B8720F"), "teal": ("#22B59B", "#15836F"), "B": ("#3D7FD9", "#1F5AA8"),
    "Y": ("#F5C518", "#B8920A"), "R": ("#E8574A", "#B23A2F"), "grey": ("#7F8FA6", "#55627A"),
}
# name, colour: the value is the number at the end of the name, in hundredths of a percent.
PIECES = ([("Square10000", "grey")]
          + [(f"Square{v}", "blue") for v in (9500, 8500, 7500, 6500, 5500, 4500, 3500, 2500, 1500, 500)]
          + [(f"Square{v}", "green") for v in (9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000)]
          + [("Square8750", "purple"), ("SquarB7500", "B"), ("Square6250", "purple"), ("SquarY5000", "Y"),
             ("Square3750", "purple"), ("SquarR2500", "R"), ("Square1250", "purple")]
          + [("Square6666", "orange"), ("Square3333", "teal")])


def label(value):
    text = f"{value / 100:.2f}".rstrip("0").rstrip(".")
    return f"{text}%"


def piece(name, colour, x=0.0, y=0.0):
    value = int(name[6:])
    face, edge = COLOURS[colour]
    # White does not read on the light faces: their percentages are written dark.
    ink = "#1B2A4A" if colour in ("Y", "green", "orange", "teal") else "#FFFFFF"
    width = WHOLE * value / 10000
    outer = width + SHARED
    text = label(value)
    # The largest size at which the text, its gutter of two units each side and a unit to spare fit on the piece,
    # with a digit, the percent sign and the decimal mark (a point, or a comma under some boards) as wide as they are
    # in the board's face, a little rounded up.
    em = sum(0.93 if char == "%" else 0.3 if char in ".," else 0.58 for char in text)
    size = min(FULL_SIZE, (width - 5) / em)
    # A piece too narrow for its text at the full size writes it a quarter turn up, along its height, as large as the
    # piece's width lets a line of digits stand: the labels of one inventory then stand at one size.
    along = min(FULL_SIZE, (HEIGHT - 5) / em, (width - 4) / 0.75)
    turned = along > size
    if turned:
        size = along
    inner = (f'<g><rect x="{-outer / 2 + EDGE / 2:.3f}" y="{-HEIGHT / 2 + EDGE / 2:.3f}" width="{outer - EDGE:.3f}" '
             f'height="{HEIGHT - EDGE:.3f}" rx="3" fill="{face}" stroke="{edge}" stroke-width="{EDGE}"/>'
             f'<rect x="{-width / 2 + 2:.3f}" y="{-HEIGHT / 2 + 3:.3f}" width="{max(width - 4, 1):.3f}" height="10" '
             'rx="3" fill="#FFFFFF" opacity="0.25"/></g>'
             f'<text data-name="percentage" x="0" y="{size * 0.35:.2f}" data-width="{HEIGHT if turned else width:.2f}" '
             f'{TURN if turned else ""}font-size="{size:.1f}" fill="{ink}" '
             f'text-anchor="middle">{text}</text>')
    return inner if x == 0 and y == 0 else f'<g transform="translate({x:.2f} {y:.2f})">{inner}</g>'


symbols = [f'  <symbol id="{name}">{piece(name, colour)}</symbol>\n' for name, colour in PIECES]
thumbnail = ['  <symbol id="PercentageSquare_thumbnail" viewBox="0 0 400 300">\n',
             '    <rect x="10" y="30" width="380" height="80" rx="6" fill="#ECF4FE" stroke="#B0D3F4" stroke-width="2"/>\n',
             f'    {piece("Square7500", "blue", 20 + WHOLE * 0.375, 70)}\n',
             f'    {piece("Square2500", "blue", 20 + WHOLE * 0.875 - 1, 70)}\n',
             '    <rect x="10" y="160" width="380" height="80" rx="6" fill="#ECF4FE" stroke="#B0D3F4" stroke-width="2"/>\n',
             f'    {piece("Square5000", "green", 20 + WHOLE * 0.25, 200)}\n',
             f'    {piece("Square3000", "green", 20 + WHOLE * 0.65 - 1, 200)}\n',
             "  </symbol>\n"]
Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + "".join(symbols)
    + "".join(thumbnail) + "</svg>\n")
