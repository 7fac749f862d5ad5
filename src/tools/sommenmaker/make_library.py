#!/usr/bin/env python3
"""Writes library.svg beside it: the page frame, the brace under a number heading, the frames round the operators
and the options, the print and show icons, the ink blot over a hidden part of a sum, and the thumbnail. Run it again
after a change."""

from pathlib import Path

BLUE, LIGHT, PALE = "#2266AF", "#90B2D7", "#F3F7FC"

BOX = f"""  <symbol id="SommenMakerAssetsBox">
    <rect x="5" y="5" width="840" height="485" rx="10" fill="#FFFFFF" stroke="{LIGHT}" stroke-width="2"/>
  </symbol>
"""

# A curly brace lying under a heading, 255 wide, its point downwards in the middle.
ACOLADE = f"""  <symbol id="SommenMakerAssetsAcolade">
    <path d="M4 2Q4 12 18 12H112Q124 12 127.5 22Q131 12 143 12H237Q251 12 251 2" fill="none" stroke="{BLUE}"
          stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
  </symbol>
"""

SELECTION = f"""  <symbol id="SommenMakerAssetsSelectieKader">
    <rect x="0" y="0" width="150" height="160" rx="8" fill="{PALE}" stroke="{LIGHT}" stroke-width="2"/>
  </symbol>
"""

OPTIONS = f"""  <symbol id="SommenMakerAssetsOptieKader">
    <rect x="0" y="0" width="400" height="160" rx="8" fill="{PALE}" stroke="{LIGHT}" stroke-width="2"/>
  </symbol>
"""

PRINT = """  <symbol id="SommenMakerAssets_icon_print_document" viewBox="0 0 20 20">
    <use href="mdi:printer" x="0" y="0" width="20" height="20" fill="#FFFFFF"/>
  </symbol>
"""

SHOW = f"""  <symbol id="SommenMakerAssetsShow" viewBox="0 0 24 24">
    <circle cx="12" cy="12" r="11.5" fill="#DEE8F3" stroke="{LIGHT}"/>
    <use href="mdi:eye" x="4" y="4" width="16" height="16" fill="{BLUE}"/>
  </symbol>
"""

# An ink blot 60 by 20; stretched to the width of a part, only its smooth middle grows.
BLOT = """  <symbol id="SommenMakerAssetsVlek" data-grid="14 3 32 14">
    <path fill="#1B2A4A" d="M7 9.5C4.6 4.6 10.6 1.4 18.2 2.4C24 0.6 31 2.2 36 1.5C43 0.4 51.4 1.6 55.4 5.4
      C59.8 9 57.6 15.4 50.6 16.6C44.2 19.4 36.6 17.4 30.4 18.8C23.4 20.2 15 18.8 10.4 16.2C5.6 15.4 2.8 12.4 7 9.5Z"/>
    <path fill="#2C4372" d="M17 7C20.4 5 25.6 6.4 28.2 5.2C32 3.8 37.2 5.8 36.4 9C35.6 11.8 29.4 10.8 26 12
      C21.6 13.2 15.2 11 17 7Z"/>
    <ellipse cx="21" cy="6.4" rx="2.6" ry="1.1" fill="#FFFFFF" opacity="0.35"/>
    <circle cx="2.8" cy="4.6" r="1.7" fill="#1B2A4A"/>
    <circle cx="58.2" cy="17.2" r="1.4" fill="#1B2A4A"/>
    <circle cx="47" cy="1.2" r="1" fill="#1B2A4A"/>
    <circle cx="8" cy="18.6" r="0.9" fill="#1B2A4A"/>
  </symbol>
"""


def thumbnail():
    sums = ["3 + 4 = 7", "8 - 5 = 3", "6 x 2 = 12", "9 : 3 = 3"]
    out = ['  <symbol id="sommenmaker_thumbnail" viewBox="0 0 140 105">\n',
           '    <rect x="26" y="4" width="88" height="97" rx="3" fill="#FFFFFF" stroke="#90B2D7" stroke-width="2"/>\n',
           '    <rect x="34" y="10" width="40" height="5" rx="2" fill="#2266AF"/>\n']
    for index, line in enumerate(sums):
        y = 32 + index * 18
        out.append(f'    <text x="36" y="{y}" font-size="11" fill="#000000">{line}</text>\n')
    out.append('    <use href="#SommenMakerAssetsVlek" transform="translate(73 37) scale(0.35 0.6)"/>\n')
    out.append('    <use href="mdi:pencil" x="92" y="64" width="34" height="34" fill="#FEB626"/>\n')
    out.append("  </symbol>\n")
    return "".join(out)


Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n'
    + BOX + ACOLADE + SELECTION + OPTIONS + PRINT + SHOW + BLOT + thumbnail() + "</svg>\n")
