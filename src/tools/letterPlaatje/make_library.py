#!/usr/bin/env python3
"""Writes library.svg beside it: the 31 pictures (flat emoji where one shows the word, our own drawings where none
does), the letter cards and the boxes in two widths, the page arrows, the check mark, the decoration, the dice sound
and the thumbnail. Run it again after a change."""

from pathlib import Path

INK, BLUE, PALE_BLUE, CARD = "#1F2A36", "#2266AF", "#DCE9FC", "#FFFDF5"
SIZE = 80
CARD_W, BIG_W, CARD_H = 44, 66, 52
# The picture of each page: an emoji, or our drawing of the same name below.
EMOJI = {
    "bos": None, "buik": None, "bank": None, "riem": None, "tak": None, "ik": None, "teen": None,
    "doos": "package", "duif": "dove", "ei": "egg", "geit": "goat", "huis": "house", "ijs": "ice-cream",
    "jas": "coat", "licht": "light-bulb", "maan": "crescent-moon", "neus": "nose", "oog": "eye", "pen": "pen",
    "pijl": "bow-and-arrow", "poes": "cat", "ring": "ring", "roos": "rose", "schip": "ship", "sok": "socks",
    "uil": "owl", "vis": "fish", "vuur": "fire", "weg": "motorway", "hout": "wood", "zeep": "soap",
}
PAGES = ("bank", "bos", "buik", "doos", "duif", "ei", "geit", "huis", "ijs", "ik", "jas", "licht", "maan", "neus",
         "oog", "pen", "pijl", "poes", "riem", "ring", "roos", "schip", "sok", "tak", "teen", "uil", "vis", "vuur",
         "weg", "hout", "zeep")

WOOD, WOOD_DARK, SKIN, SKIN_DARK = "#C98A4B", "#8A5A2B", "#F6C9A0", "#D99A6C"
# The toes of the foot, from the big toe: centre and radii.
TOES = ((25, 17, 7.5, 8.5), (37.5, 12, 5, 5.8), (47, 12.5, 4.6, 5.3), (55, 16.5, 4.1, 4.7), (61, 22.5, 3.6, 4.2))

