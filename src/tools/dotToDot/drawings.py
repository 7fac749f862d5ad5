"""Writes library.svg: the dot-to-dot drawings, each a friendly outline with its dots at equal distances along it."""

import math
from pathlib import Path

W, H = 850, 489
CX, CY = 425, 250
DOT = 22


def polygon(*points):
    return [(float(x), float(y)) for x, y in points]


def polar(radius, steps=720, cx=CX, cy=CY, turn=0.0):
    return [(cx + radius(t) * math.cos(t + turn), cy + radius(t) * math.sin(t + turn))
            for t in (2 * math.pi * i / steps for i in range(steps))]


def parametric(f, steps=720):
    return [f(2 * math.pi * i / steps) for i in range(steps)]


def circles_union(circles, steps=720, cx=CX, cy=CY):
    """The outline of overlapping circles, seen from a point inside them all, from the top round."""
    turn = -math.pi / 2

    def radius(t):
        # Measured in the direction in which the outline's point is placed.
        dx, dy = math.cos(t + turn), math.sin(t + turn)
        best = 0
        for x, y, r in circles:
            ox, oy = cx - x, cy - y
            b = ox * dx + oy * dy
            c = ox * ox + oy * oy - r * r
            if b * b - c >= 0:
                best = max(best, -b + math.sqrt(b * b - c))
        return best
    return polar(radius, steps, cx, cy, turn=turn)


def smooth(points, rounds=2):
    for _ in range(rounds):
        out = []
        for i, (x, y) in enumerate(points):
            nx, ny = points[(i + 1) % len(points)]
            out += [(0.75 * x + 0.25 * nx, 0.75 * y + 0.25 * ny), (0.25 * x + 0.75 * nx, 0.25 * y + 0.75 * ny)]
        points = out
    return points


def fit(points, height=400, width=700):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    scale = min(width / (max(xs) - min(xs)), height / (max(ys) - min(ys)))
    mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    # The outline, and the transform that takes the drawing's own coordinates there.
    return [(CX + (x - mx) * scale, CY + 5 + (y - my) * scale) for x, y in points], (scale, mx, my)


