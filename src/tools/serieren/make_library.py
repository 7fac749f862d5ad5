#!/usr/bin/env python3
"""Writes library.svg beside it: the exercise's content and its 105 pictures, each 140 by 140, made from a handful of
drawings that are scaled, tinted, counted or filled along each series. Run it again after changing a drawing."""

from pathlib import Path

SIZE = 140
BLUE, LINE, PALE = "#2266AF", "#C8D9EB", "#EEF4FA"


def mix(light, dark, part):
    """The colour `part` of the way from one hex colour to the other."""
    a = [int(light[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(dark[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * part):02X}" for x, y in zip(a, b))


def steps(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def scaled(drawing, factor, fx=None):
    """A drawing of the whole 140 square, scaled about its centre (in x only when `fx` is given)."""
    sx, sy = (fx, 1) if fx is not None else (factor, factor)
    return f'<g transform="translate(70 70) scale({sx:.3f} {sy:.3f}) translate(-70 -70)">{drawing}</g>'


def emoji(name, box=SIZE, x=None, y=None):
    x = (SIZE - box) / 2 if x is None else x
    y = SIZE - 6 - box if y is None else y
    return f'<use href="emoji:{name}" x="{x:.1f}" y="{y:.1f}" width="{box:.1f}" height="{box:.1f}"/>'


def ball(color, shade):
    return (
        f'<circle cx="70" cy="70" r="62" fill="{color}" stroke="{shade}" stroke-width="4"/>'
        f'<path d="M22 48Q70 84 118 48" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M22 94Q70 58 118 94" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/>'
        '<ellipse cx="48" cy="34" rx="12" ry="7" fill="#fff" opacity=".6" transform="rotate(-30 48 34)"/>'
    )


def leaf(color, shade):
    return (
        f'<path d="M70 128C18 100 14 46 70 10C126 46 122 100 70 128z" fill="{color}" stroke="{shade}" stroke-width="4"/>'
        f'<path d="M70 132V30M70 70L46 52M70 96L42 76M70 70L94 52M70 96L98 76" fill="none" stroke="{shade}" '
        'stroke-width="4" stroke-linecap="round"/>'
    )


def heart(color, shade):
    return (
        f'<path d="M70 126C20 90 6 60 16 38C28 12 60 14 70 40C80 14 112 12 124 38C134 60 120 90 70 126z" '
        f'fill="{color}" stroke="{shade}" stroke-width="4" stroke-linejoin="round"/>'
        '<ellipse cx="40" cy="42" rx="10" ry="6" fill="#fff" opacity=".55" transform="rotate(-35 40 42)"/>'
    )


def star(color, shade):
    return (
        '<path d="M70 8L88 50L132 52L98 80L110 124L70 100L30 124L42 80L8 52L52 50z" '
        f'fill="{color}" stroke="{shade}" stroke-width="4" stroke-linejoin="round"/>'
    )


def glass(level):
    """A glass of juice, `level` from 1 (full) to 0."""
    top, bottom = 22, 126
    surface = bottom - (bottom - top - 6) * level
    juice = (
        f'<path d="M{34 + (surface - top) * 0.14:.1f} {surface:.1f}H{106 - (surface - top) * 0.14:.1f}L92 {bottom}H48z" '
        'fill="#F59A23"/>'
        if level > 0
        else ""
    )
    return (
        f'<path d="M30 {top}H110L94 {bottom + 2}H46z" fill="#E8F4FC" stroke="{BLUE}" stroke-width="4" '
        f'stroke-linejoin="round"/>{juice}'
        f'<path d="M30 {top}H110L94 {bottom + 2}H46z" fill="none" stroke="{BLUE}" stroke-width="4" stroke-linejoin="round"/>'
        '<path d="M44 34L54 112" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>'
    )


def cake(slices, of=6):
    """A round cake seen from above, of which `slices` of `of` are left."""
    import math

    parts = ['<circle cx="70" cy="74" r="62" fill="#fff" stroke="#C8D9EB" stroke-width="4"/>']
    for index in range(slices):
        a0 = -math.pi / 2 + 2 * math.pi * index / of
        a1 = a0 + 2 * math.pi / of
        x0, y0 = 70 + 54 * math.cos(a0), 74 + 54 * math.sin(a0)
        x1, y1 = 70 + 54 * math.cos(a1), 74 + 54 * math.sin(a1)
        parts.append(
            f'<path d="M70 74L{x0:.1f} {y0:.1f}A54 54 0 0 1 {x1:.1f} {y1:.1f}z" fill="#F7C6D9" stroke="#C2185B" '
            'stroke-width="3" stroke-linejoin="round"/>'
        )
        cx = 70 + 36 * math.cos((a0 + a1) / 2)
        cy = 74 + 36 * math.sin((a0 + a1) / 2)
        parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="7" fill="#E53935"/>')
    return "".join(parts)


def grid_places(count, box):
    """Centres for `count` things of `box` size, in rows that fill the square."""
    columns = 1 if count == 1 else 2 if count <= 4 else 3
    rows = -(-count // columns)
    places = []
    for index in range(count):
        row, column = divmod(index, columns)
        in_row = min(columns, count - row * columns)
        x = 70 + (column - (in_row - 1) / 2) * box
        y = 70 + (row - (rows - 1) / 2) * box
        places.append((x, y))
    return places


def counted(count, draw, box):
    return "".join(draw(x, y) for x, y in grid_places(count, box))


def bubble(x, y):
    return (
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="19" fill="#BFE6FF" fill-opacity=".6" stroke="#2E86C1" stroke-width="3"/>'
        f'<circle cx="{x - 7:.1f}" cy="{y - 7:.1f}" r="5" fill="#fff"/>'
    )


def hat(x, y):
    return (
        f'<path d="M{x - 20:.1f} {y + 18:.1f}L{x:.1f} {y - 20:.1f}L{x + 20:.1f} {y + 18:.1f}z" fill="#E53935" '
        'stroke="#8E1B1B" stroke-width="3" stroke-linejoin="round"/>'
        f'<rect x="{x - 23:.1f}" y="{y + 14:.1f}" width="46" height="9" rx="4" fill="#fff" stroke="#BBB" stroke-width="2"/>'
        f'<circle cx="{x:.1f}" cy="{y - 21:.1f}" r="7" fill="#fff" stroke="#BBB" stroke-width="2"/>'
    )


def present(x, y):
    return emoji("wrapped-gift", 40, x - 20, y - 20)


def marble(x, y):
    return (
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="18" fill="#43A047" stroke="#1B5E20" stroke-width="3"/>'
        f'<circle cx="{x - 6:.1f}" cy="{y - 6:.1f}" r="5" fill="#fff" opacity=".7"/>'
    )


def slice_(x, y):
    return (
        f'<path d="M{x - 20:.1f} {y + 16:.1f}H{x + 20:.1f}L{x:.1f} {y - 18:.1f}z" fill="#F7C6D9" stroke="#C2185B" '
        'stroke-width="3" stroke-linejoin="round"/>'
        f'<circle cx="{x:.1f}" cy="{y - 2:.1f}" r="5" fill="#E53935"/>'
    )


def pencil(length):
    left = 70 - length / 2
    return (
        f'<rect x="{left + 14:.1f}" y="58" width="{length - 14:.1f}" height="24" fill="#FBC02D" stroke="#8D6E00" '
        'stroke-width="3"/>'
        f'<path d="M{left + 14:.1f} 58L{left:.1f} 70L{left + 14:.1f} 82z" fill="#F5DEB3" stroke="#8D6E00" '
        'stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M{left:.1f} 70L{left + 5:.1f} 67.4V72.6z" fill="#333"/>'
        f'<rect x="{left + length - 12:.1f}" y="58" width="12" height="24" fill="#F48FB1" stroke="#8D6E00" stroke-width="3"/>'
    )


def train(cars):
    width = 26
    total = 30 + (cars - 1) * width
    left = 70 - total / 2
    parts = [f'<path d="M{left:.1f} 100H{left + total:.1f}" stroke="#555" stroke-width="3"/>']
    parts.append(
        f'<rect x="{left + total - 30:.1f}" y="56" width="30" height="38" rx="4" fill="#E53935" stroke="#7F1D1D" '
        'stroke-width="2"/>'
        f'<rect x="{left + total - 22:.1f}" y="44" width="8" height="14" fill="#555"/>'
        f'<rect x="{left + total - 24:.1f}" y="62" width="14" height="12" fill="#BFE6FF"/>'
        f'<circle cx="{left + total - 20:.1f}" cy="96" r="6" fill="#333"/><circle cx="{left + total - 8:.1f}" cy="96" r="6" fill="#333"/>'
    )
    colors = ["#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00"]
    for car in range(cars - 1):
        x = left + car * width
        parts.append(
            f'<rect x="{x + 1:.1f}" y="66" width="{width - 4}" height="28" rx="3" fill="{colors[car]}" stroke="#333" '
            'stroke-width="2"/>'
            f'<circle cx="{x + 7:.1f}" cy="96" r="5" fill="#333"/><circle cx="{x + width - 9:.1f}" cy="96" r="5" fill="#333"/>'
        )
    return "".join(parts)


def caterpillar(parts):
    radius = 12
    total = (parts + 1) * radius * 1.6
    left = 70 - total / 2 + radius
    body = []
    for index in range(parts):
        x = left + index * radius * 1.6
        body.append(f'<circle cx="{x:.1f}" cy="80" r="{radius}" fill="#7CB342" stroke="#33691E" stroke-width="3"/>')
    head = left + parts * radius * 1.6
    body.append(
        f'<circle cx="{head:.1f}" cy="72" r="15" fill="#9CCC65" stroke="#33691E" stroke-width="3"/>'
        f'<circle cx="{head + 5:.1f}" cy="68" r="3" fill="#222"/>'
        f'<path d="M{head - 4:.1f} 58L{head - 8:.1f} 46M{head + 6:.1f} 58L{head + 10:.1f} 46" stroke="#33691E" '
        'stroke-width="3" stroke-linecap="round"/>'
    )
    return "".join(body)


def hair(length):
    """A face with hair that hangs `length` pixels below the ears."""
    bottom = 62 + length
    return (
        f'<path d="M32 60C32 20 108 20 108 60V{bottom:.1f}H32z" fill="#6D4C41"/>'
        '<circle cx="70" cy="62" r="28" fill="#FFCC99" stroke="#C68A5A" stroke-width="2"/>'
        '<path d="M42 52C46 30 94 30 98 52C86 42 58 42 42 52z" fill="#6D4C41"/>'
        '<circle cx="60" cy="62" r="3.5" fill="#333"/><circle cx="80" cy="62" r="3.5" fill="#333"/>'
        '<path d="M60 74Q70 82 80 74" fill="none" stroke="#C0392B" stroke-width="3" stroke-linecap="round"/>'
    )


def plank(width):
    return (
        f'<rect x="{70 - width / 2:.1f}" y="46" width="{width:.1f}" height="48" rx="6" fill="#C58B4E" stroke="#7A4E22" '
        'stroke-width="4"/>'
        f'<path d="M{70 - width / 2 + 10:.1f} 62H{70 + width / 2 - 14:.1f}M{70 - width / 2 + 16:.1f} 78H{70 + width / 2 - 10:.1f}" '
        'stroke="#7A4E22" stroke-width="2" opacity=".5"/>'
    )


def series():
    pictures = {}
    animals = ["cow", "pig", "ewe", "chicken", "baby-chick"]
    for index, (name, animal) in enumerate(zip(["cow", "pig", "sheep", "chicken", "littleChicken"], animals)):
        pictures[f"groot_naar_{name}"] = emoji(animal, 134 - index * 22)
    for index, factor in enumerate(steps(1, 0.3, 5), 1):
        pictures[f"groot_naar_ball{index}"] = scaled(ball("#E53935", "#8E1B1B"), factor)
    for index, factor in enumerate(steps(1, 0.35, 7), 1):
        pictures[f"groot_naar_snoepje{index}"] = scaled(emoji("candy", 130, 5, 5), factor)
    for index, width in enumerate(steps(132, 28, 5), 1):
        pictures[f"breed_naar_smal_breed{index}"] = plank(width)
    for index, factor in enumerate(steps(1, 0.2, 5), 1):
        pictures[f"breed_naar_smal_vlinder{index}"] = scaled(emoji("butterfly", 130, 5, 5), 1, factor)
    for index, level in enumerate(steps(1, 0, 5), 1):
        pictures[f"vol_naar_leeg_vol{index}"] = glass(level)
    for index in range(1, 7):
        pictures[f"vol_naar_leeg_cake{index}"] = cake(7 - index)
    tints = {
        "ball": (lambda c, s: ball(c, s), "#BBDEFB", "#0D2F6E"),
        "green": (leaf, "#DCEDC8", "#1B4D1B"),
        "red": (heart, "#FFCDD2", "#6A0F0F"),
        "yellow": (star, "#FFF9C4", "#8A6D00"),
    }
    for stem, (draw, light, dark) in tints.items():
        for index, part in enumerate(steps(0, 1, 5), 1):
            pictures[f"licht_naar_donker_{stem}{index}"] = draw(mix(light, dark, part), mix(light, dark, min(1, part + 0.35)))
    for index, length in enumerate(steps(132, 36, 5), 1):
        pictures[f"lang_naar_kort_lang{index}"] = pencil(length)
    for index in range(1, 6):
        pictures[f"lang_naar_kort_trein{index}"] = train(6 - index)
        pictures[f"lang_naar_kort_rups{index}"] = caterpillar(6 - index)
    for index, length in enumerate(steps(70, 0, 5), 1):
        pictures[f"lang_naar_kort_haar{index}"] = hair(length)
    for index in range(1, 6):
        pictures[f"veel_naar_weinig_vol{index}"] = counted(6 - index, marble, 42)
        pictures[f"veel_naar_weinig_mutsje{index}"] = counted(6 - index, hat, 46)
        pictures[f"veel_naar_weinig_pakjes{index}"] = counted(6 - index, present, 44)
    for index in range(1, 7):
        pictures[f"veel_naar_weinig_cake{index}"] = counted(7 - index, slice_, 44)
        pictures[f"veel_naar_weinig_belletjes{index}"] = counted(7 - index, bubble, 44)
    return pictures


def card_frame():
    return f'<rect x="-75" y="-75" width="150" height="150" rx="12" fill="#fff" stroke="{LINE}" stroke-width="3"/>'


def content():
    parts = ['<symbol id="serieren_content">']
    for index in range(5):
        parts.append(
            f'  <g data-name="holderCard{index}" transform="translate({105 + 160 * index} 192)">'
            f'<rect x="-75" y="-75" width="150" height="150" rx="12" fill="{PALE}" stroke="{BLUE}" stroke-width="3" '
            'stroke-dasharray="10 7"/></g>'
        )
    for index in range(5):
        parts.append(
            f'  <g data-name="Picture{index}" transform="translate({105 + 160 * index} 395)">'
            f'<g data-name="cardFrame">{card_frame()}</g></g>'
        )
    parts.append('  <text data-name="titel" x="425" y="60" font-size="24" text-anchor="middle" data-width="800"> </text>')
    parts.append("</symbol>")
    return parts


THUMBNAILS = {
    317: ["groot_naar_cow", "groot_naar_pig", "groot_naar_littleChicken"],
    319: ["breed_naar_smal_breed1", "breed_naar_smal_breed3", "breed_naar_smal_breed5"],
    320: ["vol_naar_leeg_vol1", "vol_naar_leeg_vol3", "vol_naar_leeg_vol5"],
    321: ["licht_naar_donker_ball1", "licht_naar_donker_ball3", "licht_naar_donker_ball5"],
    322: ["lang_naar_kort_trein1", "lang_naar_kort_trein3", "lang_naar_kort_trein5"],
    455: ["veel_naar_weinig_belletjes1", "veel_naar_weinig_belletjes3", "veel_naar_weinig_belletjes6"],
}


def thumbnails():
    for tool, names in THUMBNAILS.items():
        yield f'<symbol id="serieren_thumbnail{tool}" viewBox="0 0 200 150">'
        yield f'  <rect width="200" height="150" rx="10" fill="{PALE}"/>'
        for index, name in enumerate(names):
            x = 8 + index * 64
            yield (
                f'  <rect x="{x}" y="43" width="56" height="64" rx="6" fill="#fff" stroke="{LINE}" stroke-width="2"/>'
                f'<use href="#{name}" x="{x + 1}" y="48" width="54" height="54"/>'
            )
        yield "</symbol>"


def main():
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg">',
        "<!-- Written by make_library.py: change the drawings there. Pictures are 140 by 140 and lie centred on",
        "     their cards; each series runs in its order from the first name to the last. -->",
    ]
    lines += content()
    for name, drawing in series().items():
        lines.append(f'<symbol id="{name}" viewBox="0 0 {SIZE} {SIZE}">{drawing}</symbol>')
    lines += thumbnails()
    lines.append("</svg>")
    Path(__file__).with_name("library.svg").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
