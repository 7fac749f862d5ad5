#!/usr/bin/env python3
"""Writes library.svg beside it: a traffic light of three lamps on a pole, the content with one or two of them, the
icons of the two menu buttons and the thumbnail. Run it again after a change."""

from pathlib import Path

# Lit and unlit colours of each lamp, top to bottom.
LAMPS = [("red", "#FF3B30", "#5A1A18"), ("orange", "#FFA51F", "#5C3B12"), ("green", "#35DB00", "#1D4A12")]
RADIUS = 38
PITCH = 96
HOUSING = (120, 312)


def lamp(name, lit, dark, y):
    glow = (f'<circle r="{RADIUS + 10}" fill="{lit}" opacity="0.35"/>'
            f'<circle r="{RADIUS}" fill="url(#verkeerslicht_{name}Glow)"/>'
            f'<ellipse cx="-11" cy="-14" rx="14" ry="9" fill="#FFFFFF" opacity="0.55"/>')
    off = (f'<circle r="{RADIUS}" fill="{dark}"/>'
           f'<ellipse cx="-11" cy="-14" rx="12" ry="7" fill="#FFFFFF" opacity="0.12"/>')
    visor = (f'<path d="M{-RADIUS - 8} -4A{RADIUS + 8} {RADIUS + 8} 0 0 1 {RADIUS + 8} -4L{RADIUS + 2} -4'
             f'A{RADIUS + 2} {RADIUS + 2} 0 0 0 {-RADIUS - 2} -4z" fill="#1E2226"/>')
    return (f'    <g data-name="{name}" transform="translate(0 {y})">\n'
            f'      <circle r="{RADIUS + 5}" fill="#15181B"/>\n'
            f'      <g data-frame="1">{off}</g>\n'
            f'      <g data-frame="2">{glow}</g>\n'
            f'      {visor}\n'
            f'    </g>\n')


def light():
    width, height = HOUSING
    top = -height / 2
    out = ['  <symbol id="stoplicht">\n',
           # The pole and its foot, then the housing with a back plate.
           f'    <rect x="-11" y="{height / 2 - 4}" width="22" height="118" fill="#5D6670"/>\n',
           f'    <rect x="-11" y="{height / 2 - 4}" width="7" height="118" fill="#7D8893"/>\n',
           f'    <rect x="-36" y="{height / 2 + 108}" width="72" height="14" rx="5" fill="#454C54"/>\n',
           f'    <rect x="{-width / 2 - 14}" y="{top - 10}" width="{width + 28}" height="{height + 20}" rx="16" '
           'fill="#FFFFFF" stroke="#2266AF" stroke-width="4"/>\n',
           f'    <rect x="{-width / 2}" y="{top}" width="{width}" height="{height}" rx="22" fill="#2B3035"/>\n',
           f'    <rect x="{-width / 2 + 6}" y="{top + 6}" width="12" height="{height - 12}" rx="6" fill="#3A4046"/>\n']
    for index, (name, lit, dark) in enumerate(LAMPS):
        out.append(lamp(name, lit, dark, (index - 1) * PITCH))
    out.append('  </symbol>\n')
    return "".join(out)


def content():
    # Frame 1 holds one light in the middle, frame 2 two side by side. The area is 435 by 495.
    return ('  <symbol id="verkeersLichtenVistrel_content">\n'
            '    <rect width="435" height="490" fill="none"/>\n'
            '    <g data-frame="1"><use data-name="lamp1" href="#stoplicht" x="217.5" y="200"/></g>\n'
            '    <g data-frame="2"><use data-name="lamp1" href="#stoplicht" x="117.5" y="200"/>'
            '<use data-name="lamp2" href="#stoplicht" x="317.5" y="200"/></g>\n'
            '  </symbol>\n')


def small_light(x, y):
    parts = [f'<rect x="{x - 4.5}" y="{y - 10.5}" width="9" height="21" rx="2.5" fill="#2B3035"/>']
    for index, (_, lit, _) in enumerate(LAMPS):
        parts.append(f'<circle cx="{x}" cy="{y - 6 + 6 * index}" r="2.3" fill="{lit}"/>')
    return "".join(parts)


def icons():
    return ('  <symbol id="verkeersLichtenVistrel_icon_1_stoplicht" viewBox="0 0 24 24">'
            f'{small_light(12, 12)}</symbol>\n'
            '  <symbol id="verkeersLichtenVistrel_icon_2_stoplichten" viewBox="0 0 24 24">'
            f'{small_light(6.5, 12)}{small_light(17.5, 12)}</symbol>\n')


def thumbnail():
    return ('  <symbol id="verkeerslicht_thumbnail" viewBox="0 0 400 300">\n'
            '    <rect width="400" height="300" rx="24" fill="#DEE8F3"/>\n'
            '    <g transform="translate(200 128) scale(0.52)"><use href="#stoplicht"/></g>\n'
            '  </symbol>\n')


def defs():
    out = ['  <defs>\n']
    for name, lit, _ in LAMPS:
        out.append(f'    <radialGradient id="verkeerslicht_{name}Glow" cx="0.42" cy="0.38" r="0.65"><stop offset="0" '
                   f'stop-color="#FFFFFF"/><stop offset="0.35" stop-color="{lit}"/><stop offset="1" '
                   f'stop-color="{lit}"/></radialGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def main():
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n' + defs() + light() + content() + icons() + thumbnail()
           + '</svg>\n')
    Path(__file__).with_name("library.svg").write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
