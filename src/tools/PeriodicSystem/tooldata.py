"""The 120 element records of the periodic table and the element names in every language.

Mass, configuration, electronegativity, radius, state, melting and boiling points and density come from npm
periodic-table; block and isotopes from Debian's bodr; specific heat and thermal conductivity from the table below; the
names from Debian's kalzium-data catalogues, read with msgunfmt. Records 119 and 120 stand for the two series.
"""

import json
import re
import subprocess
import xml.etree.ElementTree as ElementTree

BODR = "/usr/share/bodr"
CATALOGUE = "/usr/share/locale/{}/LC_MESSAGES/kalzium.mo"
LANGUAGES = {"da_DK": "da", "de_DE": "de", "en_GB": "en_GB", "nb_NO": "nb", "nl_NL": "nl", "sv_SE": "sv"}
INPUTS = [f"{BODR}/elements.xml", f"{BODR}/isotopes.xml"] + [CATALOGUE.format(code) for code in LANGUAGES.values()]
CML = {"c": "http://www.xml-cml.org/schema"}
ELEMENT_COUNT = 118
LANTHANIDES = range(57, 72)
ACTINIDES = range(89, 104)

# Category key by the package's group block, with the colour that cells and legend share.
COLORS = {
    "nietMetalen": 0xFF8B00, "edelgassen": 0x7F1A5B, "alkalimetalen": 0xFF2600, "aardalkalimetalen": 0xF8B400,
    "metalloiden": 0x8423A7, "halogenen": 0xD361EA, "hoofdgroepmetalen": 0x2366AD, "overgangsmetalen": 0x00B0FF,
    "lanthaniden": 0x2C368C, "actiniden": 0x00AA00,
}
CATEGORIES = {
    "nonmetal": "nietMetalen", "noble gas": "edelgassen", "alkali metal": "alkalimetalen",
    "alkaline earth metal": "aardalkalimetalen", "metalloid": "metalloiden", "halogen": "halogenen",
    "metal": "hoofdgroepmetalen", "post-transition metal": "hoofdgroepmetalen",
    "transition metal": "overgangsmetalen", "lanthanoid": "lanthaniden", "actinoid": "actiniden",
}

# Specific heat in J kg⁻¹ K⁻¹ and thermal conductivity in W m⁻¹ K⁻¹ near room temperature, by atomic number.
HEAT_AND_CONDUCTIVITY = {
    1: (14304, 0.1805), 2: (5193, 0.1513), 3: (3582, 84.8), 4: (1825, 200), 5: (1026, 27.4), 6: (709, 140),
    7: (1040, 0.02583), 8: (918, 0.02658), 9: (824, 0.0277), 10: (1030, 0.0491), 11: (1228, 142), 12: (1023, 156),
    13: (897, 237), 14: (705, 149), 15: (769, 0.236), 16: (710, 0.205), 17: (479, 0.0089), 18: (520, 0.01772),
    19: (757, 102.5), 20: (647, 201), 21: (568, 15.8), 22: (523, 21.9), 23: (489, 30.7), 24: (449, 93.9),
    25: (479, 7.81), 26: (449, 80.4), 27: (421, 100), 28: (444, 90.9), 29: (385, 401), 30: (388, 116),
    31: (371, 40.6), 32: (320, 60.2), 33: (329, 50.2), 34: (321, 0.519), 35: (474, 0.122), 36: (248, 0.00943),
    37: (363, 58.2), 38: (306, 35.4), 39: (298, 17.2), 40: (278, 22.6), 41: (265, 53.7), 42: (251, 138),
    43: (None, 50.6), 44: (238, 117), 45: (243, 150), 46: (246, 71.8), 47: (235, 429), 48: (232, 96.6),
    49: (233, 81.8), 50: (228, 66.8), 51: (207, 24.4), 52: (202, 2.35), 53: (214, 0.449), 54: (158, 0.00565),
    55: (242, 35.9), 56: (204, 18.4), 57: (195, 13.4), 58: (192, 11.3), 59: (193, 12.5), 60: (190, 16.5),
    62: (197, 13.3), 63: (182, 13.9), 64: (236, 10.6), 65: (182, 11.1), 66: (170, 10.7), 67: (165, 16.2),
    68: (168, 14.5), 69: (160, 16.9), 70: (155, 38.5), 71: (154, 16.4), 72: (144, 23.0), 73: (140, 57.5),
    74: (132, 173), 75: (137, 48.0), 76: (130, 87.6), 77: (131, 147), 78: (133, 71.6), 79: (129, 318),
    80: (140, 8.30), 81: (129, 46.1), 82: (129, 35.3), 83: (122, 7.97), 84: (None, 20), 86: (94, 0.00361),
    88: (None, 18.6), 90: (113, 54.0), 91: (None, 47), 92: (116, 27.5), 93: (None, 6.3), 94: (None, 6.74),
}

# Names that the catalogues give only under the elements' former placeholders.
NEWER_NAMES = {
    113: {"da_DK": "Nihonium", "de_DE": "Nihonium", "en_GB": "Nihonium", "nb_NO": "Nihonium", "nl_NL": "Nihonium",
          "sv_SE": "Nihonium"},
    115: {"da_DK": "Moscovium", "de_DE": "Moscovium", "en_GB": "Moscovium", "nb_NO": "Moscovium",
          "nl_NL": "Moscovium", "sv_SE": "Moskovium"},
    117: {"da_DK": "Tennessin", "de_DE": "Tenness", "en_GB": "Tennessine", "nb_NO": "Tenness", "nl_NL": "Tennessine",
          "sv_SE": "Tenness"},
    118: {"da_DK": "Oganesson", "de_DE": "Oganesson", "en_GB": "Oganesson", "nb_NO": "Oganesson",
          "nl_NL": "Oganesson", "sv_SE": "Oganesson"},
}