def segment_distance(point, a, b):
    (px, py), (ax, ay), (bx, by) = point, a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def spread(points, count, apart=DOT + 4, clear=DOT / 2 + 5):
    """Dots at equal distances along the outline, where a sharp bend brings no two of them so near that their numbers
    touch, and the straight way from each dot to the next keeps clear of the others, so that a stroke along it is not
    taken for a wrong dot. A dot that is too near slides along the outline between its neighbours."""
    closed = points + [points[0]]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(closed, closed[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]

    def at(s):
        s %= total
        lo, hi = 0, len(lengths) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            lo, hi = (mid, hi) if lengths[mid] <= s else (lo, mid)
        (x0, y0), (x1, y1) = closed[lo], closed[lo + 1]
        part = (s - lengths[lo]) / max(1e-9, lengths[lo + 1] - lengths[lo])
        return (x0 + (x1 - x0) * part, y0 + (y1 - y0) * part)

    places = [total * k / count for k in range(count)]
    dots = [at(s) for s in places]

    def room(k, point):
        worst = min(math.dist(point, dots[j]) - apart for j in range(count) if j != k)
        for a, b in ((k - 1, k), (k, k + 1)):
            if 0 <= a and b < count:
                ends = [point if i == k else dots[i] for i in (a, b)]
                worst = min([worst] + [segment_distance(dots[j], *ends) - clear for j in range(count) if j not in (a, b)])
        for a in range(count - 1):
            if k not in (a, a + 1):
                worst = min(worst, segment_distance(point, dots[a], dots[a + 1]) - clear)
        return worst

    for _ in range(12):
        for k in range(count):
            if room(k, dots[k]) >= 0:
                continue
            low = places[k - 1] if k > 0 else places[-1] - total
            high = places[k + 1] if k + 1 < count else places[0] + total
            tries = [low + (high - low) * i / 60 for i in range(1, 60)]
            best = max(tries, key=lambda s: (min(room(k, at(s)), 0), -abs(s - places[k])))
            places[k], dots[k] = best, at(best)
    return dots


def star(tips, outer, inner, turn=-math.pi / 2):
    return [(CX + (outer if i % 2 == 0 else inner) * math.cos(turn + math.pi * i / tips),
             CY + (outer if i % 2 == 0 else inner) * math.sin(turn + math.pi * i / tips)) for i in range(2 * tips)]


def eyes(x, y, gap=40, r=10):
    return (f'<circle cx="{x - gap / 2}" cy="{y}" r="{r}" fill="#333"/><circle cx="{x + gap / 2}" cy="{y}" r="{r}" '
            f'fill="#333"/><circle cx="{x - gap / 2 + 3}" cy="{y - 3}" r="{r / 3}" fill="#fff"/>'
            f'<circle cx="{x + gap / 2 + 3}" cy="{y - 3}" r="{r / 3}" fill="#fff"/>')


def smile(x, y, w=40):
    return f'<path d="M{x - w / 2} {y}q{w / 2} {w / 2.5} {w} 0" fill="none" stroke="#333" stroke-width="5" stroke-linecap="round"/>'


# Each drawing: its outline, the fill of the finished picture and what is drawn on top of it.
DRAWINGS = {
    "12": [
        (fit(star(5, 200, 85)), "#FCC300", eyes(425, 250, 50) + smile(425, 290)),
        (fit(polygon((200, 420), (200, 230), (160, 230), (425, 40), (560, 135), (560, 70), (610, 70), (610, 170),
                     (690, 230), (650, 230), (650, 420))), "#E8734A",
         '<rect x="360" y="300" width="80" height="124" rx="8" fill="#8A5A2B"/><rect x="250" y="260" width="70" height="60" fill="#BFE3F7" stroke="#fff" stroke-width="6"/><rect x="510" y="260" width="70" height="60" fill="#BFE3F7" stroke="#fff" stroke-width="6"/>'),
        (fit(parametric(lambda t: (16 * math.sin(t) ** 3,
                                   -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))))),
         "#E0245E", eyes(425, 220, 60) + smile(425, 270, 50), False),
        (fit(polygon((150, 320), (420, 320), (420, 60), (620, 320), (700, 320), (600, 430), (250, 430))), "#2266AF",
         '<path d="M430 70L610 315H430z" fill="#fff"/><path d="M160 325h535l-10 12H170z" fill="#8A5A2B"/>'),
        (fit(polygon((425, 40), (560, 180), (500, 180), (620, 300), (540, 300), (660, 420), (460, 420), (460, 470),
                     (390, 470), (390, 420), (190, 420), (310, 300), (230, 300), (350, 180), (290, 180))), "#3E9B4F",
         '<circle cx="425" cy="150" r="10" fill="#FCC300"/><circle cx="380" cy="260" r="10" fill="#E0245E"/><circle cx="480" cy="330" r="10" fill="#2266AF"/><circle cx="340" cy="390" r="10" fill="#FCC300"/>'),
        # The kite stands smaller, leaving room on the sheet for its tail.
        (fit(polygon((425, 40), (600, 200), (425, 420), (250, 200)), 300), "#8E5BD3",
         '<path d="M425 40V420M250 200H600" stroke="#fff" stroke-width="5"/><path d="M425 420q-30 25 0 42q30 17 0 34" fill="none" stroke="#333" stroke-width="4"/>'),
    ],
    "20": [
        (fit(polar(lambda t: math.exp(math.sin(t)) - 2 * math.cos(4 * t) + math.sin((2 * t - math.pi) / 24) ** 5 + 3,
                   turn=0), 380, 620), "#F28AAA", eyes(425, 230, 30, 7), False),
        (fit(smooth(polygon((425, 110), (470, 90), (560, 95), (620, 170), (610, 300), (540, 400), (470, 410),
                            (425, 395), (380, 410), (310, 400), (240, 300), (230, 170), (290, 95), (380, 90))), 330),
         "#E43D3D", '<path d="M425 105q5-50 30-70" stroke="#8A5A2B" stroke-width="10" fill="none"/>' + eyes(425, 230, 60) + smile(425, 280, 50)),
        (fit(polar(lambda t: 1 + 0.45 * math.cos(5 * t))), "#FC8C3A",
         '<circle cx="425" cy="255" r="60" fill="#FCC300"/>' + eyes(425, 245, 36, 7) + smile(425, 275, 30), False),
        (fit(polygon((425, 30), (490, 120), (500, 330), (570, 420), (500, 420), (470, 380), (380, 380), (350, 420),
                     (280, 420), (350, 330), (360, 120))), "#B8C2CC",
         '<circle cx="425" cy="200" r="35" fill="#BFE3F7" stroke="#2266AF" stroke-width="8"/><path d="M390 385l35 45l35-45z" fill="#FC8C3A"/>'),
        (fit(circles_union([(425, 270, 160), (300, 120, 60), (550, 120, 60)], cy=250)), "#F4A340",
         eyes(425, 240, 90, 14) + '<path d="M410 290h30l-15 15z" fill="#E0245E"/>' + smile(425, 320, 60)),
        (fit(smooth(polygon((150, 330), (160, 250), (300, 230), (360, 140), (540, 140), (620, 230), (720, 250),
                            (730, 330), (660, 330), (600, 330), (300, 330), (230, 330)), 1)), "#2266AF",
         '<circle cx="290" cy="335" r="50" fill="#333"/><circle cx="600" cy="335" r="50" fill="#333"/><path d="M380 160h70v70h-110zM470 160h60l50 70h-110z" fill="#BFE3F7"/>'),
    ],
    "50": [
        (fit(circles_union([(425, 270, 150), (300, 130, 65), (550, 130, 65), (425, 330, 80)], cy=260)), "#A86B3C",
         '<ellipse cx="425" cy="320" rx="70" ry="50" fill="#E3BB8A"/>' + eyes(425, 240, 90, 13) + '<ellipse cx="425" cy="300" rx="20" ry="14" fill="#333"/>'),
        (fit(polar(lambda t: 1 + 0.22 * (1 if int(t / (math.pi / 12)) % 2 == 0 else -0.2), 1440), 400, 400), "#FCC300",
         '<circle cx="425" cy="255" r="150" fill="#FDE068"/>' + eyes(425, 235, 80, 14) + smile(425, 295, 80), False),
        (fit(smooth(polygon((180, 250), (280, 150), (450, 120), (580, 170), (650, 230), (740, 130), (720, 250),
                            (740, 370), (650, 270), (580, 330), (450, 380), (280, 350)), 2)), "#FC8C3A",
         '<circle cx="280" cy="230" r="16" fill="#333"/><circle cx="285" cy="225" r="5" fill="#fff"/>'
         '<path d="M400 160q40 90 0 180M480 150q40 100 0 200" fill="none" stroke="#FCC300" stroke-width="14"/>'),
        (fit(polygon((150, 430), (150, 140), (200, 140), (200, 180), (240, 180), (240, 140), (290, 140), (290, 220),
                     (380, 220), (380, 60), (425, 20), (470, 60), (470, 220), (560, 220), (560, 140), (610, 140),
                     (610, 180), (650, 180), (650, 140), (700, 140), (700, 430), (470, 430), (470, 340), (380, 340),
                     (380, 430))), "#B8C2CC",
         '<path d="M380 430v-80a45 45 0 0 1 90 0v80z" fill="#8A5A2B"/><path d="M425 20v-20l40 10l-40 10" fill="#E0245E"/>'),
        (fit(circles_union([(425, 260, 150), (620, 240, 55), (300, 360, 40), (550, 370, 40), (300, 160, 40),
                            (550, 150, 40), (235, 260, 30)], cy=260)), "#6EB344",
         '<circle cx="425" cy="260" r="110" fill="#4E8A2C"/>' + eyes(630, 225, 30, 7)),
        (fit(polygon((200, 420), (180, 140), (300, 260), (360, 100), (425, 230), (490, 100), (550, 260), (670, 140),
                     (650, 420))), "#FCC300",
         '<circle cx="300" cy="360" r="18" fill="#E0245E"/><circle cx="425" cy="360" r="18" fill="#2266AF"/><circle cx="550" cy="360" r="18" fill="#6EB344"/>'),
    ],
}
COUNTS = {"12": 12, "20": 20, "50": 50}


