#!/usr/bin/env python3
"""Writes library.svg beside it: the twelve roads seen from above (six in a built-up area, six outside one), their
thumbnails, the road users and their thumbnails, the road signs, the three buttons of a chosen item and the thumbnails
of the situations in situations/. Run it again after a change of this script or of a situation."""

import math
import random
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PREFIX = "verkeerTalvenor_assets_"
WIDTH, HEIGHT = 850, 500
ROAD = 110
SIDEWALK = 24
VERGE = 9
ASPHALT = "#5E646B"
SIDEWALK_COLOUR = "#DAD5CC"
KERB = "#B3ABA0"
VERGE_COLOUR = "#C9BC96"
CYCLE = "#B9574E"
WHITE = "#F4F4F0"
ROOFS = ["#C8553D", "#9B5B3E", "#6E7D8C", "#B8674C", "#8A4B3A", "#58667A"]
INSIDE, OUTSIDE = "inside", "outside"


# ---------------------------------------------------------------- geometry

def line(*points):
    return list(points)


def arc(cx, cy, radius, start, end, steps=24):
    return [(cx + radius * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + radius * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def path_of(points, closed=False):
    text = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return text + ("z" if closed else "")


def distance_to(points, px, py):
    best = math.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        length = dx * dx + dy * dy
        t = 0 if length == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / length))
        best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
    return best


class Road:
    """A road along a polyline: its width, where its markings run, and whether it is a cycle path."""

    def __init__(self, points, width=ROAD, marks=None, closed=False, centre=True, cycle=False):
        self.points, self.width, self.closed, self.centre, self.cycle = points, width, closed, centre, cycle
        self.marks = points if marks is None else marks

    def clearance(self, px, py):
        points = self.points + self.points[:1] if self.closed else self.points
        return distance_to(points, px, py) - self.width / 2


class Layout:
    def __init__(self, roads, patches=(), teeth=(), zebras=(), island=None, cycle_lanes=()):
        self.roads, self.patches, self.teeth, self.zebras = roads, list(patches), list(teeth), list(zebras)
        self.island, self.cycle_lanes = island, list(cycle_lanes)


def layouts():
    """The six roads, the same in and outside a built-up area; only their dressing differs."""
    cx, cy, half = WIDTH / 2, HEIGHT / 2, ROAD / 2
    crossing = Layout([Road(line((0, cy), (WIDTH, cy))), Road(line((cx, 0), (cx, HEIGHT)))],
                      patches=[(cx - half, cy - half, ROAD, ROAD)],
                      zebras=[(cx + half + 14, cy, 0), (cx - half - 14, cy, 180), (cx, cy - half - 14, 270),
                              (cx, cy + half + 14, 90)])
    tee = Layout([Road(line((0, cy), (WIDTH, cy))),
                  Road(line((cx, cy), (cx, HEIGHT)), marks=line((cx, cy + half), (cx, HEIGHT)))],
                 patches=[(cx - half, cy + half - 8, ROAD, 8)], teeth=[(cx, cy + half + 4, 90)],
                 zebras=[(cx, cy + half + 45, 90)])
    ring = 84
    arms = [Road(line((0, cy), (cx - ring, cy)), marks=line((0, cy), (cx - ring - 40, cy))),
            Road(line((cx + ring, cy), (WIDTH, cy)), marks=line((cx + ring + 40, cy), (WIDTH, cy))),
            Road(line((cx, 0), (cx, cy - ring)), marks=line((cx, 0), (cx, cy - ring - 40))),
            Road(line((cx, cy + ring), (cx, HEIGHT)), marks=line((cx, cy + ring + 40), (cx, HEIGHT)))]
    roundabout = Layout(arms + [Road(arc(cx, cy, ring, 0, 360, 48), width=62, closed=True, centre=False)],
                        island=(cx, cy, ring - 31),
                        teeth=[(cx - ring - 34, cy, 180), (cx + ring + 34, cy, 0), (cx, cy - ring - 34, 270),
                               (cx, cy + ring + 34, 90)])
    straight = Layout([Road(line((0, cy), (WIDTH, cy)), width=130)], zebras=[(cx, cy, 0)],
                      cycle_lanes=[cy - 65 + 11, cy + 65 - 11])
    bend_points = line((0, 340)) + arc(330, 90, 250, 90, 0, 30) + line((580, 0))
    bend = Layout([Road(bend_points)])
    staggered = Layout([Road(line((0, cy), (WIDTH, cy))),
                        Road(line((260, cy), (260, 0)), marks=line((260, cy - half), (260, 0))),
                        Road(line((600, cy), (600, HEIGHT)), marks=line((600, cy + half), (600, HEIGHT)))],
                       patches=[(260 - half, cy - half, ROAD, 8), (600 - half, cy + half - 8, ROAD, 8)],
                       teeth=[(260, cy - half - 4, 270), (600, cy + half + 4, 90)],
                       zebras=[(260, cy - half - 45, 270), (600, cy + half + 45, 90)])
    return [crossing, tee, roundabout, straight, bend, staggered]


# ---------------------------------------------------------------- dressing

def house(x, y, w, h, colour, rng):
    """A house seen from above: a roof of two halves on either side of its ridge, and a chimney."""
    ridge_along_x = w >= h
    if ridge_along_x:
        halves = (f'<rect x="{x}" y="{y}" width="{w}" height="{h / 2}" fill="{colour}"/>'
                  f'<rect x="{x}" y="{y + h / 2}" width="{w}" height="{h / 2}" fill="{colour}" opacity="0.78"/>'
                  f'<path d="M{x} {y + h / 2}H{x + w}" stroke="#3A2A22" stroke-opacity="0.35" stroke-width="2"/>')
    else:
        halves = (f'<rect x="{x}" y="{y}" width="{w / 2}" height="{h}" fill="{colour}"/>'
                  f'<rect x="{x + w / 2}" y="{y}" width="{w / 2}" height="{h}" fill="{colour}" opacity="0.78"/>'
                  f'<path d="M{x + w / 2} {y}V{y + h}" stroke="#3A2A22" stroke-opacity="0.35" stroke-width="2"/>')
    cx, cy = x + w * rng.uniform(0.2, 0.8), y + h * rng.uniform(0.2, 0.35)
    return (f'<rect x="{x + 4}" y="{y + 5}" width="{w}" height="{h}" fill="#000000" opacity="0.18"/>'
            f'<rect x="{x - 2}" y="{y - 2}" width="{w + 4}" height="{h + 4}" fill="#FFFFFF" opacity="0.6"/>'
            + halves + f'<rect x="{cx:.0f}" y="{cy:.0f}" width="8" height="8" fill="#6B5B52"/>')


