#!/usr/bin/env python3
"""Writes library.svg beside it: the calculator's face, its keys in three colours (each at rest and under the
pointer) and the thumbnail. Run it again after a change."""

from pathlib import Path

# The clear key tucks under the top row of keys, so its face is only as tall as what shows above them.
KEYS = {  # name: (width, height, face, lighter face, edge)
    "Black": (50, 21, "#2B2F36", "#474D57", "#0E1013"),
    "Yellow": (60, 32, "#FFD23F", "#FFE37E", "#C99A0A"),
    "Orange": (60, 32, "#FF8A1E", "#FFA85A", "#BF5A00"),
}


def key(name, over):
    width, height, face, light, edge = KEYS[name]
    top = light if over else face
    return (f'  <symbol id="calculator_button{name}{"Over" if over else "Out"}">\n'
            f'    <rect x="0" y="1.5" width="{width}" height="{height - 1.5}" rx="7" fill="{edge}"/>\n'
            f'    <rect x="0" y="0" width="{width}" height="{height - 3}" rx="7" fill="{top}"/>\n'
            f'    <rect x="3" y="2" width="{width - 6}" height="{(height - 3) / 2:.1f}" rx="5" fill="#FFFFFF" '
            f'opacity="{0.35 if over else 0.22}"/>\n'
            '  </symbol>\n')


BACKGROUND = """  <symbol id="calculator_background">
    <defs>
      <linearGradient id="calculator_body" x1="0" y1="0" x2="0" y2="270" gradientUnits="userSpaceOnUse">
        <stop offset="0" stop-color="#4A5568"/><stop offset="1" stop-color="#2D3440"/>
      </linearGradient>
      <linearGradient id="calculator_screen" x1="0" y1="19" x2="0" y2="63" gradientUnits="userSpaceOnUse">
        <stop offset="0" stop-color="#17202B"/><stop offset="1" stop-color="#25313F"/>
      </linearGradient>
    </defs>
    <rect x="0" y="3" width="306" height="267" rx="20" fill="#1B1F26"/>
    <rect x="0" y="0" width="306" height="266" rx="20" fill="url(#calculator_body)"/>
    <rect x="5" y="5" width="296" height="256" rx="16" fill="none" stroke="#FFFFFF" stroke-opacity="0.12"
          stroke-width="2"/>
    <rect x="17" y="18" width="256" height="44" rx="7" fill="#10151C"/>
    <rect x="19" y="20" width="252" height="40" rx="5" fill="url(#calculator_screen)"/>
    <rect x="22" y="22" width="246" height="6" rx="3" fill="#FFFFFF" opacity="0.06"/>
    <g fill="#10151C">
      <rect x="14" y="68" width="20" height="12" rx="2"/>
      <rect x="14" y="68" width="20" height="12" rx="2" fill="none" stroke="#6B7687" stroke-width="1"/>
      <g stroke="#6B7687" stroke-width="0.8"><line x1="19" y1="68" x2="19" y2="80"/><line x1="24" y1="68" x2="24"
        y2="80"/><line x1="29" y1="68" x2="29" y2="80"/></g>
    </g>
  </symbol>
"""

THUMBNAIL = """  <symbol id="calculator_thumbnail" viewBox="-27 0 360 270">
    <use href="#calculator_background"/>
    <use href="#calculator_buttonBlackOut" x="232.35" y="66.2"/>
{keys}  </symbol>
"""


def thumbnail():
    columns, rows = (14.3, 85.35, 157.1, 228.15), (87.8, 130.4, 173.75, 216.4)
    labels = ("789:", "456x", "123-", "0.=+")
    out = []
    for row, y in enumerate(rows):
        for column, x in enumerate(columns):
            label = labels[row][column]
            colour = "Orange" if column == 3 or label == "=" else "Yellow"
            out.append(f'    <use href="#calculator_button{colour}Out" x="{x}" y="{y}"/>\n')
            # The decimal key is left blank: its mark is a comma under some boards and a point under others.
            if label != ".":
                out.append(f'    <text x="{x + 30}" y="{y + 22}" font-size="20" font-weight="bold" '
                           f'text-anchor="middle" fill="#000000">{label}</text>\n')
    return THUMBNAIL.format(keys="".join(out))


parts = [BACKGROUND] + [key(name, over) for name in KEYS for over in (False, True)] + [thumbnail()]
Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + "".join(parts) + "</svg>\n")
