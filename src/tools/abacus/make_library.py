#!/usr/bin/env python3
"""Writes library.svg beside it: the abacus in a wooden frame with four rods of ten shaded beads, the column titles and
numerals, the plus and minus buttons and the thumbnail. Run it again after a change."""

from pathlib import Path

COLUMN_X = [109 + 150 * column for column in range(4)]
BEADS = {1: ("#7ED37A", "#2E9E5B", "#1D6B3C"), 2: ("#F3907F", "#E0533D", "#9E2F1F"),
         3: ("#7FB2E6", "#2266AF", "#123F6E"), 4: ("#FFE08A", "#F5B324", "#A8740C")}
# The picture keeps within 26 to 588 of its 600 high bounds: a tool placed on a 16:9 page shows only those, below the
# tab bar of the desktop board, whose middle lies higher than the page's, and above the lower edge of a page that fills
# the tablet's or the browser's screen; so it shows whole, its titles and its buttons too.
FRAME_TOP, FRAME_BOTTOM, FRAME_LEFT, FRAME_RIGHT = 61, 471, 24, 644
BEAM = 30
LOWEST_BEAD, BEAD_STEP = 422, 35
INK, BLUE, WOOD, WOOD_LIGHT, WOOD_DARK = "#004067", "#2266AF", "#B8763E", "#D9A066", "#7A4A22"


