#!/usr/bin/env python3
"""Writes library.svg beside it: the work area on its grid of 60 px cells (the drop zone lies so that its cells are
those drawn), the four coloured token faces and the seven
operator faces, and the thumbnail. Run it again after a change."""

from pathlib import Path

CELL = 60
AREA_X, AREA_Y, COLUMNS, ROWS = 30, 120, 13, 6
FACE = 96
BLUE, INK = "#2266AF", "#004067"
COLOURS = {"Geel": ("#FFE68A", "#FFD23F", "#C99A00"), "Rood": ("#F59A8C", "#E64545", "#9E2F1F"),
           "Groen": ("#8CE08C", "#2DC12D", "#1D7A1D"), "Blauw": ("#8CC4FF", "#2994FF", "#155DA8")}
R = FACE / 2
SIGNS = {
    "Min": f'<rect x="{R - 26}" y="{R - 7}" width="52" height="14" rx="7"/>',
    "Plus": f'<rect x="{R - 26}" y="{R - 7}" width="52" height="14" rx="7"/><rect x="{R - 7}" y="{R - 26}" width="14" '
            f'height="52" rx="7"/>',
    "Keer": f'<g transform="rotate(45 {R} {R})"><rect x="{R - 24}" y="{R - 7}" width="48" height="14" rx="7"/>'
            f'<rect x="{R - 7}" y="{R - 24}" width="14" height="48" rx="7"/></g>',
    "Delen": f'<rect x="{R - 26}" y="{R - 6}" width="52" height="12" rx="6"/><circle cx="{R}" cy="{R - 19}" r="7"/>'
             f'<circle cx="{R}" cy="{R + 19}" r="7"/>',
    "Gelijk": f'<rect x="{R - 26}" y="{R - 17}" width="52" height="12" rx="6"/><rect x="{R - 26}" y="{R + 5}" width="52" '
              f'height="12" rx="6"/>',
    "GroterDan": f'<path d="M{R - 18} {R - 24}L{R + 22} {R}L{R - 18} {R + 24}" fill="none" stroke="{BLUE}" '
                 f'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>',
    "KleinerDan": f'<path d="M{R + 18} {R - 24}L{R - 22} {R}L{R + 18} {R + 24}" fill="none" stroke="{BLUE}" '
                  f'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>',
}


def defs():
    out = ['  <defs>\n']
    for name, (light, middle, dark) in COLOURS.items():
        out.append(f'    <radialGradient id="rekenFiches{name}" cx="0.4" cy="0.35" r="0.7"><stop offset="0" '
                   f'stop-color="{light}"/><stop offset="0.65" stop-color="{middle}"/><stop offset="1" '
                   f'stop-color="{dark}"/></radialGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def coloured(name):
    light, middle, dark = COLOURS[name]
    return (f'  <symbol id="rekenFiches_rekenfiche{name}Front">\n'
            f'    <circle cx="{R}" cy="{R + 3}" r="{R - 1}" fill="#000000" fill-opacity="0.15"/>\n'
            f'    <circle cx="{R}" cy="{R}" r="{R - 2}" fill="url(#rekenFiches{name})" stroke="{dark}" stroke-width="3"/>\n'
            f'    <circle cx="{R}" cy="{R}" r="{R - 14}" fill="none" stroke="{light}" stroke-width="4" '
            f'stroke-opacity="0.8"/>\n'
            f'  </symbol>\n')


def operator(name, sign):
    return (f'  <symbol id="rekenFiches_rekenfiche{name}Front">\n'
            f'    <circle cx="{R}" cy="{R + 3}" r="{R - 1}" fill="#000000" fill-opacity="0.15"/>\n'
            f'    <circle cx="{R}" cy="{R}" r="{R - 2}" fill="#FFFFFF" stroke="{BLUE}" stroke-width="4"/>\n'
            f'    <g fill="{BLUE}">{sign}</g>\n'
            f'  </symbol>\n')


def content():
    width, height = COLUMNS * CELL, ROWS * CELL
    lines = []
    for column in range(1, COLUMNS):
        x = AREA_X + column * CELL
        lines.append(f'M{x} {AREA_Y + 4}V{AREA_Y + height - 4}')
    for row in range(1, ROWS):
        y = AREA_Y + row * CELL
        lines.append(f'M{AREA_X + 4} {y}H{AREA_X + width - 4}')
    return (f'  <symbol id="rekenFiches_content">\n'
            f'    <rect x="14" y="6" width="822" height="94" rx="16" fill="#EAF4FD" stroke="{BLUE}" stroke-width="3"/>\n'
            f'    <g data-name="counter">\n'
            f'      <rect x="{AREA_X}" y="{AREA_Y}" width="{width}" height="{height}" rx="14" fill="#FFFFFF" '
            f'stroke="{BLUE}" stroke-width="3"/>\n'
            f'      <path d="{"".join(lines)}" stroke="#D6E4F2" stroke-width="2"/>\n'
            f'    </g>\n'
            f'    <g data-name="menu" transform="translate(30 53)"/>\n'
            f'    <g data-name="dropzone" transform="translate({AREA_X % CELL} {AREA_Y % CELL})"/>\n'
            f'  </symbol>\n')


def thumbnail():
    return ('  <symbol id="rekenFiches_thumbnail" viewBox="0 0 140 105">\n'
            f'    <rect x="4" y="4" width="132" height="97" rx="16" fill="#FFFFFF" stroke="{BLUE}" stroke-width="3"/>\n'
            '    <use href="#rekenFiches_rekenficheGeelFront" transform="translate(12 30) scale(0.4)"/>\n'
            '    <use href="#rekenFiches_rekenfichePlusFront" transform="translate(51 30) scale(0.4)"/>\n'
            '    <use href="#rekenFiches_rekenficheRoodFront" transform="translate(90 30) scale(0.4)"/>\n'
            '  </symbol>\n')


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), content()]
    parts += [coloured(name) for name in COLOURS]
    parts += [operator(name, sign) for name, sign in SIGNS.items()]
    parts += [thumbnail(), '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts))


if __name__ == "__main__":
    main()
