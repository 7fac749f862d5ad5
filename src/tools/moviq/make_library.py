#!/usr/bin/env python3
"""Writes library.svg beside it from the levels of tool.json: the tiles, the cards, the run buttons, the four
characters, a thumbnail of every level and the tool's own. Run it again after changing a level or a drawing."""

import json
from collections import deque
from pathlib import Path

HERE = Path(__file__).parent
GRASS, GRASS_DARK = "#8CC665", "#7AB653"
CELL_COLOURS = {".": GRASS, "#": "#3E8A3A", "~": "#4FA3E0", "S": "#FFD54A", "G": "#E8453C", "*": "#FFB000"}
CHARACTERS = ["robot", "fox", "penguin", "lady-beetle"]
STEPS = {"up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0)}


def check(level, index):
    """Every level can be won: the flag and each star lie on one walkable area with the start."""
    grid = level["grid"]
    cells = {(x, y): cell for y, row in enumerate(grid) for x, cell in enumerate(row)}
    assert all(len(row) == len(grid[0]) for row in grid), f"level {index}: rows of other lengths"
    start = next((at for at, cell in cells.items() if cell == "S"), (0, 1))
    seen, todo = {start}, deque([start])
    while todo:
        x, y = todo.popleft()
        for dx, dy in STEPS.values():
            nxt = (x + dx, y + dy)
            if cells.get(nxt, "#") not in "#~" and nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    needed = [at for at, cell in cells.items() if cell in "G*"]
    assert all(at in seen for at in needed), f"level {index} cannot be won"


def grass(extra=""):
    tufts = "".join(
        f'<path d="M{x} {y}l3-7l3 7M{x + 8} {y}l2-5l2 5" fill="none" stroke="{GRASS_DARK}" stroke-width="2" '
        'stroke-linecap="round"/>'
        for x, y in [(14, 30), (62, 22), (30, 78), (74, 70)]
    )
    return f'<rect width="100" height="100" fill="{GRASS}"/>{tufts}{extra}'


def emoji(name, x=10, y=10, size=80):
    return f'<use href="emoji:{name}" x="{x}" y="{y}" width="{size}" height="{size}"/>'


def tiles():
    water = (
        '<rect width="100" height="100" fill="#4FA3E0"/>'
        + "".join(
            f'<path d="M{x} {y}q8-8 16 0t16 0" fill="none" stroke="#BFE3FA" stroke-width="4" stroke-linecap="round"/>'
            for x, y in [(10, 30), (50, 55), (16, 80)]
        )
    )
    start = grass('<circle cx="50" cy="58" r="32" fill="#FFD54A" stroke="#E0A800" stroke-width="4"/>'
                  '<circle cx="50" cy="58" r="16" fill="#FFF3C4"/>')
    return {
        "MoviqTileGrass": grass(),
        "MoviqTileTree": grass(emoji("deciduous-tree", 4, 0, 92)),
        "MoviqTileWater": water,
        "MoviqTileStart": start,
        "MoviqTileGoal": grass(emoji("chequered-flag", 14, 6, 76)),
        "MoviqTileStar": emoji("star", 0, 0, 100),
    }


def card(colour, inner):
    return (f'<rect x="0.5" y="0.5" width="26" height="26" rx="5" fill="{colour}" stroke="#FFFFFF" stroke-width="1"/>'
            f"{inner}")


def arrow(rotation):
    return (f'<path d="M13.5 5L21 13h-5v9h-5v-9H6z" fill="#FFFFFF" transform="rotate({rotation} 13.5 13.5)"/>')


def cards():
    again = lambda n: (  # noqa: E731
        '<path d="M8 10a6 6 0 1 1 0 7" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round"/>'
        '<path d="M4 8l4.5 3.5l1-5z" fill="#FFFFFF"/>'
        f'<text x="19" y="18" font-size="11" font-family="Ubuntu_Medium" fill="#FFFFFF" text-anchor="middle">×{n}</text>'
    )
    return {
        "MoviqCardUp": card("#2266AF", arrow(0)),
        "MoviqCardRight": card("#2E8A3A", arrow(90)),
        "MoviqCardDown": card("#C8661A", arrow(180)),
        "MoviqCardLeft": card("#7A3E9D", arrow(270)),
        "MoviqCardRepeat2": card("#B83D78", again(2)),
        "MoviqCardRepeat3": card("#9A2F4C", again(3)),
    }


def buttons():
    return {
        "MoviqStart": '<path d="M8 5.5L21 13.5L8 21.5z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" '
        'stroke-linejoin="round"/>',
        "MoviqStop": '<rect x="7" y="7" width="13" height="13" rx="2" fill="#FFFFFF"/>',
        "MoviqForward": '<path d="M4 7L13 13.5L4 20zM13 7L22 13.5L13 20z" fill="#FFFFFF" stroke="#FFFFFF" '
        'stroke-width="1.5" stroke-linejoin="round"/>',
        "MoviqTrashDrop": '<rect width="64" height="31" rx="6" fill="#FDE4E1" stroke="#E8453C" stroke-width="2" '
        'stroke-dasharray="5 3"/><use href="mdi:trash-can" x="20" y="3" width="25" height="25" fill="#E8453C"/>',
        "MoviqCaseLevel": emoji("chequered-flag", 0, 0, 24),
        "MoviqCaseStar": emoji("star", 0, 0, 22),
        "MoviqCheer": emoji("partying-face", 0, 0, 64),
        "MoviqOops": emoji("thinking-face", 0, 0, 64),
    }


def character(name):
    # The origin is at the feet, in the middle, so that it stands on a tile.
    shadow = '<ellipse cx="0" cy="-3" rx="28" ry="6" fill="#000000" fill-opacity="0.18"/>'
    return f'{shadow}<use href="emoji:{name}" x="-40" y="-80" width="80" height="80"/>'


def level_thumb(level, number):
    """The level's grid in small, in a white frame of 140 by 82, with its number."""
    grid = level["grid"]
    width, height, inner_width, inner_height = 140, 82, 128, 70
    cell = min(inner_width / len(grid[0]), inner_height / len(grid))
    left, top = (width - cell * len(grid[0])) / 2, (height - cell * len(grid)) / 2
    rects = "".join(
        f'<rect x="{left + x * cell + 0.4:.2f}" y="{top + y * cell + 0.4:.2f}" width="{cell - 0.8:.2f}" '
        f'height="{cell - 0.8:.2f}" fill="{CELL_COLOURS[c]}"/>'
        for y, row in enumerate(grid) for x, c in enumerate(row)
    )
    badge = (f'<circle cx="127" cy="13" r="11" fill="#2266AF" stroke="#FFFFFF" stroke-width="2"/>'
             f'<text x="127" y="18" font-size="14" font-family="Ubuntu_Medium" fill="#FFFFFF" '
             f'text-anchor="middle">{number}</text>')
    return (f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" rx="5" fill="#FFFFFF" stroke="#90B2D7" '
            f'stroke-width="2"/>{rects}{badge}')


def thumbnail():
    grid = ["S..#....", "..*#..G.", "........"]
    cell = 36
    rects = "".join(
        f'<g transform="translate({6 + x * cell} {60 + y * cell}) scale(0.36)">{tiles()[name]}</g>'
        for y, row in enumerate(grid) for x, c in enumerate(row)
        for name in [{".": "MoviqTileGrass", "#": "MoviqTileTree", "S": "MoviqTileStart", "G": "MoviqTileGoal",
                      "*": "MoviqTileGrass"}[c]]
    )
    star = f'<g transform="translate({6 + 2 * cell} {60 + cell}) scale(0.36)">{tiles()["MoviqTileStar"]}</g>'
    cards_row = "".join(
        f'<g transform="translate({40 + i * 34} 14) scale(1.1)">{cards()[name]}</g>'
        for i, name in enumerate(["MoviqCardRight", "MoviqCardRight", "MoviqCardDown", "MoviqCardRepeat2"])
    )
    hero = f'<g transform="translate({6 + cell / 2} {60 + cell - 2}) scale(0.42)">{character("robot")}</g>'
    return (f'<symbol id="Moviq_thumbnail" viewBox="0 0 300 225"><rect width="300" height="225" rx="12" '
            f'fill="#DEE8F3"/>{rects}{star}{hero}{cards_row}</symbol>')


def main():
    config = json.loads((HERE / "tool.json").read_text())["config"]
    for index, level in enumerate(config["levels"]):
        check(level, index)
    symbols = {**tiles(), **cards(), **buttons()}
    symbols |= {f"MoviqCharacter{i}": character(name) for i, name in enumerate(CHARACTERS)}
    symbols |= {f"MoviqLevelThumb{i}": level_thumb(level, i + 1) for i, level in enumerate(config["levels"])}
    text = "\n  ".join(f'<symbol id="{name}">{body}</symbol>' for name, body in symbols.items())
    (HERE / "library.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg">\n  {text}\n  {thumbnail()}\n</svg>\n')


if __name__ == "__main__":
    main()
