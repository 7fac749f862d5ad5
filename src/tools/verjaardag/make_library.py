#!/usr/bin/env python3
"""Writes library.svg beside it and the tile pictures in share/: the party's background in four colours, the floating
title, the cake in three flavours with the candles of every age, the balloon in six colours, the sound and stop
buttons, two icons and the thumbnail. Run it again after changing a drawing."""

import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
BLUE, DARK = "#2266AF", "#17497F"
AGES = list(range(3, 21))
# background: the wall, its darker dots
BACKGROUNDS = [("Yellow90", "#FFE36E", "#F9C934"), ("Roze90", "#FFC2DA", "#FF94BE"),
               ("Blue90", "#A9DAFF", "#6EC0FF"), ("Green90", "#BDEBA8", "#8ED66F")]
# cake: name, sponge, its shade, icing, the dots on it
CAKES = [("Orange", "#F7A440", "#D9812A", "#FFF6E8", "#E8483B"),
         ("Brown", "#8A5231", "#6A3C22", "#F6D7B8", "#FFFFFF"),
         ("Green", "#7CCB63", "#5AA645", "#FFFFFF", "#FF7BAC")]
BALLOONS = ["#E8483B", "#FFC61B", "#2F9BEA", "#45C43A", "#C45CE0", "#FF8A1E"]
CANDLES = ["#FF6F91", "#4FC3F7", "#FFD54F", "#81C784", "#BA68C8", "#FF8A65"]
FLAGS = ["#E8483B", "#2F9BEA", "#FFC61B", "#45C43A", "#C45CE0", "#FF8A1E"]


