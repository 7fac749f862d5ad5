#!/usr/bin/env python3
"""Writes library.svg beside it: the thermometer with its glass, red column, tick art of 80 ticks, nine scale labels,
the two movers with their reading fields and the difference text, and the thumbnail. Run it again after a change."""

from pathlib import Path

TOP = 13  # the upper end of the scale; the column's level stands 9 px below a mover
LEVEL = 9
TICKS = 80
ART_HEIGHT = 800  # the code stretches the tick art to fit the scale's ends
TUBE_X, TUBE_W = 96, 40
BULB_Y, BULB_R = 462, 36
RED, DARK_RED, GLASS, RIM, INK = "#E8412C", "#B42A19", "#F1F7FD", "#5E7F9F", "#004067"


def ticks():
    step = ART_HEIGHT / TICKS
    lines = []
    for index in range(TICKS + 1):
        length = 22 if index % 10 == 0 else 15 if index % 5 == 0 else 9
        lines.append(f"M0 {index * step:g}h{length}")
    return "".join(lines)


def mover(name, field, pointing_right, colour):
    """A tag that points at the column with its tip at the level, and a reading field inside it."""
    if pointing_right:
        body = f"M-78 {LEVEL - 16}h74l12 16-12 16h-74a6 6 0 0 1-6-6v-20a6 6 0 0 1 6-6z"
        text_x, anchor = -42, "middle"
    else:
        body = f"M4 {LEVEL - 16}h80a6 6 0 0 1 6 6v20a6 6 0 0 1-6 6h-80l-12-16z"
        text_x, anchor = 46, "middle"
    return (
        f'    <g data-name="{name}" transform="translate({"78.3" if pointing_right else "214.05"} {{y}})">\n'
        f'      <path d="{body}" fill="{colour}" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>\n'
        f'      <text data-name="{field}" x="{text_x}" y="{LEVEL + 6}" font-size="16" fill="#ffffff" '
        f'text-anchor="{anchor}" data-width="80">20 °C</text>\n'
        f"    </g>\n"
    )


def content():
    tube = (f"M{TUBE_X} {BULB_Y - 30}V{TUBE_X - 96 + 20}a{TUBE_W / 2} {TUBE_W / 2} 0 0 1 {TUBE_W} 0"
            f"V{BULB_Y - 30}")
    glass = (f'    <g data-name="glass">\n'
             f'      <path d="{tube}A{BULB_R} {BULB_R} 0 1 1 {TUBE_X} {BULB_Y - 30}z" fill="{GLASS}" '
             f'stroke="{RIM}" stroke-width="4"/>\n'
             f'      <path d="M{TUBE_X + 8} 30V{BULB_Y - 40}" stroke="#ffffff" stroke-width="5" '
             f'stroke-linecap="round"/>\n'
             f"    </g>\n")
    column_x = TUBE_X + 10
    fill = (f'    <g data-name="fill" data-mask="quickLevelMask">\n'
            f'      <rect x="{column_x}" y="0" width="{TUBE_W - 20}" height="{BULB_Y}" fill="{RED}"/>\n'
            f'      <circle cx="{TUBE_X + TUBE_W / 2}" cy="{BULB_Y}" r="{BULB_R - 8}" fill="{RED}"/>\n'
            f'      <path d="M{column_x + 4} 0V{BULB_Y - 20}" stroke="#FF8A75" stroke-width="4"/>\n'
            f'      <circle cx="{TUBE_X + TUBE_W / 2 - 9}" cy="{BULB_Y - 9}" r="7" fill="#FF8A75"/>\n'
            f"    </g>\n")
    mask = (f'    <rect data-name="quickLevelMask" x="{TUBE_X - 10}" y="0" width="{TUBE_W + 20}" height="520" '
            f'fill="#000000" transform="translate(0 {200 + LEVEL})"/>\n')
    scale = (f'    <g data-name="meterScale" data-mask="scaleMask" transform="translate({TUBE_X + TUBE_W + 2} '
             f'{TOP + LEVEL})">\n'
             f'      <path d="{ticks()}" stroke="{INK}" stroke-width="2"/>\n'
             f"    </g>\n"
             f'    <rect data-name="scaleMask" x="{TUBE_X + TUBE_W}" y="{TOP + LEVEL - 2}" width="30" height="404" '
             f'fill="#000000"/>\n')
    labels = "".join(
        f'    <text data-name="textLabel{index}" x="{TUBE_X + TUBE_W + 28}" y="{9 + 50 * (index - 1) + 18}" '
        f'font-size="16" fill="{INK}" data-width="44">0</text>\n' for index in range(1, 10))
    difference = (f'    <text data-name="verschilText" x="252" y="474" font-size="16" fill="{INK}" '
                  f'text-anchor="middle" data-width="176">0</text>\n')
    return ('  <symbol id="thermometerNewArt_content">\n' + glass + fill + mask + scale + labels + difference
            + mover("moverMC", "aantalGradenText", True, RED).replace("{y}", "193")
            + mover("moverMC2", "aantalGradenText2", False, "#2266AF").replace("{y}", "253")
            + "  </symbol>\n")


THUMBNAIL = f"""  <symbol id="thermometer_thumbnail" viewBox="0 0 140 140">
    <use href="emoji:thermometer" x="10" y="10" width="120" height="120"/>
  </symbol>
"""

Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n'
    "  <!-- Written by make_library.py. -->\n" + content() + THUMBNAIL + "</svg>\n")
