"""Page backgrounds. Each is one tile that the board repeats, with a preview that shows several repeats."""

from pathlib import Path

from catalogue import LOCALES, Catalogue, texts, write_file

WHITE, BLUE, PALE, GREY, BOARD = "#ffffff", "#8fb4dc", "#d5e3f2", "#5d6b7a", "#27493c"
STRIP = 200  # Width of a tile that is the same all along.
PREVIEW = 256

SMALL = "small|klein|klein|lille|liten|liten"
MEDIUM = "medium|middel|mittel|mellem|middels|mellan"
LARGE = "large|groot|groß|stor|stor|stor"


def rect(x, y, width, height, colour):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{colour}"/>'


def dots(points, radius, colour):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>' for x, y in points)


def rule(y, colour=BLUE, thickness=1):
    return rect(0, y, STRIP, thickness, colour)


def lined(gap, paper=WHITE, ink=BLUE):
    return STRIP, gap, paper, rule(gap - 1, ink)


def handwriting(body):
    """Four lines: ascender, x-height, base line and descender."""
    top = body // 2
    return STRIP, body * 4, WHITE, (rect(0, top + body, STRIP, body, "#eef4fb") + rule(top, PALE) + rule(top + body)
                                    + rule(top + 2 * body, "#2266af", 2) + rule(top + 3 * body, PALE))


def squared(side, paper=WHITE, ink=BLUE):
    return side, side, paper, rect(0, 0, side, 1, ink) + rect(0, 0, 1, side, ink)


def graph_paper(step):
    side = step * 10
    fine = "".join(rect(0, at, side, 1, PALE) + rect(at, 0, 1, side, PALE) for at in range(step, side, step))
    return side, side, WHITE, fine + squared(side)[3]


def dotted(side):
    return side, side, WHITE, dots([(side / 2, side / 2)], 1.8, GREY)


def isometric(side):
    height = round(side * 3 ** 0.5 / 4) * 4
    return side, height, WHITE, dots([(side / 4, height / 4), (side * 3 / 4, height * 3 / 4)], 1.8, GREY)


def staves(gap, count=1):
    """One stave, or a system of several, with room for ledger lines."""
    lines = [gap * (3 + stave * 8 + line) for stave in range(count) for line in range(5)]
    return STRIP, lines[-1] + gap * (2 + count), WHITE, "".join(rule(y, GREY) for y in lines)


def chequered(side, colour):
    return side * 2, side * 2, WHITE, rect(0, 0, side, side, colour) + rect(side, side, side, side, colour)


def gingham(colour):
    return 64, 64, WHITE, f'<g opacity="0.25">{rect(0, 0, 32, 64, colour)}</g><g opacity="0.25">{rect(0, 0, 64, 32, colour)}</g>'


def stars():
    star = "M0-9 2.6-3.6 8.6-2.8 4.3 1.4 5.3 7.3 0 4.5-5.3 7.3-4.3 1.4-8.6-2.8-2.6-3.6Z"
    places = [(30, 34, 1), (122, 20, 0.5), (176, 72, 0.8), (84, 96, 0.6), (22, 150, 0.5), (138, 160, 1)]
    return 200, 200, "#1b2a52", "".join(
        f'<path d="{star}" fill="#fcd860" transform="translate({x} {y}) scale({size})"/>' for x, y, size in places)


def waves():
    return 64, 40, "#e3f4fb", '<path d="M-32 20q16 16 32 0t32 0 32 0 32 0" fill="none" stroke="#aedbf0" stroke-width="3"/>'


def sizes(name, titles, tile, values):
    """The same paper in three sizes."""
    return [(f"{name}-{value}", {locale: f"{texts(titles)[locale]} ({texts(size)[locale]})" for locale in LOCALES},
             tile(value)) for size, value in zip((SMALL, MEDIUM, LARGE), values, strict=True)]


def one(name, titles, tile):
    return [(name, texts(titles), tile)]


COLOURS = [
    ("#fffbe8", "Cream|Crème|Creme|Creme|Krem|Gräddvit"),
    ("#fff3b0", "Yellow|Geel|Gelb|Gul|Gul|Gul"),
    ("#ffdcb5", "Orange|Oranje|Orange|Orange|Oransje|Orange"),
    ("#ffd6e0", "Pink|Roze|Rosa|Lyserød|Rosa|Rosa"),
    ("#e4d7f5", "Lilac|Lila|Flieder|Lilla|Lilla|Lila"),
    ("#d3e8fb", "Light blue|Lichtblauw|Hellblau|Lyseblå|Lyseblå|Ljusblå"),
    ("#d6f2d0", "Light green|Lichtgroen|Hellgrün|Lysegrøn|Lysegrønn|Ljusgrön"),
    ("#e6e8eb", "Grey|Grijs|Grau|Grå|Grå|Grå"),
    ("#c8372d", "Red|Rood|Rot|Rød|Rød|Röd"),
    ("#1b3a66", "Dark blue|Donkerblauw|Dunkelblau|Mørkeblå|Mørkeblå|Mörkblå"),
    (BOARD, "Blackboard green|Schoolbordgroen|Tafelgrün|Tavlegrøn|Tavlegrønn|Tavelgrön"),
    ("#1c1c1e", "Black|Zwart|Schwarz|Sort|Svart|Svart"),
]