DRAWN = {
    # A park bench: a backrest of two slats, a seat, iron legs.
    "bank": (
        '<ellipse cx="40" cy="70" rx="34" ry="4" fill="#000000" fill-opacity="0.12"/>'
        '<path d="M14 44V69M66 44V69M20 36V44M60 36V44" stroke="#4A5563" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M10 66h8M62 66h8" stroke="#4A5563" stroke-width="4" stroke-linecap="round"/>'
        f'<rect x="8" y="16" width="64" height="9" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="2"/>'
        f'<rect x="8" y="28" width="64" height="9" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="2"/>'
        f'<rect x="4" y="43" width="72" height="10" rx="3" fill="#D99A5B" stroke="{WOOD_DARK}" stroke-width="2"/>'
        '<path d="M12 48h56" stroke="#B87636" stroke-width="1.5"/>'
    ),
    # A forest: three fir trees.
    "bos": (
        '<ellipse cx="40" cy="72" rx="36" ry="4" fill="#000000" fill-opacity="0.1"/>'
        '<use href="emoji:evergreen-tree" x="-6" y="12" width="52" height="64"/>'
        '<use href="emoji:evergreen-tree" x="34" y="12" width="52" height="64"/>'
        '<use href="emoji:evergreen-tree" x="8" y="-4" width="64" height="80"/>'
    ),
    # A child holding up its shirt to show its round tummy and navel.
    "buik": (
        '<ellipse cx="40" cy="78" rx="22" ry="2" fill="#000000" fill-opacity="0.12"/>'
        '<path d="M20 58H60L62 77H43L40 66L37 77H18Z" fill="#2F6FB8" stroke="#1E4F8A" stroke-width="2" '
        'stroke-linejoin="round"/>'
        f'<path d="M23 36C17 44 18 55 24 60C31 64 49 64 56 60C62 55 63 44 57 36Z" fill="{SKIN}" '
        f'stroke="{SKIN_DARK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M37.5 50C37.5 53.5 42.5 53.5 42.5 50" fill="none" stroke="{SKIN_DARK}" stroke-width="2.5" '
        'stroke-linecap="round"/>'
        '<path d="M24 22C30 20 50 20 56 22L62 37C52 41 28 41 18 37Z" fill="#E8574A" stroke="#B23A2F" '
        'stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M20 35C30 38.5 50 38.5 60 35" fill="none" stroke="#B23A2F" stroke-width="1.5" '
        'stroke-opacity="0.7"/>'
        # The sleeves, down to the hands that hold the rolled-up shirt.
        '<path d="M24 23C17 26 13 31 16 36M56 23C63 26 67 31 64 36" fill="none" stroke="#B23A2F" '
        'stroke-width="8" stroke-linecap="round"/>'
        '<path d="M24 23C17 26 13 31 16 36M56 23C63 26 67 31 64 36" fill="none" stroke="#E8574A" '
        'stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="17" cy="37" r="4" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="1.5"/>'
        f'<circle cx="63" cy="37" r="4" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="1.5"/>'
        f'<circle cx="40" cy="12" r="10" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="2"/>'
        '<path d="M30 11C30 4 35 1.5 40 1.5S50 4 50 10C46 7 42 6 38 7C35 7.5 32 9 30 11Z" fill="#7A4A26"/>'
        f'<circle cx="36.5" cy="12.5" r="1.4" fill="{INK}"/><circle cx="43.5" cy="12.5" r="1.4" fill="{INK}"/>'
        f'<path d="M36.5 16C38.5 18 41.5 18 43.5 16" fill="none" stroke="{INK}" stroke-width="1.5" '
        'stroke-linecap="round"/>'
    ),
    # Me: a child pointing at itself.
    "ik": (
        '<ellipse cx="40" cy="76" rx="22" ry="3" fill="#000000" fill-opacity="0.12"/>'
        '<path d="M22 76V56C22 46 30 42 40 42S58 46 58 56V76Z" fill="#F39C1F" stroke="#B8720F" stroke-width="2"/>'
        f'<circle cx="40" cy="25" r="15" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="2"/>'
        '<path d="M25 24C25 12 33 8 40 8S56 12 56 23C50 18 44 16 38 17C34 18 29 20 25 24Z" fill="#7A4A26"/>'
        f'<circle cx="34" cy="26" r="2" fill="{INK}"/><circle cx="46" cy="26" r="2" fill="{INK}"/>'
        f'<path d="M34 32C37 36 43 36 46 32" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
        '<circle cx="30" cy="31" r="2.5" fill="#F08A8A" fill-opacity="0.6"/>'
        '<circle cx="50" cy="31" r="2.5" fill="#F08A8A" fill-opacity="0.6"/>'
        # The arm bends in front of the body, its finger at the chest.
        '<path d="M57 52C64 58 60 64 50 62L44 60" fill="none" stroke="#B8720F" stroke-width="9" '
        'stroke-linecap="round"/>'
        '<path d="M57 52C64 58 60 64 50 62L44 60" fill="none" stroke="#F39C1F" stroke-width="6" '
        'stroke-linecap="round"/>'
        f'<circle cx="43" cy="59.5" r="4.5" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="1.5"/>'
        f'<path d="M40 58L35 55" stroke="{SKIN_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
        f'<path d="M40 58L35 55" stroke="{SKIN}" stroke-width="2.5" stroke-linecap="round"/>'
    ),
    # A leather belt, curled, with its buckle and holes.
    "riem": (
        '<path d="M10 52C10 30 26 20 44 20S72 30 72 44C72 56 62 62 52 62H22" fill="none" stroke="#6B3F1F" '
        'stroke-width="14" stroke-linecap="round"/>'
        '<path d="M10 52C10 30 26 20 44 20S72 30 72 44C72 56 62 62 52 62H22" fill="none" stroke="#9C5F31" '
        'stroke-width="10" stroke-linecap="round"/>'
        '<path d="M14 50C14 33 28 25 44 25" fill="none" stroke="#C08050" stroke-width="1.5" stroke-dasharray="3 3"/>'
        '<circle cx="34" cy="62" r="1.8" fill="#3B220F"/><circle cx="42" cy="62" r="1.8" fill="#3B220F"/>'
        '<circle cx="50" cy="62" r="1.8" fill="#3B220F"/>'
        '<rect x="4" y="46" width="22" height="20" rx="4" fill="none" stroke="#E0A800" stroke-width="5"/>'
        '<rect x="4" y="46" width="22" height="20" rx="4" fill="none" stroke="#FFD84D" stroke-width="2"/>'
        '<path d="M15 48V64" stroke="#C79200" stroke-width="3" stroke-linecap="round"/>'
    ),
    # A bare foot seen from above, its five toes plain to count.
    "teen": (
        '<ellipse cx="40" cy="77" rx="16" ry="2.5" fill="#000000" fill-opacity="0.12"/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{SKIN}" stroke="{SKIN_DARK}" '
                  'stroke-width="2"/>' for x, y, rx, ry in TOES)
        + '<path d="M17 30C15 22 24 20 32 21C42 20 54 20 61 27C66 33 62 42 58 50C54 58 54 66 50 72C46 78 34 78 31 72'
        f'C27 64 27 56 24 48C21 42 18 37 17 30Z" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="2" '
        'stroke-linejoin="round"/>'
        # The toes again without their edge, so that each grows out of the foot, with its nail.
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{SKIN}"/>'
                  f'<ellipse cx="{x}" cy="{y - ry * 0.35:.1f}" rx="{rx * 0.55:.1f}" ry="{ry * 0.42:.1f}" '
                  f'fill="#FBE3D0" stroke="{SKIN_DARK}" stroke-width="1" stroke-opacity="0.6"/>'
                  for x, y, rx, ry in TOES)
    ),
    # A branch with a fork and leaves.
    "tak": (
        f'<path d="M6 66C24 58 40 48 56 30L70 14" fill="none" stroke="{WOOD_DARK}" stroke-width="7" '
        'stroke-linecap="round"/>'
        f'<path d="M6 66C24 58 40 48 56 30L70 14" fill="none" stroke="{WOOD}" stroke-width="4" '
        'stroke-linecap="round"/>'
        f'<path d="M34 52C44 52 54 56 64 64M48 38C46 30 46 24 48 16" fill="none" stroke="{WOOD_DARK}" '
        'stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M34 52C44 52 54 56 64 64M48 38C46 30 46 24 48 16" fill="none" stroke="{WOOD}" '
        'stroke-width="2.5" stroke-linecap="round"/>'
        + "".join(f'<path d="M0 0C4-8 14-10 20-8C16-2 8 2 0 0Z" transform="translate({x} {y}) rotate({r})" '
                  'fill="#6BB33A" stroke="#3F7F1F" stroke-width="1.5"/>'
                  for x, y, r in ((70, 14, -40), (64, 64, 20), (48, 16, -80), (60, 24, 10), (22, 58, -20),
                                  (54, 56, 60)))
    ),
}


