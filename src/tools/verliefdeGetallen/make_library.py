#!/usr/bin/env python3
"""Writes library.svg beside it: the number tile, its place, the heart in its three states (waiting, in love and
broken), the banner, the three sounds and the thumbnail. Run it again after a change."""

from pathlib import Path

PINK, DEEP, INK = "#FFE3EC", "#D6336C", "#8A0F3C"
PLACE, HEART_W, HEART_H = 72, 80, 72
HEART = ("M0 26C-6 20-32 4-32-10C-32-22-22-30-12-30C-6-30-2-26 0-22C2-26 6-30 12-30C22-30 32-22 32-10C32 4 6 20 0 26Z")
LEFT_HALF = "M0-22L-5-11L3-1L-4 9L0 26C-6 20-32 4-32-10C-32-22-22-30-12-30C-6-30-2-26 0-22Z"
RIGHT_HALF = "M0-22L-5-11L3-1L-4 9L0 26C6 20 32 4 32-10C32-22 22-30 12-30C6-30 2-26 0-22Z"


def defs():
    return ('  <defs>\n'
            f'    <linearGradient id="verliefdeTile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            f'<stop offset="1" stop-color="{PINK}"/></linearGradient>\n'
            '    <radialGradient id="verliefdeLove" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FF8FAB"/>'
            '<stop offset="1" stop-color="#E0103F"/></radialGradient>\n'
            '    <linearGradient id="verliefdeBanner" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF6F91"/>'
            '<stop offset="1" stop-color="#D6336C"/></linearGradient>\n'
            '  </defs>\n')


def tile():
    return ('  <symbol id="verliefdeGetallen_thing">\n'
            f'    <rect x="0" y="0" width="{PLACE}" height="{PLACE}" rx="14" fill="url(#verliefdeTile)" stroke="{DEEP}" '
            'stroke-width="3"/>\n'
            f'    <text data-name="letter" x="{PLACE / 2}" y="53" font-family="Ubuntu_Bold" font-size="46" fill="{INK}" '
            f'text-anchor="middle" data-width="{PLACE - 6}">5</text>\n'
            '  </symbol>\n')


def place():
    return ('  <symbol id="verliefdeGetallen_dropzone">\n'
            f'    <rect x="1.5" y="1.5" width="{PLACE - 3}" height="{PLACE - 3}" rx="13" fill="#FFF5F8" stroke="{DEEP}" '
            'stroke-opacity="0.6" stroke-width="3" stroke-dasharray="3 7" stroke-linecap="round"/>\n'
            '  </symbol>\n')


def heart():
    return ('  <symbol id="verliefdeGetallen_heart">\n'
            f'    <rect x="0" y="0" width="{HEART_W}" height="{HEART_H}" fill="none"/>\n'
            f'    <g data-name="state" transform="translate({HEART_W / 2} {HEART_H / 2 + 2})">\n'
            '      <g data-frame="1" data-label="open">\n'
            f'        <path d="{HEART}" fill="#FBE1EA" stroke="#E58AA8" stroke-width="3" stroke-linejoin="round"/>\n'
            '      </g>\n'
            '      <g data-frame="2" data-label="love">\n'
            f'        <path d="{HEART}" transform="translate(0 3)" fill="#000000" fill-opacity="0.15"/>\n'
            f'        <path d="{HEART}" fill="url(#verliefdeLove)" stroke="#A30D33" stroke-width="2.5" '
            'stroke-linejoin="round"/>\n'
            '        <ellipse cx="-15" cy="-17" rx="7" ry="4.5" transform="rotate(-30 -15 -17)" fill="#FFFFFF" '
            'fill-opacity="0.7"/>\n'
            '        <path d="M-24-39l3 5M0-43v6M24-39l-3 5" stroke="#FFB800" stroke-width="3" '
            'stroke-linecap="round"/>\n'
            '      </g>\n'
            '      <g data-frame="3" data-label="broken">\n'
            f'        <path d="{LEFT_HALF}" transform="translate(-4 2) rotate(-8)" fill="#9AA8BC" stroke="#5B6B82" '
            'stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'        <path d="{RIGHT_HALF}" transform="translate(4 2) rotate(8)" fill="#9AA8BC" stroke="#5B6B82" '
            'stroke-width="2.5" stroke-linejoin="round"/>\n'
            '      </g>\n'
            '    </g>\n'
            '  </symbol>\n')


def banner():
    width, height = 480, 120
    hearts = "".join(f'    <path d="{HEART}" transform="translate({x} {y}) scale({s})" fill="#FFFFFF" '
                     f'fill-opacity="0.85"/>\n' for x, y, s in ((40, 40, 0.45), (width - 40, 40, 0.45),
                                                                 (60, 88, 0.3), (width - 60, 88, 0.3)))
    return ('  <symbol id="verliefdeGetallen_allesGoed">\n'
            f'    <rect x="0" y="6" width="{width}" height="{height}" rx="28" fill="#000000" fill-opacity="0.18"/>\n'
            f'    <rect x="0" y="0" width="{width}" height="{height}" rx="28" fill="url(#verliefdeBanner)" '
            'stroke="#FFFFFF" stroke-width="5"/>\n'
            f'{hearts}'
            f'    <text data-name="label" x="{width / 2}" y="76" font-family="Ubuntu_Bold" font-size="44" fill="#FFFFFF" '
            f'text-anchor="middle" data-width="{width - 150}">Well done!</text>\n'
            '  </symbol>\n')


def sounds():
    return ('  <symbol id="verliefdeGetallen_tick" data-sound="tick"/>\n'
            '  <symbol id="verliefdeGetallen_soundFout" data-sound="buzz"/>\n'
            '  <symbol id="verliefdeGetallen_soundApplause" data-sound="applause 2"/>\n')


def thumbnail():
    return ('  <symbol id="verliefdeGetallen_thumbnail" viewBox="0 0 160 120">\n'
            '    <rect x="4" y="8" width="152" height="104" rx="14" fill="#FFFFFF" stroke="#2266AF" stroke-width="3"/>\n'
            f'    <rect x="16" y="38" width="40" height="40" rx="8" fill="url(#verliefdeTile)" stroke="{DEEP}" '
            'stroke-width="2.5"/>\n'
            f'    <text x="36" y="67" font-family="Ubuntu_Bold" font-size="28" fill="{INK}" text-anchor="middle">3</text>\n'
            f'    <path d="{HEART}" transform="translate(80 60) scale(0.7)" fill="url(#verliefdeLove)" stroke="#A30D33" '
            'stroke-width="3"/>\n'
            f'    <rect x="104" y="38" width="40" height="40" rx="8" fill="url(#verliefdeTile)" stroke="{DEEP}" '
            'stroke-width="2.5"/>\n'
            f'    <text x="124" y="67" font-family="Ubuntu_Bold" font-size="28" fill="{INK}" text-anchor="middle">7</text>\n'
            '  </symbol>\n')


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), tile(), place(), heart(), banner(), sounds(),
             thumbnail(), '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
