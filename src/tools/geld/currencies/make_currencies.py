#!/usr/bin/env python3
"""Writes the money pictures of every currency beside it, one library per currency: each coin and note, the cash
register, the price label, the change-money tool's products and the pictures of the order-money cards. Coins are
discs with a rim in copper, brass, silver or two metals; notes are rounded cards in each value's colour. Both carry
their value large, so that they read as money from the back of a classroom. Run it again after changing a currency."""

from pathlib import Path

HERE = Path(__file__).parent

METALS = {
    "copper": ("#E39A5E", "#B4642C", "#7A3E16"),
    "brass": ("#F4CF5A", "#C99A22", "#7E5C0C"),
    "silver": ("#E8ECEF", "#A9B3BA", "#5E6A72"),
}

# Per currency: library name, class prefix, sign, unit words of the coins, and the coins and notes as
# (name, value, metal or colour, radius or width, shape).
CURRENCIES = [
    ("euro", "euro_", "€", "cent", [
        ("cent_1MC", "0.01", "copper", 21), ("cent_2MC", "0.02", "copper", 23), ("cent_5MC", "0.05", "copper", 26),
        ("cent_10MC", "0.10", "brass", 24), ("cent_20MC", "0.20", "brass", 27), ("cent_50MC", "0.50", "brass", 30),
        ("euro_1MC", "1", "brass/silver", 28), ("euro_2MC", "2", "silver/brass", 31)],
     [("euro_5MC", "5", "#9AA3A8"), ("euro_10MC", "10", "#E0564F"), ("euro_20MC", "20", "#4C7FD0"),
      ("euro_50MC", "50", "#F08A2C"), ("euro_100MC", "100", "#3FA45B"), ("euro_200MC", "200", "#E3B23C")]),
    ("aud", "aud_", "$", "c", [
        ("cents_5_MC", "0.05", "silver", 22), ("cents_10_MC", "0.10", "silver", 26),
        ("cents_20_MC", "0.20", "silver", 31), ("cents_50_MC", "0.50", "silver", 33, 12),
        ("dollar_1_MC", "1", "brass", 27), ("dollar_2_MC", "2", "brass", 23)],
     [("dollar_5_MC", "5", "#D77BB5"), ("dollar_10_MC", "10", "#4C9BD8"), ("dollar_20_MC", "20", "#E0654F"),
      ("dollar_50_MC", "50", "#E8B73A"), ("dollar_100_MC", "100", "#3FA45B")]),
    ("pound", "pound_", "£", "p", [
        ("penny_1_MC", "0.01", "copper", 22), ("penny_2_MC", "0.02", "copper", 28), ("penny_5_MC", "0.05", "silver", 20),
        ("penny_10_MC", "0.10", "silver", 25), ("penny_20_MC", "0.20", "silver", 23, 7),
        ("penny_50_MC", "0.50", "silver", 29, 7), ("pound_1_MC", "1", "brass/silver", 26, 12),
        ("pound_2_MC", "2", "silver/brass", 31)],
     [("pound_5_MC", "5", "#3FA58F"), ("pound_10_MC", "10", "#E08A3C"), ("pound_20_MC", "20", "#8E62C4"),
      ("pound_50_MC", "50", "#D9504A")]),
    ("usa", "usa_", "$", "¢", [
        ("cents_1_MC", "0.01", "copper", 22), ("cents_5_MC", "0.05", "silver", 24), ("cents_10_MC", "0.10", "silver", 20),
        ("cents_25_MC", "0.25", "silver", 27), ("cents_50_MC", "0.50", "silver", 31), ("cents_100_MC", "1", "brass", 29)],
     [("dollar_1_MC", "1", "#6FA36A"), ("dollar_5_MC", "5", "#7FB08A"), ("dollar_10_MC", "10", "#D9A85A"),
      ("dollar_20_MC", "20", "#5FA88E"), ("dollar_50_MC", "50", "#C78CB4"), ("dollar_100_MC", "100", "#5C9FC4")]),
    ("swe", "kroon_", "kr", "kr", [
        ("kroon_1MC", "1", "silver", 24), ("kroon_5MC", "5", "brass", 29), ("kroon_10MC", "10", "brass", 27)],
     [("kroon_20MC", "20", "#B07CC6"), ("kroon_50MC", "50", "#E6A23C"), ("kroon_100MC", "100", "#4C9BD8"),
      ("kroon_500MC", "500", "#D9504A"), ("kroon_1000MC", "1000", "#3FA45B")]),
    ("dkk", "dkk_", "kr", "kr", [
        ("ore_50MC", "0.50", "copper", 23), ("krone_1MC", "1", "silver", 25, 0, True), ("krone_2MC", "2", "silver", 28, 0, True),
        ("krone_5MC", "5", "silver", 30, 0, True), ("krone_10MC", "10", "brass", 25), ("krone_20MC", "20", "brass", 29)],
     [("krone_50MC", "50", "#7B6BC4"), ("krone_100MC", "100", "#E0913C"), ("krone_200MC", "200", "#3FA45B"),
      ("krone_500MC", "500", "#4C7FD0"), ("krone_1000MC", "1000", "#D9504A")]),
    ("nok", "nok_", "kr", "kr", [
        ("krone_1MC", "1", "silver", 22, 0, True), ("krone_5MC", "5", "silver", 28, 0, True),
        ("krone_10MC", "10", "brass", 25), ("krone_20MC", "20", "brass", 29)],
     [("krone_50MC", "50", "#5FA88E"), ("krone_100MC", "100", "#D9504A"), ("krone_200MC", "200", "#4C7FD0"),
      ("krone_500MC", "500", "#E6A23C"), ("krone_1000MC", "1000", "#8E62C4")]),
]