def gradients():
    out = ['  <defs>\n']
    for column, (light, middle, dark) in BEADS.items():
        out.append(f'    <radialGradient id="abacusBead{column}" cx="0.38" cy="0.3" r="0.75">'
                   f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="0.18" stop-color="{light}"/>'
                   f'<stop offset="0.6" stop-color="{middle}"/><stop offset="1" stop-color="{dark}"/></radialGradient>\n')
    out.append(f'    <linearGradient id="abacusWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WOOD_LIGHT}"/>'
               f'<stop offset="0.5" stop-color="{WOOD}"/><stop offset="1" stop-color="{WOOD_DARK}"/></linearGradient>\n')
    out.append(f'    <linearGradient id="abacusPost" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{WOOD_LIGHT}"/>'
               f'<stop offset="0.5" stop-color="{WOOD}"/><stop offset="1" stop-color="{WOOD_DARK}"/></linearGradient>\n')
    out.append('    <linearGradient id="abacusRod" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8C98A4"/>'
               '<stop offset="0.4" stop-color="#E8EDF2"/><stop offset="1" stop-color="#6F7E8C"/></linearGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def bead(column, x, y, name=""):
    named = f' data-name="{name}"' if name else ""
    return (f'      <g{named} transform="translate({x} {y})">\n'
            f'        <ellipse cx="0" cy="2" rx="25" ry="16" fill="#000000" fill-opacity="0.18"/>\n'
            f'        <ellipse cx="0" cy="0" rx="25" ry="16" fill="url(#abacusBead{column})" stroke="{BEADS[column][2]}" '
            f'stroke-width="1.5"/>\n'
            f'      </g>\n')


def frame():
    inner_top, inner_bottom = FRAME_TOP + BEAM, FRAME_BOTTOM - BEAM
    out = [f'    <rect x="{FRAME_LEFT + BEAM}" y="{inner_top}" width="{FRAME_RIGHT - FRAME_LEFT - 2 * BEAM}" '
           f'height="{inner_bottom - inner_top}" fill="#FFF8EC"/>\n']
    for x in COLUMN_X:
        out.append(f'    <rect x="{x - 4}" y="{inner_top - 4}" width="8" height="{inner_bottom - inner_top + 8}" '
                   f'fill="url(#abacusRod)"/>\n')
    for y in (FRAME_TOP, inner_bottom):
        out.append(f'    <rect x="{FRAME_LEFT}" y="{y}" width="{FRAME_RIGHT - FRAME_LEFT}" height="{BEAM}" rx="8" '
                   f'fill="url(#abacusWood)" stroke="{WOOD_DARK}" stroke-width="2"/>\n')
    for x in (FRAME_LEFT, FRAME_RIGHT - BEAM):
        out.append(f'    <rect x="{x}" y="{FRAME_TOP + 6}" width="{BEAM}" height="{FRAME_BOTTOM - FRAME_TOP - 12}" '
                   f'fill="url(#abacusPost)" stroke="{WOOD_DARK}" stroke-width="2"/>\n')
    for x in (FRAME_LEFT + BEAM / 2, FRAME_RIGHT - BEAM / 2):
        for y in (FRAME_TOP + BEAM / 2, FRAME_BOTTOM - BEAM / 2):
            out.append(f'    <circle cx="{x}" cy="{y}" r="4" fill="{WOOD_DARK}"/>\n')
    return "".join(out)


def balls():
    out = ['    <g data-name="balls">\n']
    for column, x in enumerate(COLUMN_X, 1):
        for slot in range(1, 11):
            out.append(bead(column, x, LOWEST_BEAD - (slot - 1) * BEAD_STEP, f"ball_{column}_{slot}"))
    out.append("    </g>\n")
    return "".join(out)


def button(name, x, y, plus):
    sign = "M-10 0h20M0 -10v20" if plus else "M-10 0h20"
    return (f'    <g data-name="{name}" transform="translate({x} {y})">\n'
            f'      <circle cx="0" cy="2" r="21" fill="#000000" fill-opacity="0.15"/>\n'
            f'      <circle cx="0" cy="0" r="21" fill="{BLUE}"/>\n'
            f'      <path d="{sign}" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
            f'    </g>\n')


def labels():
    out = []
    for column, x in enumerate(COLUMN_X, 1):
        out.append(f'    <text data-name="t{column}" x="{x}" y="46" font-size="19" fill="{BLUE}" text-anchor="middle" '
                   f'data-width="146">Ones</text>\n')
        out.append(f'    <rect x="{x - 36}" y="481" width="72" height="50" rx="10" fill="#ffffff" stroke="{BEADS[column][1]}" '
                   f'stroke-width="3"/>\n')
        out.append(f'    <text data-name="cijfer{column}" x="{x}" y="519" font-size="36" fill="{INK}" text-anchor="middle" '
                   f'data-width="66">0</text>\n')
        out.append(button(f"k{column}min", x - 34, 565, False))
        out.append(button(f"k{column}plus", x + 34, 565, True))
    return "".join(out)


def abacus():
    return '  <symbol id="abacusTalvenor_abacus">\n' + frame() + balls() + labels() + "  </symbol>\n"


def thumbnail():
    out = ['  <symbol id="abacus_thumbnail" viewBox="0 0 140 140">\n',
           f'    <rect x="14" y="22" width="112" height="96" fill="#FFF8EC"/>\n']
    for x in (40, 70, 100):
        out.append(f'    <rect x="{x - 2}" y="22" width="4" height="96" fill="#8C98A4"/>\n')
    for column, (x, count) in enumerate(((40, 2), (70, 4), (100, 3)), 2):
        for slot in range(count):
            y = 108 - slot * 16
            out.append(f'    <ellipse cx="{x}" cy="{y}" rx="12" ry="7.5" fill="url(#abacusBead{column})" '
                       f'stroke="{BEADS[column][2]}"/>\n')
    out.append(f'    <rect x="8" y="12" width="124" height="14" rx="4" fill="url(#abacusWood)" stroke="{WOOD_DARK}"/>\n'
               f'    <rect x="8" y="114" width="124" height="14" rx="4" fill="url(#abacusWood)" stroke="{WOOD_DARK}"/>\n'
               f'    <rect x="8" y="18" width="10" height="104" fill="url(#abacusPost)"/>\n'
               f'    <rect x="122" y="18" width="10" height="104" fill="url(#abacusPost)"/>\n')
    out.append("  </symbol>\n")
    return "".join(out)


Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + gradients() + abacus()
    + thumbnail() + "</svg>\n")
