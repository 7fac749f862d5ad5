#!/usr/bin/env python3
"""Writes library.svg beside it: the street with its clouds, trees, road and five bus stops, the bus with its doors and
wheels, four children who stand, walk, sit down and cheer, the floor tiles, the symbols of the sum panel and the
thumbnail. It also writes sounds.json, and the spoken sentences into texts.json. Run it again after a change."""

import json
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
BLUE = "#2266AF"

# ---------------------------------------------------------------------------------------------------------------------
# The children. Each is 55 by 100, drawn about x 27.5, feet at 98; the parts turn about their joints.

LOOKS = [
    {"skin": "#F5CBA7", "hair": "#E3A32B", "style": "ponytail", "shirt": "#E8453C", "legs": "#2F5DA8",
     "shoes": "#3B2A20"},
    {"skin": "#8D5524", "hair": "#24160D", "style": "short", "shirt": "#2F8FE0", "legs": "#4B4B55",
     "shoes": "#1E1E1E"},
    {"skin": "#EBB98F", "hair": "#6B3413", "style": "long", "shirt": "#F6B81E", "legs": "#8E44AD",
     "shoes": "#5A2D0C"},
    {"skin": "#C68642", "hair": "#1A1A1A", "style": "cap", "shirt": "#3FAE55", "legs": "#30507A",
     "shoes": "#2A2A2A", "cap": "#E8453C"},
]
CX = 27.5
HIP = (CX, 60)
SHOULDER_L, SHOULDER_R = (17, 31), (38, 31)


def face(look, side=False):
    eye = "#2A1A10"
    if side:
        return (f'<circle cx="{CX + 7}" cy="16" r="1.8" fill="{eye}"/>'
                f'<path d="M{CX + 4} 22Q{CX + 8} 24 {CX + 10} 21" fill="none" stroke="{eye}" stroke-width="1.3"/>'
                f'<circle cx="{CX + 5}" cy="20" r="2.2" fill="#F28C8C" opacity="0.5"/>')
    return (f'<circle cx="{CX - 4.5}" cy="16" r="1.8" fill="{eye}"/><circle cx="{CX + 4.5}" cy="16" r="1.8" '
            f'fill="{eye}"/><path d="M{CX - 4} 21Q{CX} 25 {CX + 4} 21" fill="none" stroke="{eye}" stroke-width="1.4" '
            f'stroke-linecap="round"/><circle cx="{CX - 7}" cy="20" r="2.3" fill="#F28C8C" opacity="0.5"/>'
            f'<circle cx="{CX + 7}" cy="20" r="2.3" fill="#F28C8C" opacity="0.5"/>')


def hair(look, view):
    h, style = look["hair"], look["style"]
    if view == "back":
        base = f'<circle cx="{CX}" cy="15" r="12" fill="{h}"/>'
    elif view == "side":
        base = f'<path d="M{CX - 12} 17A12 12 0 0 1 {CX + 11} 9Q{CX + 2} 10 {CX - 3} 16L{CX - 10} 24Z" fill="{h}"/>'
    else:
        base = f'<path d="M{CX - 12} 17A12 12 0 0 1 {CX + 12} 17Q{CX + 5} 8 {CX - 6} 11Q{CX - 10} 13 {CX - 12} 17Z" ' \
               f'fill="{h}"/>'
    if style == "ponytail":
        tail = {"front": f'<path d="M{CX + 10} 9Q{CX + 22} 12 {CX + 18} 30Q{CX + 14} 20 {CX + 9} 15Z" fill="{h}"/>',
                "back": f'<path d="M{CX - 4} 20Q{CX} 36 {CX + 4} 20Z" fill="{h}"/>',
                "side": f'<path d="M{CX - 10} 10Q{CX - 24} 14 {CX - 19} 31Q{CX - 15} 20 {CX - 9} 16Z" fill="{h}"/>'}
        return base + tail[view] + (f'<circle cx="{CX}" cy="19" r="2.4" fill="#FF6FA8"/>' if view == "back" else "")
    if style == "long":
        sides = {"front": f'<path d="M{CX - 12} 14Q{CX - 16} 30 {CX - 11} 34L{CX - 8} 18Z M{CX + 12} 14Q{CX + 16} 30 '
                          f'{CX + 11} 34L{CX + 8} 18Z" fill="{h}"/>',
                 "back": f'<path d="M{CX - 12} 14Q{CX - 14} 34 {CX} 36Q{CX + 14} 34 {CX + 12} 14Z" fill="{h}"/>',
                 "side": f'<path d="M{CX - 12} 12Q{CX - 16} 32 {CX - 6} 35L{CX - 2} 16Z" fill="{h}"/>'}
        return base + sides[view]
    if style == "cap":
        c = look["cap"]
        brim = {"front": f'<path d="M{CX - 13} 12H{CX + 13}Q{CX + 13} 15 {CX} 15Q{CX - 13} 15 {CX - 13} 12Z" '
                         f'fill="{c}"/>',
                "back": f'<rect x="{CX - 4}" y="12" width="8" height="3" rx="1" fill="#FFFFFF" opacity="0.7"/>',
                "side": f'<path d="M{CX + 6} 11H{CX + 19}Q{CX + 18} 14 {CX + 6} 14Z" fill="{c}"/>'}
        return (base + f'<path d="M{CX - 12} 13A12 11 0 0 1 {CX + 12} 13Z" fill="{c}"/>' + brim[view])
    return base


