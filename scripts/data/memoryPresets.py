"""Writes the ready-made decks of the open memory game from their table.

A table `src/tools/<name>/presets/decks.json` becomes, for every locale, `tools/<id>/<locale>/presets.json` (the list
that the tool's preset box shows) and one file per deck beside it. A card's picture names an illustration of the
services' library; its media key is worked out as the services work it out, so that it stays theirs. Every card gets
both its picture and its word, so that a deck serves each card type. Decks of form 1 are written in the older shape
with a list per card type.
"""
import json
import sys
from functools import partial
from pathlib import Path

import texts
from sources import DataError, Job, read_json, to_json

sys.path.insert(0, str(Path(__file__).parent / "media"))
from catalogue import stable_id  # noqa: E402
from illustrations import NOT_FOR_THE_CLASSROOM  # noqa: E402

ART = "@iconify-json/fluent-emoji-flat/icons.json"
MAX_SETS = 32


def localised(path, value, locale):
    return texts.translations(path, "deck text", value)[locale]


def picture_key(path, name, pictures):
    if name not in pictures or name in NOT_FOR_THE_CLASSROOM:
        raise DataError(path, f'"{name}" is no illustration of the library')
    return f"illustration-{stable_id(name)}"


def card_texts(path, entry, locale):
    if "words" in entry:
        first, second = entry["words"]
        return localised(path, first, locale), localised(path, second, locale)
    word = localised(path, entry["word"], locale) if "word" in entry else ""
    return word, word


def deck_file(path, deck, locale, pictures):
    sets = deck["sets"]
    if not 2 <= len(sets) <= MAX_SETS:
        raise DataError(path, f'"{deck["file"]}" needs 2 to {MAX_SETS} sets')
    cards = []
    for entry in sets:
        key = picture_key(path, entry["picture"], pictures) if "picture" in entry else ""
        first, second = card_texts(path, entry, locale)
        cards.append((key, first, second))
    if deck.get("form", 2) == 1:
        def pair(card1, card2):
            return {"card1": card1, "card2": card2}
        return {
            "version": 1,
            "cardBack": {"url": "", "contrast": 0.8, "color": 0xFFFFFF},
            "imageImage": [pair({"url": key, "audioID": ""}, {"url": key, "audioID": ""}) for key, _, _ in cards],
            "imageWord": [pair({"url": key, "audioID": ""}, {"text": second}) for key, _, second in cards],
            "wordWord": [pair({"text": first}, {"text": second}) for _, first, second in cards],
        }
    def card(key, text):
        return {"imageKey": key, "audioKey": "", "text": text}
    return {
        "version": 2, "backImageKey": "", "backAlpha": 0.8, "backColor": 0xFFFFFF,
        "deck": [{"card1": card(key, first), "card2": card(key, second)} for key, first, second in cards],
    }


def presets(sources, path):
    table = read_json(path)
    pictures = json.loads((sources.packages / ART).read_text(encoding="utf-8"))["icons"]
    tool = table.get("tool")
    if not isinstance(tool, int):
        raise DataError(path, 'needs the tool id as "tool"')
    files = {}
    for locale in texts.LOCALES:
        folder = f"tools/{tool}/{locale}"
        listed = []
        for deck in table.get("decks", []):
            name = f'{deck["file"]}.json'
            files[f"{folder}/{name}"] = to_json(deck_file(path, deck, locale, pictures))
            listed.append({"name": localised(path, deck["name"], locale), "url": name})
        files[f"{folder}/presets.json"] = to_json({"presets": listed})
    return files


def jobs(sources):
    for path in sources.files:
        if path.name == "decks.json" and path.parent.name == "presets" and sources.parts(path)[0] == "tools":
            yield Job("/".join(sources.parts(path)), [path, sources.packages / ART], partial(presets, sources, path))
