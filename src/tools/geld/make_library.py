#!/usr/bin/env python3
"""Writes library.svg beside it: the scenes of the money tools (a wooden counter, a leather wallet, shelves and a
receipt), their products and the catalogue's pictures. The coins, notes and registers of each currency are in
currencies/. Run it again after changing a drawing."""

from pathlib import Path

WOOD, WOOD_DARK, WOOD_LIGHT = "#C98B4E", "#8A5A2B", "#E2B07A"
LEATHER, LEATHER_DARK, STITCH = "#8D5A3B", "#5E3A22", "#E8C9A0"
INK, PANEL = "#2D4A75", "#F4EFE6"
TITLE = 'font-family="Ubuntu_Bold" font-size="20"'

TOYS = ["teddy-bear", "soccer-ball", "kite", "yo-yo", "red-apple", "banana", "croissant", "doughnut", "soft-ice-cream",
        "lollipop", "t-shirt"]

# The shop's clothes, in the order of its product names.
CLOTHES = [("tshirt", "#E53935"), ("pants", "#333333"), ("coat", "#FDD835"), ("cap", "#1E88E5"), ("shirt", "#43A047"),
           ("sneaker", "#FDD835"), ("pants", "#3F6FB5"), ("coat", "#43A047"), ("tshirt", "#26C6DA"),
           ("sneaker", "#8E24AA"), ("cap", "#43A047")]


def shade(colour, part):
    rgb = [int(colour[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(c * part))):02X}" for c in rgb)