SUPERSCRIPT_DIGITS = str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹")


def number_text(value):
    """A number as a person writes it: no exponent, no trailing zeros."""
    if value in ("", None) or isinstance(value, list):
        return "-"
    if isinstance(value, str):
        return value
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def significant(value, digits=4):
    return number_text(float(f"{value:.{digits}g}"))


def mass_text(value):
    """"1.00794(4)" without its uncertainty, and [294] for an element known only from its isotopes."""
    if isinstance(value, list):
        return f"[{value[0]}]"
    return re.sub(r"\(\d+\)$", "", str(value)) or "-"


def configuration(text):
    """"[Ar] 3d6 4s2" with the electron counts raised."""
    return re.sub(r"([spdf])(\d+)", r"\1<sup>\2</sup>", text) if text else "-"


def celsius(kelvin):
    return "-" if kelvin in ("", None) else number_text(round(kelvin - 273.15, 2))


def bodr_blocks():
    root = ElementTree.parse(f"{BODR}/elements.xml").getroot()
    blocks = {}
    for atom in root.findall("c:atom", CML):
        number = atom.find("c:scalar[@dictRef='bo:atomicNumber']", CML)
        block = atom.find("c:scalar[@dictRef='bo:periodTableBlock']", CML)
        if number is not None and block is not None:
            blocks[int(number.text)] = block.text.strip()
    return blocks


def bodr_isotopes(symbols):
    """The isotopes found in nature; for an element that has none, the longest-lived one."""
    root = ElementTree.parse(f"{BODR}/isotopes.xml").getroot()
    found = {}
    for listed in root.findall("c:isotopeList", CML):
        natural, lasting = [], []
        for isotope in listed.findall("c:isotope", CML):
            mass = int(isotope.get("number"))
            abundance = isotope.find("c:scalar[@dictRef='bo:relativeAbundance']", CML)
            half_life = isotope.find("c:scalar[@dictRef='bo:halfLife']", CML)
            if abundance is not None and float(abundance.text) > 0:
                natural.append(mass)
            elif half_life is not None:
                lasting.append((float(half_life.text), mass))
        masses = natural if natural else [max(lasting)[1]] if lasting else []
        found[listed.get("id")] = masses
    return {number: ", ".join(str(mass).translate(SUPERSCRIPT_DIGITS) + symbol for mass in found.get(symbol, []))
            or "-" for number, symbol in symbols.items()}


def catalogue(code):
    """The translations of a gettext catalogue, by their English text."""
    listing = subprocess.run(["msgunfmt", CATALOGUE.format(code)], capture_output=True, text=True, check=True).stdout
    entries = {}
    for match in re.finditer(r'^msgid ((?:".*"\n)+)msgstr ((?:".*"\n)+)', listing, re.MULTILINE):
        def joined(lines):
            return "".join(json.loads(line) for line in lines.strip().split("\n"))
        entries.setdefault(joined(match.group(1)), joined(match.group(2)))
    return entries


def make(packages):
    table = json.loads((packages / "periodic-table/data.json").read_text(encoding="utf-8"))
    elements = {entry["atomicNumber"]: entry for entry in table}
    if sorted(elements) != list(range(1, ELEMENT_COUNT + 1)):
        raise ValueError("periodic-table does not hold the 118 elements")
    blocks = bodr_blocks()
    isotopes = bodr_isotopes({number: entry["symbol"] for number, entry in elements.items()})
    records = []
    for number in range(1, ELEMENT_COUNT + 1):
        entry = elements[number]
        category = ("lanthaniden" if number in LANTHANIDES else "actiniden" if number in ACTINIDES
                    else CATEGORIES[entry["groupBlock"]])
        heat, conductivity = HEAT_AND_CONDUCTIVITY.get(number, (None, None))
        density = entry["density"]
        records.append({
            "symbol": entry["symbol"],
            "block": blocks.get(number, "-"),
            "roomTemperature": entry["standardState"],
            "density": "-" if density == "" else significant(density * 1000),
            "meltingPoint": number_text(entry["meltingPoint"]),
            "meltingPointCelcius": celsius(entry["meltingPoint"]),
            "boilingPoint": number_text(entry["boilingPoint"]),
            "boilingPointCelcius": celsius(entry["boilingPoint"]),
            "atomicMass": mass_text(entry["atomicMass"]),
            "isotopes": isotopes[number],
            "elektronConfiguration": configuration(entry["electronicConfiguration"]),
            "elektronegativity": number_text(entry["electronegativity"]),
            "atomicRadius": number_text(entry["atomicRadius"]),
            "heat": number_text(heat),
            "thermalConductivity": number_text(conductivity),
            "video": "",
            "color": COLORS[category],
            "periodicGroup": category,
        })
    for category in ("lanthaniden", "actiniden"):
        records.append({"color": COLORS[category], "periodicGroup": category})

    texts = {}
    for locale, code in LANGUAGES.items():
        translated = catalogue(code)
        names = []
        for number in range(1, ELEMENT_COUNT + 1):
            english = elements[number]["name"].replace("Aluminum", "Aluminium").replace("Cesium", "Caesium")
            names.append(NEWER_NAMES.get(number, {}).get(locale) or translated.get(english) or english)
        texts[locale] = {"elements": names}
    return {"data": records}, texts
