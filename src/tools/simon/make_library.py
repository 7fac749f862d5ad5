#!/usr/bin/env python3
"""Writes library.svg beside it: the sound buttons of the three palettes, unlit and lit, the palettes' previews, the
winners' background, cup and figure, the eight notes and the thumbnail. Run it again after changing a drawing."""

from pathlib import Path

HALF = 52
# Four colours a palette, unlit and lit; each art also has its own sign, for children who tell colours apart badly.
PALETTES = [
    [("#B8322C", "#FF5A4F"), ("#1F5FA8", "#4FA3FF"), ("#C99A12", "#FFE04A"), ("#2E8A3A", "#5EE06E")],
    [("#7A3E9D", "#C27BEA"), ("#C8661A", "#FFA552"), ("#1C8C8A", "#4FE3DC"), ("#B83D78", "#FF7EBB")],
    [("#8C5A2B", "#E0A060"), ("#4B6B2A", "#A6D65C"), ("#3A4A9A", "#8C9CFF"), ("#9A2F4C", "#FF6F93")],
]
SIGNS = [
    '<circle cx="0" cy="0" r="17" fill="{c}" fill-opacity="{o}"/>',
    '<path d="M0-20L5.9-6.2 20.9-6.5 9.1 3.6 13 18.1 0 9.8-13 18.1-9.1 3.6-20.9-6.5-5.9-6.2z" fill="{c}" fill-opacity="{o}"/>',
    '<path d="M0-19L19 16H-19z" fill="{c}" fill-opacity="{o}" stroke="{c}" stroke-opacity="{o}" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M0 18C-28 0-20-24 0-10 20-24 28 0 0 18z" fill="{c}" fill-opacity="{o}"/>',
]
NOTES = {"a": "A4", "c": "C5", "e": "E5", "g": "G5", "a2": "A5", "c2": "C6", "e2": "E6", "g2": "G6"}


def button(dark, light, art, lit):
    face = light if lit else dark
    rim = dark if lit else "#000000"
    rim_opacity = 1 if lit else 0.2
    glow = (f'<rect x="{-HALF - 6}" y="{-HALF - 6}" width="{2 * HALF + 12}" height="{2 * HALF + 12}" rx="26" '
            f'fill="{light}" fill-opacity="0.45"/>') if lit else ""
    return (
        f"{glow}"
        f'<rect x="{-HALF}" y="{-HALF + 4}" width="{2 * HALF}" height="{2 * HALF}" rx="20" fill="{rim}" fill-opacity="{rim_opacity}"/>'
        f'<rect x="{-HALF}" y="{-HALF}" width="{2 * HALF}" height="{2 * HALF}" rx="20" fill="{face}"/>'
        f'<path d="M{-HALF + 12} {-HALF + 22}q0-12 12-12h40" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" '
        f'stroke-width="6" stroke-linecap="round"/>'
        + SIGNS[art].format(c="#FFFFFF", o=1 if lit else 0.7)
    )


def palette_preview(colours):
    cells = "".join(
        f'<rect x="{2 + (i % 2) * 25}" y="{2 + (i // 2) * 25}" width="23" height="23" rx="5" fill="{light}" '
        f'stroke="{dark}" stroke-width="2"/>'
        for i, (dark, light) in enumerate(colours)
    )
    return f'<rect width="52" height="52" rx="6" fill="#FFFFFF"/>{cells}'


def finish_background():
    """Rings of light behind the cups, and confetti; everything stays inside the box, for a library has no clipping."""
    rings = "".join(
        f'<circle cx="395" cy="200" r="{radius}" fill="#FFFFFF" fill-opacity="0.3"/>' for radius in (180, 130, 80)
    )
    stars = "".join(
        f'<use href="emoji:glowing-star" x="{x}" y="{y}" width="34" height="34"/>'
        for x, y in [(40, 30), (716, 30), (40, 330), (716, 330), (380, 20)]
    )
    confetti = "".join(
        f'<rect x="{x}" y="{y}" width="10" height="5" rx="2" fill="{c}" transform="rotate({r} {x} {y})"/>'
        for x, y, r, c in [(60, 120, 20, "#FF5A4F"), (150, 320, -30, "#4FA3FF"), (260, 60, 45, "#5EE06E"),
                           (540, 50, -15, "#FFE04A"), (640, 330, 30, "#C27BEA"), (720, 120, -40, "#FF7EBB"),
                           (330, 350, 10, "#FFA552"), (470, 330, -25, "#4FE3DC"), (650, 60, 60, "#5EE06E"),
                           (90, 220, -50, "#FFB000"), (760, 250, 15, "#FF5A4F"), (230, 170, 70, "#A6D65C")]
    )
    return f'<rect width="790" height="395" rx="6" fill="#FFF3C4"/>{rings}{stars}{confetti}'


def thumbnail():
    parts = []
    for index, (x, y) in enumerate([(100, 75), (200, 75), (100, 165), (200, 165)]):
        dark, light = PALETTES[0][index]
        parts.append(f'<g transform="translate({x} {y}) scale(0.8)">{button(dark, light, index, index == 1)}</g>')
    return (
        '<symbol id="simon_thumbnail" viewBox="0 0 300 225"><rect width="300" height="225" rx="12" fill="#DEE8F3"/>'
        + "".join(parts)
        + '<use href="emoji:musical-notes" x="238" y="10" width="54" height="54"/></symbol>'
    )


def main():
    symbols = []
    for palette, colours in enumerate(PALETTES):
        for art, (dark, light) in enumerate(colours):
            for state, lit in (("off", False), ("on", True)):
                symbols.append(f'<symbol id="simon_button_{palette}_{art}_{state}">{button(dark, light, art, lit)}</symbol>')
        symbols.append(f'<symbol id="simon_colorPalette{palette + 1}">{palette_preview(colours)}</symbol>')
    symbols.append(f'<symbol id="simon_finishBackground">{finish_background()}</symbol>')
    symbols.append('<symbol id="simon_cup"><use href="emoji:trophy" x="-70" y="-70" width="140" height="140"/></symbol>')
    symbols.append('<symbol id="simon_guy"><use href="emoji:partying-face" x="0" y="0" width="200" height="200"/></symbol>')
    for name, note in NOTES.items():
        symbols.append(f'<symbol id="simon_note_{name}" data-sound="note {note}"/>')
    symbols.append(thumbnail())
    text = '<svg xmlns="http://www.w3.org/2000/svg">\n  ' + "\n  ".join(symbols) + "\n</svg>\n"
    Path(__file__).with_name("library.svg").write_text(text)


if __name__ == "__main__":
    main()
