#!/usr/bin/env python3
"""Writes library.svg beside it: the nine fraction pieces, each a bar of that part of a whole (359 wide) drawn round
its centre with its fraction written on it, and the thumbnail. Run it again after a change."""

from pathlib import Path

WHOLE, HEIGHT = 359, 61.7
# A piece's edge lies inside its outline, which is its share of the whole and the one unit of border that it shares
# with its neighbour in a container: n pieces of 1/n then fill the whole.
EDGE, SHARED = 1.5, 1
PIECES = [  # denominator, face, edge
    (1, "#E8574A", "#B23A2F"), (2, "#F39C1F", "#B8720F"), (3, "#F5C518", "#B8920A"), (4, "#93C01F", "#6A8C12"),
    (5, "#22B59B", "#15836F"), (6, "#3D9BDB", "#226FA6"), (8, "#5786C5", "#2F5A94"), (10, "#9B62C0", "#6E3F91"),
    (12, "#E0579A", "#A93670"),
]


def value(denominator):
    return 10000 // denominator


# White does not read on the light faces: their numbers are written dark.
LIGHT_FACES = {"#F5C518", "#F39C1F", "#93C01F", "#22B59B"}


def piece(denominator, face, edge, x=0.0, y=0.0):
    width = WHOLE / denominator
    outer = width + SHARED
    ink = "#1B2A4A" if face in LIGHT_FACES else "#FFFFFF"
    out = [f'<g transform="translate({x:.2f} {y:.2f})">',
           f'<rect x="{-outer / 2 + EDGE / 2:.3f}" y="{-HEIGHT / 2 + EDGE / 2:.3f}" width="{outer - EDGE:.3f}" '
           f'height="{HEIGHT - EDGE:.3f}" rx="3" fill="{face}" stroke="{edge}" stroke-width="{EDGE}"/>',
           f'<rect x="{-width / 2 + 3:.3f}" y="{-HEIGHT / 2 + 3:.3f}" width="{width - 6:.3f}" height="10" rx="3" '
           'fill="#FFFFFF" opacity="0.25"/>']
    # The numbers' fields are no wider than the piece, so that pieces lie side by side at their own widths.
    text = f'data-width="{width:.2f}" font-family="Ubuntu_Medium" font-size="17" fill="{ink}" text-anchor="middle"'
    if denominator == 1:
        out.append(f'<text x="0" y="7" {text}>1</text>')
    else:
        out.append(f'<text x="0" y="-5" {text}>1</text>')
        out.append(f'<rect x="-8" y="0" width="16" height="2" fill="{ink}"/>')
        out.append(f'<text x="0" y="19" {text}>{denominator}</text>')
    out.append("</g>")
    return "".join(out)


symbols = [f'  <symbol id="FractionSquare_Square{value(d)}">{piece(d, face, edge)}</symbol>\n'
           for d, face, edge in PIECES]
thumbnail = ['  <symbol id="FractionSquare_thumbnail" viewBox="0 0 400 300">\n',
             '    <rect x="10" y="30" width="380" height="80" rx="6" fill="#ECF4FE" stroke="#B0D3F4" stroke-width="2"/>\n',
             f'    {piece(2, *PIECES[1][1:], 20 + WHOLE / 4, 70)}\n',
             f'    {piece(4, *PIECES[3][1:], 20 + WHOLE / 2 + WHOLE / 8 - 1, 70)}\n',
             f'    {piece(4, *PIECES[3][1:], 20 + WHOLE * 3 / 4 + WHOLE / 8 - 2, 70)}\n',
             '    <rect x="10" y="160" width="380" height="80" rx="6" fill="#ECF4FE" stroke="#B0D3F4" stroke-width="2"/>\n']
for index in range(3):
    thumbnail.append(f'    {piece(3, *PIECES[2][1:], 20 + WHOLE / 6 + index * (WHOLE / 3 - 1), 200)}\n')
thumbnail.append("  </symbol>\n")
Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + "".join(symbols)
    + "".join(thumbnail) + "</svg>\n")
