#!/usr/bin/env python3
"""Writes library.svg: twelve handwriting pattern sheets on ruled lines, each with its first strokes drawn solid to
copy and the rest dotted to trace, and a small picture of each for the chooser. Run it again after changing one."""

import math
from pathlib import Path

WIDTH, HEIGHT = 850, 500
ROWS = [70, 220, 370]  # the top line of each writing band
BAND = 90  # top line to base line; the middle line halves it
START, END = 60, 800
INK, TRACE, LINES, MIDDLE = "#1D3557", "#7F9CC0", "#9CC3E6", "#C9DDF0"


def polyline(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def sampled(curve, x0, x1, step=2.0):
    """A curve given as x → y offsets from the base, upwards positive, over one period at a time."""
    points, x = [], x0
    while x <= x1 + 0.01:
        points.append(curve(x))
        x += step
    return points


# Each pattern: (period, function(x, base, height) → path over x0..x1). Heights are of the whole band.
def zigzag(x0, x1, base, h):
    p = 40
    pts, x, up = [(x0, base)], x0, True
    while x + p / 2 <= x1:
        x += p / 2
        pts.append((x, base - h * 0.5 if up else base))
        up = not up
    return polyline(pts)


def waves(x0, x1, base, h):
    return polyline(sampled(lambda x: (x, base - h * 0.25 - h * 0.25 * math.sin((x - x0) / 50 * 2 * math.pi)), x0, x1))


def garlands(x0, x1, base, h):
    p, d, x = 46, [f"M{x0} {base - h * 0.5}"], x0
    while x + p <= x1:
        d.append(f"C{x + 4} {base + 4} {x + p - 4} {base + 4} {x + p} {base - h * 0.5}")
        x += p
    return " ".join(d)


def arcades(x0, x1, base, h):
    p, d, x = 46, [f"M{x0} {base}"], x0
    while x + p <= x1:
        d.append(f"C{x + 4} {base - h * 0.5 - 4} {x + p - 4} {base - h * 0.5 - 4} {x + p} {base}")
        x += p
    return " ".join(d)


def castle(x0, x1, base, h):
    p, pts, x = 44, [(x0, base)], x0
    while x + p <= x1:
        top = base - h * 0.5
        pts += [(x, top), (x + p / 2, top), (x + p / 2, base), (x + p, base)]
        x += p
    return polyline(pts)


def loops(height_share, p):
    def pattern(x0, x1, base, h):
        d, x = [f"M{x0} {base}"], x0
        top = base - h * height_share
        while x + p <= x1:
            d.append(f"C{x + p * 0.9} {base - h * 0.1} {x + p * 1.0} {top} {x + p * 0.6} {top}"
                     f" C{x + p * 0.2} {top} {x + p * 0.3} {base - h * 0.1} {x + p} {base}")
            x += p
        return " ".join(d)
    return pattern


def spirals(x0, x1, base, h):
    # Two turns outwards from a small start, so that the dotted ones still read as spirals.
    d, x, p = [], x0, 90
    r = h * 0.3
    cy = base - h * 0.32
    while x + p <= x1:
        cx = x + p / 2
        pts = []
        for k in range(0, 721, 5):
            a = math.radians(k)
            rr = r * (0.2 + 0.8 * k / 720)
            pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
        d.append(polyline(pts))
        x += p
    return " ".join(d)


def circles(x0, x1, base, h):
    d, x, r = [], x0, h * 0.25
    while x + 2 * r + 12 <= x1:
        cx, cy = x + r, base - r
        d.append(f"M{cx + r} {cy} A{r} {r} 0 1 0 {cx - r} {cy} A{r} {r} 0 1 0 {cx + r} {cy}")
        x += 2 * r + 14
    return " ".join(d)


def eights(x0, x1, base, h):
    cy, a = base - h * 0.25, 40
    d, x = [], x0
    while x + 2 * a <= x1:
        pts = [(x + a + a * math.sin(t) , cy - h * 0.22 * math.sin(t) * math.cos(t) * 2)
               for t in [i * math.pi / 40 for i in range(81)]]
        d.append(polyline(pts))
        x += 2 * a + 10
    return " ".join(d)


def cups_and_caps(x0, x1, base, h):
    p, d, x, cup = 46, [f"M{x0} {base - h * 0.5}"], x0, True
    while x + p <= x1:
        if cup:
            d.append(f"C{x + 4} {base + 4} {x + p - 4} {base + 4} {x + p} {base - h * 0.5}")
        else:
            d.append(f"C{x + 4} {base - h + 4} {x + p - 4} {base - h + 4} {x + p} {base - h * 0.5}")
        cup = not cup
        x += p
    return " ".join(d)


def stairs(x0, x1, base, h):
    step, pts, x = 20, [], x0
    while x + 5 * step <= x1:
        y = base
        pts.append((x, base))
        for _ in range(4):
            pts += [(x, y - h * 0.2), (x + step, y - h * 0.2)]
            y -= h * 0.2
            x += step
        pts += [(x, base)]
        x += step
        pts.append((x, base))
    return polyline(pts)


PATTERNS = [zigzag, waves, garlands, arcades, castle, loops(0.5, 40), loops(1.0, 44), spirals, circles, eights,
            cups_and_caps, stairs]
EXAMPLE = 150  # the part drawn solid, to copy


def ruled(scale=1.0):
    out = []
    for top in ROWS:
        out.append(f'<rect x="{START - 20}" y="{top}" width="{END - START + 40}" height="{BAND}" fill="#FFFFFF"/>')
        out.append(f'<path d="M{START - 20} {top}H{END + 20}M{START - 20} {top + BAND}H{END + 20}" '
                   f'stroke="{LINES}" stroke-width="{2 / scale:.2f}"/>')
        out.append(f'<path d="M{START - 20} {top + BAND / 2}H{END + 20}" stroke="{MIDDLE}" '
                   f'stroke-width="{1.5 / scale:.2f}" stroke-dasharray="{8 / scale:.1f} {6 / scale:.1f}"/>')
    return out


def sheet(pattern, scale=1.0):
    out = [f'<rect x="8" y="8" width="{WIDTH - 16}" height="{HEIGHT - 16}" rx="16" fill="#F4F9FE" stroke="#2266AF" '
           f'stroke-width="{3 / scale:.2f}"/>']
    out += ruled(scale)
    for top in ROWS:
        base = top + BAND
        out.append(f'<path d="{pattern(START, START + EXAMPLE, base, BAND)}" fill="none" stroke="{INK}" '
                   f'stroke-width="{5 / scale:.2f}" stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<path d="{pattern(START + EXAMPLE, END, base, BAND)}" fill="none" stroke="{TRACE}" '
                   f'stroke-width="{4.5 / scale:.2f}" stroke-linecap="round" stroke-linejoin="round" '
                   f'stroke-dasharray="0.1 {7 / scale:.1f}"/>')
    return out


def main():
    out = ['<svg xmlns="http://www.w3.org/2000/svg">']
    for number, pattern in enumerate(PATTERNS, start=1):
        out.append(f'  <symbol id="schrijfpatronen_sheet{number}">\n    ' + "\n    ".join(sheet(pattern)) + '\n  </symbol>')
    frames = "\n".join(f'    <g data-frame="{number}"><use href="#schrijfpatronen_sheet{number}"/></g>'
                       for number in range(1, len(PATTERNS) + 1))
    for name in ("schrijfpatronen_patronen", "schrijfpatronen_patronenTablet"):
        out.append(f'  <symbol id="{name}">\n{frames}\n  </symbol>')
    scale = 100 / WIDTH
    for number, pattern in enumerate(PATTERNS, start=1):
        # The whole sheet, shrunk into 100 by 75 with its lines kept visible.
        inner = "\n      ".join(sheet(pattern, scale * 2.2))
        out.append(f'  <symbol id="schrijfpatronen_icon{number}" viewBox="0 0 100 75">\n'
                   f'    <rect width="100" height="75" fill="#FFFFFF"/>\n'
                   f'    <g transform="translate(0 8) scale({scale:.5f})">\n      {inner}\n    </g>\n  </symbol>')
    thumb = "\n      ".join(sheet(PATTERNS[2], 140 / WIDTH * 2))
    out.append('  <symbol id="schrijfpatronen_thumbnail" viewBox="0 0 140 105">\n'
               '    <rect x="0" y="0" width="140" height="105" rx="12" fill="#FFFFFF"/>\n'
               f'    <g transform="translate(0 11) scale({140 / WIDTH:.5f})">\n      {thumb}\n    </g>\n  </symbol>')
    out.append('</svg>')
    Path(__file__).with_name("library.svg").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
