"""Writes the icon library from the icon tables and our own drawings."""

from xml.etree import ElementTree

import libraries
import svg
from sources import Job, read_json

SIZE = 27


def add_icon(root, name, entry):
    """Adds a symbol that shows a package picture, centred in its box."""
    entry = {"picture": entry} if isinstance(entry, str) else entry
    width, height = entry.get("size", (SIZE, SIZE))
    side = max(width, height) * entry.get("zoom", 1)
    symbol = ElementTree.SubElement(root, "symbol", id=name, viewBox=f"0 0 {width} {height}")
    box = {"x": (width - side) / 2, "y": (height - side) / 2, "width": side, "height": side}
    ElementTree.SubElement(symbol, "use", {key: f"{value:g}" for key, value in box.items()}, href=entry["picture"])


def icon_library(sources, tables, drawings):
    root = ElementTree.Element("svg")
    for path in drawings:
        root.extend(svg.parse(path))
    names = {symbol.get("id") for symbol in root.iter("symbol")}
    for path in tables:
        for name, entry in read_json(path).items():
            if name not in names:
                names.add(name)
                add_icon(root, name, entry)
    svg.resolve_pictures(root, sources.packages, "the icon tables")
    return {"icons/icons.svg": svg.to_text(root)}


def jobs(sources):
    tables, drawings = sources.named("icons.json"), sources.named(libraries.ICON_DRAWINGS)
    yield Job("icons", tables + drawings, lambda: icon_library(sources, tables, drawings))