def limb(x, y, width, length, fill, end=None, end_fill=None):
    out = f'<rect x="{x - width / 2}" y="{y}" width="{width}" height="{length}" rx="{width / 2}" fill="{fill}"/>'
    if end:
        out += end.format(x=x, y=y + length, fill=end_fill)
    return out


HAND = '<circle cx="{x}" cy="{y}" r="3.4" fill="{fill}"/>'


def shoe(x, y, fill, forward=0):
    return f'<rect x="{x - 5.5 + forward}" y="{y - 2}" width="{11 + abs(forward)}" height="6" rx="3" fill="{fill}"/>'


def parts(look, view):
    """The parts of a view, bottom to top, each with its pivot."""
    skin, shirt, legs, shoes = look["skin"], look["shirt"], look["legs"], look["shoes"]
    head = (f'<rect x="{CX - 3.5}" y="24" width="7" height="6" fill="{skin}"/>'
            f'<circle cx="{CX}" cy="16" r="11.5" fill="{skin}"/>')
    if view == "side":
        head += f'<circle cx="{CX + 11}" cy="17" r="2.2" fill="{skin}"/>' + face(look, True)
        head = head + hair(look, "side")
        body = f'<rect x="{CX - 8}" y="28" width="16" height="34" rx="6" fill="{shirt}"/>'
        leg = lambda shade: (limb(CX, 58, 8.5, 34, shade) + shoe(CX, 94, shoes, 3))
        arm = lambda shade: limb(CX, 30, 7, 26, shade, HAND, skin)
        return [("legBack", leg(darker(legs)), HIP), ("armBack", arm(darker(shirt)), (CX, 32)),
                ("body", body, HIP), ("head", head, (CX, 26)), ("legFront", leg(legs), HIP),
                ("armFront", arm(shirt), (CX, 32))]
    if view == "back":
        head = (f'<rect x="{CX - 3.5}" y="24" width="7" height="6" fill="{skin}"/>'
                f'<circle cx="{CX}" cy="16" r="11.5" fill="{skin}"/>' + hair(look, "back"))
    else:
        head += face(look) + hair(look, "front")
    body = (f'<rect x="{CX - 12}" y="28" width="24" height="34" rx="8" fill="{shirt}"/>'
            + (f'<path d="M{CX - 5} 28L{CX} 34L{CX + 5} 28Z" fill="{darker(shirt)}"/>' if view == "front" else ""))
    return [("legLeft", limb(CX - 5.5, 58, 9, 34, legs) + shoe(CX - 5.5, 94, shoes), (CX - 5.5, 60)),
            ("legRight", limb(CX + 5.5, 58, 9, 34, legs) + shoe(CX + 5.5, 94, shoes), (CX + 5.5, 60)),
            ("armLeft", limb(SHOULDER_L[0], 30, 7, 27, shirt, HAND, skin), SHOULDER_L),
            ("armRight", limb(SHOULDER_R[0], 30, 7, 27, shirt, HAND, skin), SHOULDER_R),
            ("body", body, HIP), ("head", head, (CX, 26))]