def garment(kind, colour):
    """One piece of clothing in a box of 150 centred on the origin."""
    line = shade(colour, 0.6) if colour != "#333333" else "#111111"
    stroke = f'fill="{colour}" stroke="{line}" stroke-width="4" stroke-linejoin="round"'
    if kind == "tshirt":
        return (f'<path d="M-30-58l-40 22 14 30 18-8v72h76v-72l18 8 14-30-40-22q-15 14-30 0z" {stroke}/>'
                f'<path d="M-14-58q14 16 28 0" fill="none" stroke="{line}" stroke-width="4"/>')
    if kind == "pants":
        seam = "#F2C14E" if colour != "#333333" else "#777777"
        return (f'<path d="M-36-64h72l10 128h-34l-12-86-12 86h-34z" {stroke}/>'
                f'<path d="M-36-50h72" stroke="{line}" stroke-width="4"/>'
                f'<path d="M-20-44v20M20-44v20" stroke="{seam}" stroke-width="3" stroke-dasharray="4 3"/>')
    if kind == "coat":
        return (f'<path d="M-26-62l-36 18-8 112h36l4-40 30 0 30 0 4 40h36l-8-112-36-18-26 26z" {stroke}/>'
                f'<path d="M0-36v104" stroke="{line}" stroke-width="4"/>'
                + "".join(f'<circle cx="8" cy="{y}" r="4" fill="{line}"/>' for y in (-14, 10, 34))
                + f'<path d="M-26-62l26 26 26-26" fill="none" stroke="{line}" stroke-width="4"/>')
    if kind == "cap":
        return (f'<path d="M-50 10a50 50 0 0 1 100 0z" {stroke}/>'
                f'<path d="M30 10h42q6 0 2 8h-74" {stroke}/>'
                f'<circle cx="0" cy="-40" r="6" fill="{line}"/>')
    if kind == "shirt":
        return (f'<path d="M-26-58l-44 20 12 34 14-6v74h88v-74l14 6 12-34-44-20z" {stroke}/>'
                f'<path d="M-26-58l14 18 12-10 12 10 14-18" fill="#fff" stroke="{line}" stroke-width="3"/>'
                + "".join(f'<circle cx="0" cy="{y}" r="3.5" fill="#fff"/>' for y in (-22, 0, 22, 44)))
    if kind == "sneaker":
        return (f'<path d="M-66 18q0-40 14-46l30 10q20 12 44 14 38 4 44 22v14h-132z" {stroke}/>'
                f'<path d="M-68 32h136v10q0 8-8 8h-120q-8 0-8-8z" fill="#fff" stroke="{line}" stroke-width="4"/>'
                f'<path d="M-30-10l14 8M-22-18l14 8M-14-26l14 8" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
    raise ValueError(kind)


def counter(x, y, width, height, inner=""):
    return (f'<g data-name="geldCounter" transform="translate({x} {y})">'
            f'<rect width="{width}" height="{height}" rx="12" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>'
            f'<rect x="10" y="10" width="{width - 20}" height="{height - 20}" rx="8" fill="{WOOD_LIGHT}" opacity=".45"/>'
            + "".join(f'<path d="M14 {g}H{width - 14}" stroke="{WOOD_DARK}" stroke-opacity=".18" stroke-width="2"/>'
                      for g in range(40, height - 10, 46))
            + inner + "</g>")


def wallet(x, y, width, height, inner=""):
    return (f'<g data-name="geldMenu" transform="translate({x} {y})">'
            f'<g data-name="back"><rect width="{width}" height="{height}" rx="16" fill="{LEATHER}"'
            f' stroke="{LEATHER_DARK}" stroke-width="4"/>'
            f'<rect x="8" y="8" width="{width - 16}" height="{height - 16}" rx="11" fill="none" stroke="{STITCH}"'
            ' stroke-width="2" stroke-dasharray="7 5"/></g>' + inner + "</g>")


TRAY = '<g data-name="geldTray"><rect width="1" height="1" opacity="0"/></g>'


def text(name, x, y, width, fill="#FFFFFF", size=20, anchor="start"):
    return (f'<text data-name="{name}" x="{x}" y="{y}" font-family="Ubuntu_Bold" font-size="{size}" fill="{fill}"'
            f' text-anchor="{anchor}" data-width="{width}"> </text>')


def frames(name, pictures):
    return f'<g data-name="{name}" transform="translate({pictures[0]} {pictures[1]})">' + pictures[2] + "</g>"


def emoji_frames(names, box=130):
    return "".join(f'<g data-frame="{i + 1}"><use href="emoji:{n}" x="{-box / 2}" y="{-box / 2}" width="{box}"'
                   f' height="{box}"/></g>' for i, n in enumerate(names))


def arrow(name, x, y, left):
    turn = ' transform="scale(-1 1)"' if left else ""
    return (f'<g data-name="{name}" transform="translate({x} {y})"><circle r="22" fill="#fff" stroke="{INK}"'
            f' stroke-width="3"/><g{turn}><path d="M-6-11l12 11-12 11" fill="none" stroke="{INK}" stroke-width="5"'
            ' stroke-linecap="round" stroke-linejoin="round"/></g></g>')


def background(width=850, height=480):
    return f'<rect width="{width}" height="{height}" rx="14" fill="{PANEL}"/>'


def free_play():
    return ('<symbol id="geldApp_vistrel_content">' + background() + counter(20, 20, 560, 290)
            + wallet(20, 320, 810, 150) + text("toonbankTitle", 40, 52, 300)
            + text("portemonneeTitle", 42, 356, 240, STITCH) + TRAY + "</symbol>")


def pay_exact():
    return ('<symbol id="gepast_betalen_vistrel_content">' + background()
            + text("title", 20, 30, 540, INK, 22)
            + counter(20, 44, 540, 266, text("title", 20, 32, 300).replace('data-name="title"', 'data-name="title"')
                      .join(['<g data-name="back">', '</g>']))
            + wallet(20, 320, 810, 150, text("title", 22, 36, 240, STITCH))
            + frames("producten", (650, 96, emoji_frames(TOYS, 120))) + TRAY + "</symbol>")


def change_money():
    return ('<symbol id="geld_wisselen_content">' + background()
            + text("title", 20, 30, 540, INK, 22)
            + counter(20, 44, 540, 266, '<g data-name="back">' + text("title", 20, 32, 300) + "</g>")
            + wallet(20, 320, 810, 150, text("title", 22, 36, 240, STITCH))
            + '<rect x="590" y="10" width="240" height="160" rx="12" fill="#fff" stroke="#C8D9EB" stroke-width="3"/>'
            + arrow("buttonLInks", 612, 90, True) + arrow("buttonRechts", 808, 90, False) + TRAY + "</symbol>")


def how_much_change():
    return ('<symbol id="geld_hoeveel_terug_vistrel_content">' + background()
            + text("langHoeveelTerug", 20, 30, 540, INK, 22)
            + frames("producten", (90, 118, emoji_frames(TOYS, 110)))
            + counter(20, 196, 810, 126, '<path d="M570 8v110" stroke="#fff" stroke-width="4" stroke-dasharray="10 8"/>')
            + text("langBetaal", 36, 222, 300) + text("langTerug", 606, 222, 210)
            + wallet(20, 330, 810, 146) + text("langPortemonnee", 40, 364, 240, STITCH) + TRAY + "</symbol>")


def shop():
    receipt = ('<rect x="14" y="14" width="236" height="452" rx="6" fill="#fff" stroke="#C8D9EB" stroke-width="3"/>'
               '<path d="M14 466l12-10 12 10 12-10 12 10 12-10 12 10 12-10 12 10 12-10 12 10 12-10 12 10 12-10 12 10'
               ' 12-10 12 10 12-10 12 10 12-10 8 6" fill="#fff" stroke="#C8D9EB" stroke-width="3"/>'
               f'<text data-name="kassabonTitle" x="132" y="46" font-family="Ubuntu_Bold" font-size="22" fill="{INK}"'
               ' text-anchor="middle" data-width="200"> </text>'
               '<path d="M28 60h208M28 390h208" stroke="#C8D9EB" stroke-width="2" stroke-dasharray="6 4"/>'
               # Each name keeps to one line, or the prices beside it would no longer stand on their lines.
               '<text data-name="productNamen" x="24" y="86" font-family="Ubuntu" font-size="15" fill="#333"'
               ' data-width="140" data-height="300" data-multiline=""> </text>'
               '<text data-name="productPrijzen" x="164" y="86" font-family="Ubuntu" font-size="15" fill="#333"'
               ' data-width="84" data-height="300" data-multiline=""> </text>'
               f'<text data-name="totaalText" x="28" y="420" font-family="Ubuntu_Bold" font-size="18" fill="{INK}"'
               ' data-width="90"> </text>'
               f'<text data-name="prijsTotaal" x="118" y="420" font-family="Ubuntu_Bold" font-size="18" fill="{INK}"'
               ' data-width="120">0,-</text>'
               f'<g data-name="totaalOnOff" transform="translate(44 446)"><circle r="15" fill="#fff" stroke="{INK}"'
               f' stroke-width="2"/><use href="mdi:eye" x="-11" y="-11" width="22" height="22" fill="{INK}"/></g>'
               f'<g data-name="wisBon" transform="translate(218 446)"><circle r="15" fill="#fff" stroke="{INK}"'
               f' stroke-width="2"/><use href="mdi:delete" x="-11" y="-11" width="22" height="22" fill="#D9504A"/></g>')
    clothes = "".join(f'<g data-frame="{i + 1}"><g transform="scale(.8)">{garment(*c)}</g></g>'
                      for i, c in enumerate(CLOTHES))
    shelf = ('<rect x="280" y="14" width="290" height="190" rx="12" fill="#fff" stroke="#C8D9EB" stroke-width="3"/>'
             f'<rect x="290" y="176" width="270" height="12" rx="4" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="2"/>')
    # The shop lays the wallet's rows right-aligned at 270 plus the wallet's width, so a wallet that starts at 280
    # keeps them 10 inside its right rim; it is tall enough for a row of notes below the coins.
    return ('<symbol id="geld_winkel_vistrel_MCwinkel">' + background(850, 524) + receipt + shelf
            + frames("producten", (405, 104, clothes)) + arrow("buttonLInks", 306, 104, True)
            + arrow("buttonRechts", 544, 104, False) + counter(280, 214, 550, 142)
            + wallet(280, 364, 550, 150) + TRAY + "</symbol>")


def shop_titles():
    return ('<symbol id="geld_winkel_vistrel_textfields">' + text("kassaTitel", 712, 30, 220, INK, 18, "middle")
            + text("toonbankTitle", 300, 244, 300) + text("portemonneeTitle", 300, 396, 110, STITCH, 18)
            + "</symbol>")


def thumbnail(name, content):
    return (f'<symbol id="{name}" viewBox="0 0 160 120"><rect width="160" height="120" rx="10" fill="{PANEL}"/>'
            + content + "</symbol>")


def coin(x, y, r, fill, edge, label):
    return (f'<circle cx="{x}" cy="{y}" r="{r + 1.5}" fill="{edge}"/><circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'
            f'<text x="{x}" y="{y + r * 0.3}" font-family="Ubuntu_Bold" font-size="{r * 0.85}" text-anchor="middle"'
            f' fill="{edge}">{label}</text>')


def note(x, y, fill, label):
    return (f'<rect x="{x}" y="{y}" width="64" height="34" rx="5" fill="{fill}" stroke="#fff" stroke-width="2"/>'
            f'<text x="{x + 32}" y="{y + 25}" font-family="Ubuntu_Bold" font-size="20" text-anchor="middle"'
            f' fill="#fff">{label}</text>')


def thumbnails():
    wood = f'<rect x="8" y="60" width="144" height="52" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3"/>'
    coins = coin(40, 84, 14, "#F4CF5A", "#7E5C0C", "2") + coin(72, 88, 11, "#E39A5E", "#7A3E16", "5")
    return "".join([
        thumbnail("geld_thumbnail293", wood + note(14, 14, "#4C7FD0", "20") + note(84, 22, "#E0564F", "10") + coins
                  + coin(118, 86, 15, "#E8ECEF", "#5E6A72", "1")),
        thumbnail("geld_thumbnail310", wood + '<use href="emoji:teddy-bear" x="12" y="6" width="56" height="56"/>'
                  '<g transform="translate(104 34) rotate(-13)"><rect x="-34" y="-16" width="68" height="32" rx="6"'
                  ' fill="#FFD54F" stroke="#C99A22" stroke-width="2"/><text y="8" font-family="Ubuntu_Bold"'
                  ' font-size="18" text-anchor="middle" fill="#3B2A05">7</text></g>' + coins),
        thumbnail("geld_thumbnail311", wood + '<use href="emoji:kite" x="52" y="4" width="56" height="56"/>'
                  f'<path d="M30 24l-10 10 10 10M130 24l10 10-10 10" fill="none" stroke="{INK}" stroke-width="5"'
                  ' stroke-linecap="round"/>' + coins),
        thumbnail("geld_thumbnail318", wood + f'<path d="M80 64v44" stroke="#fff" stroke-width="3"'
                  ' stroke-dasharray="6 4"/>' + note(12, 14, "#4C7FD0", "20")
                  + '<use href="emoji:soccer-ball" x="92" y="6" width="52" height="52"/>' + coins),
        thumbnail("geld_thumbnail309", '<rect x="8" y="8" width="56" height="104" rx="4" fill="#fff"'
                  ' stroke="#C8D9EB" stroke-width="3"/>' + "".join(
                      f'<rect x="16" y="{20 + 14 * i}" width="40" height="6" rx="3" fill="#C8D9EB"/>' for i in range(5))
                  + f'<g transform="translate(112 42) scale(.42)">{garment("tshirt", "#E53935")}</g>'
                  + coin(96, 96, 13, "#F4CF5A", "#7E5C0C", "2") + coin(128, 98, 11, "#E39A5E", "#7A3E16", "5")),
    ])


def main():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg">', "<!-- Written by make_library.py: change the drawings there. -->",
             free_play(), pay_exact(), change_money(), how_much_change(), shop(), shop_titles(), thumbnails(),
             "</svg>", ""]
    (Path(__file__).parent / "library.svg").write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
