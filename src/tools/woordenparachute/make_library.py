#!/usr/bin/env python3
"""Writes library.svg: four parachutists that drift down, one level at a time, to the landing field."""

from pathlib import Path

# The columns stand over their pairs of buttons in the menu strip.
CENTRES = [164 + 173 * k for k in range(4)]
CANOPIES = [("#E8412C", "#FF8A70"), ("#F5B700", "#FFE07A"), ("#2DB34A", "#8BE39B"), ("#2266AF", "#7FB6EE")]
LEVEL_Y = [92, 178, 264, 350]
GROUND = 470


def parachutist(x, y, colour, light):
    """A canopy with a child in a harness below it; (x, y) is the canopy's middle."""
    return f'''<g transform="translate({x} {y})">
        <path d="M-62 0Q-62 -58 0 -58Q62 -58 62 0Q52 -10 41 0Q31 -10 21 0Q10 -10 0 0Q-10 -10 -21 0Q-31 -10 -41 0Q-52 -10 -62 0Z" fill="{colour}" stroke="#5A2E12" stroke-opacity="0.35" stroke-width="3" stroke-linejoin="round"/>
        <path d="M-21 0Q-24 -40 0 -58Q-12 -30 -21 0ZM21 0Q24 -40 0 -58Q12 -30 21 0Z" fill="{light}"/>
        <path d="M-60 0L-8 56M-21 0L-4 56M21 0L4 56M60 0L8 56" stroke="#4D4D4D" stroke-width="2"/>
        <circle cx="0" cy="52" r="11" fill="#F6C9A0" stroke="#8A5A35" stroke-width="2"/>
        <path d="M-11 49Q0 36 11 49" fill="#8A5A35"/>
        <circle cx="-4" cy="53" r="1.6" fill="#333333"/><circle cx="4" cy="53" r="1.6" fill="#333333"/>
        <path d="M-4 57Q0 60 4 57" fill="none" stroke="#333333" stroke-width="1.5" stroke-linecap="round"/>
        <rect x="-10" y="62" width="20" height="22" rx="6" fill="{colour}" stroke="#5A2E12" stroke-opacity="0.35" stroke-width="2"/>
        <path d="M-6 84L-9 98M6 84L9 98" stroke="#3A4A6B" stroke-width="5" stroke-linecap="round"/>
      </g>'''


def column(index):
    x = CENTRES[index]
    colour, light = CANOPIES[index]
    frames = []
    for level, y in enumerate(LEVEL_Y, start=1):
        frames.append(f'      <g data-frame="{level}">\n        {parachutist(x, y, colour, light)}\n      </g>')
    marks = "".join(
        f'<circle cx="{x - 78}" cy="{y}" r="13" fill="#FFFFFF" stroke="{colour}" stroke-width="3"/>'
        f'<text x="{x - 78}" y="{y + 7}" font-size="19" font-family="Ubuntu_Bold" fill="{colour}" '
        f'text-anchor="middle">{level}</text>'
        for level, y in enumerate(LEVEL_Y, start=1))
    return (f'    <path d="M{x - 78} {LEVEL_Y[0]}V{LEVEL_Y[-1]}" stroke="#FFFFFF" stroke-width="4" '
            f'stroke-dasharray="2 10" stroke-linecap="round"/>\n    {marks}\n'
            f'    <g data-name="c{index + 1}">\n' + "\n".join(frames) + '\n    </g>\n')


def clouds():
    shapes = []
    for cx, cy, s in [(110, 40, 1.0), (420, 30, 0.8), (700, 56, 1.1), (560, 150, 0.6), (250, 210, 0.7)]:
        shapes.append(f'<g transform="translate({cx} {cy}) scale({s})" fill="#FFFFFF" fill-opacity="0.9">'
                      '<ellipse cx="0" cy="0" rx="46" ry="18"/><ellipse cx="-20" cy="-10" rx="22" ry="18"/>'
                      '<ellipse cx="16" cy="-14" rx="26" ry="20"/></g>')
    return "\n    ".join(shapes)


def landing_field():
    flags = "".join(
        f'<g transform="translate({x} {GROUND + 6})"><ellipse rx="52" ry="9" fill="#FFFFFF" fill-opacity="0.55"/>'
        f'<ellipse rx="30" ry="5" fill="none" stroke="#FFFFFF" stroke-width="3"/></g>' for x in CENTRES)
    return (f'<path d="M10 {GROUND - 14}Q220 {GROUND - 30} 425 {GROUND - 16}Q640 {GROUND - 2} 840 {GROUND - 18}'
            f'V490Q840 496 834 496H16Q10 496 10 490Z" fill="#7CCB5A"/>\n    '
            f'<path d="M10 {GROUND - 2}Q300 {GROUND - 14} 520 {GROUND - 4}Q700 {GROUND + 4} 840 {GROUND - 6}'
            f'V490Q840 496 834 496H16Q10 496 10 490Z" fill="#5DB043"/>\n    {flags}')


def main():
    out = ['<svg xmlns="http://www.w3.org/2000/svg">',
           '  <defs><linearGradient id="woordenparachuteSky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#9ED4F7"/><stop offset="1" stop-color="#E4F4FD"/></linearGradient></defs>',
           '  <symbol id="woordenparachute_content">',
           '    <rect x="10" y="6" width="830" height="490" rx="16" fill="url(#woordenparachuteSky)" '
           'stroke="#2266AF" stroke-width="3"/>',
           f'    {clouds()}',
           f'    {landing_field()}']
    out += [column(k) for k in range(4)]
    out.append('  </symbol>')
    out.append('  <symbol id="woordenparachute_thumbnail" viewBox="0 0 140 105">\n'
               '    <rect x="4" y="4" width="132" height="97" rx="14" fill="#CDEBFB" stroke="#2266AF" stroke-width="3"/>\n'
               '    <path d="M6 86Q70 76 134 86V95Q134 99 130 99H10Q6 99 6 95Z" fill="#5DB043"/>\n'
               f'    <g transform="translate(-8 -8) scale(0.36)">{parachutist(110, 110, *CANOPIES[0])}</g>\n'
               f'    <g transform="translate(36 12) scale(0.36)">{parachutist(110, 110, *CANOPIES[3])}</g>\n'
               f'    <g transform="translate(72 -2) scale(0.36)">{parachutist(110, 110, *CANOPIES[2])}</g>\n'
               '  </symbol>')
    out.append('</svg>')
    Path(__file__).with_name("library.svg").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
