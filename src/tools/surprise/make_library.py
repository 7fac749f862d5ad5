#!/usr/bin/env python3
"""Writes library.svg beside it: the room behind the presents, the panel of the names page, the name card, the present
in three wrappings and the thumbnail. Run it again after changing a drawing."""

import random
from pathlib import Path

BLUE, DARK = "#2266AF", "#17497F"
FLAGS = ["#E8483B", "#2F9BEA", "#FFC61B", "#45C43A", "#C45CE0", "#FF8A1E"]
# paper, its pattern, ribbon, the ribbon's shade
WRAPPINGS = [("#E8483B", "#FF8A80", "#FFD23F", "#E0A800"),
             ("#2F7FE0", "#8EC5FF", "#FF5C8A", "#D63A68"),
             ("#3DB54A", "#A5E59F", "#FFFFFF", "#D0D8E0")]


def bunting(width, top=0, size=30):
    count = int(width // (size * 1.15))
    step = width / count
    parts = [f'<path d="M0 {top + 4}Q{width / 2} {top + 48} {width} {top + 4}" fill="none" stroke="#FFFFFF" '
             'stroke-width="3"/>']
    for index in range(count):
        x = step * (index + 0.5)
        t = x / width
        y = top + 4 + (1 - (2 * t - 1) ** 2) * 22
        parts.append(f'<path d="M{x - size / 2:.1f} {y:.1f}L{x + size / 2:.1f} {y:.1f}L{x:.1f} {y + size:.1f}z" '
                     f'fill="{FLAGS[index % len(FLAGS)]}" stroke="#FFFFFF" stroke-width="1.5"/>')
    return "".join(parts)


def back():
    generator = random.Random(4)
    stars = "".join(f'<circle cx="{generator.uniform(10, 840):.0f}" cy="{generator.uniform(60, 290):.0f}" '
                    f'r="{generator.uniform(3, 7):.0f}" fill="{FLAGS[i % len(FLAGS)]}" opacity="0.35"/>'
                    for i in range(36))
    return ('  <symbol id="surprise_back" viewBox="0 0 850 535">\n'
            '    <defs><linearGradient id="surpriseWall" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#EAF4FF"/><stop offset="1" stop-color="#D3E6FA"/></linearGradient>'
            '<linearGradient id="surpriseFloor" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#F6D9A8"/><stop offset="1" stop-color="#E9BD7A"/></linearGradient></defs>\n'
            '    <rect width="850" height="535" fill="url(#surpriseWall)"/>\n'
            f'    {stars}\n'
            '    <path d="M0 300H850V535H0z" fill="url(#surpriseFloor)"/>\n'
            '    <path d="M0 300H850" stroke="#D8A862" stroke-width="4"/>\n'
            f'    {bunting(850)}\n  </symbol>\n')


def settings_panel():
    return ('  <symbol id="surprise_namenInstellingenMC">\n'
            '    <rect x="0" y="0" width="600" height="300" rx="20" fill="#FFFFFF" stroke="#C8D9EB" stroke-width="3"/>\n'
            '    <use href="emoji:wrapped-gift" x="30" y="18" width="56" height="56"/>\n'
            '    <use href="emoji:memo" x="514" y="18" width="56" height="56"/>\n'
            '  </symbol>\n')


def name_card():
    return ('  <symbol id="surprise_naamKaart">\n'
            f'    <rect x="0" y="0" width="500" height="96" rx="18" fill="{BLUE}" stroke="#FFFFFF" stroke-width="5"/>\n'
            '    <text data-name="naamKind" x="250" y="66" font-family="Ubuntu_Bold" font-size="48" fill="#FFFFFF" '
            'text-anchor="middle" data-width="470" data-height="70"></text>\n  </symbol>\n')


def present(paper, pattern, ribbon, shade, kind):
    """A box 70 wide from y 16 to 70 with its lid, ribbon and bow above it."""
    if kind == 0:
        decoration = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{pattern}"/>'
                             for x in (12, 24, 48, 60) for y in (34, 50, 62))
    elif kind == 1:
        decoration = "".join(f'<path d="M{x} 26l14 44" stroke="{pattern}" stroke-width="5"/>' for x in (-4, 10, 42, 56))
    else:
        decoration = "".join(f'<path d="M{x} {y}l2.4 4.8 5.3.8-3.8 3.7.9 5.3-4.8-2.5-4.8 2.5.9-5.3-3.8-3.7 5.3-.8z" '
                             f'fill="{pattern}"/>' for x, y in ((14, 34), (56, 36), (16, 54), (54, 56)))
    return (f'<rect x="4" y="26" width="62" height="44" rx="4" fill="{paper}"/>'
            f'<g clip-path="url(#surpriseBox)">{decoration}</g>'
            f'<rect x="0" y="16" width="70" height="14" rx="4" fill="{paper}"/>'
            '<rect x="0" y="26" width="70" height="4" fill="#000000" opacity="0.12"/>'
            f'<rect x="29" y="16" width="12" height="54" fill="{ribbon}"/>'
            f'<rect x="39" y="16" width="2" height="54" fill="{shade}"/>'
            f'<path d="M35 16C24 2 12 4 14 12C16 18 28 17 35 16z" fill="{ribbon}" stroke="{shade}" stroke-width="1.5"/>'
            f'<path d="M35 16C46 2 58 4 56 12C54 18 42 17 35 16z" fill="{ribbon}" stroke="{shade}" stroke-width="1.5"/>'
            f'<circle cx="35" cy="15" r="4.5" fill="{shade}"/>')


def pakje():
    frames = "".join(f'<g data-frame="{index + 1}">{present(*colours, index)}</g>'
                     for index, colours in enumerate(WRAPPINGS))
    return ('  <symbol id="surprise_pakje" viewBox="0 0 70 70">\n'
            '    <defs><clipPath id="surpriseBox"><rect x="4" y="26" width="62" height="44" rx="4"/></clipPath></defs>\n'
            f'    {frames}\n  </symbol>\n')


def thumbnail():
    boxes = "".join(f'<g transform="translate({x} {y}) scale({s})">{present(*WRAPPINGS[k], k)}</g>'
                    for x, y, s, k in ((22, 60, 0.8, 1), (118, 56, 0.85, 2), (40, 70, 1.0, 0), (100, 72, 1.05, 1)))
    return ('  <symbol id="surprise_thumbnail" viewBox="0 0 200 150">\n'
            '    <rect width="200" height="150" rx="10" fill="#EAF4FF"/>\n'
            '    <path d="M0 96H200V140a10 10 0 0 1-10 10H10a10 10 0 0 1-10-10z" fill="#F6D9A8"/>\n'
            f'    <g transform="scale(0.235)">{bunting(850)}</g>\n'
            f'    {boxes}\n  </symbol>\n')


def main():
    body = ('<svg xmlns="http://www.w3.org/2000/svg">\n<!-- Written by make_library.py: change the drawings there. -->\n'
            + back() + settings_panel() + name_card() + pakje() + thumbnail() + "</svg>\n")
    (Path(__file__).resolve().parent / "library.svg").write_text(body)


if __name__ == "__main__":
    main()
