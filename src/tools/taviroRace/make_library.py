#!/usr/bin/env python3
"""Writes library.svg beside it: the podiums, buttons, figures, tracks, backgrounds and thumbnails of the four race
games. Run it again after changing a drawing."""

import math
from pathlib import Path

BLUE, BLUE75, BLUE50, BLUE15, YELLOW = "#2266AF", "#598CC3", "#90B2D7", "#DEE8F3", "#FCC300"
# The six looks of the monkeys and rockets, by colour number.
LOOKS = ["#F0022E", "#F9953E", "#22B458", "#42A0D3", "#FFD243", "#9B59D0"]


def emoji(name, x, y, size, extra=""):
    return f'<use href="emoji:{name}" x="{x}" y="{y}" width="{size}" height="{size}"{extra}/>'


def text(name, x, y, size, fill, width, anchor="middle"):
    return (f'<text data-name="{name}" x="{x}" y="{y}" font-size="{size}" fill="{fill}" text-anchor="{anchor}" '
            f'data-width="{width}">0</text>')


def symbol(name, body, view=None):
    box = f' viewBox="{view}"' if view else ""
    return f'  <symbol id="{name}"{box}>{body}</symbol>\n'


def two_looks(name, width, height, off_fill, off_line, on_fill, text_size, text_y, extra=""):
    """A list button: its off look in frame 1 and its hovered or chosen look in frame 2."""
    shape = f'x="2" y="2" width="{width - 4}" height="{height - 4}" rx="14"'
    return symbol(name,
                  f'<g data-frame="1"><rect {shape} fill="{off_fill}" stroke="{off_line}" stroke-width="4"/>'
                  f'{text("_textFieldOf", width / 2, text_y, text_size, off_line, width)}</g>'
                  f'<g data-frame="2"><rect {shape} fill="{on_fill}" stroke="{on_fill}" stroke-width="4"/>'
                  f'{text("_textFieldOn", width / 2, text_y, text_size, "#FFFFFF", width)}</g>{extra}')


def steps(places, bottom, face, side, number_fill, medal_size=46, names_on_faces=False):
    """Three podium steps, with their numbers and medals: places are (place, left, top, width). Where the names
    stand on the faces, the medals stand on the steps and the numbers are left out."""
    out = ""
    medals = {1: "1st-place-medal", 2: "2nd-place-medal", 3: "3rd-place-medal"}
    for place, left, top, width in places:
        out += (f'<rect x="{left}" y="{top}" width="{width}" height="{bottom - top}" rx="6" fill="{face}" '
                f'stroke="{side}" stroke-width="4"/>'
                f'<rect x="{left}" y="{top}" width="{width}" height="14" rx="6" fill="{side}"/>')
        if names_on_faces:
            out += emoji(medals[place], left + (width - medal_size) / 2, top - medal_size - 2, medal_size)
            continue
        out += (f'<text x="{left + width / 2}" y="{bottom - 12}" font-size="30" fill="{number_fill}" '
                f'text-anchor="middle" opacity="0.55">{place}</text>')
        out += emoji(medals[place], left + (width - medal_size) / 2, top + 20, medal_size)
    return out


def math_podium():
    body = '<ellipse cx="425" cy="402" rx="300" ry="14" fill="#000" opacity="0.12"/>'
    body += steps([(2, 185, 187, 160), (1, 345, 87, 160), (3, 505, 197, 160)], 400, "#FFFFFF", BLUE75, BLUE)
    body += emoji("trophy", 530, 0, 70) + emoji("chequered-flag", 250, 20, 60)
    return symbol("RaceVO_VORacePodium", body)


def math_button():
    shape = 'x="3" y="3" width="114" height="114" rx="16"'
    looks = [("off", "#7CA6D4", "#FFFFFF", "#FFFFFF"), ("over", "#9CBDE0", YELLOW, "#FFFFFF"),
             ("on", "#FFFFFF", YELLOW, BLUE)]
    body = ""
    for frame, (label, fill, line, ink) in enumerate(looks, 1):
        body += (f'<g data-frame="{frame}" data-label="{label}"><rect {shape} fill="{fill}" stroke="{line}" '
                 f'stroke-width="5"/>{text("label", 60, 78, 54, ink, 120)}</g>')
    return symbol("RaceVO_MathRaceButton", body)


