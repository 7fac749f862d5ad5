#!/usr/bin/env python3
"""Writes the figures of the exercise into the configuration of tool.json beside it. Each figure is drawn as two grids
of 40-pixel cells: one of shapes and one of colours. Run it again after changing a figure."""

import json
from pathlib import Path

# A cell's character: shape index and turn in degrees.
SHAPES = {
    "A": (0, 0), "V": (0, 180), ">": (0, 90), "<": (0, 270),
    "#": (1, 0), "D": (1, 45),
    "/": (2, 0), "\\": (6, 0),
    "L": (3, 0), "F": (3, 90), "7": (3, 180), "J": (3, 270),
    "-": (4, 0), "|": (4, 90),
    "O": (5, 0),
}
# A colour's letter: its entry of the shared palette.
COLOURS = {
    "r": 20, "p": 21, "u": 22, "b": 23, "c": 24, "m": 25, "g": 26, "l": 27, "y": 28, "o": 29,
    "R": 30, "P": 31, "U": 32, "B": 33, "C": 34, "M": 35, "G": 36, "L": 37, "Y": 38, "O": 39,
    "n": 49, "w": 50, "s": 53, "k": 57,
}
CELL = 40

FIGURES = [
    # Four to eight shapes.
    ("house", ["JL", "##", "##"], ["rr", "yy", "bb"]),
    ("tree", [".A.", "AAA", ".|."], [".g.", "GgG", ".n."]),
    ("rocket", [".A.", ".#.", ".#.", "J#L", ".V."], [".r.", ".w.", ".b.", "rbr", ".o."]),
    ("sailing boat", ["..L", ".JL", "7##F"], ["..y", ".ry", "nnnn"]),
    ("fish", [".L..", ">##>", ".F.."], [".o..", "oyyo", ".o.."]),
    ("flower", [".O.", "O#O", ".O.", ".|."], [".p.", "pyp", ".p.", ".G."]),
    ("car", [".##.", "####", "O..O"], [".cc.", "rrrr", "k..k"]),
    ("diamond", ["7F", "JL"], ["rb", "gy"]),
    ("ice cream", ["O", "O", "O", "V"], ["r", "w", "p", "Y"]),
    # Nine to sixteen shapes.
    ("big house", ["..A..", ".J#L.", "J###L", ".###.", ".#|#."], ["..R..", ".rrr.", "rrrrr", ".yby.", ".yny."]),
    ("castle", ["#.#.#", "#####", "#####"], ["s.s.s", "sssss", "sbsbs"]),
    ("rocket with fins", [".A.", ".#.", ".O.", ".#.", "J#L", "J.L", ".V."],
     [".r.", ".w.", ".c.", ".w.", "rwr", "r.r", ".o."]),
    ("dog", ["F....", "##...", ".####", ".|..|"], ["n....", "OO...", ".OOOO", ".n..n"]),
    ("train", ["|.....", "##.##.", "######", "O.O.O."], ["k.....", "rr.bb.", "ggyyll", "k.k.k."]),
    ("owl", ["A.A", "O#O", "###", "#V#"], ["n.n", "wnw", "OOO", "OoO"]),
    ("ship", ["..L..", ".JL..", ".JLL.", "7###F"], ["..w..", ".ww..", ".wwr.", "BBBBB"]),
    ("cat", ["A.A..", "###..", ".###/", ".#.#."], ["o.o..", "ooo..", ".oooo", ".o.o."]),
    ("butterfly", ["7.F", "JOL", "7|F", "J.L"], ["p.p", "pnp", "unu", "u.u"]),
    # Seventeen to twenty-four shapes.
    ("palace", ["A.A.A", "#.#.#", "#####", "##|##", "#####"], ["r.r.r", "s.s.s", "sssss", "ssnss", "sssss"]),
    ("space rocket", ["..A..", ".J#L.", ".###.", ".#O#.", ".###.", "J###L", "J.V.L"],
     ["..r..", ".rwr.", ".www.", ".wcw.", ".www.", "bwwwb", "b.o.b"]),
    ("steam train", ["|......", "##..##.", "##.###.", "#######", "O.O.O.O"],
     ["k......", "BB..yy.", "BB.yyy.", "BBBrrrr", "k.k.k.k"]),
    ("turtle", ["..###..", ".#####.", "O#####>", ".|...|."], ["..GGG..", ".GLGLG.", "lGGGGGl", ".l...l."]),
    ("big ship", ["...L...", "..JL...", ".JJLL..", "7#####F", ".-----."],
     ["...w...", "..ww...", ".wwrr..", "BBBBBBB", ".CCCCC."]),
    ("village", ["JL.JL", "##.##", "##.##", "-----"], ["rr.uu", "yy.bb", "yy.bb", "GGGGG"]),
    ("robot", [".O.", "###", "D#D", "###", "|.|", "#.#"], [".r.", "sss", "cbc", "sss", "k.k", "k.k"]),
    ("giraffe", ["F#...", ".|...", ".|...", ".####/", ".####.", ".|..|.", ".|..|."],
     ["nY...", ".Y...", ".Y...", ".YnYYn", ".nYnY.", ".Y..Y.", ".Y..Y."]),
    ("bus", ["------", "######", "######", ".O..O."], ["yyyyyy", "cccccc", "yyyyyy", ".k..k."]),
]


def figure_text(shapes, colours):
    entries = []
    for row, (shape_row, colour_row) in enumerate(zip(shapes, colours, strict=True)):
        for column, (shape, colour) in enumerate(zip(shape_row, colour_row, strict=True)):
            if shape == ".":
                continue
            index, turn = SHAPES[shape]
            entries.append(f"{column * CELL},{row * CELL},{index},{COLOURS[colour]},{turn},0")
    return ";".join(entries) + ";", len(entries)


def main():
    path = Path(__file__).with_name("tool.json")
    tool = json.loads(path.read_text())
    figures = []
    for name, shapes, colours in FIGURES:
        text, count = figure_text(shapes, colours)
        figures.append({"naam": name, "vormen": count, "figuren": text})
    tool.setdefault("config", {})["figuurVorm"] = figures
    path.write_text(json.dumps(tool, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
