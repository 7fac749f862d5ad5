#!/usr/bin/env python3
"""Writes library.svg beside it: the kitchen scale with pan, rod, needle, the dials of 200 g and 2 kg a turn and the
sign of the maximum, the tray, the eight kinds of produce and the thumbnail. Run it again after a change."""

import math
from pathlib import Path

DIAL_Y, DIAL_R = 300, 104
BODY, BODY_DARK, INK, NEEDLE = "#4FA3D9", "#2F78AC", "#004067", "#E0533D"
# Drawn about their middle, in sizes that show which is larger.
PRODUCE = [("aardbei", "emoji:strawberry", 70), ("lemon", "emoji:lemon", 100), ("appel", "emoji:red-apple", 100),
           ("tomaat", "emoji:tomato", 96), ("banaan", "emoji:banana", 140), ("courgette", "emoji:cucumber", 160),
           ("brocoli", "emoji:broccoli", 130)]


def dial(frame, labels, ticks):
    parts = []
    for tick in range(ticks):
        angle = math.radians(tick * 360 / ticks)
        long = tick % (ticks // len(labels)) == 0
        inner = DIAL_R - (20 if long else 11)
        outer = DIAL_R - 4
        sx, sy = math.sin(angle), -math.cos(angle)
        parts.append(f"M{inner * sx:.1f} {DIAL_Y + inner * sy:.1f}L{outer * sx:.1f} {DIAL_Y + outer * sy:.1f}")
    path = f'<path d="{"".join(parts)}" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
    texts = []
    for index, label in enumerate(labels):
        angle = math.radians(index * 360 / len(labels))
        radius = DIAL_R - 40
        x, y = radius * math.sin(angle), DIAL_Y - radius * math.cos(angle)
        texts.append(f'<text x="{x:.1f}" y="{y + 7:.1f}" font-size="20" fill="{INK}" text-anchor="middle" '
                     f'data-width="50">{label}</text>')
    unit = "g" if frame == 1 else "kg"
    texts.append(f'<text x="0" y="{DIAL_Y + 46}" font-size="18" fill="{BODY_DARK}" text-anchor="middle" '
                 f'data-width="40">{unit}</text>')
    return f'        <g data-frame="{frame}">{path}{"".join(texts)}</g>\n'


def scale():
    return (
        '    <g data-name="weegschaal" transform="translate(640 0)">\n'
        f'      <path d="M-126 440L-140 190a30 30 0 0 1 30-30H110a30 30 0 0 1 30 30L126 440z" fill="{BODY}" '
        f'stroke="{BODY_DARK}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'      <rect x="-118" y="440" width="236" height="12" rx="6" fill="{BODY_DARK}"/>\n'
        f'      <circle cx="0" cy="{DIAL_Y}" r="{DIAL_R + 8}" fill="{BODY_DARK}"/>\n'
        f'      <circle cx="0" cy="{DIAL_Y}" r="{DIAL_R}" fill="#ffffff"/>\n'
        '      <g data-name="lijnwerk">\n'
        + dial(1, ["0", "50", "100", "150"], 40) + dial(2, ["0", "½", "1", "1½"], 40) +
        '      </g>\n'
        f'      <g data-name="wijzer" transform="translate(0 {DIAL_Y})">\n'
        f'        <path d="M-5 14L0-{DIAL_R - 12}L5 14z" fill="{NEEDLE}"/>\n'
        f'        <circle cx="0" cy="0" r="10" fill="{NEEDLE}" stroke="#ffffff" stroke-width="3"/>\n'
        '      </g>\n'
        '      <g data-name="maxweight" transform="translate(100 196)">\n'
        '        <use href="emoji:warning" x="-26" y="-26" width="52" height="52"/>\n'
        '      </g>\n'
        '      <g data-name="stang" transform="translate(0 162)">\n'
        '        <rect x="-9" y="-60" width="18" height="60" fill="#8E9AA6"/>\n'
        '      </g>\n'
        '      <g data-name="schaal" transform="translate(0 90)">\n'
        '        <path d="M-130 0H130L112 14H-112z" fill="#C9D3DC" stroke="#6F7E8C" stroke-width="3" '
        'stroke-linejoin="round"/>\n'
        '        <rect x="-40" y="12" width="80" height="8" rx="3" fill="#6F7E8C"/>\n'
        '        <rect data-name="hitzone" x="-140" y="-170" width="280" height="190" fill="#ffffff" '
        'fill-opacity="0"/>\n'
        '        <g data-name="placer"/>\n'
        '      </g>\n'
        '    </g>\n')


def tray():
    return ('    <g data-name="menu" transform="translate(24 120)">\n'
            '      <rect x="-14" y="-80" width="452" height="330" rx="18" fill="#F4F8FC" stroke="#C8D9EB" '
            'stroke-width="2"/>\n'
            '    </g>\n')


def produce():
    symbols = []
    for name, picture, size in PRODUCE:
        half = size / 2
        symbols.append(f'  <symbol id="weegschaal_{name}"><use href="{picture}" x="{-half:g}" y="{-half:g}" '
                       f'width="{size}" height="{size}"/></symbol>\n')
    symbols.append(
        '  <symbol id="weegschaal_pruim">\n'
        '    <ellipse cx="0" cy="4" rx="30" ry="31" fill="#6B3FA0"/>\n'
        '    <path d="M2-24q-8 24 2 58" fill="none" stroke="#4E2A7A" stroke-width="3" stroke-linecap="round"/>\n'
        '    <ellipse cx="-14" cy="-6" rx="7" ry="11" fill="#9C73CF" opacity="0.8"/>\n'
        '    <path d="M2-25q0-8 4-13" fill="none" stroke="#6D4C2F" stroke-width="4" stroke-linecap="round"/>\n'
        '    <path d="M6-34q12-10 22-2q-10 10-22 2z" fill="#5DAA3C"/>\n'
        '  </symbol>\n')
    return "".join(symbols)


THUMBNAIL = (
    '  <symbol id="weegschaal_thumbnail" viewBox="0 0 140 140">\n'
    f'    <path d="M26 132L20 72a12 12 0 0 1 12-12H108a12 12 0 0 1 12 12L114 132z" fill="{BODY}" stroke="{BODY_DARK}" '
    'stroke-width="3"/>\n'
    '    <circle cx="70" cy="98" r="26" fill="#ffffff" stroke="#2F78AC" stroke-width="4"/>\n'
    f'    <path d="M70 98L84 80" stroke="{NEEDLE}" stroke-width="4" stroke-linecap="round"/>\n'
    '    <path d="M18 50H122L114 58H26z" fill="#C9D3DC" stroke="#6F7E8C" stroke-width="2"/>\n'
    '    <use href="emoji:red-apple" x="36" y="8" width="42" height="42"/>\n'
    '    <use href="emoji:banana" x="66" y="10" width="40" height="40"/>\n'
    '  </symbol>\n')

Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n'
    '  <symbol id="weegschaal_content">\n' + tray() + scale() + "  </symbol>\n" + produce() + THUMBNAIL + "</svg>\n")