def darker(colour, share=0.78):
    value = int(colour[1:], 16)
    channels = [min(255, int(((value >> shift) & 255) * share)) for shift in (16, 8, 0)]
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def transform(pose, pivot):
    dx, dy, turn = pose
    return f"translate({dx:g} {dy:g}) rotate({turn:g} {pivot[0]:g} {pivot[1]:g})"


def segment(look, view, first, last, start, end=None, stop=False):
    """The frames first to last, every part moving from its start pose to its end pose."""
    frames = f"{first}-{last}" if last > first else f"{first}"
    out = []
    for name, drawing, pivot in parts(look, view):
        begin = start.get(name, start.get("*", (0, 0, 0)))
        tween = ""
        if end is not None and last > first:
            finish = end.get(name, end.get("*", (0, 0, 0)))
            tween = f' data-to-transform="{transform(finish, pivot)}"'
        extra = ' data-stop=""' if stop else ""
        out.append(f'<g data-frame="{frames}"{extra} transform="{transform(begin, pivot)}"{tween}>{drawing}</g>')
    return "".join(out)


def shifted(pose, dx=0, dy=0):
    """Every part of a pose moved together."""
    moved = {name: (value[0] + dx, value[1] + dy, value[2]) for name, value in pose.items()}
    moved.setdefault("*", (dx, dy, 0))
    return moved


def character(index, look):
    standing = [{"*": (0, 0, 0)},
                {"armRight": (0, 0, -150), "armLeft": (0, 0, 6)},
                {"head": (0, 0, 8), "armLeft": (0, 0, 12), "armRight": (0, 0, -12)},
                {"armLeft": (0, 0, 35), "armRight": (0, 0, -35), "head": (0, 0, -6)}]
    out = [segment(look, "front", 25 + n, 25 + n, pose) for n, pose in enumerate(standing)]
    # Walking away: the legs and arms take turns.
    stride_a = {"legLeft": (0, -4, 0), "legRight": (0, 0, 0), "armLeft": (0, 0, -12), "armRight": (0, 0, 12),
                "body": (0, -1, 0), "head": (0, -1, 0)}
    stride_b = {"legLeft": (0, 0, 0), "legRight": (0, -4, 0), "armLeft": (0, 0, 12), "armRight": (0, 0, -12),
                "body": (0, -1, 0), "head": (0, -1, 0)}
    out.append(segment(look, "back", 31, 34, stride_a, stride_b))
    out.append(segment(look, "back", 35, 38, stride_b, stride_a))
    # Sitting down, seen from the side: the legs come forward and the body goes down to the seat.
    out.append(segment(look, "side", 39, 39, {}))
    seated = {"legBack": (2, 14, -82), "legFront": (0, 14, -90), "armBack": (0, 14, -40), "armFront": (0, 14, -50),
              "body": (0, 14, 0), "head": (0, 14, 0)}
    out.append(segment(look, "side", 40, 49, {}, seated))
    out.append(segment(look, "side", 50, 50, seated, stop=True))
    # Walking to the right.
    step_a = {"legFront": (0, 0, -28), "legBack": (0, 0, 28), "armFront": (0, 0, 24), "armBack": (0, 0, -24),
              "body": (0, 0, 0), "head": (0, 0, 0)}
    step_b = {"legFront": (0, -2, 28), "legBack": (0, -2, -28), "armFront": (0, -2, -24), "armBack": (0, -2, 24),
              "body": (0, -2, 0), "head": (0, -2, 0)}
    out.append(segment(look, "side", 80, 86, step_a, step_b))
    out.append(segment(look, "side", 87, 94, step_b, step_a))
    # Cheering: the arms go up, and the child jumps twice.
    down = {"*": (0, 0, 0)}
    arms_up = {"armLeft": (0, 0, 150), "armRight": (0, 0, -150)}
    jump = {"armLeft": (0, -14, 165), "armRight": (0, -14, -165), "*": (0, -14, 0)}
    landed = {"armLeft": (0, 0, 140), "armRight": (0, 0, -140), "*": (0, 0, 0)}
    out.append(segment(look, "front", 100, 106, down, arms_up))
    out.append(segment(look, "front", 107, 114, arms_up, jump))
    out.append(segment(look, "front", 115, 122, jump, landed))
    out.append(segment(look, "front", 123, 130, landed, jump))
    out.append(segment(look, "front", 131, 139, jump, landed))
    out.append(segment(look, "front", 140, 140, landed, stop=True))
    # The first child stands with its corner at its origin, the others 10 to the left of it and 60 above.
    origin = (0, 0) if index == 0 else (-10, -60)
    return (f'  <symbol id="bussommen2_character{index + 1}" viewBox="{origin[0]} {origin[1]} 55 100">\n'
            f'    <g transform="translate({origin[0]} {origin[1]})">{"".join(out)}</g>\n  </symbol>\n')


