#!/usr/bin/env python3
"""Writes library.svg beside it: the playing field with its dial and sum, the balloon in its colours (and green for a
right, red for a wrong answer), the gong, the clip of the countdown and the thumbnail. Run it again after a change."""

import math
from pathlib import Path

# face, shade: frames 1 (right) and 2 (wrong), then the four colours. Each is deep enough for the white number to read
# from the back of the class.
BALLOONS = [("#3CC44B", "#23902F"), ("#E0473A", "#A82A20"), ("#3D8FE0", "#2364A8"), ("#E0579A", "#A93670"),
            ("#A05CD6", "#7236A3"), ("#EC6A1C", "#B44A08")]


def balloon_body(face, shade):
    # Round, about 100 across, its top at 0; the knot hangs under it.
    return (f'<ellipse cx="0" cy="52" rx="50" ry="54" fill="{face}"/>'
            f'<path d="M0 106C-28 104-48 82-50 52C-48 82-22 100 0 100Z" fill="{shade}" opacity="0.55"/>'
            f'<ellipse cx="-20" cy="28" rx="11" ry="17" fill="#FFFFFF" opacity="0.45" transform="rotate(-25 -20 28)"/>'
            f'<path d="M-7 112L0 103L7 112Z" fill="{shade}"/>')


def balloon():
    frames = "".join(f'<g data-frame="{index + 1}">{balloon_body(*colours)}</g>' for index, colours in
                     enumerate(BALLOONS))
    return ('  <symbol id="ballon">\n'
            '    <path d="M0 112C8 135-8 150 2 172C8 186-4 196 0 206" fill="none" stroke="#6B6B6B" stroke-width="2"/>\n'
            f'    <g data-name="back">{frames}</g>\n'
            '    <filter id="ballon_shadow"><feDropShadow dx="0" dy="1.5" stdDeviation="1.5" flood-color="#1B2A4A" '
            'flood-opacity="0.6"/></filter>\n'
            '    <text data-name="value" x="0" y="66" data-width="96" font-size="36" fill="#FFFFFF" '
            'text-anchor="middle" filter="url(#ballon_shadow)">0</text>\n'
            '  </symbol>\n')


def clouds():
    out = []
    for x, y, s in ((300, 140, 1.0), (610, 250, 0.8), (120, 330, 0.7), (760, 380, 0.9)):
        out.append(f'<g transform="translate({x} {y}) scale({s})" fill="#FFFFFF" opacity="0.9">'
                   '<circle cx="-30" cy="6" r="22"/><circle cx="0" cy="-8" r="30"/><circle cx="32" cy="4" r="24"/>'
                   '<rect x="-52" y="6" width="108" height="22" rx="11"/></g>')
    return "".join(out)


def ticks():
    out = []
    for minute in range(12):
        angle = math.radians(minute * 30 - 90)
        inner = 86 if minute % 3 else 80
        out.append(f'<line x1="{100 + inner * math.cos(angle):.2f}" y1="{100 + inner * math.sin(angle):.2f}" '
                   f'x2="{100 + 96 * math.cos(angle):.2f}" y2="{100 + 96 * math.sin(angle):.2f}"/>')
    return "".join(out)


