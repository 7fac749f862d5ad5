#!/usr/bin/env python3
"""Writes library.svg beside it: the ten shapes that children sort, 80 by 80 from their top-left corner with a child
"shape" that the game tints, their pictures for the shape list, the reward's balloon, its two buttons and the
thumbnail. Run it again after changing a drawing."""

import math
from pathlib import Path

BLUE, DARK = "#2266AF", "#17497F"
PALETTE = ["#E01900", "#D222E1", "#5E22C0", "#10A9F1", "#55D9FB", "#48DB03", "#2B9700", "#FFE900", "#FFCA1B", "#FD8000"]


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def star(points, outer, inner, cx=40, cy=41):
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.pi * index / points - math.pi / 2
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners)


def regular(sides, radius, cx=40, cy=42):
    return polygon([(cx + radius * math.cos(2 * math.pi * i / sides - math.pi / 2),
                     cy + radius * math.sin(2 * math.pi * i / sides - math.pi / 2)) for i in range(sides)])


# name, path of the shape in an 80 by 80 square
SHAPES = [
    ("vormenkleur_driehoek", polygon([(40, 6), (76, 72), (4, 72)])),
    ("vormenkleur_rechthoek", "M4 20h72v40H4z"),
    ("vormenkleur_vierkant", "M8 8h64v64H8z"),
    ("vormenkleur_cirkel", "M40 4a36 36 0 1 1 0 72a36 36 0 1 1 0-72z"),
    ("vormenkleur_ster", star(5, 38, 16)),
    ("vormenkleur_hexagram", star(6, 38, 22, cy=40)),
    ("vormenkleur_oval", "M40 14a38 26 0 1 1 0 52a38 26 0 1 1 0-52z"),
    ("vormenkleur_ruit", polygon([(40, 2), (72, 40), (40, 78), (8, 40)])),
    ("vormenkleuren_trapezoid", polygon([(22, 16), (58, 16), (78, 66), (2, 66)])),
    ("vormenkleur_pentagon", regular(5, 38)),
]


# the drawn extent of the shapes that are not polygons
ROUND_EXTENTS = {"M4 20h72v40H4z": (4, 20), "M8 8h64v64H8z": (8, 8),
                 "M40 4a36 36 0 1 1 0 72a36 36 0 1 1 0-72z": (4, 4),
                 "M40 14a38 26 0 1 1 0 52a38 26 0 1 1 0-52z": (2, 14)}


def top_left(path):
    """The top-left corner of what a path draws, so that a list picture starts at its origin."""
    if path in ROUND_EXTENTS:
        return ROUND_EXTENTS[path]
    points = [tuple(float(v) for v in pair.split()) for pair in path[1:-1].split("L")]
    return min(x for x, _ in points), min(y for _, y in points)


def shape_symbols():
    out = []
    for name, path in SHAPES:
        left, top = top_left(path)
        out.append(
            f'  <symbol id="vormenkleurensorteren_{name}" viewBox="0 0 80 80">\n'
            f'    <path data-name="shape" d="{path}" fill="{BLUE}"/>\n'
            f'    <path d="{path}" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="3" '
            'stroke-linejoin="round"/>\n'
            "  </symbol>\n"
            f'  <symbol id="vormenkleurensorteren_{name}_image">\n'
            f'    <g transform="scale(0.625) translate({-left:g} {-top:g})"><path d="{path}" fill="{BLUE}"/></g>\n'
            "  </symbol>\n"
        )
    return "".join(out)


def balloon():
    colours = ["#E01900", "#FFCA1B", "#10A9F1", "#48DB03", "#D222E1", "#FD8000"]
    frames = "".join(
        f'<g data-frame="{index + 1}"><ellipse cx="0" cy="0" rx="32" ry="40" fill="{colour}"/>'
        f'<path d="M-6 38l6 8l6-8z" fill="{colour}"/></g>'
        for index, colour in enumerate(colours)
    )
    return (
        '  <symbol id="ballonMC">\n'
        '    <path d="M0 46c-8 14 8 26 0 40c-6 10 4 18 0 26" fill="none" stroke="#777777" stroke-width="2"/>\n'
        f'    <g data-name="back">{frames}</g>\n'
        '    <ellipse cx="-12" cy="-16" rx="7" ry="12" fill="#FFFFFF" opacity="0.45" transform="rotate(25 -12 -16)"/>\n'
        "  </symbol>\n"
    )


def buttons():
    round_button = '<circle cx="20" cy="20" r="20" fill="{0}"/><circle cx="20" cy="19" r="18" fill="{1}"/>'
    return (
        '  <symbol id="vormenkleurensorteren_vormenkleur_volumeButton">\n'
        f'    <g data-frame="1">{round_button.format(DARK, BLUE)}'
        '<use href="mdi:volume-high" x="8" y="7" width="24" height="24" fill="#FFFFFF"/></g>\n'
        f'    <g data-frame="2">{round_button.format(DARK, BLUE)}'
        '<use href="mdi:volume-off" x="8" y="7" width="24" height="24" fill="#FFFFFF"/></g>\n'
        "  </symbol>\n"
        '  <symbol id="vormenkleurensorteren_vormenkleur_stopButton">\n'
        f'    {round_button.format("#A31200", "#E01900")}'
        '<use href="mdi:stop" x="8" y="7" width="24" height="24" fill="#FFFFFF"/>\n'
        "  </symbol>\n"
    )


def thumbnail():
    parts = ['  <symbol id="vormenKleurenSorteren_thumbnail" viewBox="0 0 200 150">\n',
             '    <rect width="200" height="150" rx="10" fill="#FFFFFF"/>\n']
    picks = [(0, 0), (3, 4), (2, 6), (4, 8)]
    for column, (shape, colour) in enumerate(picks):
        x = 8 + column * 48
        parts.append(f'    <rect x="{x}" y="8" width="40" height="92" rx="4" fill="none" stroke="{BLUE}" '
                     'stroke-width="2.5"/>\n')
        for row in range(3):
            parts.append(f'    <g transform="translate({x + 6} {14 + row * 28}) scale(0.35)">'
                         f'<path d="{SHAPES[shape][1]}" fill="{PALETTE[colour]}"/></g>\n')
    parts.append(f'    <rect x="8" y="108" width="184" height="36" rx="4" fill="none" stroke="{BLUE}" '
                 'stroke-width="2.5"/>\n')
    for index, (shape, colour) in enumerate([(1, 3), (7, 9), (9, 5), (5, 1)]):
        parts.append(f'    <g transform="translate({20 + index * 44} {112}) scale(0.35)">'
                     f'<path d="{SHAPES[shape][1]}" fill="{PALETTE[colour]}"/></g>\n')
    parts.append("  </symbol>\n")
    return "".join(parts)


def main():
    body = ('<svg xmlns="http://www.w3.org/2000/svg">\n<!-- Written by make_library.py: change the drawings there. -->\n'
            + shape_symbols() + balloon() + buttons() + thumbnail() + "</svg>\n")
    (Path(__file__).resolve().parent / "library.svg").write_text(body)


if __name__ == "__main__":
    main()
