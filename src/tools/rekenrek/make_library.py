#!/usr/bin/env python3
"""Writes library.svg beside it: the wooden racks of two and of ten strings with their rods, the red and the yellow
bead, the two buttons that switch racks, and the thumbnail. Run it again after a change."""

from pathlib import Path

BEAD, RANGE, COUNT = 38, 195, 10
ROD = COUNT * BEAD + RANGE
LEFT = 52
FRAME_LEFT, FRAME_RIGHT = LEFT - 34, LEFT + ROD + 34
BLUE, INK = "#2266AF", "#004067"
WOOD, WOOD_LIGHT, WOOD_DARK = "#B8763E", "#D9A066", "#7A4A22"
BEADS = {"Rood": ("#FF8A7A", "#E02F2F", "#7A1010"), "Geel": ("#FFF3A0", "#FFCC1F", "#9E6A00")}


def defs():
    out = ['  <defs>\n']
    for name, (light, dark, _) in BEADS.items():
        out.append(f'    <radialGradient id="rekenrek{name}" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFFFFF" '
                   f'stop-opacity="0.85"/><stop offset="0.22" stop-color="{light}"/><stop offset="1" '
                   f'stop-color="{dark}"/></radialGradient>\n')
    out.append(f'    <linearGradient id="rekenrekWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WOOD_LIGHT}"/>'
               f'<stop offset="0.5" stop-color="{WOOD}"/><stop offset="1" stop-color="{WOOD_DARK}"/></linearGradient>\n')
    out.append(f'    <linearGradient id="rekenrekPost" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{WOOD_LIGHT}"/>'
               f'<stop offset="0.5" stop-color="{WOOD}"/><stop offset="1" stop-color="{WOOD_DARK}"/></linearGradient>\n')
    out.append('    <linearGradient id="rekenrekRod" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E8EDF2"/>'
               '<stop offset="1" stop-color="#6F7E8C"/></linearGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def bead(name):
    light, dark, rim = BEADS[name]
    r = BEAD / 2
    return (f'  <symbol id="rekenrekTalvenor_bead{name}">\n'
            f'    <ellipse cx="{r}" cy="3" rx="{r - 0.5}" ry="{r - 3}" fill="#000000" fill-opacity="0.18"/>\n'
            f'    <ellipse cx="{r}" cy="0" rx="{r - 0.5}" ry="{r - 2}" fill="url(#rekenrek{name})" stroke="{rim}" '
            f'stroke-width="1.5"/>\n'
            f'    <ellipse cx="{r - 6}" cy="-8" rx="6" ry="3.5" fill="#FFFFFF" fill-opacity="0.55"/>\n'
            f'  </symbol>\n')


def rack(symbol, ys):
    top, bottom = ys[0] - 40, ys[-1] + 40
    out = [f'  <symbol id="{symbol}">\n',
           f'    <rect x="{FRAME_LEFT + 20}" y="{top + 12}" width="{FRAME_RIGHT - FRAME_LEFT - 40}" '
           f'height="{bottom - top - 24}" fill="#FFF8EC"/>\n']
    for x in (FRAME_LEFT, FRAME_RIGHT - 24):
        out.append(f'    <rect x="{x}" y="{top}" width="24" height="{bottom - top}" rx="8" fill="url(#rekenrekPost)" '
                   f'stroke="{WOOD_DARK}" stroke-width="2"/>\n')
    out.append(f'    <rect x="{FRAME_LEFT - 6}" y="{bottom - 6}" width="{FRAME_RIGHT - FRAME_LEFT + 12}" height="22" rx="8" '
               f'fill="url(#rekenrekWood)" stroke="{WOOD_DARK}" stroke-width="2"/>\n')
    for number, y in enumerate(ys, 1):
        out.append(f'    <g data-name="string{number}" transform="translate({LEFT} {y})">\n'
                   f'      <rect x="{-LEFT + FRAME_LEFT + 20}" y="-3" width="{FRAME_RIGHT - FRAME_LEFT - 40}" height="6" '
                   f'rx="3" fill="url(#rekenrekRod)"/>\n'
                   f'    </g>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def mini_rack(strings, x, y, width, height):
    step = height / (strings + 1)
    out = [f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="3" fill="#FFF8EC" stroke="{WOOD_DARK}" '
           f'stroke-width="2"/>']
    radius = min(2.6, step / 2.4)
    for row in range(strings):
        ry = y + step * (row + 1)
        out.append(f'<path d="M{x + 2} {ry}H{x + width - 2}" stroke="#6F7E8C" stroke-width="1"/>')
        for place in range(5):
            colour = "#E02F2F" if place < 3 else "#FFCC1F"
            out.append(f'<circle cx="{x + width - 4 - place * radius * 2}" cy="{ry}" r="{radius}" fill="{colour}"/>')
    return "".join(out)


def button(symbol, strings):
    states = {"up": ("#FFFFFF", BLUE), "over": ("#EAF4FD", BLUE), "down": ("#CFE2F6", INK)}
    out = [f'  <symbol id="{symbol}">\n']
    for state, (fill, line) in states.items():
        out.append(f'    <g data-state="{state}"><rect x="0" y="0" width="34" height="27" rx="5" fill="{fill}" '
                   f'stroke="{line}" stroke-width="2"/>{mini_rack(strings, 5, 3, 24, 21)}</g>\n')
    out.append('    <rect data-state="hit" x="0" y="0" width="34" height="27"/>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def thumbnail():
    return ('  <symbol id="rekenrek_thumbnail" viewBox="0 0 140 105">\n'
            f'    <rect x="4" y="4" width="132" height="97" rx="16" fill="#EAF4FD" stroke="{BLUE}" stroke-width="3"/>\n'
            f'    {mini_rack(2, 16, 22, 108, 60)}\n'
            '  </symbol>\n')


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), bead("Rood"), bead("Geel"),
             rack("rekenrekTalvenor_rekenrekTwee", [190, 290]),
             rack("rekenrekTalvenor_rekenrekTien", [48 + 44 * row for row in range(10)]),
             button("rekenrekTalvenor_rekTwee", 2), button("rekenrekTalvenor_rekTien", 10), thumbnail(), '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts))


if __name__ == "__main__":
    main()
