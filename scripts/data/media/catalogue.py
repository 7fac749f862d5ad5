"""What the media libraries share: translated texts and the catalogue file that the services read."""

import json
import zlib
from pathlib import Path

LOCALES = ("en_GB", "nl_NL", "de_DE", "da_DK", "nb_NO", "sv_SE")


def texts(row: str) -> dict[str, str]:
    """Turns "English|Dutch|German|Danish|Norwegian|Swedish" into a table by locale."""
    return dict(zip(LOCALES, row.split("|"), strict=True))


def stable_id(name: str) -> int:
    """Documents refer to items by id, so an id follows from the item's name and never from its position."""
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def write_file(path: Path, content: str | bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content.encode() if isinstance(content, str) else content)


def write_json(path: Path, value) -> None:
    write_file(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


class Catalogue:
    """Two levels of categories and the items in them."""

    def __init__(self):
        self.categories = []
        self.items = []

    def category(self, titles: str, icon: str = "", parent: dict | None = None) -> dict:
        siblings = parent["children"] if parent else self.categories
        number = len(siblings) + 1
        category = {
            "id": parent["id"] + number if parent else number * 100,
            "icon": icon,
            "titles": texts(titles),
            "children": [],
        }
        siblings.append(category)
        return category

    def item(self, name: str, category: dict, titles: dict[str, str], /, **more) -> int:
        item_id = stable_id(name)
        self.items.append({"id": item_id, "category": category["id"], "titles": titles, **more})
        return item_id

    def write(self, path: Path) -> None:
        if len({item["id"] for item in self.items}) != len(self.items):
            raise ValueError(f"two items of {path.name} share an id")
        write_json(path, {"categories": self.categories, "items": self.items})
