"""Stills of the seasonal arithmetic clips: one drawing for each clip, of what it teaches. The services serve them as
PNG by the clip's id."""

from pathlib import Path

WIDTH, HEIGHT = 320, 180
BLUE, RED, GOLD, GREEN, INK, PAPER = "#2266AF", "#C92A2A", "#F2B705", "#2F9E44", "#333333", "#FFF8E7"
FONT = 'font-family="Open Sans, Liberation Sans, sans-serif" font-weight="bold"'


def text(x, y, words, size=18, colour=INK, anchor="middle"):
    return f'<text x="{x}" y="{y}" font-size="{size}" fill="{colour}" text-anchor="{anchor}" {FONT}>{words}</text>'


def number_line(start, end, step, jumps, jump_colour=RED, top=120):
    """A line from start to end with ticks every step, and arcs for each jump (from, to)."""
    left, right = 20, WIDTH - 20
    at = lambda value: left + (value - start) * (right - left) / (end - start)
    parts = [f'<line x1="{left}" y1="{top}" x2="{right}" y2="{top}" stroke="{INK}" stroke-width="3"/>']
    for value in range(start, end + 1, step):
        parts.append(f'<line x1="{at(value)}" y1="{top - 6}" x2="{at(value)}" y2="{top + 6}" stroke="{INK}" stroke-width="2"/>')
        parts.append(text(at(value), top + 26, value, 13))
    for first, last in jumps:
        middle, rise = (at(first) + at(last)) / 2, max(18, (at(last) - at(first)) / 2)
        parts.append(f'<path d="M{at(first)} {top - 8} Q{middle} {top - 8 - rise} {at(last)} {top - 8}" fill="none" '
                     f'stroke="{jump_colour}" stroke-width="3"/>')
        parts.append(text(middle, top - 12 - rise / 2, f"+{last - first}", 13, jump_colour))
    return "".join(parts)


def coin(x, y, value, radius=24):
    fill = GOLD if value >= 10 else "#C77C48"
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="#8A6D1F" stroke-width="3"/>'
            + text(x, y + 6, value, 17, INK))


def dots(left, top, rows, columns, colour):
    return "".join(f'<circle cx="{left + 16 * c}" cy="{top + 16 * r}" r="6" fill="{colour}"/>'
                   for r in range(rows) for c in range(columns))


def tens_and_ones(tens, ones):
    bars = "".join(f'<rect x="{30 + 18 * i}" y="40" width="12" height="100" rx="2" fill="{BLUE}"/>' for i in range(tens))
    cubes = "".join(f'<rect x="{40 + 18 * tens + 16 * (i % 4)}" y="{112 - 16 * (i // 4)}" width="12" height="12" '
                    f'rx="2" fill="{RED}"/>' for i in range(ones))
    return bars + cubes + text(250, 100, f"{10 * tens + ones}", 40, BLUE)


STILLS = {
    "g4_sd1_clm2_v": (tens_and_ones(4, 7), "40 + 7"),
    "g4_sd1_lm1_v": (number_line(0, 50, 5, [(0, 10), (10, 20), (20, 25), (25, 30)]), "Sprongen van 5 en 10"),
    "g4_sd1_lm2_v": ("".join(f'<rect x="{24 + 56 * i}" y="50" width="44" height="44" rx="4" fill="{RED if i % 2 else BLUE}"/>'
                             f'<rect x="{42 + 56 * i}" y="50" width="8" height="44" fill="{GOLD}"/>'
                             + text(46 + 56 * i, 125, 20 + 10 * i, 18) for i in range(5)), "Hoeveel pakjes?"),
    "g4_sd1_lm3_v": (number_line(30, 70, 5, [(35, 40), (40, 45), (45, 50), (50, 55)]), "Sprongen van 5"),
    "g4_sd2_clm2_v": (number_line(40, 70, 5, [(42, 50), (50, 60), (60, 65)], GREEN), "42 + 23 = 65"),
    "g4_sd2_clm4_v": (coin(60, 85, 50, 30) + coin(130, 85, 20) + coin(185, 85, 10) + coin(230, 85, 5, 18)
                      + coin(265, 85, 2, 15), "50 + 20 + 10 + 5 + 2"),
    "g4_sd2_clm5_v": (dots(40, 55, 3, 4, BLUE) + text(160, 90, "=", 30) + dots(210, 47, 4, 3, RED), "3 × 4 = 4 × 3"),
    "g4_sd2_clm6_v": ("".join(text(60 + 100 * column, 55 + 26 * row, f"{row + 1} × {table} = {(row + 1) * table}", 14,
                                   (BLUE, RED, GREEN)[column]) for column, table in enumerate((2, 5, 10))
                              for row in range(4)), "De tafels van 2, 5 en 10"),
    "g4_sd2_lm1_v": (number_line(0, 100, 10, [(0, 10), (10, 20), (20, 30), (30, 35)], BLUE), "Sprongen van 10 en 5"),
    "g4_sd2_lm4_v": (dots(40, 50, 2, 6, BLUE) + text(160, 70, "→", 30) + dots(210, 50, 2, 3, RED)
                     + text(160, 125, "½ van 12 = 6", 20, GREEN), "Verdubbelen en halveren"),
}


def still(drawing, caption):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">'
            f'<rect width="{WIDTH}" height="{HEIGHT}" rx="10" fill="{PAPER}"/>'
            f'<rect y="{HEIGHT - 34}" width="{WIDTH}" height="34" fill="{RED}"/>'
            f'{drawing}{text(WIDTH / 2, HEIGHT - 11, caption, 17, "#FFFFFF")}</svg>\n')


def build(out: Path) -> None:
    folder = out / "seasonal"
    folder.mkdir(parents=True, exist_ok=True)
    for identifier, (drawing, caption) in STILLS.items():
        (folder / f"{identifier}.svg").write_text(still(drawing, caption), encoding="utf-8")