def tree(x, y, r):
    return (f'<circle cx="{x + 4}" cy="{y + 5}" r="{r}" fill="#000000" opacity="0.18"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="#3F8A36"/>'
            f'<circle cx="{x - r * 0.25:.1f}" cy="{y - r * 0.25:.1f}" r="{r * 0.62:.1f}" fill="#58A747"/>'
            f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.4:.1f}" r="{r * 0.25:.1f}" fill="#7DC35F"/>')


def clear_of(layout, points, margin):
    if layout.island and any(math.hypot(px - layout.island[0], py - layout.island[1]) < layout.island[2] + 120
                             for px, py in points):
        return False
    return all(road.clearance(px, py) > margin for road in layout.roads for px, py in points)


def scenery(layout, kind, seed):
    rng = random.Random(seed)
    out = []
    if kind == INSIDE:
        out.append(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#A8D38A"/>')
        for gy in range(-10, HEIGHT, 64):
            for gx in range(-10, WIDTH, 86):
                w, h = rng.choice([(64, 44), (56, 48), (46, 58), (70, 40)])
                x, y = gx + rng.uniform(0, 14), gy + rng.uniform(0, 12)
                corners = [(x, y), (x + w, y), (x, y + h), (x + w, y + h), (x + w / 2, y + h / 2),
                           (x + w / 2, y), (x + w / 2, y + h), (x, y + h / 2), (x + w, y + h / 2)]
                inside = x >= 2 and y >= 2 and x + w + 6 <= WIDTH and y + h + 7 <= HEIGHT
                if inside and clear_of(layout, corners, SIDEWALK + 12):
                    out.append(house(round(x), round(y), w, h, rng.choice(ROOFS), rng))
                elif inside and clear_of(layout, [(x + w / 2, y + h / 2)], SIDEWALK + 20) and rng.random() < 0.5:
                    out.append(tree(round(x + w / 2), round(y + h / 2), rng.randint(12, 16)))
    else:
        out.append(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#94C96F"/>')
        # Fields in strips of two greens and a ploughed brown, cut by the roads drawn over them.
        for index, x in enumerate(range(0, WIDTH, 106)):
            colour = ["#8BC266", "#A4D27F", "#C7B27A", "#9CCB76"][index % 4]
            out.append(f'<rect x="{x}" width="{min(106, WIDTH - x)}" height="{HEIGHT}" fill="{colour}"/>')
            if colour == "#C7B27A":
                out += [f'<rect x="{x + 6 + k * 13}" width="3" height="{HEIGHT}" fill="#B09862"/>' for k in range(8)]
        for _ in range(60):
            r = rng.randint(14, 22)
            x, y = rng.uniform(r + 2, WIDTH - r - 6), rng.uniform(r + 2, HEIGHT - r - 7)
            if clear_of(layout, [(x, y)], VERGE + r + 10):
                out.append(tree(round(x), round(y), r))
    return out


def zebra(x, y, angle, width):
    stripes = "".join(f'<rect x="0" y="{-width / 2 + 4 + k * 20}" width="30" height="11" fill="{WHITE}"/>'
                      for k in range(int((width - 8) // 20) + 1) if -width / 2 + 4 + k * 20 + 11 <= width / 2)
    # The lines of the road stop at the crossing.
    ground = f'<rect x="-2" y="{-width / 2}" width="34" height="{width}" fill="{ASPHALT}"/>'
    return f'<g transform="translate({x} {y}) rotate({angle}) translate(-15 0)">{ground}{stripes}</g>'


def teeth(x, y, angle, width):
    # Triangles across the lane of those who give way, pointing at them.
    shapes = "".join(f'<path d="M0 {-width / 2 + 4 + k * 13}l14 5.5l-14 5.5z" fill="{WHITE}"/>'
                     for k in range(int((width / 2 - 4) // 13)))
    return f'<g transform="translate({x} {y}) rotate({angle})">{shapes}</g>'


def band(road, half, colour, points=None):
    """A road's surface of that half width. Open roads are filled shapes, which end exactly at the picture's edge."""
    points = road.points if points is None else points
    if road.closed:
        return (f'<path d="{path_of(points, True)}" fill="none" stroke="{colour}" stroke-width="{2 * half}" '
                'stroke-linejoin="round"/>')
    polygon = clipped(outline(points, half), (0, 0, WIDTH, HEIGHT))
    return f'<path d="{path_of(polygon, True)}" fill="{colour}"/>' if polygon else ""


def trimmed(points, by):
    """The polyline less that length at either end, so that a line drawn along it stays inside the picture."""
    def inward(a, b):
        length = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
        return (a[0] + (b[0] - a[0]) * by / length, a[1] + (b[1] - a[1]) * by / length)
    return [inward(points[0], points[1])] + points[1:-1] + [inward(points[-1], points[-2])]


def road_picture(layout, kind, seed):
    out = scenery(layout, kind, seed)
    border, border_colour = (SIDEWALK, SIDEWALK_COLOUR) if kind == INSIDE else (VERGE, VERGE_COLOUR)
    roads = list(layout.roads)
    if kind == OUTSIDE and layout.cycle_lanes:
        # Outside a built-up area the cyclists have a path of their own beside the road.
        y = HEIGHT / 2 + 65 + 46
        roads.append(Road(line((0, y), (WIDTH, y)), width=34, centre=False, cycle=True))
    for road in roads:
        if kind == INSIDE:
            out.append(band(road, road.width / 2 + border + 2, KERB))
        out.append(band(road, road.width / 2 + border, border_colour))
    for road in roads:
        if kind == INSIDE:
            # The gutter along the kerb.
            out.append(band(road, road.width / 2 + 3, "#8E949A"))
        out.append(band(road, road.width / 2, CYCLE if road.cycle else ASPHALT))
    if layout.island:
        x, y, r = layout.island
        out.append(f'<circle cx="{x}" cy="{y}" r="{r + 4}" fill="{KERB}"/><circle cx="{x}" cy="{y}" r="{r}" '
                   f'fill="#8CC86A"/><circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="#E8D36B" opacity="0.5"/>')
        out.append(tree(x, y, 22))
    for lane in layout.cycle_lanes if kind == INSIDE else ():
        out.append(f'<rect x="0" y="{lane - 11}" width="{WIDTH}" height="22" fill="{CYCLE}"/>')
        edge = lane + (11 if lane < HEIGHT / 2 else -11)
        out.append(f'<path d="M1.5 {edge}H{WIDTH - 1.5}" stroke="{WHITE}" stroke-width="3" '
                   'stroke-dasharray="14 8"/>')
    for road in roads:
        if road.cycle or not road.centre and kind == INSIDE:
            continue
        if kind == OUTSIDE:
            out.append(band(road, road.width / 2 - 3, WHITE, road.marks))
            out.append(band(road, road.width / 2 - 5.5, ASPHALT, road.marks))
        if road.centre:
            d = path_of(trimmed(road.marks, 3), road.closed)
            out.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-dasharray="24 18"/>')
    for x, y, w, h in layout.patches:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{ASPHALT}"/>')
    if layout.island and kind == OUTSIDE:
        x, y, r = layout.island
        out.append(f'<circle cx="{x}" cy="{y}" r="{r + 29}" fill="none" stroke="{WHITE}" stroke-width="3" '
                   'stroke-dasharray="10 8"/>')
    for x, y, angle in layout.teeth:
        out.append(teeth(x, y, angle, ROAD))
    if kind == INSIDE:
        for x, y, angle in layout.zebras:
            width = 130 if layout.cycle_lanes else ROAD
            out.append(zebra(x, y, angle + 90 if layout.cycle_lanes else angle, width))
    return "".join(out)


def outline(points, half):
    """The band of that half width along an open polyline, as a polygon: fills do not reach past their shape."""
    normals = []
    for index in range(len(points)):
        before = points[max(index - 1, 0)]
        after = points[min(index + 1, len(points) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy) or 1
        normals.append((-dy / length, dx / length))
    left = [(x + nx * half, y + ny * half) for (x, y), (nx, ny) in zip(points, normals)]
    right = [(x - nx * half, y - ny * half) for (x, y), (nx, ny) in zip(points, normals)]
    return left + right[::-1]


def clipped(polygon, box):
    """The part of a polygon inside a rectangle (Sutherland and Hodgman)."""
    left, top, right, bottom = box
    edges = [(lambda p: p[0] >= left, lambda a, b: (left, a[1] + (b[1] - a[1]) * (left - a[0]) / (b[0] - a[0]))),
             (lambda p: p[0] <= right, lambda a, b: (right, a[1] + (b[1] - a[1]) * (right - a[0]) / (b[0] - a[0]))),
             (lambda p: p[1] >= top, lambda a, b: (a[0] + (b[0] - a[0]) * (top - a[1]) / (b[1] - a[1]), top)),
             (lambda p: p[1] <= bottom, lambda a, b: (a[0] + (b[0] - a[0]) * (bottom - a[1]) / (b[1] - a[1]), bottom))]
    for inside, cut in edges:
        points, polygon = polygon, []
        for index, point in enumerate(points):
            previous = points[index - 1]
            if inside(point):
                if not inside(previous):
                    polygon.append(cut(previous, point))
                polygon.append(point)
            elif inside(previous):
                polygon.append(cut(previous, point))
        if not polygon:
            return []
    return polygon


def road_thumbnail(layout):
    """The middle of a road, small, in the neutral look that both grids share."""
    box = ((WIDTH - HEIGHT) / 2 + 10, 10, (WIDTH + HEIGHT) / 2 - 10, HEIGHT - 10)
    out = ['<rect width="50" height="50" rx="4" fill="#A8D38A"/>',
           f'<g transform="translate(25 25) scale(0.1) translate({-WIDTH / 2} {-HEIGHT / 2})">']
    shapes = [(road.points, road.width / 2 + 10, ASPHALT) for road in layout.roads if not road.closed]
    shapes += [(road.marks, 9, WHITE) for road in layout.roads if road.centre]
    for index, (points, half, colour) in enumerate(shapes):
        if polygon := clipped(outline(points, half), box):
            out.append(f'<path d="{path_of(polygon, True)}" fill="{colour}"/>')
        if colour == WHITE:
            continue
        if index == len(layout.roads) - 1 - sum(road.closed for road in layout.roads) and layout.island:
            x, y, r = layout.island
            out.append(f'<circle cx="{x}" cy="{y}" r="{r + 72}" fill="{ASPHALT}"/>'
                       f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8CC86A"/>')
    out.append('</g><rect x="0.5" y="0.5" width="49" height="49" rx="4" fill="none" stroke="#2266AF"/>')
    return "".join(out)


# ---------------------------------------------------------------- road users, facing right, origin in the middle

def blinkers(length, width, side):
    """Orange lights at the front and back corners of one side: -1 left, +1 right of the direction of travel."""
    y = side * (width / 2 - 3)
    return (f'<circle cx="{length / 2 - 4}" cy="{y}" r="5.5" fill="#FFB020"/>'
            f'<circle cx="{-length / 2 + 4}" cy="{y}" r="5.5" fill="#FFB020"/>'
            f'<circle cx="{length / 2 - 4}" cy="{y}" r="9" fill="#FFB020" opacity="0.35"/>'
            f'<circle cx="{-length / 2 + 4}" cy="{y}" r="9" fill="#FFB020" opacity="0.35"/>')


def signalling(body, length, width):
    """Three frames: driving, indicating left, indicating right."""
    return (body + f'<g data-frame="2">{blinkers(length, width, -1)}</g>'
            f'<g data-frame="3">{blinkers(length, width, 1)}</g>')


def car(colour, dark, extra=""):
    l, w = 84, 40
    return (f'<rect x="{-l / 2 + 3}" y="{-w / 2 + 3}" width="{l}" height="{w}" rx="11" fill="#000000" opacity="0.2"/>'
            f'<rect x="{-l / 2}" y="{-w / 2}" width="{l}" height="{w}" rx="11" fill="{colour}"/>'
            f'<rect x="{-l / 2 + 2}" y="{-w / 2 + 2}" width="{l - 4}" height="{w - 4}" rx="9" fill="none" '
            f'stroke="{dark}" stroke-width="1.5"/>'
            # Windscreen, roof, rear window and side windows.
            f'<path d="M14 -15q8 0 10 5v20q-2 5-10 5z" fill="#2F4858"/>'
            f'<path d="M-24 -14q-6 1-7 5v18q1 4 7 5z" fill="#2F4858"/>'
            f'<rect x="-22" y="-14" width="34" height="28" rx="5" fill="{colour}"/>'
            f'<rect x="-20" y="-12" width="30" height="24" rx="4" fill="#FFFFFF" opacity="0.18"/>'
            f'<path d="M-20 -17.5h31M-20 17.5h31" stroke="#2F4858" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="8" y="-24" width="6" height="5" rx="2" fill="{dark}"/><rect x="8" y="19" width="6" height="5" '
            f'rx="2" fill="{dark}"/>'
            f'<rect x="{l / 2 - 5}" y="-15" width="4" height="8" rx="2" fill="#FFF6C8"/>'
            f'<rect x="{l / 2 - 5}" y="7" width="4" height="8" rx="2" fill="#FFF6C8"/>'
            f'<rect x="{-l / 2 + 1}" y="-15" width="4" height="8" rx="2" fill="#E0302A"/>'
            f'<rect x="{-l / 2 + 1}" y="7" width="4" height="8" rx="2" fill="#E0302A"/>' + extra)


def police_car():
    stripes = ('<rect x="-42" y="-20" width="84" height="5" fill="#1F5FBF"/>'
               '<rect x="-42" y="15" width="84" height="5" fill="#1F5FBF"/>'
               '<rect x="-42" y="-15" width="84" height="2.5" fill="#FF8A1E"/>'
               '<rect x="-42" y="12.5" width="84" height="2.5" fill="#FF8A1E"/>')
    bar = ('<rect x="-6" y="-11" width="8" height="22" rx="2" fill="#DDE3EA"/>'
           '<rect x="-5" y="-10" width="6" height="8" rx="1.5" fill="#2A4F9F"/>'
           '<rect x="-5" y="2" width="6" height="8" rx="1.5" fill="#2A4F9F"/>')
    flash = ('<g data-frame="2"><circle cx="-2" cy="-6" r="12" fill="#3D8BFF" opacity="0.45"/><circle cx="-2" cy="6" '
             'r="12" fill="#3D8BFF" opacity="0.45"/><rect x="-5" y="-10" width="6" height="8" rx="1.5" '
             'fill="#9CC8FF"/><rect x="-5" y="2" width="6" height="8" rx="1.5" fill="#9CC8FF"/></g>')
    return car("#FBFBFB", "#B8C2CC", stripes + bar) + flash


def bus():
    l, w = 176, 48
    windows = "".join(f'<rect x="{x}" y="-24" width="16" height="4" fill="#2F4858"/>'
                      f'<rect x="{x}" y="20" width="16" height="4" fill="#2F4858"/>' for x in range(-80, 70, 20))
    body = (f'<rect x="{-l / 2 + 3}" y="{-w / 2 + 3}" width="{l}" height="{w}" rx="8" fill="#000000" opacity="0.2"/>'
            f'<rect x="{-l / 2}" y="{-w / 2}" width="{l}" height="{w}" rx="8" fill="#F2C230"/>'
            f'<rect x="{-l / 2 + 6}" y="-16" width="{l - 22}" height="32" rx="4" fill="#E4B11E"/>'
            + windows +
            f'<path d="M{l / 2 - 10} -22q9 2 10 10v24q-1 8-10 10z" fill="#2F4858"/>'
            '<rect x="-40" y="-10" width="26" height="20" rx="3" fill="#D6D9DD"/>'
            '<rect x="10" y="-10" width="26" height="20" rx="3" fill="#D6D9DD"/>'
            '<path d="M-36 -6h18M-36 0h18M-36 6h18M14 -6h18M14 0h18M14 6h18" stroke="#A7ADB4" stroke-width="1.5"/>'
            f'<rect x="{-l / 2 + 1}" y="-18" width="4" height="8" rx="2" fill="#E0302A"/>'
            f'<rect x="{-l / 2 + 1}" y="10" width="4" height="8" rx="2" fill="#E0302A"/>')
    return signalling(body, l, w)


def truck(colour, dark):
    l, w = 160, 48
    body = (f'<rect x="{-l / 2 + 3}" y="{-w / 2 + 3}" width="{l}" height="{w}" rx="5" fill="#000000" opacity="0.2"/>'
            # The load box, ribbed, and the cab in front of it.
            f'<rect x="{-l / 2}" y="{-w / 2}" width="{l - 44}" height="{w}" rx="3" fill="#E9ECEF"/>'
            + "".join(f'<path d="M{x} {-w / 2 + 2}V{w / 2 - 2}" stroke="#C5CBD1" stroke-width="2"/>'
                      for x in range(-72, 34, 12)) +
            f'<rect x="{l / 2 - 40}" y="{-w / 2 + 1}" width="40" height="{w - 2}" rx="8" fill="{colour}"/>'
            f'<rect x="{l / 2 - 36}" y="{-w / 2 + 6}" width="22" height="{w - 12}" rx="4" fill="{dark}"/>'
            f'<path d="M{l / 2 - 11} -19q8 2 9 9v20q-1 7-9 9z" fill="#2F4858"/>'
            f'<rect x="{l / 2 - 16}" y="-28" width="7" height="5" rx="2" fill="{dark}"/>'
            f'<rect x="{l / 2 - 16}" y="23" width="7" height="5" rx="2" fill="{dark}"/>'
            f'<rect x="{-l / 2 + 1}" y="-19" width="4" height="8" rx="2" fill="#E0302A"/>'
            f'<rect x="{-l / 2 + 1}" y="11" width="4" height="8" rx="2" fill="#E0302A"/>')
    return signalling(body, l, w)


def rider(helmet, jacket, arms="both"):
    """A rider seen from above: shoulders, head, and arms to the handlebar, or one stretched out sideways."""
    out = [f'<ellipse cx="-4" cy="0" rx="8" ry="12" fill="{jacket}"/>']
    if arms in ("both", "right"):
        out.append(f'<path d="M-2 -10L10 -9" stroke="{jacket}" stroke-width="5" stroke-linecap="round"/>')
    if arms in ("both", "left"):
        out.append(f'<path d="M-2 10L10 9" stroke="{jacket}" stroke-width="5" stroke-linecap="round"/>')
    if arms == "left":
        out.append(f'<path d="M-4 -10L-2 -27" stroke="{jacket}" stroke-width="5" stroke-linecap="round"/>'
                   '<circle cx="-2" cy="-28" r="3" fill="#F2C29B"/>')
    if arms == "right":
        out.append(f'<path d="M-4 10L-2 27" stroke="{jacket}" stroke-width="5" stroke-linecap="round"/>'
                   '<circle cx="-2" cy="28" r="3" fill="#F2C29B"/>')
    out.append(f'<circle cx="-2" cy="0" r="7" fill="{helmet}"/><circle cx="-4" cy="-2" r="2.5" fill="#FFFFFF" '
               'opacity="0.35"/>')
    return "".join(out)


def bicycle(frame_colour, helmet, jacket):
    bike = (f'<rect x="8" y="-3" width="20" height="6" rx="3" fill="#2B2F33"/>'
            f'<rect x="-30" y="-3" width="20" height="6" rx="3" fill="#2B2F33"/>'
            f'<path d="M-20 0H18" stroke="{frame_colour}" stroke-width="4"/>'
            f'<path d="M12 -11V11" stroke="#44494F" stroke-width="3" stroke-linecap="round"/>')
    return (bike + f'<g data-frame="1">{rider(helmet, jacket)}</g><g data-frame="2">{rider(helmet, jacket, "right")}'
            f'</g><g data-frame="3">{rider(helmet, jacket, "left")}</g>')


def motorbike(colour, helmet, length=56, shield=False):
    half = length / 2
    body = (f'<ellipse cx="0" cy="0" rx="{half}" ry="8" fill="#000000" opacity="0.2" transform="translate(3 3)"/>'
            f'<rect x="{half - 16}" y="-4" width="16" height="8" rx="4" fill="#2B2F33"/>'
            f'<rect x="{-half}" y="-5" width="18" height="10" rx="5" fill="#2B2F33"/>'
            f'<rect x="{-half + 8}" y="-8" width="{length - 20}" height="16" rx="8" fill="{colour}"/>'
            + (f'<path d="M{half - 22} -10q9 0 10 10q-1 10-10 10z" fill="{colour}"/>' if shield else
               f'<ellipse cx="{half - 24}" cy="0" rx="8" ry="6" fill="{colour}" stroke="#FFFFFF" '
               'stroke-opacity="0.4"/>')
            + f'<path d="M{half - 14} -14V14" stroke="#44494F" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{half - 1}" cy="0" r="3" fill="#FFF6C8"/>')
    riders = (f'<g data-frame="1" transform="translate(-4 0)">{rider(helmet, "#30343A")}</g>'
              f'<g data-frame="2" transform="translate(-4 0)">{rider(helmet, "#30343A", "right")}</g>'
              f'<g data-frame="3" transform="translate(-4 0)">{rider(helmet, "#30343A", "left")}</g>')
    return body + riders + f'<g data-frame="2">{blinkers(length, 18, -1)}</g><g data-frame="3">' \
        f'{blinkers(length, 18, 1)}</g>'


def skater():
    return ('<ellipse cx="3" cy="3" rx="9" ry="13" fill="#000000" opacity="0.15"/>'
            '<rect x="-8" y="-11" width="20" height="5" rx="2.5" fill="#2266AF"/>'
            '<rect x="-4" y="6" width="20" height="5" rx="2.5" fill="#2266AF"/>'
            '<circle cx="-6" cy="-8.5" r="1.6" fill="#FCC300"/><circle cx="10" cy="-8.5" r="1.6" fill="#FCC300"/>'
            '<circle cx="-2" cy="8.5" r="1.6" fill="#FCC300"/><circle cx="14" cy="8.5" r="1.6" fill="#FCC300"/>'
            '<path d="M-4 -12L-14 -20M-4 12L-14 20" stroke="#E8453C" stroke-width="5" stroke-linecap="round"/>'
            '<ellipse cx="-2" cy="0" rx="7" ry="12" fill="#E8453C"/>'
            '<circle cx="0" cy="0" r="7" fill="#FCC300"/><circle cx="-2" cy="-2" r="2.5" fill="#FFFFFF" '
            'opacity="0.4"/>')


def go_kart():
    wheels = "".join(f'<rect x="{x}" y="{y}" width="12" height="6" rx="2" fill="#2B2F33"/>'
                     for x in (-22, 12) for y in (-16, 10))
    return ('<rect x="-22" y="-12" width="48" height="24" rx="6" fill="#000000" opacity="0.18" '
            'transform="translate(3 3)"/>' + wheels +
            '<rect x="-20" y="-11" width="44" height="22" rx="7" fill="#35A7DB"/>'
            '<rect x="14" y="-7" width="10" height="14" rx="3" fill="#2377A0"/>'
            '<path d="M8 -9V9" stroke="#44494F" stroke-width="3" stroke-linecap="round"/>'
            + f'<g transform="translate(-4 0)">{rider("#8A5A3B", "#FF8A1E")}</g>')


def emoji(name, size, extra=""):
    return f'<use href="emoji:{name}" x="{-size / 2}" y="{-size / 2}" width="{size}" height="{size}"/>' + extra


def crossing_guard():
    sign = ('<path d="M14 4V-16" stroke="#6C737A" stroke-width="3"/><circle cx="14" cy="-22" r="11.5" fill="#FFFFFF" '
            'stroke="#D8262B" stroke-width="3.5"/><text x="14" y="-19.3" font-size="7" fill="#D8262B" '
            'text-anchor="middle" font-family="Ubuntu_Bold" data-width="30">STOP</text>')
    lowered = ('<path d="M16 6L30 16" stroke="#6C737A" stroke-width="3"/><circle cx="33" cy="18" r="7" fill="#FFFFFF" '
               'stroke="#D8262B" stroke-width="3"/>')
    return (emoji("woman-construction-worker", 46) + f'<g data-frame="1">{lowered}</g><g data-frame="2">{sign}</g>')


# Number, thumbnail, item, drawing.
ROAD_USERS = [
    ("asset_carBlue", "itemCarBlue", lambda: signalling(car("#2F7BD8", "#1D5AA6"), 84, 40)),
    ("asset_carRed2", "itemCarRed", lambda: signalling(car("#E0443C", "#A82B25"), 84, 40)),
    ("asset_carGreen", "itemCarGreen", lambda: signalling(car("#3DAA4A", "#287A33"), 84, 40)),
    ("carPolitie.png", "itemCarPolitie", police_car),
    ("asset_bus1", "itemBus1", bus),
    ("asset_truckGreen", "itemTruckGreen", lambda: truck("#3DAA4A", "#287A33")),
    ("asset_truckRed", "itemTruckRed", lambda: truck("#E0443C", "#A82B25")),
    ("asset_motor1", "itemMotor1", lambda: motorbike("#E0443C", "#30343A")),
    ("asset_motor2", "itemMotor2", lambda: motorbike("#2F7BD8", "#FFFFFF")),
    ("asset_scooter1", "itemScooter1", lambda: motorbike("#FCC300", "#2266AF", 46, True)),
    ("asset_scooter2", "itemScooter2", lambda: motorbike("#7FD3C8", "#E8453C", 46, True)),
    ("asset_paard1", "itemPaard1", lambda: emoji("horse", 70)),
    ("asset_fiets1", "itemFiets1", lambda: bicycle("#2266AF", "#FCC300", "#E8453C")),
    ("asset_fiets2", "itemFiets2", lambda: bicycle("#E8453C", "#5B3A29", "#35A7DB")),
    ("fiets3", "itemFiets3", lambda: bicycle("#35DB00", "#F4D03F", "#8E44AD")),
    ("asset_skater", "itemSkater", skater),
    ("asset_skelter", "itemSkelter", go_kart),
    ("asset_human1", "itemHuman1", lambda: emoji("person-walking-facing-right", 44)),
    ("asset_human2", "itemHuman2", lambda: emoji("woman-walking-facing-right", 44)),
    ("asset_human3", "itemHuman3", lambda: emoji("person-running-facing-right", 38)),
    ("asset_human4", "itemHuman4", lambda: emoji("person-in-manual-wheelchair-facing-right", 44)),
    ("asset_human5", "itemHuman5", lambda: emoji("person-with-white-cane-facing-right", 44)),
    ("politie.png", "politie", lambda: emoji("police-officer", 46)),
    ("klaarOver.png", "klaarOver", crossing_guard),
]
# How large each kind is drawn, for its thumbnail.
LENGTHS = {"Bus1": 176, "TruckGreen": 160, "TruckRed": 160, "Paard1": 70, "klaarOver": 60}


# ---------------------------------------------------------------- signs, face on, origin in the middle

def octagon(radius):
    return " ".join(f"{radius * math.cos(math.radians(22.5 + 45 * k)):.1f},"
                    f"{radius * math.sin(math.radians(22.5 + 45 * k)):.1f}" for k in range(8))


def label(text, size, colour, y):
    return (f'<text x="0" y="{y}" font-size="{size}" fill="{colour}" text-anchor="middle" font-family="Ubuntu_Bold" '
            f'data-width="44">{text}</text>')


def mdi(name, size, colour, dy=0):
    return (f'<use href="mdi:{name}" x="{-size / 2}" y="{-size / 2 + dy}" width="{size}" height="{size}" '
            f'fill="{colour}"/>')


def triangle(down=False):
    points = "0,22 -24,-19 24,-19" if down else "0,-23 -24,18 24,18"
    inner = "0,13 -14,-13 14,-13" if down else "0,-13 -14,12 14,12"
    return (f'<polygon points="{points}" fill="#D8262B" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>'
            f'<polygon points="{inner}" fill="#FFFFFF"/>')


def ring(inner="#FFFFFF"):
    return f'<circle r="23" fill="#D8262B" stroke="#FFFFFF" stroke-width="1.5"/><circle r="16.5" fill="{inner}"/>'


def blue_circle(content):
    return f'<circle r="23" fill="#1F5FBF" stroke="#FFFFFF" stroke-width="2"/>' + content


def blue_square(content):
    return f'<rect x="-22" y="-22" width="44" height="44" rx="5" fill="#1F5FBF" stroke="#FFFFFF" stroke-width="2"/>' \
        + content


def small_traffic_light():
    return ('<rect x="-11" y="-25" width="22" height="50" rx="6" fill="#2B3035" stroke="#FFFFFF" stroke-width="1.5"/>'
            '<circle cy="-14" r="6" fill="#FF3B30"/><circle cy="0" r="6" fill="#5C3B12"/>'
            '<circle cy="14" r="6" fill="#1D4A12"/>')


def cone():
    return ('<rect x="-17" y="15" width="34" height="6" rx="2" fill="#E2561E"/>'
            '<path d="M-4 -22h8l11 37h-30z" fill="#FF7A2E"/><path d="M-7.5 -10h15l3 9h-21z" fill="#FFFFFF"/>'
            '<path d="M-11.5 3h23l2.5 7h-28z" fill="#FFFFFF"/>')


# Thumbnail and item names after the prefix, the label, and the drawing.
SIGNS = [
    ("stop", "Stop", lambda: f'<polygon points="{octagon(24)}" fill="#D8262B" stroke="#FFFFFF" stroke-width="2"/>'
     + label("STOP", 13, "#FFFFFF", 4.5)),
    ("giveWay", "Give way", lambda: triangle(down=True)),
    ("priorityRoad", "Priority road", lambda: '<rect x="-16" y="-16" width="32" height="32" fill="#FFFFFF" '
     'stroke="#2B2F33" stroke-width="1" transform="rotate(45)"/><rect x="-10" y="-10" width="20" height="20" '
     'fill="#FCC300" transform="rotate(45)"/>'),
    ("noEntry", "No entry", lambda: '<circle r="23" fill="#D8262B" stroke="#FFFFFF" stroke-width="1.5"/>'
     '<rect x="-15" y="-4.5" width="30" height="9" fill="#FFFFFF"/>'),
    ("speed30", "30", lambda: ring() + label("30", 17, "#1B1B1B", 6)),
    ("speed50", "50", lambda: ring() + label("50", 17, "#1B1B1B", 6)),
    ("noParking", "No parking", lambda: '<circle r="23" fill="#D8262B" stroke="#FFFFFF" stroke-width="1.5"/>'
     '<circle r="16.5" fill="#1F5FBF"/><path d="M-12 -12L12 12" stroke="#D8262B" stroke-width="5"/>'),
    ("oneWay", "One way", lambda: '<rect x="-24" y="-13" width="48" height="26" rx="3" fill="#1F5FBF" stroke="#FFFFFF" '
     'stroke-width="2"/><path d="M-16 0H10M4 -7l9 7-9 7" fill="none" stroke="#FFFFFF" stroke-width="4"/>'),
    ("pedestrianCrossing", "Pedestrian crossing", lambda: blue_square(
        '<polygon points="0,-17 -17,15 17,15" fill="#FFFFFF"/>' + mdi("walk", 18, "#1B1B1B", 3))),
    ("cyclePath", "Cycle path", lambda: blue_circle(mdi("bicycle", 30, "#FFFFFF"))),
    ("roundabout", "Roundabout", lambda: blue_circle(mdi("autorenew", 32, "#FFFFFF"))),
    ("parking", "Parking", lambda: blue_square(label("P", 30, "#FFFFFF", 10.5))),
    ("children", "Children", lambda: triangle() + mdi("human-male-child", 17, "#1B1B1B", 3)),
    ("trafficLight", "Traffic light", small_traffic_light),
    ("cone", "Cone", cone),
]


def control_button(name, colour, over, icon):
    states = "".join(f'<g data-state="{state}"><circle r="14" fill="#FFFFFF"/><circle r="12" fill="{fill}"/>'
                     f'{mdi(icon, 17, "#FFFFFF")}</g>'
                     for state, fill in (("up", colour), ("over", over), ("down", "#004067")))
    return f'  <symbol id="{name}">{states}</symbol>\n'


# ---------------------------------------------------------------- boxes, situations and the file

def user_box(item, drawing):
    """The unseen rectangle of an item, the same in all its frames, so its size does not change with its frame."""
    sizes = {"itemBus1": (176, 48), "itemTruckGreen": (160, 48), "itemTruckRed": (160, 48)}
    if item.startswith("itemCar"):
        return (-46, -27, 92, 54)
    if item in sizes:
        length, width = sizes[item]
        return (-length / 2 - 4, -width / 2 - 6, length + 8, width + 12)
    if item.startswith(("itemMotor", "itemScooter", "itemFiets")):
        return (-32, -32, 64, 64)
    if item == "itemSkater":
        return (-20, -22, 40, 44)
    if item == "itemSkelter":
        return (-30, -20, 60, 40)
    if item == "klaarOver":
        return (-24, -34, 66, 60)
    size = float(drawing.split('width="')[1].split('"')[0])
    return (-size / 2, -size / 2, size, size)


SIGN_BOX = (-25, -25, 50, 50)

# The ready-made situations: road frame, then the items as (item, x, y, rotation, frame), from the middle of the road.
SITUATIONS = [
    (7, [("itemCarBlue", -170, 27, 0, 1), ("itemCarRed", 27, 150, -90, 1), ("itemFiets1", 165, -40, 180, 1),
         ("itemHuman2", -110, -95, 0, 1)]),
    (8, [("itemTruckGreen", -220, 27, 0, 1), ("itemCarBlue", 27, 140, -90, 2), ("itemHuman1", -45, 100, 0, 1),
         ("signGiveWay", 95, 105, 0, 1), ("itemFiets2", 190, -27, 180, 1)]),
    (9, [("itemCarGreen", 0, -84, 180, 1), ("itemCarRed", 170, -27, 180, 3), ("itemBus1", 27, 200, -90, 1),
         ("signRoundabout", 110, -90, 0, 1), ("itemScooter1", -160, 27, 0, 1)]),
    (10, [("itemCarBlue", -200, 22, 0, 1), ("itemHuman3", -5, -12, 90, 1), ("klaarOver", 10, 40, 90, 2),
          ("itemFiets1", -110, 54, 0, 1), ("itemHuman4", 70, -100, 180, 1),
          ("signPedestrianCrossing", -45, -95, 0, 1)]),
    (5, [("itemTruckRed", -270, 117, 0, 1), ("itemMotor2", -60, 63, 180, 1), ("itemPaard1", 240, -150, 0, 1),
         ("signSpeed50", -150, 160, 0, 1)]),
    (1, [("itemCarPolitie", -170, 27, 0, 2), ("itemCarGreen", 27, 160, -90, 1), ("itemScooter2", -27, -150, 90, 1),
         ("signStop", -85, -95, 0, 1), ("signPriorityRoad", -85, 95, 0, 1)]),
]


def number(value):
    return f"{value:g}"


def situation_xml(frame, items, boxes):
    lines = ["<xml>", f'\t<map backgroundFrame="{frame}">',
             f'\t\t<object symbolName="undefined" x="-425" y="-250" width="850" height="500" rotation="0" '
             f'currentFrame="{frame}" order="0"  />']
    for order, (item, x, y, rotation, shown) in enumerate(items, 1):
        box = boxes[item]
        lines.append(f'\t\t<object symbolName="{PREFIX}{item}" x="{number(x)}" y="{number(y)}" '
                     f'width="{number(box[2])}" height="{number(box[3])}" rotation="{number(rotation)}" '
                     f'currentFrame="{shown}" order="{order}"  />')
    return "\n".join(lines + ["\t</map>", "</xml>", ""])


def situation_thumbnail(number_, frame, items):
    """The whole road with its items, as wide as the tile."""
    scale = 146 / WIDTH
    top = (150 - HEIGHT * scale) / 2
    parts = [f'  <symbol id="{PREFIX}sit{number_}" viewBox="0 0 150 150">'
             '<rect x="0.5" y="0.5" width="149" height="149" rx="6" fill="#DEE8F3" stroke="#2266AF" stroke-width="1"/>'
             f'<g transform="translate(2 {top:.2f}) scale({scale:.5f})"><use href="#verkeerTalvenor_road{frame}"/>'
             f'<g transform="translate({WIDTH / 2} {HEIGHT / 2})">']
    for item, x, y, rotation, _ in items:
        parts.append(f'<use href="#{PREFIX}{item}" transform="translate({x} {y}) rotate({rotation})"/>')
    parts.append(f'</g></g><text x="75" y="{top - 8:.1f}" font-size="20" fill="#2266AF" text-anchor="middle" '
                 f'font-family="Ubuntu_Bold" data-width="40">{number_}</text></symbol>\n')
    return "".join(parts)


def thumbnail_of(name, item, box, size=46):
    scale = min(1.0, size / max(box[2], box[3]))
    middle_x, middle_y = box[0] + box[2] / 2, box[1] + box[3] / 2
    return (f'  <symbol id="{PREFIX}{name}" viewBox="0 0 50 50"><use href="#{PREFIX}{item}" '
            f'transform="translate(25 25) scale({scale:.3f}) translate({-middle_x} {-middle_y})"/></symbol>\n')


def main():
    folder = Path(__file__).parent
    out = ['<svg xmlns="http://www.w3.org/2000/svg">\n  <defs>\n',
           ]
    roads = layouts()
    # Frames 1 to 6 lie outside a built-up area, 7 to 12 inside one.
    for frame in range(1, 13):
        kind = OUTSIDE if frame <= 6 else INSIDE
        picture = road_picture(roads[(frame - 1) % 6], kind, frame * 7)
        out.append(f'    <g id="verkeerTalvenor_road{frame}">{picture}</g>\n')
    out.append('  </defs>\n')
    out.append(f'  <symbol id="{PREFIX}wegen" viewBox="0 0 {WIDTH} {HEIGHT}">'
               + "".join(f'<g data-frame="{frame}"><use href="#verkeerTalvenor_road{frame}"/></g>'
                         for frame in range(1, 13)) + '</symbol>\n')
    for index, layout in enumerate(roads, 1):
        out.append(f'  <symbol id="{PREFIX}bbk_{index}" viewBox="0 0 50 50">{road_thumbnail(layout)}</symbol>\n')

    boxes = {}
    for thumbnail, item, draw in ROAD_USERS:
        drawing = draw()
        boxes[item] = box = user_box(item, drawing)
        out.append(f'  <symbol id="{PREFIX}{item}" viewBox="{" ".join(number(v) for v in box)}">{drawing}</symbol>\n')
        out.append(thumbnail_of(thumbnail, item, box))
    for name, _, draw in SIGNS:
        item = "item" + name[0].upper() + name[1:]
        boxes["sign" + name[0].upper() + name[1:]] = SIGN_BOX
        out.append(f'  <symbol id="{PREFIX}{item}" viewBox="{" ".join(number(v) for v in SIGN_BOX)}">{draw()}'
                   '</symbol>\n')
        out.append(thumbnail_of("sign" + name[0].upper() + name[1:], item, SIGN_BOX, 42))
    for number_, (frame, items) in enumerate(SITUATIONS, 1):
        named = [("item" + item[4:] if item.startswith("sign") else item, x, y, r, f) for item, x, y, r, f in items]
        (folder / "situations" / f"situation{number_}.xml").write_text(
            situation_xml(frame, named, boxes | {"item" + k[4:]: v for k, v in boxes.items() if k.startswith("sign")}),
            encoding="utf-8")
        out.append(situation_thumbnail(number_, frame, named))

    out.append(control_button("verkeerTalvenor_ScaleCircle", "#2266AF", "#598CC3", "rotate-right"))
    out.append(control_button("verkeerTalvenor_TTdeleteButton", "#D8262B", "#E8453C", "delete"))
    out.append(control_button("verkeerTalvenor_TTnextButton", "#2266AF", "#598CC3", "skip-next"))
    out.append('  <symbol id="verkeer_thumbnail" viewBox="0 0 400 300"><g clip-path="url(#verkeerTalvenor_toolClip)">'
               '<g transform="translate(200 150) scale(0.6)"><use href="#verkeerTalvenor_road7" x="-425" y="-250"/>'
               f'<use href="#{PREFIX}itemCarBlue" x="-150" y="27"/><use href="#{PREFIX}itemCarRed" '
               f'transform="translate(27 140) rotate(-90)"/><use href="#{PREFIX}itemFiets1" '
               'transform="translate(150 -40) rotate(180)"/></g></g></symbol>\n')
    out.insert(1, '    <clipPath id="verkeerTalvenor_toolClip"><rect width="400" height="300" rx="24"/></clipPath>\n')
    out.append('</svg>\n')
    (folder / "library.svg").write_text("".join(out), encoding="utf-8")
    # Every situation must read back as XML.
    for path in sorted((folder / "situations").glob("*.xml")):
        ElementTree.parse(path)


if __name__ == "__main__":
    main()
