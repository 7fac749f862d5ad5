#!/usr/bin/env python3
"""Writes library.svg beside it: the blocks (one, ten, hundred and thousand, in wood and in bright plastic), the
pictures of the start screen and the settings, the small position schemes with their place fields, and the
thumbnail. Run it again after a change."""

from pathlib import Path

CELL = 14  # the side of a one; the code lays blocks on a grid of this size
DEPTH = 28  # how far a thousand reaches back
INK = "#2266AF"
LOOKS = {
    # face, lighter top, darker side, line
    "Wooden": {kind: ("#E9C27E", "#F5D9A4", "#C99A52", "#9C6B2F") for kind in range(4)},
    "Colored": {
        0: ("#F9C80E", "#FFE066", "#D9A600", "#9C7400"),
        1: ("#2E86DE", "#6FB1F0", "#1F63A8", "#154878"),
        2: ("#3DAA4A", "#7BD087", "#2C8237", "#1D5A25"),
        3: ("#E5533D", "#F48C7A", "#B93B28", "#80271A"),
    },
}


def grain(x, y, width, height, line):
    """A few soft lines along a wooden face."""
    step = max(5, height / 6) if width >= height else max(5, width / 6)
    lines = []
    if width >= height:
        offset = step / 2
        while offset < height:
            lines.append(f"M{x + 2:g} {y + offset:g}q{width / 4:g} {-1.5:g} {width / 2 - 2:g} 0t{width / 2 - 2:g} 0")
            offset += step
    else:
        offset = step / 2
        while offset < width:
            lines.append(f"M{x + offset:g} {y + 2:g}q-1.5 {height / 4:g} 0 {height / 2 - 2:g}t0 {height / 2 - 2:g}")
            offset += step
    return f'<path d="{"".join(lines)}" fill="none" stroke="{line}" stroke-width="0.8" opacity="0.35"/>'