# ---------------------------------------------------------------------------------------------------------------------
# The bus. Seats stand at x 24 + 42 i, the lower deck's at y 140 and the upper deck's at y 5; the door is at x 440.

BUS_RED, BUS_SHADE, WINDOW, INTERIOR = "#E63B2E", "#B82A20", "#CFEFFF", "#F7E3B5"


# The passengers sit 14 to the left of their seats' spots, so that the tenth sits in the last window, not behind the
# wall beside the door.
SEATED_SHIFT = -14


def windows(top, bottom, first=8, last=432):
    """Five windows that fill the wall from first to last, two passengers to a window: the pillars stand between the
    heads, never over one."""
    heads = [24 + SEATED_SHIFT + 30 + 42 * seat for seat in range(10)]
    pillars = [(heads[2 * k + 1] + heads[2 * k + 2]) / 2 for k in range(4)]
    edges = [first] + [edge for pillar in pillars for edge in (pillar - 3, pillar + 3)] + [last]
    return "".join(f"M{left:g} {top}H{right:g}V{bottom}H{left:g}z" for left, right in zip(edges[::2], edges[1::2]))


def bus_body(double):
    """The side of the bus, with holes where its windows are."""
    top = 0 if double else 128
    outline = f"M0 {top + 14}Q0 {top} 14 {top}H548Q566 {top} 570 {top + 22}L578 248Q580 270 560 270H10Q0 270 0 260Z"
    holes = windows(146, 206)
    if double:
        holes += windows(12, 72)
        holes += "M456 12h102q8 0 10 14l2 46h-114z"
    holes += "M506 146h52q8 0 10 14l4 46h-66z"
    holes += "M440 144h68v112h-68z"
    stripes = (f'<rect x="0" y="222" width="440" height="10" fill="#FFFFFF" opacity="0.85"/>'
               f'<rect x="508" y="222" width="68" height="10" fill="#FFFFFF" opacity="0.85"/>')
    if double:
        stripes += '<rect x="0" y="96" width="576" height="8" fill="#FFFFFF" opacity="0.85"/>'
    return (f'<path d="{outline}{holes}" fill="{BUS_RED}" fill-rule="evenodd"/>{stripes}'
            f'<path d="M{14} {top + 4}H548" stroke="#FF8A7F" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="568" y="236" width="12" height="12" rx="3" fill="#FFE08A"/>'
            f'<rect x="-2" y="238" width="8" height="12" rx="2" fill="#C0392B"/>'
            f'<rect x="4" y="258" width="574" height="12" rx="5" fill="#3A3A3A"/>')