def mice():
    out = symbol("muizenRace_muizenRaceMouse", emoji("mouse", 0, 0, 64, ' transform="matrix(-1 0 0 1 64 0)"'),
                 "0 0 64 64")
    out += symbol("muizenRace_muizenRaceCheese", emoji("cheese-wedge", 0, 0, 64), "0 0 64 64")
    # A lane of wooden planks.
    out += symbol("muizenRace_muizenRaceTrack",
                  '<rect x="0" y="6" width="400" height="52" rx="10" fill="#F6E7C8" stroke="#D9B77A" '
                  'stroke-width="3"/><path d="M10 32H390" stroke="#D9B77A" stroke-width="3" '
                  'stroke-dasharray="14 10"/>', "0 0 400 64")
    body = '<ellipse cx="310" cy="250" rx="230" ry="10" fill="#000" opacity="0.1"/>'
    body += steps([(2, 125, 150, 120), (1, 245, 110, 130), (3, 375, 170, 120)], 250, "#FFE9A8", "#F0B429", "#B7791F", 40, True)
    body += emoji("cheese-wedge", 40, 170, 70) + emoji("trophy", 510, 160, 80)
    out += symbol("muizenRace_muizenRacePodium", body)
    out += two_looks("muizenRace_MuizenRaceSomKiezer", 75, 75, "#FFFFFF", BLUE75, "#F0B429", 34, 50)
    out += symbol("muizenRace_thumbnail",
                  '<rect width="200" height="150" rx="12" fill="#FFF7E0"/>'
                  '<rect x="10" y="30" width="180" height="30" rx="8" fill="#F6E7C8"/>'
                  '<rect x="10" y="90" width="180" height="30" rx="8" fill="#F6E7C8"/>'
                  + emoji("mouse", 40, 18, 50, ' transform="matrix(-1 0 0 1 130 0)"')
                  + emoji("mouse", 20, 78, 50, ' transform="matrix(-1 0 0 1 90 0)"')
                  + emoji("cheese-wedge", 140, 50, 56), "0 0 200 150")
    return out


def jungle(width, height):
    body = (f'<defs><linearGradient id="jungleSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#BFE8A8"/>'
            f'<stop offset="1" stop-color="#6FB64A"/></linearGradient></defs>'
            f'<rect width="{width}" height="{height}" rx="8" fill="url(#jungleSky)"/>'
            f'<path d="M0 {height - 60}Q256 {height - 110} 512 {height - 70}T1024 {height - 80}V{height}H0z" '
            f'fill="#4E9A36"/>')
    for x, name, size in [(0, "palm-tree", 190), (140, "deciduous-tree", 150), (700, "deciduous-tree", 170),
                          (834, "palm-tree", 190), (560, "palm-tree", 140)]:
        body += emoji(name, x, height - size - 10, size, ' opacity="0.9"')
    for x in (260, 470, 600):
        body += (f'<path d="M{x} 0q20 60 -10 120t10 110" fill="none" stroke="#3E7D2A" stroke-width="6" '
                 f'stroke-linecap="round" opacity="0.7"/>')
    body += emoji("banana", 300, 90, 40) + emoji("banana", 610, 150, 40)
    return body


