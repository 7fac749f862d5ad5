#!/usr/bin/env python3
"""Writes library.svg beside it: the mosaic's icons, the curtain's handle, the numbering beside a grid (frame 1 for
16 by 16 dots, frame 2 for 10 by 10, drawn for a grid shown at 84.5 %) and the thumbnail, made from the pictures of
make_pictures.py. Run it again after changing a drawing."""

from pathlib import Path

from make_pictures import PICTURES_10, rows_of

SCALE = 0.845
GRID = 380 / SCALE
BLUE, DARK = "#2266AF", "#17497F"


def numbers(frame, count):
    cell = GRID / count
    size = 15 if count == 16 else 17
    texts = []
    for index in range(count):
        middle = (index + 0.5) * cell
        texts.append(f'<text x="{middle:.2f}" y="-8" font-size="{size}" fill="{BLUE}" text-anchor="middle">'
                     f"{index + 1}</text>")
        texts.append(f'<text x="-3" y="{middle + size * 0.36:.2f}" font-size="{size}" fill="{BLUE}" '
                     f'text-anchor="end">{index + 1}</text>')
    return f'    <g data-frame="{frame}">' + "".join(texts) + "</g>\n"


def dots(rows, palette, x, y, cell, painted=None):
    out = []
    for r, row in enumerate(rows):
        for c, index in enumerate(row):
            if painted is not None and r >= painted:
                index = "0"
            colour = palette[int(index)]
            line = ' stroke="#EEEEEE"' if colour == 0xFFFFFF else ""
            out.append(f'<circle cx="{x + (c + 0.5) * cell:.1f}" cy="{y + (r + 0.5) * cell:.1f}" '
                       f'r="{cell / 2 - 0.6:.1f}" fill="#{colour:06X}"{line}/>')
    return "".join(out)


def thumbnail():
    name, palette, background, legend, drawing = PICTURES_10[0]
    rows = rows_of(name, 10, palette, background, legend, drawing)
    return (
        '  <symbol id="mozaiekApp_thumbnail" viewBox="0 0 200 150">\n'
        '    <rect width="200" height="150" rx="10" fill="#FFFFFF"/>\n'
        f'    <rect width="200" height="14" fill="{BLUE}"/>\n'
        f'    <rect x="92" y="6" width="16" height="18" rx="4" fill="{DARK}"/>\n'
        f"    {dots(rows, palette, 8, 32, 9)}\n"
        f"    {dots(rows, palette, 108, 32, 9, painted=6)}\n"
        "  </symbol>\n"
    )


def main():
    # Each drawing starts at its symbol's origin: buttons copy their pictures from there.
    icon = '<use href="mdi:{}" x="{}" y="{}" width="{}" height="{}" fill="#FFFFFF"/>'
    body = (
        '<svg xmlns="http://www.w3.org/2000/svg">\n'
        "<!-- Written by make_library.py: change the drawings there. -->\n"
        f'  <symbol id="mozaiekApp_icon_settings">{icon.format("cog", -1.7, -1.7, 20, 20)}</symbol>\n'
        f'  <symbol id="mozaiekApp_icon_controleer">{icon.format("check-bold", -2.4, -4.2, 20, 20)}</symbol>\n'
        f'  <symbol id="mozaiekApp_icon_previous_page">{icon.format("chevron-left", -9.33, -7, 28, 28)}</symbol>\n'
        f'  <symbol id="mozaiekApp_icon_next_page">{icon.format("chevron-right", -10.02, -7, 28, 28)}</symbol>\n'
        # The handle hangs from the curtain's lower edge, 19 px above its origin; the curtain covers its top.
        '  <symbol id="mozaiekApp_handvat">\n'
        f'    <path d="M-15-22H15V8a8 8 0 0 1-8 8H-7a8 8 0 0 1-8-8z" fill="{DARK}"/>\n'
        f'    <path d="M-15-22H15V5a8 8 0 0 1-8 8H-7a8 8 0 0 1-8-8z" fill="{BLUE}"/>\n'
        '    <path d="M-8 -6h16M-8 -1h16M-8 4h16" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>\n'
        "  </symbol>\n"
        '  <symbol id="mozaiekApp_numbersSide">\n' + numbers(1, 16) + numbers(2, 10) + "  </symbol>\n"
        + thumbnail() + "</svg>\n"
    )
    (Path(__file__).resolve().parent / "library.svg").write_text(body)


if __name__ == "__main__":
    main()