def bunting(width, sag=26, top=0, size=34):
    """A garland of little flags across the top."""
    count = int(width // (size * 1.1))
    step = width / count
    parts = [f'<path d="M0 {top + 4}Q{width / 2} {top + sag * 2} {width} {top + 4}" fill="none" stroke="#FFFFFF" '
             'stroke-width="3"/>']
    for index in range(count):
        x = step * (index + 0.5)
        # the string's height at x on the quadratic curve
        t = x / width
        y = top + 4 + (1 - (2 * t - 1) ** 2) * (sag - 2)
        colour = FLAGS[index % len(FLAGS)]
        parts.append(f'<path d="M{x - size / 2:.1f} {y:.1f}L{x + size / 2:.1f} {y:.1f}L{x:.1f} {y + size:.1f}z" '
                     f'fill="{colour}" stroke="#FFFFFF" stroke-width="1.5" stroke-linejoin="round"/>')
    return "".join(parts)


def background():
    generator = random.Random(5)
    dots = "".join(f'<circle cx="{generator.uniform(0, 850):.0f}" cy="{generator.uniform(70, 535):.0f}" '
                   f'r="{generator.uniform(4, 10):.0f}"/>' for _ in range(45))
    frames = "".join(
        f'<g data-frame="{index + 1}"><rect width="850" height="535" fill="{wall}"/><g fill="{dot}">{dots}</g></g>'
        for index, (_, wall, dot) in enumerate(BACKGROUNDS))
    return ('  <symbol id="balonnenPrikken_background" viewBox="0 0 850 535">\n'
            f'    {frames}\n    {bunting(850)}\n  </symbol>\n')


def candle(x, y, colour):
    """A striped candle standing at (x, y) with its flame above."""
    return (f'<g transform="translate({x:.1f} {y:.1f})">'
            f'<rect x="-5" y="-40" width="10" height="40" rx="2" fill="{colour}"/>'
            '<path d="M-5-31l10-7M-5-19l10-7M-5-7l10-7" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>'
            '<path d="M0-40v-6" stroke="#4A3A2A" stroke-width="1.6"/>'
            '<path d="M0-62c7 8 8 14 0 17c-8-3-7-9 0-17z" fill="#FFB300"/>'
            '<path d="M0-55c3 4 4 8 0 10c-4-2-3-6 0-10z" fill="#FFF59D"/></g>')


def candles(count):
    """Up to ten in one row on the top of the cake; more in a back row and a lower front row, between each other."""
    rows = [(count, 72, 66, 194)] if count <= 10 else [(count // 2, 63, 74, 186), (count - count // 2, 77, 64, 196)]
    parts = []
    for row, (number, y, left, right) in enumerate(rows):
        for index in range(number):
            x = (left + right) / 2 if number == 1 else left + (right - left) * index / (number - 1)
            parts.append(candle(x, y, CANDLES[(index * 2 + row) % len(CANDLES)]))
    return "".join(parts)


def drips(left, right, y, depth, colour, seed):
    generator = random.Random(seed)
    path = [f"M{left} {y}"]
    x = left
    while x < right:
        width = min(generator.uniform(14, 24), right - x)
        down = generator.uniform(depth * 0.4, depth)
        path.append(f"C{x + width * 0.1:.1f} {y + down:.1f} {x + width * 0.9:.1f} {y + down:.1f} {x + width:.1f} {y}")
        x += width
    return f'<path d="{"".join(path)}V{y - 8}H{left}z" fill="{colour}"/>'


def cake(sponge, shade, icing, dots, seed=3):
    """A two-tier cake on a plate, 260 wide, its top at y 60 and its plate at y 183: flat enough for the whole cake to
    stand inside the tool where it rises to."""
    berries = "".join(f'<circle cx="{x}" cy="150" r="6" fill="{dots}"/>' for x in range(44, 230, 30))
    return (
        '<ellipse cx="130" cy="183" rx="130" ry="7" fill="#FFFFFF" stroke="#C9D6E3" stroke-width="2"/>'
        f'<rect x="18" y="112" width="224" height="72" rx="10" fill="{sponge}"/>'
        f'<rect x="18" y="160" width="224" height="24" rx="10" fill="{shade}"/>'
        + drips(18, 242, 120, 26, icing, seed) + berries +
        f'<rect x="52" y="66" width="156" height="52" rx="8" fill="{sponge}"/>'
        f'<rect x="52" y="100" width="156" height="18" rx="8" fill="{shade}"/>'
        + drips(52, 208, 72, 18, icing, seed + 1) +
        f'<ellipse cx="130" cy="66" rx="78" ry="8" fill="{icing}"/>'
        + "".join(f'<circle cx="{x}" cy="92" r="4.5" fill="{dots}"/>' for x in range(70, 200, 24))
    )


def pie():
    frames = "".join(f'<g data-frame="{index + 1}">{cake(*colours[1:])}</g>' for index, colours in enumerate(CAKES))
    ages = "".join(f'<g data-frame="{index + 1}">{candles(age)}</g>' for index, age in enumerate(AGES))
    return ('  <symbol id="balonnenPrikken_pie" viewBox="0 0 260 191">\n'
            f'    {frames}\n    <g data-name="kaarsjes">{ages}</g>\n  </symbol>\n')


def balloon_body(colour):
    return (f'<ellipse cx="0" cy="0" rx="38" ry="47" fill="{colour}"/>'
            f'<path d="M-7 45l7 9l7-9z" fill="{colour}"/>')


def balloon():
    frames = "".join(f'<g data-frame="{index + 1}">{balloon_body(colour)}</g>' for index, colour in enumerate(BALLOONS))
    return ('  <symbol id="balonnenPrikken_ballon">\n'
            '    <path d="M0 54c-9 16 9 28 0 44c-7 12 5 20 0 30" fill="none" stroke="#6F7B88" stroke-width="2"/>\n'
            f'    <g data-name="back">{frames}</g>\n'
            '    <ellipse cx="-14" cy="-19" rx="8" ry="14" fill="#FFFFFF" opacity="0.45" '
            'transform="rotate(25 -14 -19)"/>\n  </symbol>\n')


def buttons():
    face = '<circle cx="22" cy="22" r="22" fill="{0}"/><circle cx="22" cy="21" r="20" fill="{1}"/>'
    return (
        '  <symbol id="balonnenPrikken_volumeButton">\n'
        f'    <g data-frame="1">{face.format(DARK, BLUE)}'
        '<use href="mdi:volume-high" x="9" y="8" width="26" height="26" fill="#FFFFFF"/></g>\n'
        f'    <g data-frame="2">{face.format(DARK, BLUE)}'
        '<use href="mdi:volume-off" x="9" y="8" width="26" height="26" fill="#FFFFFF"/></g>\n'
        '  </symbol>\n'
        '  <symbol id="balonnenPrikken_stopButton">\n'
        f'    {face.format("#A31200", "#E01900")}'
        '<use href="mdi:stop" x="9" y="8" width="26" height="26" fill="#FFFFFF"/>\n'
        '  </symbol>\n'
        '  <symbol id="balonnenPrikken_icon_opnieuwInstellen" viewBox="0 0 20 20">\n'
        '    <use href="mdi:cog" x="0" y="0" width="20" height="20" fill="#FFFFFF"/>\n  </symbol>\n'
        '  <symbol id="icon_pop_flyout" viewBox="0 0 20 20">\n'
        f'    <use href="mdi:menu-down" x="0" y="0" width="20" height="20" fill="{BLUE}"/>\n  </symbol>\n'
    )


def float_name():
    """White letters with a dark shadow read on every wall colour; the first line stands below the garland."""
    return ('  <symbol id="balonnenPrikken_floatName">\n'
            '    <defs><filter id="balonnenPrikken_titleShadow"><feDropShadow dx="0" dy="3" stdDeviation="3" '
            f'flood-color="{DARK}" flood-opacity="0.8"/></filter></defs>\n'
            '    <text data-name="naam" x="375" y="88" font-family="Ubuntu_Bold" font-size="44" fill="#FFFFFF" '
            'text-anchor="middle" data-width="750" data-height="170" data-multiline="" '
            'filter="url(#balonnenPrikken_titleShadow)"></text>\n  </symbol>\n')


def thumbnail():
    return ('  <symbol id="verjaardag_thumbnail" viewBox="0 0 200 150">\n'
            '    <rect width="200" height="150" rx="10" fill="#FFE36E"/>\n'
            f'    <g transform="scale(0.235)">{bunting(850)}</g>\n'
            f'    <g transform="translate(55 62) scale(0.35)">{cake(*CAKES[0][1:])}{candles(7)}</g>\n'
            '    <use href="emoji:balloon" x="10" y="30" width="46" height="70"/>\n'
            '    <use href="emoji:balloon" x="148" y="20" width="46" height="70"/>\n'
            '  </symbol>\n')


def tile(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">\n'
            f'{body}\n</svg>\n')


def tiles():
    files = {}
    for name, wall, dot in BACKGROUNDS:
        generator = random.Random(name)
        dots = "".join(f'<circle cx="{generator.uniform(14, 166):.0f}" cy="{generator.uniform(70, 166):.0f}" '
                       f'r="{generator.uniform(4, 8):.0f}" fill="{dot}"/>' for _ in range(9))
        files[f"tile{name}"] = tile(
            f'<rect x="4" y="4" width="172" height="172" rx="22" fill="{wall}" stroke="#FFFFFF" stroke-width="6"/>'
            f'{dots}<g transform="translate(14 18) scale(0.179)">{bunting(850, sag=40, size=60)}</g>')
    for name, *colours in CAKES:
        files[f"pie{name}"] = tile(f'<g transform="translate(12 34) scale(0.6)">{cake(*colours)}{candles(5)}</g>')
    return files


def main():
    body = ('<svg xmlns="http://www.w3.org/2000/svg">\n<!-- Written by make_library.py: change the drawings there. -->\n'
            + background() + pie() + balloon() + buttons() + float_name() + thumbnail() + "</svg>\n")
    (HERE / "library.svg").write_text(body)
    # The same pictures lie in the tool's online folder and, for the tablet build, among the built-in assets.
    for folder in ("share/tools/500/assets", "share/tablet_assets/assetLibrary/500/assets"):
        (HERE / folder).mkdir(parents=True, exist_ok=True)
        for name, content in tiles().items():
            (HERE / folder / f"{name}.png.svg").write_text(content)


if __name__ == "__main__":
    main()