def bus_interior(double):
    rows = [(146, 206)] + ([(12, 72)] if double else [])
    out = []
    for top, bottom in rows:
        out.append(f'<rect x="4" y="{top - 4}" width="570" height="{bottom - top + 8}" fill="{INTERIOR}"/>')
        for x in range(24 + SEATED_SHIFT, 440 + SEATED_SHIFT, 42):
            out.append(f'<rect x="{x + 30}" y="{bottom - 26}" width="12" height="30" rx="4" fill="#3A7BD5"/>')
        out.append(f'<rect x="4" y="{top - 4}" width="570" height="6" fill="#E9CE8E"/>')
    # The driver at the front of the lower deck.
    out.append('<circle cx="540" cy="170" r="11" fill="#C68642"/><path d="M528 168a12 10 0 0 1 24 0z" fill="#1F3A63"/>'
               '<rect x="528" y="181" width="24" height="26" rx="7" fill="#1F3A63"/>'
               '<circle cx="558" cy="190" r="9" fill="none" stroke="#333" stroke-width="3"/>')
    if double:
        out.append('<rect x="446" y="72" width="10" height="70" fill="#D9B870"/>')
    return "".join(out)


def doors():
    """Two glass leaves that fold aside, frame 1 shut and frame 10 open; the doorway takes the clicks."""
    leaf = ('<rect x="0" y="0" width="34" height="110" rx="3" fill="#8FD3F5" stroke="#B82A20" stroke-width="4"/>'
            '<rect x="14" y="8" width="6" height="94" rx="3" fill="#FFFFFF" opacity="0.5"/>')
    return ('<g data-name="deuren">'
            '<rect data-hit="" x="440" y="144" width="68" height="114"/>'
            '<rect x="440" y="144" width="68" height="114" fill="#5E4B3C" opacity="0.55"/>'
            f'<g data-frame="1-10" transform="translate(440 146) scale(1 1)" data-to-transform="translate(440 146) '
            f'scale(0.18 1)">{leaf}</g>'
            f'<g data-frame="1-10" transform="translate(508 146) scale(-1 1)" data-to-transform="translate(508 146) '
            f'scale(-0.18 1)">{leaf}</g></g>')


def wheel():
    spokes = "".join(f'<path d="M0 0L{14 * math.cos(math.radians(a)):.2f} {14 * math.sin(math.radians(a)):.2f}" />'
                     for a in range(0, 360, 60))
    return ('  <symbol id="bussommen2_wheel">\n'
            '    <circle r="30" fill="#222"/><circle r="18" fill="#BDC3C7"/>'
            f'<g stroke="#7F8C8D" stroke-width="4" stroke-linecap="round">{spokes}</g>'
            '<circle r="6" fill="#555"/><circle cx="0" cy="-24" r="2.5" fill="#555"/>\n  </symbol>\n')


BUS = f"""  <symbol id="bussommen2_bus">
    <g data-name="busAchter"><rect x="20" y="250" width="540" height="28" rx="8" fill="#2B2B2B"/>
      <path d="M60 262a42 42 0 0 1 84 0z M330 262a42 42 0 0 1 84 0z" fill="#151515"/></g>
    <g data-name="busVoor">
      <g data-frame="1">{bus_interior(False)}</g>
      <g data-frame="2">{bus_interior(True)}</g>
      <g data-name="persons" transform="translate({SEATED_SHIFT} 0)"/>
      <g data-frame="1">{bus_body(False)}</g>
      <g data-frame="2">{bus_body(True)}</g>
      {doors()}
    </g>
    <use data-name="wiela" href="#bussommen2_wheel" x="102" y="266"/>
    <use data-name="wielb" href="#bussommen2_wheel" x="372" y="266"/>
  </symbol>
"""

# ---------------------------------------------------------------------------------------------------------------------
# The street: sky, sun, clouds every 850, trees and road every 1700, and five stops 2600 apart.


def clouds():
    out = []
    for base in (0, 850, 1700):
        for x, y, s in ((90, 60, 1.0), (380, 40, 0.7), (610, 85, 0.9), (790, 50, 0.6)):
            out.append(f'<g transform="translate({base + x} {y}) scale({s})" fill="#FFFFFF">'
                       '<circle cx="-30" cy="6" r="22"/><circle cx="0" cy="-8" r="30"/><circle cx="32" cy="4" r="24"/>'
                       '<rect x="-52" y="6" width="108" height="22" rx="11"/></g>')
    return "".join(out)


