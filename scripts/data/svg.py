"""Reads and writes SVG, and takes pictures from the art packages."""

import copy
import json
import re
from functools import cache
from xml.etree import ElementTree

from sources import DataError

NAMESPACE = "http://www.w3.org/2000/svg"
EMOJI_SIZE = 32
LOCAL_URL = re.compile(r"url\(#([^)]+)\)")


def without_namespaces(root):
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
    return root


def parse(path):
    try:
        return without_namespaces(ElementTree.parse(path).getroot())
    except ElementTree.ParseError as error:
        raise DataError(path, error) from None


def to_text(root):
    root.set("xmlns", NAMESPACE)
    return ElementTree.tostring(root, encoding="unicode") + "\n"


def load(path, packages):
    root = parse(path)
    resolve_pictures(root, packages, path)
    return root


@cache
def emoji_set(packages):
    return json.loads((packages / "@iconify-json/fluent-emoji-flat/icons.json").read_text(encoding="utf-8"))


def package_picture(packages, reference):
    """The root element of "mdi:name", "emoji:name" or "flag:code", or None."""
    package, _, name = reference.partition(":")
    if package == "emoji":
        pictures = emoji_set(packages)
        picture = pictures["icons"].get(pictures.get("aliases", {}).get(name, {}).get("parent", name))
        if not picture:
            return None
        box = f"0 0 {picture.get('width', EMOJI_SIZE)} {picture.get('height', EMOJI_SIZE)}"
        return ElementTree.fromstring(f'<svg viewBox="{box}">{picture["body"]}</svg>')
    folder = {"mdi": "@mdi/svg/svg", "flag": "flag-icons/flags/4x3"}.get(package)
    path = packages / f"{folder}/{name}.svg"
    return parse(path) if folder and path.is_file() else None


def as_group(picture, identifier, clipped):
    """A picture as a group whose inner ids cannot clash with those of other pictures."""
    for element in picture.iter():
        for name, value in element.attrib.items():
            if name == "id":
                element.set(name, f"{identifier}.{value}")
            elif name == "href":
                element.set(name, f"#{identifier}.{value[1:]}")
            else:
                element.set(name, LOCAL_URL.sub(rf"url(#{identifier}.\1)", value))
    group = ElementTree.Element("g", id=identifier)
    group.extend(picture)
    if clipped:
        _, _, width, height = picture.get("viewBox").split()
        clip = ElementTree.SubElement(group, "clipPath", id=f"{identifier}.edge")
        ElementTree.SubElement(clip, "rect", width=width, height=height)
        group.set("clip-path", f"url(#{identifier}.edge)")
    return group


def fit(use, view_box):
    """Turns the box of a <use> into a transform that centres the picture in it."""
    _, _, own_width, own_height = map(float, view_box.split())
    x, y, width, height = (float(use.attrib.pop(name, 0)) for name in ("x", "y", "width", "height"))
    scale = min([size / own for size, own in ((width, own_width), (height, own_height)) if size], default=1)
    x += (width - own_width * scale) / 2 if width else 0
    y += (height - own_height * scale) / 2 if height else 0
    # A named picture keeps scale 1 and has its origin at the corner of its box, as any other named child.
    holder_x, holder_y = (x, y) if "data-name" in use.attrib else (0, 0)
    placed = f"translate({x - holder_x:g} {y - holder_y:g}) scale({scale:g})"
    ElementTree.SubElement(use, "use", href=use.attrib.pop("href"), transform=placed)
    use.tag = "g"
    if holder_x or holder_y:
        use.set("transform", f"{use.get('transform', '')} translate({holder_x:g} {holder_y:g})".strip())


def resolve_pictures(root, packages, origin):
    """Copies the package pictures that <use> elements name into the document, each once."""
    definitions = ElementTree.Element("defs")
    view_boxes = {}
    for use in [use for use in root.iter("use") if not use.get("href", "#").startswith("#")]:
        reference = use.get("href")
        identifier = reference.replace(":", ".")
        if identifier not in view_boxes:
            picture = package_picture(packages, reference)
            if picture is None:
                raise DataError(origin, f'no art package has the picture "{reference}"')
            view_boxes[identifier] = picture.get("viewBox")
            definitions.append(as_group(picture, identifier, clipped=reference.startswith("flag:")))
        use.set("href", f"#{identifier}")
        fit(use, view_boxes[identifier])
    if view_boxes:
        root.append(definitions)


def references(element):
    for inner in element.iter():
        for name, value in inner.attrib.items():
            yield from [value[1:]] if name == "href" else LOCAL_URL.findall(value)


def is_shown_at_first(element):
    first_frame = re.split(r"[ ,-]", element.get("data-frame", "1"))[0]
    return first_frame == "1" and "up" in element.get("data-state", "up") and "data-hit" not in element.attrib


def first_look(element):
    """A copy for any SVG reader: first frames and up states only, and symbols that do not cut off their content."""
    element = copy.deepcopy(element)
    for parent in list(element.iter()):
        parent[:] = filter(is_shown_at_first, parent)
    if element.tag == "symbol":
        element.set("overflow", "visible")
    return element


def standalone(root, name, origin):
    """The symbol of that name as a picture of its own, with all that it refers to; None when there is none."""
    by_id = {element.get("id"): element for element in root.iter() if "id" in element.attrib}
    if name not in by_id:
        return None
    if "viewBox" not in by_id[name].attrib:
        raise DataError(origin, f'the symbol "{name}" needs a viewBox')
    body = first_look(by_id[name])
    view_box = body.attrib.pop("viewBox")
    body.tag = "g"
    _, _, width, height = view_box.split()
    picture = ElementTree.Element("svg", root.attrib | {"viewBox": view_box, "width": width, "height": height})
    definitions = ElementTree.SubElement(picture, "defs")
    picture.append(body)
    while wanted := (set(references(picture)) & by_id.keys()) - {inner.get("id") for inner in picture.iter()}:
        definitions.append(first_look(by_id[min(wanted)]))
    view_boxes = {f"#{symbol.get('id')}": symbol.get("viewBox") for symbol in picture.iter("symbol")}
    for use in picture.iter("use"):
        # Without a size of its own, a nested symbol keeps its coordinates.
        if (box := view_boxes.get(use.get("href"))) and "width" not in use.attrib:
            left, top, box_width, box_height = box.split()
            use.attrib |= {"width": box_width, "height": box_height}
            use.attrib |= {"x": f"{float(use.get('x', 0)) + float(left):g}", "y": f"{float(use.get('y', 0)) + float(top):g}"}
    return to_text(picture)
