#!/usr/bin/env python3
"""Writes library.svg beside it: the measuring cup in its rounded (frame 1) and flat (frame 2) look, with tap, stream,
water, surface and markings in three divisions, the division icon and the thumbnail. Run it again after a change."""

from pathlib import Path

EMPTY_SURFACE = 437.3  # the surface of an empty cup; a litre lies 219 px higher
LITRE = 219
BOTTOM = 441.3
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = 27, 215, 39, 199
RIM_Y = 196
WATER, WATER_LIGHT, GLASS, RIM, INK = "#5AB0F0", "#A6D8FA", "#EEF6FD", "#5E7F9F", "#004067"
STEEL, STEEL_DARK = "#B9C4CE", "#6F7E8C"


def left_wall(y):
    part = (y - RIM_Y) / (BOTTOM - RIM_Y)
    return TOP_LEFT + (BOTTOM_LEFT - TOP_LEFT) * part


def surface(amount):
    return EMPTY_SURFACE - LITRE * amount


def marks():
    """Frame 1 marks the tenths, frame 2 adds the twentieths, frame 3 the fiftieths."""
    frames = []
    for frame, every in ((1, 10), (2, 20), (3, 50)):
        lines = []
        for step in range(1, every + 1):
            amount = step / every
            y = surface(amount)
            length = 30 if step * 10 % every == 0 else 18 if step * 20 % every == 0 else 10
            x = left_wall(y) + 4
            lines.append(f"M{x:.1f} {y:.1f}h{length}")
        frames.append(f'      <g data-frame="{frame}"><path d="{"".join(lines)}" stroke="{INK}" stroke-width="2.5" '
                      f'stroke-linecap="round"/></g>\n')
    texts = "".join(
        f'      <text data-name="t{mark}" x="{left_wall(surface((11 - mark) / 10)) + 40:.1f}" '
        f'y="{surface((11 - mark) / 10) + 6:.1f}" font-size="16" fill="{INK}" data-width="56">0</text>\n'
        for mark in range(1, 11))
    title = f'      <text data-name="title" x="{TOP_LEFT + 4}" y="{RIM_Y - 24}" font-size="20" fill="{INK}" data-width="80">L</text>\n'
    return '    <g data-name="strepen">\n' + "".join(frames) + texts + title + "    </g>\n"