def trees():
    generator = random.Random(574)
    pattern = []
    x = 20
    while x < 1700:
        kind = generator.choice(["round", "round", "pine", "house", "bush"])
        if kind == "round":
            h = generator.uniform(90, 130)
            g = generator.choice(["#4CAF50", "#43A047", "#66BB6A"])
            pattern.append((x, f'<rect x="-6" y="{-h * 0.45:.1f}" width="12" height="{h * 0.45:.1f}" fill="#8D5A34"/>'
                               f'<circle cx="0" cy="{-h * 0.62:.1f}" r="{h * 0.3:.1f}" fill="{g}"/>'
                               f'<circle cx="{-h * 0.16:.1f}" cy="{-h * 0.5:.1f}" r="{h * 0.2:.1f}" fill="{g}"/>'
                               f'<circle cx="{h * 0.17:.1f}" cy="{-h * 0.52:.1f}" r="{h * 0.21:.1f}" fill="{g}"/>'
                               f'<circle cx="{-h * 0.08:.1f}" cy="{-h * 0.72:.1f}" r="{h * 0.1:.1f}" fill="#FFFFFF" '
                               'opacity="0.18"/>'))
            x += generator.uniform(70, 110)
        elif kind == "pine":
            h = generator.uniform(100, 140)
            pattern.append((x, f'<rect x="-5" y="-20" width="10" height="20" fill="#7A4A2A"/>'
                               f'<path d="M0 {-h:.1f}L{h * 0.28:.1f} -18H{-h * 0.28:.1f}Z" fill="#2E7D32"/>'))
            x += generator.uniform(55, 80)
        elif kind == "house":
            w = generator.uniform(90, 120)
            wall = generator.choice(["#F4D9A6", "#F7C8B6", "#DCE8F5", "#F6E7C1"])
            roof = generator.choice(["#B5443B", "#8E5B3A", "#5D6D7E"])
            windows_ = "".join(f'<rect x="{-w / 2 + 14 + i * (w - 40) / 2:.1f}" y="-62" width="18" height="18" '
                               'fill="#BFE6FF" stroke="#FFFFFF" stroke-width="2"/>' for i in range(3))
            pattern.append((x + w / 2, f'<rect x="{-w / 2:.1f}" y="-80" width="{w:.1f}" height="80" fill="{wall}"/>'
                                       f'<path d="M{-w / 2 - 8:.1f} -80L0 -128L{w / 2 + 8:.1f} -80Z" fill="{roof}"/>'
                                       f'{windows_}<rect x="-10" y="-34" width="20" height="34" fill="#8D5A34"/>'))
            x += w + generator.uniform(30, 60)
        else:
            pattern.append((x, '<ellipse cx="0" cy="-14" rx="34" ry="18" fill="#5DBB63"/>'
                               '<ellipse cx="22" cy="-10" rx="20" ry="13" fill="#4CAF50"/>'))
            x += generator.uniform(50, 80)
    out = ['<rect x="0" y="240" width="3400" height="70" fill="#9CD67A"/>']
    for base in (0, 1700):
        out.extend(f'<g transform="translate({base + px:.1f} 300)">{drawing}</g>' for px, drawing in pattern
                   if base + px < 2600)
    return "".join(out)


def road():
    dashes = "".join(f'<rect x="{x}" y="338" width="60" height="5" rx="2" fill="#FFFFFF"/>' for x in range(0, 3400, 100))
    return (f'<rect x="0" y="300" width="3400" height="82" fill="#5B5F66"/>'
            f'<rect x="0" y="300" width="3400" height="5" fill="#9AA0A6"/>{dashes}')