def ink_stain():
    """The stain on the stains button: a splash of ink hiding a number, with a question mark on it. The button places
    it at (25, 55) and scales it to 0.6, so the splash is drawn around (50, 7) to stand in the middle of the button."""
    cx, cy, ink = 50, 7, "#004067"
    lobes = [56, 50, 58, 47, 55, 52, 57, 48, 54, 51]
    points = []
    for index in range(2 * len(lobes)):
        angle = index * math.pi / len(lobes)
        radius = lobes[index // 2] if index % 2 == 0 else 41
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    # A smooth outline through the middles of the edges, each point a control point.
    middles = [((x + points[i - 1][0]) / 2, (y + points[i - 1][1]) / 2) for i, (x, y) in enumerate(points)]
    path = f"M{middles[0][0]:.1f} {middles[0][1]:.1f}"
    for index in range(len(points)):
        control, end = points[index], middles[(index + 1) % len(points)]
        path += f"Q{control[0]:.1f} {control[1]:.1f} {end[0]:.1f} {end[1]:.1f}"
    body = f'<path d="{path}z" fill="{ink}" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
    for angle, distance, size in [(0.95, 62, 7), (2.2, 60, 5.5), (3.75, 63, 7.5), (5.65, 60, 5)]:
        body += (f'<circle cx="{cx + distance * math.cos(angle):.1f}" cy="{cy + distance * math.sin(angle):.1f}" '
                 f'r="{size}" fill="{ink}" stroke="#FFFFFF" stroke-width="3"/>')
    body += (f'<text x="{cx}" y="{cy + 29}" font-size="80" font-weight="bold" fill="#FFFFFF" '
             f'text-anchor="middle">?</text>')
    return body


def monkeys():
    out = symbol("Apenslingeren_ApenSlingerenBackground", jungle(1024, 432), "0 0 1024 432")
    out += symbol("Apenslingeren_ApenslingerTitel", emoji("monkey-face", 0, 0, 48) + emoji("banana", 44, 8, 36))
    looks = "".join(
        f'<g data-frame="{number}"><ellipse cx="32" cy="50" rx="20" ry="11" fill="{colour}"/>'
        f'<circle cx="32" cy="30" r="29" fill="none" stroke="{colour}" stroke-width="5"/></g>'
        for number, colour in enumerate(LOOKS, 1))
    out += symbol("Apenslingeren_ApenSlingerenApen", looks + emoji("monkey", 6, 4, 52), "0 0 64 64")
    # A vine from tree to tree, with leaves, and a bunch of bananas at its end.
    leaves = "".join(f'<ellipse cx="{x}" cy="{18 + (x // 40) % 2 * 8}" rx="9" ry="4" fill="#3FA33A" '
                     f'transform="rotate({-30 if x % 80 else 30} {x} 22)"/>' for x in range(30, 380, 40))
    out += symbol("Apenslingeren_ApenSlingerTrack",
                  '<path d="M0 10Q100 40 200 14T400 14" fill="none" stroke="#6B8E23" stroke-width="6" '
                  'stroke-linecap="round"/>' + leaves + emoji("banana", 372, 0, 28), "0 0 400 40")
    body = '<ellipse cx="310" cy="350" rx="230" ry="10" fill="#000" opacity="0.12"/>'
    body += steps([(2, 125, 240, 120), (1, 245, 200, 130), (3, 375, 260, 120)], 350, "#C9925B", "#8B5A2B", "#5E3B1E", 40, True)
    body += emoji("palm-tree", 0, 150, 120) + emoji("palm-tree", 500, 170, 110) + emoji("trophy", 270, 60, 80)
    out += symbol("Apenslingeren_ApenslingerWinnaarPodium", body)
    out += two_looks("Apenslingeren_MuizenRaceSomKiezer", 110, 118, "#FFFFFF", "#3E8E2E", "#3E8E2E", 44, 74)
    out += symbol("Apenslingeren_ApenSlingerenVlek", ink_stain())
    out += symbol("Apenslingeren_thumbnail",
                  '<rect width="200" height="150" rx="12" fill="#BFE8A8"/>'
                  '<path d="M6 32Q100 70 194 32" fill="none" stroke="#6B8E23" stroke-width="6" stroke-linecap="round"/>'
                  + emoji("monkey", 66, 40, 70) + emoji("palm-tree", 128, 70, 70) + emoji("banana", 20, 90, 40),
                  "0 0 200 150")
    return out


def space(width, height):
    body = (f'<defs><linearGradient id="spaceSky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0B1B4A"/>'
            f'<stop offset="1" stop-color="#27407F"/></linearGradient></defs>'
            f'<rect width="{width}" height="{height}" rx="8" fill="url(#spaceSky)"/>')
    for index in range(40):
        x, y = (index * 263) % width, (index * 151) % height
        body += f'<circle cx="{x}" cy="{y}" r="{1 + index % 3}" fill="#FFFFFF" opacity="{0.4 + index % 5 / 10}"/>'
    body += emoji("ringed-planet", 880, 20, 120, ' opacity="0.9"') + emoji("crescent-moon", 40, 330, 80)
    body += emoji("star", 700, 360, 40) + emoji("star", 300, 20, 30)
    return body


def rockets():
    out = symbol("spaceRace_SpaceRaceBackground", space(1024, 432), "0 0 1024 432")
    out += symbol("spaceRace_SpaceRaceTitle", emoji("rocket", 0, 0, 46) + emoji("glowing-star", 46, 6, 34))
    looks = "".join(
        f'<g data-frame="{number}"><path d="M2 32L18 22V42z" fill="{colour}"/>'
        f'<circle cx="34" cy="32" r="28" fill="none" stroke="{colour}" stroke-width="4"/></g>'
        for number, colour in enumerate(LOOKS, 1))
    out += symbol("spaceRace_SpaceRaceRockets",
                  looks + '<g transform="rotate(45 34 32)">' + emoji("rocket", 10, 8, 48) + '</g>', "0 0 64 64")
    out += symbol("spaceRace_SpaceRaceMoon", emoji("crescent-moon", 0, 0, 64), "0 0 64 64")
    out += symbol("spaceRace_SpaceRaceLane",
                  '<rect x="0" y="14" width="400" height="36" rx="18" fill="#FFFFFF" opacity="0.12"/>'
                  '<path d="M12 32H388" stroke="#FFFFFF" stroke-width="2" stroke-dasharray="4 12" opacity="0.6"/>',
                  "0 0 400 64")
    out += symbol("spaceRace_SpaceRaceRocketMoon",
                  '<path d="M40 250Q120 140 230 60" fill="none" stroke="#FCC300" stroke-width="5" '
                  'stroke-dasharray="10 10"/>' + emoji("rocket", 10, 170, 100) + emoji("crescent-moon", 200, 10, 90)
                  + emoji("star", 120, 40, 30) + emoji("star", 250, 150, 24))
    body = '<ellipse cx="310" cy="350" rx="230" ry="10" fill="#000" opacity="0.2"/>'
    body += steps([(2, 125, 240, 120), (1, 245, 200, 130), (3, 375, 260, 120)], 350, "#D8DEE9", "#8E9AAF", "#4C566A", 40, True)
    body += emoji("ringed-planet", 10, 130, 100) + emoji("crescent-moon", 510, 150, 90) + emoji("trophy", 270, 60, 80)
    out += symbol("spaceRace_SpaceRacePodium", body)
    out += two_looks("spaceRace_SpaceRaceSomKiezer", 75, 75, "#FFFFFF", "#27407F", "#F28C28", 34, 50)
    out += symbol("spaceRace_thumbnail",
                  '<rect width="200" height="150" rx="12" fill="#0B1B4A"/>'
                  + emoji("rocket", 20, 70, 60) + emoji("crescent-moon", 130, 10, 60) + emoji("star", 90, 40, 24),
                  "0 0 200 150")
    return out


def math_thumbnail():
    wedges = ""
    colours = ["#B4D23C", "#5A6EA0", "#6E4632", "#C80000", "#F0A01E"]
    for index, colour in enumerate(colours):
        wedges += (f'<path d="M100 80L{100 + 50 * math.cos(index * 1.2566 - 1.5708):.1f} '
                   f'{80 + 50 * math.sin(index * 1.2566 - 1.5708):.1f}A50 50 0 0 1 '
                   f'{100 + 50 * math.cos((index + 1) * 1.2566 - 1.5708):.1f} '
                   f'{80 + 50 * math.sin((index + 1) * 1.2566 - 1.5708):.1f}z" fill="{colour}" '
                   f'stroke="#FFFFFF" stroke-width="2"/>')
    return symbol("RaceVO_thumbnail582",
                  f'<rect width="200" height="150" rx="12" fill="{BLUE75}"/><circle cx="100" cy="80" r="58" '
                  f'fill="#BCD1E6" stroke="#6493C6" stroke-width="4"/>{wedges}'
                  f'<circle cx="100" cy="80" r="18" fill="#BCD1E6" stroke="#FFFFFF" stroke-width="2"/>'
                  + emoji("chequered-flag", 150, 100, 40), "0 0 200 150")


def main():
    svg = '<svg xmlns="http://www.w3.org/2000/svg">\n'
    svg += math_podium() + math_button() + math_thumbnail() + mice() + monkeys() + rockets()
    svg += "</svg>\n"
    Path(__file__).with_name("library.svg").write_text(svg)


if __name__ == "__main__":
    main()
