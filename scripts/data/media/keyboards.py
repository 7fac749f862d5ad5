"""The on-screen keyboard's layouts: one document per locale, which lists that locale's layout first."""

import xml.etree.ElementTree as xml
from pathlib import Path

from catalogue import write_file

KEY_WIDTH, KEY_HEIGHT, GAP = 40, 36, 4
COLUMNS = 13
FUNCTION_COLOUR = "0x17477A"

# Code, label and the three rows of letters.
LAYOUTS = {
    "en_GB": ("English", ["qwertyuiop-", "asdfghjkl'?", "zxcvbnm,.!"]),
    "nl_NL": ("Nederlands", ["qwertyuiopë", "asdfghjkl'?", "zxcvbnm,.-"]),
    "nl_BE": ("België (AZERTY)", ["azertyuiopé", "qsdfghjklm?", "wxcvbn',.-"]),
    "de_DE": ("Deutsch", ["qwertzuiopü", "asdfghjklöä", "yxcvbnmß,."]),
    "da_DK": ("Dansk", ["qwertyuiopå", "asdfghjklæø", "zxcvbnm,.-"]),
    "nb_NO": ("Norsk", ["qwertyuiopå", "asdfghjkløæ", "zxcvbnm,.-"]),
    "sv_SE": ("Svenska", ["qwertyuiopå", "asdfghjklöä", "zxcvbnm,.-"]),
}
SAME_LAYOUT = {"en_AU": "en_GB", "en_US": "en_GB"}
SIGNS = ["1234567890=", "+-×÷:/()%<>", "?!\"';&#€£$"]
ACCENTS = ["àáâäãåæçèéê", "ëìíîïñòóôöõ", "øœùúûüýÿß_"]


def _key(parent, column, row, span=1, **attributes):
    rect = (column * (KEY_WIDTH + GAP), row * (KEY_HEIGHT + GAP), span * (KEY_WIDTH + GAP) - GAP, KEY_HEIGHT)
    if "id" in attributes:
        attributes["color"] = FUNCTION_COLOUR
    xml.SubElement(parent, "key", rect=",".join(map(str, rect)), **attributes)


def _character(parent, column, row, character, **attributes):
    upper = character.upper()
    _key(parent, column, row, char=upper if len(upper) == 1 else character, lChar=character, **attributes)


def _page(pages, page_id, columns, **attributes):
    page = xml.SubElement(pages, "page", id=page_id, width=str(columns * (KEY_WIDTH + GAP) - GAP),
                          height=str(4 * (KEY_HEIGHT + GAP) - GAP), **attributes)
    return xml.SubElement(page, "normalKeys")


def _text_page(pages, page_id, rows, single_hit=False):
    keys = _page(pages, page_id, COLUMNS, fixedKeysVisible="true", isDefault=str(page_id == "ABC").lower())
    for row, (first, characters) in enumerate(zip((0, 0, 2), rows, strict=True)):
        for column, character in enumerate(characters, first):
            _character(keys, column, row, character, **({"sHit": "true"} if single_hit else {}))


def _number_page(pages):
    keys = _page(pages, "123NUM", 5)
    for row, characters in enumerate(["789:", "456/", "123+", "0,.-"]):
        for column, character in enumerate(characters):
            _character(keys, column, row, character)
    _key(keys, 4, 0, id="BACKSPACE", icon="keyboardBackspaceIcon")
    _character(keys, 4, 1, "%")
    _key(keys, 4, 2, id="SPACE", char=" ", icon="keyboardSpaceIcon")


def _fixed_keys(layout):
    keys = xml.SubElement(layout, "fixedKeys")
    _key(keys, 11, 0, 2, id="BACKSPACE", icon="keyboardBackspaceIcon")
    _key(keys, 11, 1, 2, id="ENTER", char="Enter")
    _key(keys, 0, 2, 2, id="SHIFT", char="Shift")
    _key(keys, 12, 2, id="TAB", icon="keyboardTabIcon")
    _key(keys, 0, 3, 2, id="CAPS", char="Caps")
    _key(keys, 2, 3, id="PAGE", char="123", data="SIGNS")
    _key(keys, 3, 3, id="PAGE", char="àéü", data="ACCENTS")
    _key(keys, 4, 3, 6, id="SPACE")
    _character(keys, 10, 3, "@")
    _character(keys, 11, 3, ".")
    # The last place of this row stays free for the window's scale handle.


def build(out: Path) -> None:
    for locale in [*LAYOUTS, *SAME_LAYOUT]:
        root = xml.Element("keyboards")
        options = xml.SubElement(root, "countrySelect")
        for code in sorted(LAYOUTS, key=lambda code: code != SAME_LAYOUT.get(locale, locale)):
            label, letters = LAYOUTS[code]
            xml.SubElement(options, "option", text=label, code=code)
            layout = xml.SubElement(root, "layout", code=code)
            pages = xml.SubElement(layout, "pages")
            _text_page(pages, "ABC", letters)
            _text_page(pages, "SIGNS", SIGNS)
            _text_page(pages, "ACCENTS", ACCENTS, single_hit=True)
            _number_page(pages)
            _fixed_keys(layout)
        write_file(out / f"keyboards/{locale}.xml", xml.tostring(root, encoding="utf-8", xml_declaration=True))
