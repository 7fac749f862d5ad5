"""Writes the predefined timelines of the timeline tool from their tables.

A table `src/tools/<name>/timelines/<file>.json` becomes `tablet_assets/assetLibrary/timelines/<file>.xml`, in the
timeline XML that the tool reads and writes. An anchor's picture names an illustration of the services' library; the
table gives its name, and its media key is worked out as the services work it out, so that it stays theirs.
"""
import json
import sys
from functools import partial
from pathlib import Path

from sources import DataError, Job, read_json

sys.path.insert(0, str(Path(__file__).parent / "media"))
from catalogue import stable_id  # noqa: E402
from illustrations import NOT_FOR_THE_CLASSROOM  # noqa: E402

FOLDER = "tablet_assets/assetLibrary/timelines"
VERSION = "1.0.0.2"
ART = "@iconify-json/fluent-emoji-flat/icons.json"


def cdata(text):
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def element(name, content):
    return f"<{name}>{content}</{name}>"


def whole(path, row, key):
    value = row.get(key)
    if not isinstance(value, int) or isinstance(value, bool):
        raise DataError(path, f'"{row.get("title", "?")}" needs a whole number as "{key}"')
    return value


def area_element(path, area):
    return element("timeArea", "".join([
        element("firstDay", 1), element("firstMonth", 1), element("firstYear", whole(path, area, "from")),
        element("endDay", 1), element("endMonth", 1), element("endYear", whole(path, area, "to")),
        element("text", cdata(area["title"])), element("color", whole(path, area, "color"))]))


def anchor_element(path, anchor, pictures):
    picture = anchor.get("picture", "")
    if picture not in pictures or picture in NOT_FOR_THE_CLASSROOM:
        raise DataError(path, f'"{anchor["title"]}" names "{picture}", which is no illustration of the library')
    year = whole(path, anchor, "year")
    return element("anchor", "".join([
        element("thickness", anchor.get("size", 14)), element("color", anchor.get("color", 0xFFFFFF)),
        element("day", 1), element("month", 1), element("year", year),
        element("dayTo", 0), element("monthTo", 0), element("yearTo", anchor.get("yearTo", year)),
        element("yearOnlyMode", "true"),
        element("bitmapURL", f"illustration-{stable_id(picture)}"), element("youtubeID", "null"),
        element("link", escaped(anchor["link"])),
        element("text", cdata(anchor["title"])), element("description", cdata(anchor["description"]))]))


def timeline(sources, path):
    table = read_json(path)
    pictures = json.loads((sources.packages / ART).read_text(encoding="utf-8"))["icons"]
    areas = "".join(area_element(path, area) for area in table.get("areas", []))
    anchors = "".join(anchor_element(path, anchor, pictures) for anchor in table.get("anchors", []))
    text = "<xml>" + element("timeline", "".join([
        element("title", cdata(table["title"])), element("color", whole(path, table, "color")),
        element("version", VERSION), element("firstYear", whole(path, table, "firstYear")),
        element("endYear", whole(path, table, "endYear")),
        element("timeAreas", areas), element("anchors", anchors)])) + "</xml>"
    return {f"{FOLDER}/{path.stem}.xml": text}


def jobs(sources):
    for path in sources.files:
        if path.suffix == ".json" and path.parent.name == "timelines" and sources.parts(path)[0] == "tools":
            yield Job("/".join(sources.parts(path)), [path, sources.packages / ART], partial(timeline, sources, path))
