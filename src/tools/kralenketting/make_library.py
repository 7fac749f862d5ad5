#!/usr/bin/env python3
"""Writes library.svg beside it: the red and the yellow bead (plain, and a deeper shade when marked in fives, with a
number tag above), the five cords with the links between their rows, and the thumbnail. Run it again after a change."""

from pathlib import Path

LEFT, TOP, ROW_STEP, BEAD, RANGE, PER_ROW = 60, 91, 80, 32, 90, 20
CORD_LEFT, CORD_RIGHT = LEFT - 14, LEFT + PER_ROW * BEAD + RANGE + 14
BLUE, INK, CORD = "#2266AF", "#004067", "#7A4A22"
# Plain light, plain dark, marked light, marked dark, rim.
COLOURS = {"Rood": ("#FF8A7A", "#E02F2F", "#C93A2E", "#8E1414", "#7A1010"),
           "Geel": ("#FFF3A0", "#FFD21F", "#FFB347", "#E07B00", "#9E6A00")}


def defs():
    out = ['  <defs>\n']
    for name, (light, dark, marked_light, marked_dark, _) in COLOURS.items():
        for suffix, (a, b) in (("", (light, dark)), ("Marked", (marked_light, marked_dark))):
            out.append(f'    <radialGradient id="kralenketting{name}{suffix}" cx="0.36" cy="0.3" r="0.8"><stop offset="0" '
                       f'stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="0.2" stop-color="{a}"/><stop offset="1" '
                       f'stop-color="{b}"/></radialGradient>\n')
    out.append('  </defs>\n')
    return "".join(out)


def bead(name):
    rim = COLOURS[name][4]
    r = BEAD / 2
    frames = "".join(
        f'    <g data-frame="{frame}">\n'
        f'      <circle cx="{r}" cy="0" r="{r - 0.5}" fill="url(#kralenketting{name}{suffix})" stroke="{rim}" '
        f'stroke-width="1.5"/>\n'
        f'      <ellipse cx="{r - 5}" cy="-6" rx="5" ry="3" fill="#FFFFFF" fill-opacity="0.55"/>\n'
        f'    </g>\n' for frame, suffix in ((1, ""), (2, "Marked")))
    return (f'  <symbol id="kralenketting_bead{name}">\n'
            f'    <ellipse cx="{r}" cy="3" rx="{r}" ry="{r - 2}" fill="#000000" fill-opacity="0.15"/>\n'
            f'{frames}'
            f'    <g data-name="label" transform="translate({r} -30)">\n'
            f'      <rect x="-15" y="-11" width="30" height="20" rx="6" fill="#FFFFFF" stroke="{BLUE}" stroke-width="2"/>\n'
            f'      <path d="M-4 9L0 14L4 9Z" fill="{BLUE}"/>\n'
            f'      <text data-name="cijfer" x="0" y="4" font-size="13" font-family="Ubuntu_Bold" fill="{INK}" '
            f'text-anchor="middle" data-width="30" data-height="18">1</text>\n'
            f'    </g>\n'
            f'  </symbol>\n')


def row_y(row):
    return TOP + (row - 1) * ROW_STEP


def link(row):
    """The cord from row - 1 to row, on the right after an odd row and on the left after an even one, so the rows
    read as one string."""
    top, bottom = row_y(row - 1), row_y(row)
    if row % 2 == 0:
        x = CORD_RIGHT
        return f'M{x} {top}C{x + 40} {top} {x + 40} {bottom} {x} {bottom}'
    x = CORD_LEFT
    return f'M{x} {top}C{x - 40} {top} {x - 40} {bottom} {x} {bottom}'


def content():
    out = ['  <symbol id="kralenketting_content">\n',
           f'    <rect x="10" y="20" width="830" height="{ROW_STEP * 5 + 20}" rx="18" fill="#FFF8EC" stroke="{BLUE}" '
           f'stroke-width="3"/>\n']
    for rows in range(2, 6):
        paths = "".join(link(row) for row in range(2, rows + 1))
        out.append(f'    <path data-name="e{rows}" d="{paths}" fill="none" stroke="{CORD}" stroke-width="4" '
                   f'stroke-linecap="round"/>\n')
    for row in range(1, 6):
        y = row_y(row)
        out.append(f'    <g data-name="string{row}">\n'
                   f'      <path d="M{CORD_LEFT} {y}H{CORD_RIGHT}" stroke="{CORD}" stroke-width="4" stroke-linecap="round"/>\n'
                   f'      <circle cx="{CORD_LEFT}" cy="{y}" r="6" fill="{CORD}"/>\n'
                   f'      <circle cx="{CORD_RIGHT}" cy="{y}" r="6" fill="{CORD}"/>\n'
                   f'    </g>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def thumbnail():
    out = ['  <symbol id="kralenketting_thumbnail" viewBox="0 0 140 105">\n',
           f'    <rect x="4" y="4" width="132" height="97" rx="16" fill="#FFF8EC" stroke="{BLUE}" stroke-width="3"/>\n']
    for row, y in enumerate((36, 70)):
        out.append(f'    <path d="M12 {y}H128" stroke="{CORD}" stroke-width="3"/>\n')
        for place in range(10):
            name = "Rood" if place < 5 else "Geel"
            x = 18 + place * 10.5 + (14 if place >= 5 and row == 0 else 0)
            out.append(f'    <circle cx="{x}" cy="{y}" r="5.5" fill="url(#kralenketting{name})" '
                       f'stroke="{COLOURS[name][4]}" stroke-width="1"/>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), bead("Rood"), bead("Geel"), content(), thumbnail(),
             '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts))


if __name__ == "__main__":
    main()