# The change-money tool leafs through these; the last frame is one more than it offers.
PRODUCTS = ["t-shirt", "jeans", "coat", "billed-cap", "running-shoe", "teddy-bear", "soccer-ball", "kite",
            "red-apple", "soft-ice-cream", "lollipop", "shopping-bags"]

ASSETS = "geld_wisselen_vistrel_assets_"
ORDER = "geldserieren_assets_"
TEXT = 'font-family="Ubuntu_Bold" text-anchor="middle"'


def value_words(value, unit, sign, main):
    """The big figure and the small word of a coin."""
    number = float(value)
    if number < 1 or (unit in ("¢",) and number < 1):
        return f"{round(number * 100)}", unit
    return f"{number:g}", sign if main else unit


def outline(radius, sides):
    if not sides:
        return f'<circle r="{radius}"/>'
    import math

    points = " ".join(
        f"{radius * math.sin(2 * math.pi * i / sides):.2f},{-radius * math.cos(2 * math.pi * i / sides):.2f}"
        for i in range(sides)
    )
    return f'<polygon points="{points}" stroke-linejoin="round"/>'


def coin(value, metal, radius, sides=0, hole=False, unit="", sign=""):
    outer, inner = (metal.split("/") + [metal])[:2]
    light, mid, dark = METALS[outer]
    ilight, imid, idark = METALS[inner]
    big, small = value_words(value, unit, sign, main=float(value) >= 1)
    size = radius * (0.78 if len(big) < 2 else 0.66 if len(big) < 3 else 0.52)
    parts = [
        f'<g fill="{dark}">{outline(radius + 1.5, sides)}</g>',
        f'<g fill="{mid}">{outline(radius, sides)}</g>',
        f'<g fill="{ilight}" stroke="{imid}" stroke-width="1.5">{outline(radius * 0.78, sides)}</g>',
        f'<ellipse cx="{-radius * 0.35:.1f}" cy="{-radius * 0.42:.1f}" rx="{radius * 0.3:.1f}" ry="{radius * 0.14:.1f}"'
        f' fill="#fff" opacity=".45" transform="rotate(-30 {-radius * 0.35:.1f} {-radius * 0.42:.1f})"/>',
    ]
    if hole:
        parts.append(f'<circle r="{radius * 0.2:.1f}" fill="#F6F1E4" stroke="{idark}" stroke-width="1.5"/>')
        parts.append(f'<text {TEXT} y="{-radius * 0.3:.1f}" font-size="{size * 0.62:.1f}" fill="{idark}">{big}</text>')
        parts.append(f'<text {TEXT} y="{radius * 0.58:.1f}" font-size="{radius * 0.3:.1f}" fill="{idark}">{small}</text>')
    else:
        parts.append(f'<text {TEXT} y="{size * 0.28:.1f}" font-size="{size:.1f}" fill="{idark}">{big}</text>')
        parts.append(f'<text {TEXT} y="{radius * 0.62:.1f}" font-size="{radius * 0.28:.1f}" fill="{idark}">{small}</text>')
    return "".join(parts)


def shade(colour, part):
    rgb = [int(colour[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(c * part))):02X}" for c in rgb)