def cup():
    body = f"M{TOP_LEFT} {RIM_Y}L{BOTTOM_LEFT} {BOTTOM}H{BOTTOM_RIGHT}L{TOP_RIGHT} {RIM_Y}"
    water = (f'    <g data-name="water" data-mask="waterMask">\n'
             f'      <path d="M{TOP_LEFT - 4} {RIM_Y - 20}H{TOP_RIGHT + 4}L{BOTTOM_RIGHT} {BOTTOM}H{BOTTOM_LEFT}z" '
             f'fill="{WATER}" fill-opacity="0.85"/>\n'
             f"    </g>\n"
             f'    <rect data-name="waterMask" x="0" y="-100" width="260" height="100" fill="#000000" '
             f'transform="translate(0 {BOTTOM})"/>\n')
    rounded = (f'    <g data-frame="1">\n'
               f'      <path d="M{BOTTOM_LEFT} {BOTTOM}A80 14 0 0 0 {BOTTOM_RIGHT} {BOTTOM}z" fill="{WATER}" '
               f'fill-opacity="0.85"/>\n'
               f'      <path d="{body}" fill="none" stroke="{RIM}" stroke-width="5" stroke-linejoin="round"/>\n'
               f'      <path d="M{BOTTOM_LEFT} {BOTTOM}A80 14 0 0 0 {BOTTOM_RIGHT} {BOTTOM}" fill="none" stroke="{RIM}" '
               f'stroke-width="5"/>\n'
               f'      <ellipse cx="{(TOP_LEFT + TOP_RIGHT) / 2}" cy="{RIM_Y}" rx="{(TOP_RIGHT - TOP_LEFT) / 2}" ry="16" '
               f'fill="none" stroke="{RIM}" stroke-width="4"/>\n'
               f'      <path d="M{TOP_RIGHT - 10} {RIM_Y + 30}L{BOTTOM_RIGHT - 8} {BOTTOM - 30}" stroke="#ffffff" '
               f'stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n'
               f"    </g>\n")
    flat = (f'    <g data-frame="2">\n'
            f'      <path d="{body}" fill="none" stroke="{RIM}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'      <path d="M{TOP_LEFT - 8} {RIM_Y}h16M{TOP_RIGHT - 8} {RIM_Y}h16" stroke="{RIM}" stroke-width="5" '
            f'stroke-linecap="round"/>\n'
            f"    </g>\n")
    back = (f'    <g data-frame="1"><path d="{body}z" fill="{GLASS}"/></g>\n'
            f'    <g data-frame="2"><path d="{body}z" fill="{GLASS}"/></g>\n')
    water_surface = (f'    <g data-name="waterSurface" transform="translate(119 {EMPTY_SURFACE})">\n'
                     f'      <ellipse cx="0" cy="0" rx="80" ry="14" fill="{WATER_LIGHT}" stroke="#3B93D6" '
                     f'stroke-width="2"/>\n'
                     f"    </g>\n")
    stream = (f'    <g data-name="straal">\n'
              f'      <g data-name="stream" data-mask="straalMask">\n'
              f'        <rect x="111" y="128" width="16" height="320" rx="8" fill="{WATER}"/>\n'
              f'        <path d="M116 140V440" stroke="{WATER_LIGHT}" stroke-width="3"/>\n'
              f"      </g>\n"
              f'      <rect data-name="straalMask" x="100" y="0" width="40" height="100" fill="#000000" '
              f'transform="translate(0 130.3)"/>\n'
              f"    </g>\n")
    tap = (f'    <g data-name="kraan">\n'
           f'      <rect x="100" y="40" width="200" height="110" fill="#ffffff" fill-opacity="0"/>\n'
           f'      <path d="M300 78H130a22 22 0 0 0-22 22v30h30v-22h162z" fill="{STEEL}" stroke="{STEEL_DARK}" '
           f'stroke-width="3" stroke-linejoin="round"/>\n'
           f'      <rect x="104" y="126" width="38" height="10" rx="4" fill="{STEEL_DARK}"/>\n'
           f'      <rect x="186" y="60" width="12" height="20" fill="{STEEL_DARK}"/>\n'
           f'      <rect x="164" y="48" width="56" height="14" rx="7" fill="#E0533D"/>\n'
           f'      <circle cx="192" cy="55" r="9" fill="#ffffff" stroke="#E0533D" stroke-width="4"/>\n'
           f"    </g>\n")
    overlay = (f'    <g data-name="overlay" transform="translate(0 436.3)">\n'
               f'      <rect x="10" y="-250" width="230" height="280" fill="#ffffff" fill-opacity="0"/>\n'
               f"    </g>\n")
    return ('  <symbol id="maatbeker_waterbekerMC">\n' + back + water + rounded + water_surface + flat + marks()
            + stream + tap + overlay + "  </symbol>\n")


ICON = f"""  <symbol id="maatbekers_divisionIcon" viewBox="0 0 20 20">
    <path d="M3 3h14M3 7h6M3 10h10M3 13h6M3 17h14" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>
  </symbol>
"""

THUMBNAIL = f"""  <symbol id="maatbeker_thumbnail" viewBox="0 0 140 140">
    <path d="M26 30L34 124H106L114 30z" fill="{GLASS}"/>
    <path d="M29 66L34 124H106L111 66z" fill="{WATER}"/>
    <path d="M26 30L34 124H106L114 30" fill="none" stroke="{RIM}" stroke-width="5" stroke-linejoin="round"/>
    <path d="M34 48h16M35 66h22M37 86h16M38 104h22" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  </symbol>
"""

Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + cup() + ICON + THUMBNAIL
    + "</svg>\n")