def picture(key):
    body = f'<use href="emoji:{EMOJI[key]}" x="4" y="4" width="72" height="72"/>' if EMOJI[key] else DRAWN[key]
    return f'  <symbol id="letterPlaatje_mmc{key.upper()}" viewBox="0 0 {SIZE} {SIZE}">{body}</symbol>\n'


def card(name, width):
    return (f'  <symbol id="{name}">\n'
            f'    <rect x="1" y="3" width="{width - 2}" height="{CARD_H - 2}" rx="8" fill="#000000" '
            'fill-opacity="0.12"/>\n'
            f'    <rect x="1" y="1" width="{width - 2}" height="{CARD_H - 3}" rx="8" fill="{CARD}" stroke="#E2A33B" '
            'stroke-width="2"/>\n'
            f'    <text data-name="letter" x="{width / 2}" y="33" font-family="RidaveRA_New" font-size="30" '
            f'fill="{INK}" text-anchor="middle" data-width="{width - 4}" data-height="48">a</text>\n'
            '  </symbol>\n')


def box(name, width):
    return (f'  <symbol id="{name}">\n'
            f'    <rect x="1.5" y="1.5" width="{width - 3}" height="{CARD_H - 3}" rx="8" fill="{PALE_BLUE}" '
            f'stroke="{BLUE}" stroke-width="3"/>\n'
            f'    <path d="M8 {CARD_H - 9}H{width - 8}" stroke="{BLUE}" stroke-opacity="0.35" stroke-width="2" '
            'stroke-linecap="round"/>\n'
            '  </symbol>\n')


