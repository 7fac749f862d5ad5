#!/usr/bin/env python3
"""Writes library.svg beside it: the wooden board with its palette shelf, the dotted zone of ten by three cells, the
tile with its character, and the thumbnail. Run it again after a change."""

from pathlib import Path

BLUE, INK = "#2266AF", "#004067"
WOOD, WOOD_LIGHT, WOOD_DARK = "#E9C48F", "#F6DDB5", "#A9733F"
CELL_W, CELL_H, COLUMNS, ROWS = 75, 90, 10, 3
ZONE_X, ZONE_Y = 49, 38
TILE_W, TILE_H = 90, 100


def defs():
    return ('  <defs>\n'
            f'    <linearGradient id="cijferPlankjeWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            f'stop-color="{WOOD_LIGHT}"/><stop offset="1" stop-color="{WOOD}"/></linearGradient>\n'
            '    <linearGradient id="cijferPlankjeTile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#FFFFFF"/><stop offset="1" stop-color="#E8F0F8"/></linearGradient>\n'
            '  </defs>\n')


def content():
    width, height = 850, 495
    out = ['  <symbol id="cijferPlankje_content">\n',
           f'    <rect x="10" y="8" width="{width - 20}" height="{height - 16}" rx="18" fill="url(#cijferPlankjeWood)" '
           f'stroke="{WOOD_DARK}" stroke-width="3"/>\n']
    for y in range(30, height - 20, 26):
        out.append(f'    <path d="M24 {y}C220 {y - 6} 420 {y + 6} 826 {y - 2}" stroke="{WOOD_DARK}" stroke-width="1" '
                   f'stroke-opacity="0.18" fill="none"/>\n')
    out.append(f'    <rect x="40" y="{ZONE_Y + CELL_H * ROWS + 14}" width="770" height="134" rx="12" fill="#FFFFFF" '
               f'fill-opacity="0.55" stroke="{WOOD_DARK}" stroke-opacity="0.5" stroke-width="2"/>\n')
    out.append(f'    <g data-name="menu" transform="translate(49 {ZONE_Y + CELL_H * ROWS + 24})"/>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def zone():
    width, height = CELL_W * COLUMNS, CELL_H * ROWS
    out = ['  <symbol id="cijferPlankje_stippelZone">\n',
           f'    <rect x="0" y="0" width="{width}" height="{height}" rx="10" fill="#FFFFFF" fill-opacity="0.7" '
           f'stroke="{BLUE}" stroke-width="3" stroke-dasharray="2 7" stroke-linecap="round"/>\n']
    for column in range(1, COLUMNS):
        out.append(f'    <line x1="{column * CELL_W}" y1="8" x2="{column * CELL_W}" y2="{height - 8}" stroke="{BLUE}" '
                   f'stroke-opacity="0.35" stroke-width="2" stroke-dasharray="2 8" stroke-linecap="round"/>\n')
    for row in range(1, ROWS):
        out.append(f'    <line x1="8" y1="{row * CELL_H}" x2="{width - 8}" y2="{row * CELL_H}" stroke="{BLUE}" '
                   f'stroke-opacity="0.35" stroke-width="2" stroke-dasharray="2 8" stroke-linecap="round"/>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def tile():
    x, y = -TILE_W / 2, -TILE_H / 2
    return ('  <symbol id="cijferPlankje_letter1">\n'
            f'    <rect x="{x}" y="{y + 4}" width="{TILE_W}" height="{TILE_H}" rx="14" fill="#000000" '
            'fill-opacity="0.18"/>\n'
            f'    <rect x="{x}" y="{y}" width="{TILE_W}" height="{TILE_H}" rx="14" fill="url(#cijferPlankjeTile)" '
            f'stroke="{BLUE}" stroke-width="4"/>\n'
            f'    <text data-name="letterAlpha" x="0" y="23" font-family="Ubuntu_Bold" font-size="66" fill="{INK}" '
            f'text-anchor="middle" data-width="{TILE_W - 6}">0</text>\n'
            '  </symbol>\n')


def thumbnail():
    out = ['  <symbol id="cijferPlankje_thumbnail" viewBox="0 0 160 120">\n',
           f'    <rect x="4" y="8" width="152" height="104" rx="14" fill="url(#cijferPlankjeWood)" stroke="{WOOD_DARK}" '
           'stroke-width="3"/>\n',
           f'    <rect x="14" y="22" width="132" height="54" rx="6" fill="#FFFFFF" stroke="{BLUE}" stroke-width="2" '
           'stroke-dasharray="2 4"/>\n']
    for index, character in enumerate("3+4"):
        cx = 40 + index * 40
        out.append(f'    <rect x="{cx - 16}" y="30" width="32" height="38" rx="6" fill="#FFFFFF" stroke="{BLUE}" '
                   f'stroke-width="2"/>\n'
                   f'    <text x="{cx}" y="59" font-family="Ubuntu_Bold" font-size="28" fill="{INK}" '
                   f'text-anchor="middle">{character}</text>\n')
    for index, character in enumerate("0123456"):
        cx = 22 + index * 19
        out.append(f'    <rect x="{cx - 8}" y="84" width="16" height="18" rx="3" fill="#FFFFFF" stroke="{BLUE}" '
                   f'stroke-width="1.5"/>\n'
                   f'    <text x="{cx}" y="98" font-family="Ubuntu_Bold" font-size="13" fill="{INK}" '
                   f'text-anchor="middle">{character}</text>\n')
    out.append('  </symbol>\n')
    return "".join(out)


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', defs(), content(), zone(), tile(), thumbnail(), '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