# The board offers margin and writing direction for the first two categories only: those are the writing papers.
CATEGORIES = [
    ("Lines|Lijnen|Linien|Linjer|Linjer|Linjer", "CategoryLines",
     sizes("lined", "Lined|Gelinieerd|Liniert|Linjeret|Linjert|Linjerat", lined, (32, 48, 72))
     + sizes("handwriting", "Handwriting lines|Schrijflijnen|Schreiblinien|Skrivelinjer|Skrivelinjer|Skrivlinjer",
             handwriting, (18, 24, 36))
     + one("lined-cream", "Lined, cream|Gelinieerd, crème|Liniert, creme|Linjeret, creme|Linjert, krem|"
           "Linjerat, gräddvitt", lined(48, "#fffbe8"))
     + one("lined-board", "Lined blackboard|Schoolbord met lijnen|Linierte Tafel|Linjeret tavle|Linjert tavle|"
           "Linjerad tavla", lined(48, BOARD, "#7d9b8f"))),
    ("Squares|Ruitjes|Karos|Tern|Ruter|Rutor", "CategorySquares",
     sizes("squared", "Squared|Ruitjes|Kariert|Ternet|Rutet|Rutat", squared, (16, 32, 64))
     + sizes("dotted", "Dots|Stippen|Punkte|Prikker|Prikker|Prickar", dotted, (24, 32, 64))
     + one("graph", "Graph paper|Grafiekpapier|Millimeterpapier|Millimeterpapir|Millimeterpapir|Millimeterpapper",
           graph_paper(8))
     + one("isometric", "Isometric dots|Isometrische stippen|Isometrische Punkte|Isometriske prikker|"
           "Isometriske prikker|Isometriska prickar", isometric(44))
     + one("squared-board", "Squared blackboard|Schoolbord met ruitjes|Karierte Tafel|Ternet tavle|Rutet tavle|"
           "Rutad tavla", squared(32, BOARD, "#5c7d70"))),
    ("Music|Muziek|Musik|Musik|Musikk|Musik", "CategoryMusic",
     sizes("stave", "Staves|Notenbalken|Notenlinien|Nodelinjer|Notelinjer|Notlinjer", staves, (12, 18, 24))
     + one("grand-stave", "Piano staves|Pianobalken|Klaviersystem|Klaversystem|Pianosystem|Pianosystem",
           staves(15, 2))),
    ("Colours|Kleuren|Farben|Farver|Farger|Färger", "CategoryColours",
     [(f"colour-{colour}", texts(titles), (STRIP, STRIP, colour, "")) for colour, titles in COLOURS]),
    ("Patterns|Patronen|Muster|Mønstre|Mønstre|Mönster", "CategoryPatterns",
     one("stars", "Starry sky|Sterrenhemel|Sternenhimmel|Stjernehimmel|Stjernehimmel|Stjärnhimmel", stars())
     + one("waves", "Waves|Golven|Wellen|Bølger|Bølger|Vågor", waves())
     + one("chequered", "Chessboard|Schaakbord|Schachbrett|Skakbræt|Sjakkbrett|Schackbräde", chequered(64, "#dfe6ee"))
     + one("gingham", "Tablecloth|Tafelkleed|Tischdecke|Dug|Duk|Bordsduk", gingham("#e2574c"))
     + one("polka", "Polka dots|Noppen|Tupfen|Polkaprikker|Polkaprikker|Polkaprickar",
           (64, 64, "#fff8dc", dots([(16, 16), (48, 48)], 7, "#fde08a")))
     + one("stripes", "Stripes|Strepen|Streifen|Striber|Striper|Ränder",
           (64, 64, WHITE, rect(0, 0, 32, 64, "#e5f3e1")))),
]


# Lessons name a built-in background by its number, counted from 1 in this list; a number never passes to another
# paper, so new papers go at the end.
NUMBERED = (
    "lined-32", "lined-48", "lined-72", "handwriting-18", "handwriting-24", "handwriting-36", "lined-cream",
    "lined-board", "squared-16", "squared-32", "squared-64", "dotted-24", "dotted-32", "dotted-64", "graph",
    "isometric", "squared-board", "stave-12", "stave-18", "stave-24", "grand-stave", "colour-#fffbe8",
    "colour-#fff3b0", "colour-#ffdcb5", "colour-#ffd6e0", "colour-#e4d7f5", "colour-#d3e8fb", "colour-#d6f2d0",
    "colour-#e6e8eb", "colour-#c8372d", "colour-#1b3a66", "colour-#27493c", "colour-#1c1c1e", "stars", "waves",
    "chequered", "gingham", "polka", "stripes",
)


def _svg(width, height, content):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{content}</svg>'


def build(out: Path) -> None:
    catalogue = Catalogue()
    for titles, icon, papers in CATEGORIES:
        category = catalogue.category(titles, icon)
        for name, paper_titles, (width, height, paper, marks) in papers:
            item_id = catalogue.item(name, category, paper_titles)
            tile = rect(0, 0, width, height, paper) + marks
            pattern = f'<pattern id="tile" width="{width}" height="{height}" patternUnits="userSpaceOnUse">{tile}</pattern>'
            write_file(out / f"backgrounds/{item_id}.svg", _svg(width, height, tile))
            if name in NUMBERED:
                write_file(out / f"backgrounds/{NUMBERED.index(name) + 1}.svg", _svg(width, height, tile))
            write_file(out / f"backgrounds/{item_id}-preview.svg",
                       _svg(PREVIEW, PREVIEW, pattern + rect(0, 0, PREVIEW, PREVIEW, "url(#tile)")))
    missing = set(NUMBERED) - {name for _, _, papers in CATEGORIES for name, _, _ in papers}
    if missing:
        raise ValueError(f"numbered backgrounds that are no more: {sorted(missing)}")
    catalogue.write(out / "backgrounds.json")