def others():
    blocks = "".join(
        f'<g transform="translate({x} {y}) rotate({r} 14 14)"><rect width="28" height="28" rx="5" fill="{fill}" '
        f'stroke="{edge}" stroke-width="2"/><text x="14" y="21" font-family="RidaveRA_New_Bold" font-size="20" '
        f'fill="#FFFFFF" text-anchor="middle">{letter}</text></g>'
        for x, y, r, fill, edge, letter in ((2, 8, -6, "#E8574A", "#B23A2F", "a"), (32, 4, 4, "#2F8FD8", "#1E5F9A",
                                                                                 "b"),
                                            (62, 8, -3, "#6BB33A", "#3F7F1F", "c")))
    return (f'  <symbol id="letterPlaatje_counter">{blocks}</symbol>\n'
            # The chevrons start at the symbol's origin, so that a button centres what it shows.
            '  <symbol id="letterPlaatje_icon_previous_page"><path d="M12 2L2 11.5L12 21" fill="none" stroke="#FFFFFF" '
            'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/></symbol>\n'
            '  <symbol id="letterPlaatje_icon_next_page"><path d="M2 2L12 11.5L2 21" fill="none" stroke="#FFFFFF" '
            'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/></symbol>\n'
            # Centred, since it shrinks about its middle.
            '  <symbol id="letterPlaatje_checkGoedIllustration">\n'
            '    <circle cx="0" cy="3" r="44" fill="#000000" fill-opacity="0.15"/>\n'
            '    <circle cx="0" cy="0" r="44" fill="#54AE03" stroke="#FFFFFF" stroke-width="5"/>\n'
            '    <path d="M-22 1L-7 16L23-15" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n'
            '  </symbol>\n'
            '  <symbol id="letterPlaatje_dice" data-sound="dice"/>\n')


def thumbnail():
    # The tiles wait for the letters of the picture's name, which differs from one language to the next.
    letters = "".join(
        f'<rect x="{x}" y="78" width="26" height="30" rx="5" fill="{PALE_BLUE}" stroke="{BLUE}" stroke-width="2.5"/>'
        for x in (37, 67, 97))
    return ('  <symbol id="letterPlaatje_thumbnail" viewBox="0 0 160 120">\n'
            '    <rect x="4" y="4" width="152" height="112" rx="14" fill="#FFFFFF" stroke="#2266AF" stroke-width="3"/>\n'
            '    <use href="emoji:fish" x="50" y="10" width="60" height="60"/>\n'
            f'    {letters}\n'
            '  </symbol>\n')


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">\n', *(picture(key) for key in PAGES),
             card("letterPlaatje_letterCard", CARD_W), card("letterPlaatje_letterCardBig", BIG_W),
             box("letterPlaatje_contLetter", CARD_W), box("letterPlaatje_contLetterBig", BIG_W), others(),
             thumbnail(), '</svg>\n']
    Path(__file__).with_name("library.svg").write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