def note(value, colour, rank, sign):
    width, height = 118 + rank * 5, 62 + rank * 1.5
    x, y = -width / 2, -height / 2
    dark, light = shade(colour, 0.6), "#FFFFFF"
    figure = f"{float(value):g}"
    # Three and four figures are drawn smaller and further left, so that they leave room for the sign beside them.
    size, left = {1: (0.52, 0.14), 2: (0.52, 0.14), 3: (0.46, 0.16)}.get(len(figure), (0.4, 0.16))
    return "".join([
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="7" fill="{colour}"'
        f' stroke="{dark}" stroke-width="2"/>',
        f'<rect x="{x + 5:.1f}" y="{y + 5:.1f}" width="{width - 10:.1f}" height="{height - 10:.1f}" rx="4" fill="none"'
        f' stroke="{light}" stroke-opacity=".55" stroke-width="1.5"/>',
        f'<circle cx="{width * 0.24:.1f}" cy="0" r="{height * 0.32:.1f}" fill="{light}" opacity=".35"/>',
        f'<path d="M{x + 8:.1f} {height / 2 - 12:.1f}q12 -10 24 0t24 0t24 0" fill="none" stroke="{light}"'
        f' stroke-opacity=".5" stroke-width="2"/>',
        f'<text {TEXT} x="{-width * left:.1f}" y="{height * 0.2:.1f}" font-size="{height * size:.1f}" fill="{light}"'
        f' stroke="{dark}" stroke-width="1">{figure}</text>',
        f'<text {TEXT} x="{width * 0.24:.1f}" y="{height * 0.14:.1f}" font-size="{height * 0.36:.1f}"'
        f' fill="{dark}">{sign}</text>',
        f'<text {TEXT} x="{x + 10 + 3.2 * len(figure):.1f}" y="{y + 16:.1f}" font-size="11" fill="{light}">{figure}</text>',
    ])


def register(prefix, sign):
    """The cash register: its display `prijs` and its switch `onOff`, its origin at the top left."""
    return (
        f'<symbol id="{prefix}{ASSETS}kassa">'
        '<path d="M14 52h192l14 78H0z" fill="#4A6FA5" stroke="#2D4A75" stroke-width="3" stroke-linejoin="round"/>'
        '<rect x="20" y="4" width="180" height="50" rx="8" fill="#2D4A75"/>'
        '<rect x="28" y="11" width="164" height="36" rx="5" fill="#12301E" stroke="#6FD08C" stroke-width="1.5"/>'
        f'<text data-name="prijs" x="110" y="39" font-size="26" font-family="Ubuntu_Bold" text-anchor="middle"'
        ' fill="#7CF29A" data-width="156">.........</text>'
        + "".join(f'<rect x="{30 + 26 * i}" y="68" width="20" height="12" rx="3" fill="#DDE6F2"/>' for i in range(5))
        + "".join(f'<rect x="{22 + 26 * i}" y="88" width="20" height="12" rx="3" fill="#DDE6F2"/>' for i in range(5))
        + '<rect x="8" y="112" width="204" height="12" rx="3" fill="#2D4A75"/>'
        '<g data-name="onOff" transform="translate(190 92)">'
        '<circle r="17" fill="#F0F4F8" stroke="#2D4A75" stroke-width="3"/>'
        '<use href="mdi:power" x="-12" y="-12" width="24" height="24" fill="#D9504A"/></g>'
        "</symbol>"
    )


def price_label(prefix, sign):
    """A swing tag about the origin; `prodPrijs` holds a price of four figures and two decimals, "2499,00"."""
    return (
        f'<symbol id="{prefix}{ASSETS}prijslabel">'
        '<path d="M-84-34h138l26 34-26 34h-138a8 8 0 0 1-8-8v-52a8 8 0 0 1 8-8z" fill="#FFD54F" stroke="#C99A22"'
        ' stroke-width="3" stroke-linejoin="round"/>'
        '<circle cx="62" cy="0" r="6" fill="#fff" stroke="#C99A22" stroke-width="2"/>'
        f'<text x="-74" y="7" font-size="17" font-family="Ubuntu_Bold" text-anchor="middle" fill="#7E5C0C">{sign}</text>'
        '<text data-name="prodPrijs" x="-4" y="11" font-size="28" font-family="Ubuntu_Bold" text-anchor="middle"'
        ' fill="#3B2A05" data-width="112">0,00</text>'
        "</symbol>"
    )


def products(prefix):
    frames = "".join(
        f'<g data-frame="{i + 1}"><use href="emoji:{name}" x="-75" y="-75" width="150" height="150"/></g>'
        for i, name in enumerate(PRODUCTS)
    )
    return f'<symbol id="{prefix}{ASSETS}producten">{frames}</symbol>'


