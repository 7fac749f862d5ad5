#!/usr/bin/env python3
"""Writes library.svg beside it: the thumbnails of the nineteen built-in pictures, drawn from the same scenes as the
pictures themselves, the reward's cup and star, and the tool's thumbnail. Run it again after changing a scene."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "scripts/data/media"))
import puzzles  # noqa: E402

LINE = "#90B2D7"


def piece_outline(x, y, s, tabs):
    """A classic piece of side s at (x, y); tabs is (top, right, bottom, left): 1 out, -1 in, 0 straight."""
    n = 0.3 * s
    top, right, bottom, left = tabs
    d = f"M{x} {y}"
    d += f"H{x + s / 2 - n / 2}" + (f"c{0} {-top * n * 0.9} {n} {-top * n * 0.9} {n} 0" if top else "") + f"H{x + s}"
    d += f"V{y + s / 2 - n / 2}" + (f"c{right * n * 0.9} 0 {right * n * 0.9} {n} 0 {n}" if right else "") + f"V{y + s}"
    d += f"H{x + s / 2 + n / 2}" + (f"c0 {bottom * n * 0.9} {-n} {bottom * n * 0.9} {-n} 0" if bottom else "") + f"H{x}"
    d += f"V{y + s / 2 + n / 2}" + (f"c{-left * n * 0.9} 0 {-left * n * 0.9} {-n} 0 {-n}" if left else "") + "z"
    return d


def thumbnail():
    pieces = [
        (40, 50, "#FFB347", (0, 1, -1, 0), 0), (150, 50, "#6CC24A", (0, 0, 1, -1), 0),
        (40, 160, "#4FA3E0", (1, -1, 0, 0), 0), (175, 150, "#E85D75", (-1, 0, 0, 1), 12),
    ]
    shapes = "".join(
        f'<path d="{piece_outline(x, y, 110, tabs)}" fill="{fill}" stroke="#fff" stroke-width="4" '
        f'transform="rotate({turn} {x + 55} {y + 55})"/>' for x, y, fill, tabs, turn in pieces)
    return (f'<symbol id="Puzzle_thumbnail" viewBox="0 0 320 240"><rect width="320" height="240" rx="18" '
            f'fill="#EAF3FB"/><g transform="translate(28 -10) scale(0.8)">{shapes}</g></symbol>')


def main():
    symbols = [
        f'<symbol id="Puzzle_predefined{n}" viewBox="0 0 {puzzles.SIZE} {puzzles.SIZE}">{puzzles.body(n)}</symbol>'
        for n in range(1, len(puzzles.SCENES) + 1)
    ]
    symbols.append('<symbol id="Puzzle_cup" viewBox="0 0 100 100"><use href="emoji:trophy" x="0" y="0" '
                   'width="100" height="100"/></symbol>')
    symbols.append('<symbol id="Puzzle_star" viewBox="0 0 100 100"><use href="emoji:glowing-star" x="0" y="0" '
                   'width="100" height="100"/></symbol>')
    symbols.append(thumbnail())
    text = '<svg xmlns="http://www.w3.org/2000/svg">\n' + "\n".join(symbols) + "\n</svg>\n"
    Path(__file__).with_name("library.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
