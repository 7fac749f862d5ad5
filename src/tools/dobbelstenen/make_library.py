#!/usr/bin/env python3
"""Writes library.svg beside it: the six faces of a die, each with its blue and its red back, the pips on top, and the
thumbnail. Run it again after a change."""

from pathlib import Path

EDGE = 70
PIP = 6.4
NAMES = ["One", "Two", "Three", "Four", "Five", "Six"]
# Pip places on a grid of three by three, in steps of a quarter of the edge.
PIPS = {
    1: [(2, 2)],
    2: [(1, 3), (3, 1)],
    3: [(1, 3), (2, 2), (3, 1)],
    4: [(1, 1), (3, 1), (1, 3), (3, 3)],
    5: [(1, 1), (3, 1), (2, 2), (1, 3), (3, 3)],
    6: [(1, 1), (1, 2), (1, 3), (3, 1), (3, 2), (3, 3)],
}
COLOURS = {"Blauw": ("#6FA8F0", "#2266AF", "#123B6B"), "Rood": ("#FF7A6E", "#D8262B", "#7A1014")}


def defs():
    out = ['  <defs>\n']
    for name, (light, dark, _) in COLOURS.items():
        out.append(f'    <linearGradient id="dobbelstenen{name}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" '
                   f'stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>\n')
    out.append('    <radialGradient id="dobbelstenenPip" cx="0.4" cy="0.35" r="0.7"><stop offset="0" '
               'stop-color="#FFFFFF"/><stop offset="1" stop-color="#E4E8EE"/></radialGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def back():
    out = ['  <symbol id="dobbelstenen_stoneBack">\n']
    for frame, (name, (_, _, rim)) in enumerate(COLOURS.items(), 1):
        out.append(f'    <g data-frame="{frame}">\n'
                   f'      <rect x="0" y="0" width="{EDGE}" height="{EDGE}" rx="12" fill="url(#dobbelstenen{name})" '
                   f'stroke="{rim}" stroke-width="2"/>\n'
                   f'    </g>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def pips(count, scale=1.0, dx=0.0, dy=0.0):
    out = []
    for gx, gy in PIPS[count]:
        cx, cy = dx + gx * EDGE / 4 * scale, dy + gy * EDGE / 4 * scale
        out.append(f'    <circle cx="{cx + 0.8 * scale:.1f}" cy="{cy + 1.2 * scale:.1f}" r="{PIP * scale:.1f}" '
                   f'fill="#000000" fill-opacity="0.25"/>\n'
                   f'    <circle cx="{cx:.1f}" cy="{cy:.1f}" r="{PIP * scale:.1f}" fill="url(#dobbelstenenPip)"/>\n')
    return "".join(out)


def face(number):
    return (f'  <symbol id="dobbelstenen_stone{NAMES[number - 1]}">\n'
            f'    <use data-name="back" href="#dobbelstenen_stoneBack"/>\n'
            f'{pips(number)}'
            f'  </symbol>\n')


def thumbnail():
    out = ['  <symbol id="dobbelstenen_thumbnail" viewBox="0 0 160 120">\n',
           '    <rect x="4" y="8" width="152" height="104" rx="14" fill="#FFFFFF" stroke="#2266AF" stroke-width="3"/>\n']
    for (x, y, turn, number, name) in ((18, 30, -12, 5, "Rood"), (84, 40, 10, 3, "Blauw")):
        rim = COLOURS[name][2]
        out.append(f'    <g transform="rotate({turn} {x + 30} {y + 30})">\n'
                   f'    <rect x="{x}" y="{y}" width="60" height="60" rx="10" fill="url(#dobbelstenen{name})" '
                   f'stroke="{rim}" stroke-width="2"/>\n'
                   f'{pips(number, 60 / EDGE, x, y)}'
                   f'    </g>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), back()]
    parts += [face(number) for number in range(1, 7)]
    parts.append(thumbnail())
    parts.append('</svg>\n')
    Path(__file__).with_name("library.svg").write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