def library(name, prefix, sign, unit, coins, notes):
    out = ['<svg xmlns="http://www.w3.org/2000/svg">',
           "<!-- Written by make_currencies.py: change the drawings there. -->"]
    for entry in coins:
        item, value, metal, radius = entry[:4]
        sides = entry[4] if len(entry) > 4 else 0
        hole = entry[5] if len(entry) > 5 else False
        drawing = coin(value, metal, radius, sides, hole, unit, sign)
        out.append(f'<symbol id="{prefix}{ASSETS}{item}">{drawing}</symbol>')
        box = 2 * radius + 4
        fit = min(1.7, 110 / box)
        out.append(f'<symbol id="{prefix}{ORDER}{item}"><g transform="translate({box * fit / 2:.1f} {box * fit / 2:.1f})'
                   f' scale({fit:.3f})">{drawing}</g></symbol>')
    for rank, (item, value, colour) in enumerate(notes):
        drawing = note(value, colour, rank, sign)
        width, height = 118 + rank * 5 + 2, 62 + rank * 1.5 + 2
        fit = 136 / width
        out.append(f'<symbol id="{prefix}{ASSETS}{item}">{drawing}</symbol>')
        out.append(f'<symbol id="{prefix}{ORDER}{item}"><g transform="translate(68 {height * fit / 2:.1f})'
                   f' scale({fit:.3f})">{drawing}</g></symbol>')
    out += [register(prefix, sign), price_label(prefix, sign), products(prefix), "</svg>", ""]
    (HERE / f"shared_assets_geld_wisselen_{name}.svg").write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    for currency in CURRENCIES:
        library(*currency)


# Which currency each locale pays in, and the tools' configuration, which the script writes into ../tool.json.
LOCALES = {"da_DK": "dkk", "de_DE": "euro", "en_AU": "aud", "en_GB": "pound", "en_US": "usa", "nb_NO": "nok",
           "nl_BE": "euro", "nl_NL": "euro", "sv_SE": "swe"}
SIGNS = {"euro": "€", "aud": "$", "pound": "£", "usa": "$", "swe": "Kr", "dkk": "kr", "nok": "kr"}
KRONER = {"swe", "dkk", "nok"}
WHOLE_ONLY = {"sv_SE", "nb_NO"}
# Scales of coins and notes in the wallet: free play and the tools of its layout, and the shop.
SCALES = {"de_DE": ("0.8", "0.8"), "nl_NL": ("0.8", "0.8"), "nl_BE": ("0.8", "0.8"), "sv_SE": ("0.9", "0.9")}
SHOP_SCALES = {"de_DE": ("0.9", "0.6"), "nl_NL": ("0.9", "0.6"), "nl_BE": ("0.9", "0.6"), "en_US": ("0.8", "0.6"),
               "sv_SE": ("0.9", "0.7")}
TOOLS = [293, 310, 311, 318, 309]


def span(start, end):
    return {"start": str(start), "end": str(end)}


def locale_config(locale, tool):
    name = LOCALES[locale]
    _, prefix, _, _, coins, notes = next(c for c in CURRENCIES if c[0] == name)
    scales = (SHOP_SCALES if tool == 309 else SCALES).get(locale, ("0.8", "0.7"))
    ranges = [(5, 20), (5, 100), (20, 200), (20, 2500)] if name in KRONER else [(5, 9), (5, 20), (20, 50), (20, 100)]
    config = {
        "assetLibraryShared": f"shared_assets_geld_wisselen_{name}.svg",
        "moneyType": prefix,
        "englishMode": locale.startswith("en_"),
        "money": [{"name": c[0], "type": "coin", "value": c[1]} for c in coins]
        + [{"name": n[0], "type": "bill", "value": n[1]} for n in notes],
        "coinScale": scales[0],
        "billScale": scales[1],
        "kommaGetallen": "false" if locale in WHOLE_ONLY else "true",
        "maxMin": span(5, 20),
        "valutaSign": SIGNS[name],
    }
    config |= {f"maxMin{i}": span(*r) for i, r in enumerate(ranges)}
    return config


def tool_json():
    import json

    tools = [{"id": tool, "thumbnail": f"geld_thumbnail{tool}",
              "localeConfig": {locale: locale_config(locale, tool) for locale in LOCALES}} for tool in TOOLS]
    description = {"category": "measuring", "minAge": 5, "maxAge": 10, "name": "toolName", "config": {},
                   "tools": tools}
    text = json.dumps(description, ensure_ascii=False, indent=1)
    (HERE.parent / "tool.json").write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    tool_json()