CONTENT = f"""  <symbol id="tafelsoefenen_content">
    <defs>
      <linearGradient id="tafelsoefenen_sky" x1="0" y1="0" x2="0" y2="500" gradientUnits="userSpaceOnUse">
        <stop offset="0" stop-color="#8CCBF5"/><stop offset="1" stop-color="#E4F4FD"/>
      </linearGradient>
    </defs>
    <rect x="0" y="0" width="850" height="500" rx="8" fill="url(#tafelsoefenen_sky)"/>
    {clouds()}
    <path d="M0 455Q200 425 430 450T850 440V492Q850 500 842 500H8Q0 500 0 492Z" fill="#8CC63F"/>
    <g data-name="timerRondMC" transform="translate(14 12) scale(0.62)">
      <circle cx="100" cy="100" r="104" fill="#FFFFFF" stroke="#2266AF" stroke-width="6"/>
      <g data-name="plaat"><g data-name="wedges"/></g>
      <g stroke="#2266AF" stroke-width="4" stroke-linecap="round">{ticks()}</g>
      <g data-name="wijzer" transform="translate(100 100)">
        <path d="M-5 8L0 -84L5 8Z" fill="#1B2A4A"/>
      </g>
      <circle cx="100" cy="100" r="9" fill="#1B2A4A"/>
    </g>
    <g data-name="somContainer">
      <rect x="205" y="18" width="440" height="76" rx="14" fill="#FFFFFF" stroke="#90B2D7" stroke-width="3"/>
      <text data-name="som" x="425" y="74" data-width="420" font-size="44" fill="#1B2A4A"
            text-anchor="middle">3 x 7 = </text>
    </g>
  </symbol>
"""

TIMER = """  <symbol id="digitalTimerMC">
    <g data-name="digitalClock">
      <rect y="30" width="240" height="68" rx="8" fill="#004979"/>
      <g data-name="digitalText" font-family="digital-7" font-size="44" fill="#6FC6FE" text-anchor="middle">
        <text data-name="uren2" x="30" y="86" data-width="44">0</text>
        <text data-name="minuten1" x="82" y="86" data-width="44">0</text>
        <text data-name="minuten2" x="120" y="86" data-width="44">0</text>
        <text data-name="seconden1" x="172" y="86" data-width="44">0</text>
        <text data-name="seconden2" x="210" y="86" data-width="44">0</text>
        <text data-name="divider1" x="56" y="86" data-width="20">:</text>
        <text data-name="divider2" x="146" y="86" data-width="20">:</text>
      </g>
    </g>
""" + "".join(f'    <path data-name="d{digit}{kind}" transform="translate({x} {0 if kind == "plus" else 102})" '
              f'd="{"M-12 24L0 8L12 24Z" if kind == "plus" else "M-12 4L0 20L12 4Z"}" fill="#004979"/>\n'
              for digit, x in ((2, 30), (3, 82), (4, 120), (5, 172), (6, 210)) for kind in ("plus", "min")) + \
    "  </symbol>\n"

THUMBNAIL = f"""  <symbol id="tafelsoefenen_thumbnail" viewBox="0 0 140 105">
    <rect x="0" y="0" width="140" height="105" rx="6" fill="#BFE3FA"/>
    <rect x="30" y="6" width="80" height="20" rx="5" fill="#FFFFFF" stroke="#90B2D7"/>
    <text x="70" y="21" font-size="13" fill="#1B2A4A" text-anchor="middle">3 x 7 =</text>
    <g transform="translate(34 44) scale(0.34)"><path d="M0 112C8 128-8 140 2 156" fill="none" stroke="#6B6B6B"
      stroke-width="4"/>{balloon_body(*BALLOONS[2])}<text x="0" y="66" font-size="40" fill="#FFFFFF"
      text-anchor="middle">21</text></g>
    <g transform="translate(72 34) scale(0.34)"><path d="M0 112C8 128-8 140 2 156" fill="none" stroke="#6B6B6B"
      stroke-width="4"/>{balloon_body(*BALLOONS[3])}<text x="0" y="66" font-size="40" fill="#FFFFFF"
      text-anchor="middle">14</text></g>
    <g transform="translate(108 50) scale(0.34)"><path d="M0 112C8 128-8 140 2 156" fill="none" stroke="#6B6B6B"
      stroke-width="4"/>{balloon_body(*BALLOONS[4])}<text x="0" y="66" font-size="40" fill="#FFFFFF"
      text-anchor="middle">28</text></g>
  </symbol>
"""

Path(__file__).with_name("library.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- Written by make_library.py. -->\n' + CONTENT + balloon()
    + '  <symbol id="tafelsoefenen_gongSound" data-sound="gong"/>\n' + TIMER + THUMBNAIL + "</svg>\n")