def face(x, y, width, height, look, wooden, cells_x, cells_y):
    fill, light, dark, line = look
    parts = [f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="1.5" fill="{fill}"/>']
    if wooden:
        parts.append(grain(x, y, width, height, line))
    # the groove between the cells, so that a child can count them
    grooves = [f"M{x + width * c / cells_x:g} {y:g}v{height:g}" for c in range(1, cells_x)]
    grooves += [f"M{x:g} {y + height * r / cells_y:g}h{width:g}" for r in range(1, cells_y)]
    if grooves:
        parts.append(f'<path d="{"".join(grooves)}" stroke="{line}" stroke-width="1" opacity="0.55"/>')
    # a light edge at the top left and a shadow at the bottom right give the plastic or wood some body
    parts.append(f'<path d="M{x + 1:g} {y + height - 1:g}V{y + 1:g}H{x + width - 1:g}" fill="none" stroke="{light}" '
                 f'stroke-width="1.6"/>')
    parts.append(f'<path d="M{x + width - 1:g} {y + 1:g}V{y + height - 1:g}H{x + 1:g}" fill="none" stroke="{dark}" '
                 f'stroke-width="1.6"/>')
    parts.append(f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="1.5" fill="none" '
                 f'stroke="{line}" stroke-width="1"/>')
    return "".join(parts)


def thousand(look, wooden):
    fill, light, dark, line = look
    side = 10 * CELL
    d = DEPTH
    top = f"M0 {d}l{d} {-d}h{side}l{-d} {d}z"
    right = f"M{side} {d}l{d} {-d}v{side}l{-d} {d}z"
    top_lines = "".join(f"M{side * c / 10:g} {d}l{d} {-d}" for c in range(1, 10))
    top_lines += "".join(f"M{d * r / 10:g} {d - d * r / 10:g}h{side}" for r in range(1, 10))
    right_lines = "".join(f"M{side + d * c / 10:g} {d - d * c / 10:g}v{side}" for c in range(1, 10))
    right_lines += "".join(f"M{side} {d + side * r / 10:g}l{d} {-d}" for r in range(1, 10))
    return (face(0, d, side, side, look, wooden, 10, 10) +
            f'<path d="{top}" fill="{light}" stroke="{line}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="{top_lines}" stroke="{line}" stroke-width="0.8" opacity="0.5"/>'
            f'<path d="{right}" fill="{dark}" stroke="{line}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="{right_lines}" stroke="{line}" stroke-width="0.8" opacity="0.5"/>')


def block(kind, look_name):
    look = LOOKS[look_name][kind]
    wooden = look_name == "Wooden"
    if kind == 0:
        return face(0, 0, CELL, CELL, look, wooden, 1, 1), CELL, CELL
    if kind == 1:
        return face(0, 0, CELL, 10 * CELL, look, wooden, 1, 10), CELL, 10 * CELL
    if kind == 2:
        return face(0, 0, 10 * CELL, 10 * CELL, look, wooden, 10, 10), 10 * CELL, 10 * CELL
    return thousand(look, wooden), 10 * CELL + DEPTH, 10 * CELL + DEPTH


NAMES = ["one", "ten", "hundred", "thousand"]


def blocks():
    out = []
    for look_name in LOOKS:
        for kind, name in enumerate(NAMES):
            body, width, height = block(kind, look_name)
            out.append(f'  <symbol id="mab_{name}{look_name}" viewBox="0 0 {width:g} {height:g}">{body}</symbol>')
    return out


def scaled(kind, look_name, x, y, scale):
    body, _, _ = block(kind, look_name)
    return f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{body}</g>'


def small_row(look_name):
    """A thousand, a hundred, a ten and a one side by side, for the block-type choices."""
    s = 0.13
    return (scaled(3, look_name, 0, 0, s) + scaled(2, look_name, 25, 3.6, s) + scaled(1, look_name, 46, 3.6, s) +
            scaled(0, look_name, 51, 20.2 - 1.8, s))


def pad(x, y, width, height):
    """A white card under blocks in a picture, so that yellow ones stay in sight on a selected choice."""
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="4" fill="#ffffff"/>'


def pictures():
    out = [f'  <symbol id="mab_woodenBlocks" viewBox="0 0 56 22">{small_row("Wooden")}</symbol>',
           f'  <symbol id="mab_coloredBlocks" viewBox="0 0 56 22">{small_row("Colored")}</symbol>']
    # the start screen's modes: count the blocks, lay a number, solve a sum
    count = (pad(0, 1, 84, 56) + '<g transform="translate(4 0)">' + scaled(2, "Colored", 0, 6, 0.36) +
             scaled(1, "Colored", 56, 6, 0.36) + scaled(1, "Colored", 63, 6, 0.36) +
             scaled(0, "Colored", 72, 45, 0.36) + scaled(0, "Colored", 72, 38, 0.36) + '</g>' +
             f'<circle cx="96" cy="22" r="14" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
             f'<text x="96" y="29" font-size="20" fill="{INK}" text-anchor="middle">?</text>')
    out.append(f'  <symbol id="mab_modeCountBlocks" viewBox="0 0 112 58">{count}</symbol>')
    add = (f'<rect x="0" y="8" width="44" height="30" rx="4" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>'
           f'<text x="22" y="31" font-size="20" fill="{INK}" text-anchor="middle">23</text>'
           f'<path d="M50 23h14m-6-6l6 6-6 6" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
           f'stroke-linejoin="round"/>' + pad(68, 0, 44, 58) + scaled(1, "Wooden", 72, 2, 0.36) + scaled(1, "Wooden", 79, 2, 0.36) +
           scaled(0, "Wooden", 90, 38, 0.36) + scaled(0, "Wooden", 97, 38, 0.36) + scaled(0, "Wooden", 104, 38, 0.36))
    out.append(f'  <symbol id="mab_modeAddBlocks" viewBox="0 0 112 58">{add}</symbol>')
    solve = (f'<rect x="0" y="6" width="74" height="34" rx="4" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>'
             f'<text x="37" y="31" font-size="18" fill="{INK}" text-anchor="middle">4+3=</text>' +
             pad(80, 6, 32, 34) + scaled(0, "Colored", 84, 10, 0.5) + scaled(0, "Colored", 93, 10, 0.5) + scaled(0, "Colored", 102, 10, 0.5) +
             scaled(0, "Colored", 84, 19, 0.5) + scaled(0, "Colored", 93, 19, 0.5) + scaled(0, "Colored", 102, 19, 0.5) +
             scaled(0, "Colored", 84, 28, 0.5))
    out.append(f'  <symbol id="mab_modeSolveSum" viewBox="0 0 112 58">{solve}</symbol>')
    scheme = (f'<rect x="1" y="1" width="28" height="20" rx="2" fill="#ffffff" stroke="#ffffff" stroke-width="2"/>'
              f'<path d="M1 7h28M10.3 1v20M19.6 1v20" stroke="{INK}" stroke-width="1.6"/>'
              f'<rect x="1" y="1" width="28" height="20" rx="2" fill="none" stroke="{INK}" stroke-width="1.6"/>')
    out.append(f'  <symbol id="mab_positionScheme" viewBox="0 0 30 22">{scheme}</symbol>')
    return out


COLUMN = 56
TINTS = ["#FBE3DF", "#E2F3E4", "#DCEBFA", "#FFF6CF"]  # thousands, hundreds, tens, ones, as the coloured blocks


def small_scheme(name, places):
    width = COLUMN * len(places)
    parts = []
    for index, place in enumerate(places):
        x = index * COLUMN
        tint = TINTS[NAMES[::-1].index(place)]
        parts.append(f'<rect x="{x}" y="0" width="{COLUMN}" height="34" fill="{tint}"/>')
        parts.append(f'<text data-name="{place}" x="{x + COLUMN / 2:g}" y="14" font-size="10" fill="{INK}" '
                     f'text-anchor="middle" data-width="{COLUMN - 2}">{place}</text>')
    lines = "".join(f"M{index * COLUMN} 0v34" for index in range(1, len(places)))
    parts.append(f'<path d="M0 18h{width}{lines}" stroke="{INK}" stroke-width="1"/>')
    parts.append(f'<rect x="0.5" y="0.5" width="{width - 1}" height="33" rx="2" fill="none" stroke="{INK}" '
                 f'stroke-width="1"/>')
    return f'  <symbol id="{name}" viewBox="0 0 {width} 34">{"".join(parts)}</symbol>'


def thumbnail():
    body = (f'<rect x="0" y="0" width="140" height="140" rx="10" fill="#DEE8F3"/>' +
            scaled(3, "Wooden", 8, 30, 0.42) + scaled(2, "Colored", 86, 36, 0.3) + scaled(1, "Colored", 86, 82, 0.3) +
            scaled(1, "Colored", 92, 82, 0.3) + scaled(0, "Colored", 104, 116, 0.6) + scaled(0, "Colored", 116, 116, 0.6))
    return f'  <symbol id="mab_thumbnail" viewBox="0 0 140 140">{body}</symbol>'


def main():
    symbols = blocks() + pictures() + [
        small_scheme("mab_schemeTen", ["ten", "one"]),
        small_scheme("mab_schemeHundred", ["hundred", "ten", "one"]),
        small_scheme("mab_schemeThousand", ["thousand", "hundred", "ten", "one"]),
        thumbnail(),
    ]
    text = '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n'
    text += "\n".join(symbols) + "\n</svg>\n"
    Path(__file__).with_name("library.svg").write_text(text)


if __name__ == "__main__":
    main()
