#!/usr/bin/env python3
"""Writes library.svg beside it: the cloud that puffs over a tile as it turns (frame 1 still, the others generated)
and the thumbnail. Run it again after a change."""

from pathlib import Path

CLOUD = ('<circle cx="-8" cy="3" r="8"/><circle cx="0" cy="-4" r="10"/><circle cx="9" cy="2" r="8"/>'
         '<rect x="-14" y="2" width="28" height="8" rx="4"/>')

ANIMATION = f"""  <symbol id="honderdveld_wolkAnim">
    <g data-frame="2-14" transform="translate(15 20) scale(0.4)" data-to-transform="translate(15 20) scale(1.6)"
       opacity="1" data-to-opacity="0">
      <g fill="#ffffff" stroke="#DDE6F2" stroke-width="1.5">{CLOUD}</g>
    </g>
  </symbol>
"""


def thumbnail():
    colours = ["#5786C5", "#FEB626"]
    out = ['  <symbol id="honderdveld_thumbnail" viewBox="0 0 140 140">\n']
    for row in range(5):
        for column in range(5):
            x, y = 10 + column * 25, 10 + row * 25
            turned = (row, column) in ((1, 2), (3, 1), (0, 4))
            fill = "#CCCCCC" if turned else colours[row % 2]
            out.append(f'    <rect x="{x}" y="{y}" width="22" height="22" fill="{fill}"/>\n')
            if turned:
                out.append(f'    <text x="{x + 11}" y="{y + 16}" font-size="12" text-anchor="middle" fill="#000000">'
                           f'{row * 10 + column + 1}</text>\n')
    out.append("  </symbol>\n")
    return "".join(out)


Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + ANIMATION + thumbnail()
    + "</svg>\n")