def drawing(name, count, fitted, fill, details, own_space=True):
    """`details` lie in the outline's own coordinates, or with `own_space` false in those of the drawing."""
    outline, (scale, mx, my) = fitted
    if own_space:
        details = (f'<g transform="translate({CX} {CY + 5}) scale({scale:.4f}) translate({-mx:.2f} {-my:.2f})">'
                   f'{details}</g>')
    dots = spread(outline, count)
    path = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in outline) + "Z"
    parts = [f'  <symbol id="{name}">',
             f'    <g data-name="mcBack"><rect width="{W}" height="{H}" fill="#FFFDF5"/>'
             f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" rx="18" fill="none" stroke="#F1E4C6" stroke-width="6"/></g>',
             f'    <g data-name="mcFinished"><path d="{path}" fill="{fill}" stroke="#333333" stroke-width="4" '
             f'stroke-linejoin="round"/>{details}</g>']
    for number, (x, y) in enumerate(dots, 1):
        parts.append(f'    <g data-name="mcDot{number}" transform="translate({x - DOT / 2:.1f} {y - DOT / 2:.1f})">'
                     f'<circle cx="{DOT / 2}" cy="{DOT / 2}" r="{DOT / 2}" fill="#2266AF"/></g>')
    parts.append("  </symbol>")
    return parts


def main():
    out = ['<svg xmlns="http://www.w3.org/2000/svg">']
    for group, drawings in DRAWINGS.items():
        for number, entry in enumerate(drawings, 1):
            out += drawing(f"dotToDot_mcDrawing_{group}_{number}", COUNTS[group], *entry)
    out.append('  <symbol id="dotToDot_thumbnail" viewBox="0 0 400 300"><rect width="400" height="300" rx="20" '
               'fill="#FFFDF5"/><use href="#dotToDot_mcDrawing_12_1" transform="translate(13 42) scale(0.44)"/></symbol>')
    out.append("</svg>")
    Path(__file__).with_name("library.svg").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
