#!/usr/bin/env python3
"""Writes library.svg beside it: the two arrow icons of the place-value chart and its thumbnails. Run it again after a
change."""

from pathlib import Path

BLUE = "#2266AF"


def arrow(name, points):
    return (f'  <symbol id="{name}" viewBox="0 0 20 20">\n'
            f'    <path d="{points}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n  </symbol>\n')


def thumbnail(name, decimals):
    out = [f'  <symbol id="{name}" viewBox="0 0 140 140">\n']
    columns = 3 + (2 if decimals else 0)
    width = 120 / columns
    for column in range(columns):
        x = 10 + column * width
        out.append(f'    <rect x="{x:.1f}" y="20" width="{width:.1f}" height="100" fill="#ffffff" stroke="{BLUE}" '
                   f'stroke-width="3"/>\n    <path d="M{x:.1f} 38h{width:.1f}" stroke="{BLUE}" stroke-width="3"/>\n')
    # Each column's head carries a bar where the board writes its place's name, which differs by language (H T O,
    # H Z E, ...); the decimal places' heads are drawn paler, so that the picture writes no comma or point either.
    for column in range(columns):
        bar = width * 0.5
        colour = BLUE if column < 3 else "#8FB3DB"
        out.append(f'    <rect x="{10 + (column + 0.5) * width - bar / 2:.1f}" y="25" width="{bar:.1f}" height="8" '
                   f'rx="4" fill="{colour}"/>\n')
    if decimals:
        out.append(f'    <circle cx="{10 + 3 * width:.1f}" cy="118" r="5" fill="#E0533D"/>\n')
    out.append("  </symbol>\n")
    return "".join(out)


Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n'
    + arrow("getalspositie_icon_previous", "M12.5 4L6.5 10L12.5 16") + arrow("getalspositie_icon_next", "M7.5 4L13.5 10L7.5 16")
    + thumbnail("getalspositie_thumbnail372", False) + thumbnail("getalspositie_thumbnail373", True) + "</svg>\n")
