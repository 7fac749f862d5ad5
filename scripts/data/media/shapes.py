"""The shapes of the shape tool, in toolbar order. Every path starts at 0 on both axes, as the fitting expects."""

import math
import xml.etree.ElementTree as xml
from pathlib import Path

from catalogue import write_file

RECTANGLE = "M0 0 400 0 400 400 0 400Z"
ELLIPSE = "M0 200A200 200 0 0 1 400 200A200 200 0 0 1 0 200Z"


def polygon(corners, radii=(200,), turn=0.0):
    """A regular polygon, or a star when the corners alternate between two radii."""
    angles = [2 * math.pi * (i + turn) / corners for i in range(corners)]
    points = [(radii[i % len(radii)] * math.sin(a), -radii[i % len(radii)] * math.cos(a)) for i, a in enumerate(angles)]
    left, top = map(min, zip(*points))
    return "M" + " ".join(f"{x - left:.2f} {y - top:.2f}" for x, y in points) + "Z"


# Name, flags and path.
SHAPES = [
    ("rectangle", [], "M0 0 400 0 400 280 0 280Z"),
    ("square", ["constrain"], RECTANGLE),
    ("circle", ["constrain", "centerAroundPivot"], ELLIPSE),
    ("ellipse", [], "M0 130A200 130 0 0 1 400 130A200 130 0 0 1 0 130Z"),
    ("triangle", [], polygon(3)),
    ("rightTriangle", [], "M0 0 400 400 0 400Z"),
    ("roundedRectangle", [], "M50 0H350Q400 0 400 50V230Q400 280 350 280H50Q0 280 0 230V50Q0 0 50 0Z"),
    ("diamond", [], "M150 0 300 200 150 400 0 200Z"),
    ("parallelogram", [], "M100 0 400 0 300 240 0 240Z"),
    ("trapezium", [], "M100 0 300 0 400 240 0 240Z"),
    ("pentagon", ["constrain"], polygon(5)),
    ("hexagon", ["constrain"], polygon(6, turn=0.5)),
    ("octagon", ["constrain"], polygon(8, turn=0.5)),
    ("star", ["constrain"], polygon(10, (200, 80))),
    ("heart", [], "M200 90C180 30 140 0 100 0 45 0 0 45 0 110 0 210 130 290 200 360 270 290 400 210 400 110 "
                  "400 45 355 0 300 0 260 0 220 30 200 90Z"),
    ("arrow", [], "M0 80 240 80 240 0 400 140 240 280 240 200 0 200Z"),
    ("arrowDown", [], "M80 0 80 240 0 240 140 400 280 240 200 240 200 0Z"),
    ("speechBubble", [], "M50 0H350Q400 0 400 50V200Q400 250 350 250H170L70 340 90 250H50Q0 250 0 200V50Q0 0 50 0Z"),
    ("cross", ["linesOnly"], "M0 0 400 400M400 0 0 400"),
    ("tick", ["linesOnly"], "M0 180 130 320 400 0"),
]


def build(out: Path) -> None:
    root = xml.Element("shapes")
    for name, flags, data in SHAPES:
        attributes = {flag: str(flag in flags).lower() for flag in ("constrain", "centerAroundPivot", "linesOnly")}
        xml.SubElement(xml.SubElement(root, "shape", id=name, **attributes), "Path", data=data)
    write_file(out / "shapes.xml", xml.tostring(root, encoding="utf-8", xml_declaration=True))