def stop(number):
    """A bus stop: the raised platform, frame 1 for ten waiting people and frame 2, deeper, for twenty."""
    # The sign stands at the back of the platform, clear of the waiting children and of the doors.
    sign = (f'<rect x="27" y="250" width="6" height="150" fill="#7F8C8D"/>'
            f'<circle cx="30" cy="246" r="24" fill="#FFFFFF" stroke="#2E9E4A" stroke-width="5"/>'
            f'<text x="30" y="255" font-size="26" fill="#2E9E4A" text-anchor="middle">H</text>'
            f'<rect x="5" y="278" width="50" height="30" rx="5" fill="{BLUE}"/>'
            f'<text x="30" y="301" font-size="22" fill="#FFFFFF" text-anchor="middle">{number}</text>')

    def slab(top):
        return (f'<path d="M60 {top}H650L662 470H48Z" fill="#D5D8DC"/>'
                f'<rect x="60" y="{top}" width="590" height="7" fill="#F4D03F"/>'
                f'<path d="M48 470H662V486H48Z" fill="#A6ACAF"/>'
                + "".join(f'<path d="M{x} {top + 7}L{x - 6} 470" stroke="#C2C6CA" stroke-width="2"/>'
                          for x in range(130, 650, 84)))

    return (f'<g data-name="voorgrond{number}" transform="translate({(number - 1) * 2600} 0)">{sign}'
            f'<g data-name="perron"><g data-frame="1">{slab(392)}</g><g data-frame="2">{slab(384)}'
            f'<path d="M60 418H650" stroke="#E5E8E8" stroke-width="2" stroke-dasharray="8 8"/></g></g></g>')


def grass():
    tufts = "".join(f'<path d="M{x} 486l4 -10l3 10l4 -8l2 8z" fill="#4E9F3D"/>' for x in range(0, 13000, 37))
    return f'<rect x="0" y="380" width="13000" height="120" fill="#7CC05A"/>{tufts}'


CONTENT = f"""  <symbol id="bussommen2_content">
    <defs>
      <linearGradient id="bussommen2_sky" x1="0" y1="0" x2="0" y2="300" gradientUnits="userSpaceOnUse">
        <stop offset="0" stop-color="#7EC4F2"/><stop offset="1" stop-color="#DDF1FC"/>
      </linearGradient>
    </defs>
    <g data-name="lucht"><rect x="0" y="0" width="850" height="500" fill="url(#bussommen2_sky)"/></g>
    <g data-name="zon"><circle cx="120" cy="70" r="38" fill="#FFD54F"/><circle cx="120" cy="70" r="48" fill="#FFE082"
      opacity="0.35"/></g>
    <g data-name="wolkenP">{clouds()}</g>
    <g data-name="bomenP">{trees()}</g>
    <g data-name="wegP">{road()}</g>
    <g data-name="perronP">{grass()}{"".join(stop(n) for n in range(1, 6))}</g>
  </symbol>
"""

# ---------------------------------------------------------------------------------------------------------------------
# Tiles under the spots, the symbols beside the sum panel, the mute toggle and the thumbnail.


def tile(name, fill, edge):
    return (f'  <symbol id="bussommen2_tiel_{name}">\n'
            f'    <path d="M19 0H57L55 14H17Z" fill="{fill}" stroke="{edge}" stroke-width="1.5" '
            'stroke-linejoin="round"/>\n  </symbol>\n')


SYMBOLS = f"""  <symbol id="bussommen2_Symbol_plusminus" viewBox="0 0 25 25">
    <rect width="25" height="25" rx="5" fill="{BLUE}"/>
    <path d="M4 8H12M8 4V12M13 17H21" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round"/>
  </symbol>
  <symbol id="bussommen2_Symbol_rect_circle" viewBox="0 0 25 25">
    <rect width="25" height="25" rx="5" fill="{BLUE}"/>
    <circle cx="8" cy="12.5" r="5" fill="none" stroke="#FFFFFF" stroke-width="2.2"/>
    <rect x="14" y="8" width="8" height="9" rx="1" fill="none" stroke="#FFFFFF" stroke-width="2.2"/>
  </symbol>
  <symbol id="bussommen2_Symbol_eye" viewBox="0 0 25 25">
    <rect width="25" height="25" rx="5" fill="{BLUE}"/>
    <use href="mdi:eye" x="3" y="3" width="19" height="19" fill="#FFFFFF"/>
  </symbol>
  <symbol id="bussommen2_Symbol_oefenen_bg">
    <rect x="0" y="0" width="35" height="62" rx="8" fill="#FFFFFF" stroke="{BLUE}" stroke-width="1"/>
  </symbol>
  <symbol id="bussommen2_muteToggle">
    <g data-frame="1-19"><rect width="27" height="27" rx="4" fill="{BLUE}"/>
      <use href="mdi:volume-high" x="3" y="3" width="21" height="21" fill="#FFFFFF"/></g>
    <g data-frame="20-30"><rect width="27" height="27" rx="4" fill="#90B2D7"/>
      <use href="mdi:volume-off" x="3" y="3" width="21" height="21" fill="#FFFFFF"/></g>
  </symbol>
"""

