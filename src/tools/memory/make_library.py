#!/usr/bin/env python3
"""Writes library.svg beside it: the cards of both memory games, each 100 by 100, the widget of a team and the
thumbnails. Run it again after changing a drawing."""

from pathlib import Path

SIZE = 100
LINE, PALE, BLUE = "#C8D9EB", "#EEF4FA", "#2266AF"

# The picture class and its emoji, or None for a drawing of our own.
MOTIFS = {
    "mmcBANK": "couch-and-lamp", "mmcBOS": "evergreen-tree", "mmcBUIK": None, "mmcDOOS": "package",
    "mmcDUIF": "dove", "mmcEI": "egg", "mmcGEIT": "goat", "mmcHUIS": "house", "mmcIJS": "soft-ice-cream",
    "mmcIK": "person", "mmcJAS": "coat", "mmcKOEK": "cookie", "mmcLICHT": "light-bulb", "mmcMAAN": "crescent-moon",
    "mmcNEUS": "nose", "mmcOOG": "eye", "mmcPEN": "pen", "mmcPIJL": "axe", "mmcPOES": "cat", "mmcRIEM": None,
    "mmcRING": "ring", "mmcROOS": "rose", "mmcSCHIP": "ship", "mmcSOK": "socks", "mmcTAK": None, "mmcTEEN": "foot",
    "mmcUIL": "owl", "mmcVIS": "fish", "mmcVUUR": "fire", "mmcWEG": "motorway", "mmcHOUT": "wood", "mmcZEEP": "soap",
}

EASTER = ["rabbit", "hatching-chick", "ewe", "tulip", "basket", "egg", "baby-chick", "rabbit-face", "nest-with-eggs",
          "front-facing-baby-chick", "chicken", "paintedEgg", "sunflower", "cherry-blossom", "bouquet", "herb",
          "butterfly", "seedling"]

OWN = {
    # A round belly with its navel.
    "mmcBUIK": '<path d="M28 14C18 40 16 70 30 88H70C84 70 82 40 72 14z" fill="#F2C29B" stroke="#C98E62" '
    'stroke-width="3"/><path d="M47 54q3 5 6 0" fill="none" stroke="#9A6440" stroke-width="3" '
    'stroke-linecap="round"/><path d="M24 72H76V88H24z" fill="#3F7FCB"/>',
    # A belt with its buckle.
    "mmcRIEM": '<rect x="6" y="40" width="88" height="20" rx="4" fill="#8A5A32" stroke="#5E3B1E" stroke-width="2"/>'
    '<rect x="40" y="34" width="24" height="32" rx="3" fill="none" stroke="#E3B33C" stroke-width="5"/>'
    '<path d="M52 50H70" stroke="#E3B33C" stroke-width="4" stroke-linecap="round"/>'
    '<circle cx="20" cy="50" r="2.5" fill="#3D2612"/><circle cx="80" cy="50" r="2.5" fill="#3D2612"/>',
    # A branch with leaves.
    "mmcTAK": '<path d="M10 84C36 66 58 48 90 18M46 58L34 34M64 42L76 66" fill="none" stroke="#7A4E2A" '
    'stroke-width="6" stroke-linecap="round"/>'
    + "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5" fill="#5DAE3C" transform="rotate({r} {x} {y})"/>'
        for x, y, r in [(30, 30, -60), (80, 70, 60), (88, 14, -20), (20, 78, 20), (58, 30, -40)]
    ),
    # An Easter egg painted with a stripe, a zigzag and dots.
    "paintedEgg": '<path d="M50 12C72 12 84 48 84 64C84 82 69 92 50 92C31 92 16 82 16 64C16 48 28 12 50 12z" '
    'fill="#FFD23F" stroke="#D9A400" stroke-width="2"/>'
    '<path d="M33 32H67" stroke="#5DAE3C" stroke-width="5" stroke-linecap="round"/>'
    '<path d="M21 55L28.5 48L36 55L43.5 48L51 55L58.5 48L66 55L73.5 48L79 53" fill="none" stroke="#2E8BD8" '
    'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    + "".join(f'<circle cx="{x}" cy="73" r="4.5" fill="#E0457B"/>' for x in (30, 43, 57, 70)),
}


def card(inner, fill="#fff"):
    return (
        f'<rect x="1.5" y="1.5" width="{SIZE - 3}" height="{SIZE - 3}" rx="10" fill="{fill}" stroke="{LINE}" '
        f'stroke-width="3"/>{inner}'
    )


def emoji(name, box=76):
    xy = (SIZE - box) / 2
    return f'<use href="emoji:{name}" x="{xy}" y="{xy}" width="{box}" height="{box}"/>'


def card_back(base, dots, sign=""):
    spots = "".join(
        f'<circle cx="{x}" cy="{y}" r="5" fill="{dots}"/>' for x in range(20, 100, 20) for y in range(20, 100, 20)
    )
    return (
        f'<rect x="1.5" y="1.5" width="{SIZE - 3}" height="{SIZE - 3}" rx="10" fill="{base}" stroke="#fff" '
        f'stroke-width="3"/>{spots}{sign}'
    )


def team_widget():
    """180 by 150: the name, room for the won cards, the score, and a medal over the middle."""
    medals = "".join(
        f'<g data-frame="{frame}"><use href="emoji:{name}" x="-28" y="-28" width="56" height="56"/></g>'
        for frame, name in enumerate(["1st-place-medal", "2nd-place-medal", "3rd-place-medal", "sports-medal"], 1)
    )
    return (
        '<g data-name="display">'
        '<g data-frame="1"><rect x="0" y="0" width="180" height="150" rx="12" fill="#FFFFFF" stroke="#B9C6D3" '
        'stroke-width="3"/></g>'
        '<g data-frame="2"><rect x="0" y="0" width="180" height="150" rx="12" fill="#FFF8E8" stroke="#5A6B7C" '
        'stroke-width="3"/></g></g>'
        '<text data-name="teamHeading" x="90" y="30" font-size="20" font-family="Ubuntu_Medium" fill="#333333" '
        'text-anchor="middle" data-width="170" data-height="30"></text>'
        '<text data-name="aantalGoed" x="90" y="140" font-size="24" font-family="Ubuntu_Medium" fill="#333333" '
        'text-anchor="middle" data-width="170" data-height="32">0</text>'
        f'<g data-name="medals" transform="translate(90 78)">{medals}</g>'
    )


def word_card():
    return card(
        '<text data-name="deTekst" x="50" y="58" font-size="20" font-family="Ubuntu_Medium" fill="#2266AF" '
        'text-anchor="middle" data-width="94" data-height="30"></text>'
    )


def thumbnail(tool, faces, back):
    lines = [f'<symbol id="memory_thumbnail{tool}" viewBox="0 0 200 150">',
             f'  <rect width="200" height="150" rx="10" fill="{PALE}"/>']
    for index in range(8):
        x, y = 12 + (index % 4) * 46, 30 + (index // 4) * 46
        href = f"#{faces[index]}" if index in (1, 6) else f"#{back}"
        # The cards are symbols without a box of their own, so a size on the <use> would not shrink them.
        lines.append(f'  <use href="{href}" transform="translate({x} {y}) scale(0.4)"/>')
    lines.append("</symbol>")
    return lines


def main():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg">',
             "<!-- Written by make_library.py: change the drawings there. Cards are 100 by 100. -->"]
    for name, art in MOTIFS.items():
        lines.append(f'<symbol id="memory_{name}">{card(OWN[name] if art is None else emoji(art))}</symbol>')
    lines.append(f'<symbol id="memory_memoryCardBack">{card_back(BLUE, "#5B93D6")}</symbol>')
    lines.append(f'<symbol id="memory_memoryCardWord">{word_card()}</symbol>')
    lines.append(f'<symbol id="memory_teamWidget">{team_widget()}</symbol>')
    for index, art in enumerate(EASTER, 1):
        lines.append(f'<symbol id="memoryPasen_mmcP{index}Front">{card(OWN[art] if art in OWN else emoji(art), "#FFFDF0")}</symbol>')
    lines.append(
        f'<symbol id="memoryPasen_memoryCardBack">{card_back("#8CC63F", "#F7E15B", emoji("egg", 40))}</symbol>'
    )
    lines += thumbnail(479, ["memory_mmcPOES"] * 2 + ["memory_mmcVIS"] * 6, "memory_memoryCardBack")
    lines += thumbnail(485, ["memoryPasen_mmcP1Front"] * 8, "memoryPasen_memoryCardBack")
    lines.append("</svg>")
    Path(__file__).with_name("library.svg").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