THUMBNAIL = f"""  <symbol id="bussommen2_thumbnail" viewBox="0 0 140 105">
    <rect width="140" height="105" rx="6" fill="#BFE3FA"/>
    <rect x="0" y="62" width="140" height="16" fill="#5B5F66"/>
    <rect x="0" y="78" width="140" height="27" fill="#7CC05A"/>
    <g transform="translate(4 20) scale(0.16)">{bus_interior(False)}{bus_body(False)}
      <use href="#bussommen2_wheel" x="102" y="266"/><use href="#bussommen2_wheel" x="372" y="266"/></g>
    <g transform="translate(99 50) scale(0.38)">{segment(LOOKS[0], "front", 1, 1, {})}</g>
    <g transform="translate(117 50) scale(0.38)">{segment(LOOKS[1], "front", 1, 1, {"armRight": (0, 0, -150)})}</g>
    <rect x="84" y="6" width="50" height="22" rx="5" fill="#FFFFFF" stroke="{BLUE}"/>
    <text x="109" y="22" font-size="13" fill="{BLUE}" text-anchor="middle">3 + 2</text>
  </symbol>
"""

SOUNDS = """  <symbol id="bussommen2_vormenkleuren_applause" data-sound="applause"/>
  <symbol id="bussommen2_vormenkleuren_fout" data-sound="wrongOrgan"/>
"""

Path(HERE / "library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + CONTENT + BUS + wheel()
    + "".join(character(index, look) for index, look in enumerate(LOOKS))
    + tile("gray", "#BDC3C7", "#95A5A6") + tile("red", "#F1948A", "#C0392B") + tile("yellow", "#F9E079", "#D4AC0D")
    + SYMBOLS + SOUNDS + THUMBNAIL + "</svg>\n")

# ---------------------------------------------------------------------------------------------------------------------
# The spoken prompts: one sentence for each number of people getting on or off, and the question at the end stop, made
# of the same texts as the written prompts.

texts_path = HERE / "texts.json"
texts = json.loads(texts_path.read_text())
texts = {key: value for key, value in texts.items() if not key.startswith("spoken_")}
spoken = {}
for count in range(1, 21):
    for way, ending in (("in", "in_de_bus"), ("uit", "uit_de_bus")):
        sentence = {}
        for locale, one in texts["Er_stapt_1_persoon"].items():
            start = one if count == 1 else texts["Er_stappen"][locale] + str(count) + texts["personen"][locale]
            sentence[locale] = (start + texts[ending][locale]).strip()
        spoken[f"spoken_{count}personen_{way}"] = sentence
spoken["spoken_hoeveelpersonen"] = {
    locale: (question + " " + texts["Kies_het_juiste_getal"][locale]).strip()
    for locale, question in texts["Hoeveel_personen_zitten"].items()}
texts_path.write_text(json.dumps(texts | spoken, ensure_ascii=False, indent=2) + "\n")

names = [f"{count}personen_{way}" for count in range(1, 21) for way in ("in", "uit")] + ["hoeveelpersonen"]
sounds = {f"tools/574/assets/{{locale}}/{name}": {"speak": f"spoken_{name}", "formats": ["ogg"]} for name in names}
(HERE / "sounds.json").write_text(json.dumps(sounds, indent=2) + "\n")
