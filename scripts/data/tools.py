"""Writes each tool's data folders and thumbnail, and the catalogue of all tools."""

import base64
import collections
import runpy
from functools import partial
from pathlib import Path
from xml.sax.saxutils import escape

import libraries
import svg
import texts
from sources import DataError, Job, read_entries, to_json

CATALOGUE_KEYS = ("name", "category", "minAge", "maxAge", "thumbnail")
# The amounts of pieces that a jigsaw can be cut into; a "pieceAmounts" of the configuration offers only these.
PIECE_AMOUNTS = {4, 9, 12, 16, 25, 36, 49, 64, 81, 100, 196}
FIGURES_PER_RANGE = 8
# A tool whose data is made from installed packages has this beside its tool.json: it defines INPUTS, the files that
# it reads, and make(packages), which gives what it adds to the configuration and the texts of every locale, and may
# give as a third member further files to write. A key that ends in "@<id>" holds for that tool only.
MADE_DATA = "tooldata.py"
HELP = {"da_DK": "Hjælp", "de_DE": "Hilfe", "en_GB": "Help", "nb_NO": "Hjelp", "nl_NL": "Help", "sv_SE": "Hjälp"}


class ToolFolder:
    """One folder of src/tools, which serves one or more tool ids."""

    def __init__(self, sources, description):
        self.sources = sources
        self.description = description
        self.library = description.with_name(libraries.OWN_LIBRARY)
        self.text_files = sources.named(texts.FILE_NAME, description.parent)
        self.drawings = [path for path in sources.files if path.suffix == ".svg" and path.parent == description.parent]
        self.embedded = [path for path in sources.files if path.suffix == ".xml" and description.parent in path.parents]
        self.maker = description.with_name(MADE_DATA)
        self.made = None

    def made_data(self):
        """The configuration and the texts by locale that the folder's data script adds, or nothing."""
        if not self.maker.is_file():
            return {}, {}, {}
        if self.made is None:
            try:
                made = runpy.run_path(str(self.maker))["make"](self.sources.packages)
                self.made = (*made, {}) if len(made) == 2 else made
            except (OSError, ValueError, KeyError) as error:
                raise DataError(self.maker, error) from None
        return self.made

    def made_inputs(self):
        if not self.maker.is_file():
            return []
        return [self.maker] + [Path(path) for path in runpy.run_path(str(self.maker)).get("INPUTS", [])
                               if Path(path).is_file()]

    def entries(self):
        """The entries, each with its texts under "tables"."""
        tables = texts.read(self.text_files)
        made_texts = self.made_data()[1]
        for locale, table in tables.items():
            table.update(made_texts.get(texts.FALLBACKS.get(locale, locale), {}) | made_texts.get(locale, {}))
        for entry in read_entries(self.description, "tools", ["id"]):
            if is_listed(entry) and (missing := [key for key in CATALOGUE_KEYS if key not in entry]):
                raise DataError(self.description, f"tool {entry['id']} lacks {', '.join(missing)}")
            suffix = f"@{entry['id']}"
            entry["tables"] = {
                locale: {key: text for key, text in table.items() if "@" not in key}
                | {key.removesuffix(suffix): text for key, text in table.items() if key.endswith(suffix)}
                for locale, table in tables.items()
            }
            yield entry

    def text(self, entry, member, locale):
        try:
            return entry["tables"][locale][entry[member]]
        except (KeyError, TypeError):
            raise DataError(self.description, f'"{member}" of tool {entry["id"]} is no key of its texts') from None

    def config(self, entry, locale):
        names = {}
        if self.library in self.drawings:
            names["assetLibrary"] = libraries.output_name(self.library)
        if "sharedLibrary" in entry:
            names["assetLibraryShared"] = f"{entry['sharedLibrary']}.svg"
        own = {key: self.embed(value) for key, value in texts.config_for(entry, locale).items()}
        suffix, made = f"@{entry['id']}", self.made_data()[0]
        made = {key: value for key, value in made.items() if "@" not in key} | {
            key.removesuffix(suffix): value for key, value in made.items() if key.endswith(suffix)}
        return names | made | own

    def embed(self, value):
        """A value {"base64File": path} becomes the standard Base64 form of that file of the folder."""
        if not (isinstance(value, dict) and "base64File" in value):
            return value
        path = self.description.parent / value["base64File"]
        if path not in self.embedded:
            raise DataError(self.description, f'"{value["base64File"]}" is no XML file of the folder')
        return base64.b64encode(path.read_bytes()).decode("ascii")

    def info_xml(self, entry, locale):
        title = {"help": HELP[texts.FALLBACKS.get(locale, locale)], "toolName": self.text(entry, "name", locale)}
        body = f'    <langItem id="infoTekst">{escape(self.text(entry, "info", locale))}</langItem>\n'
        return texts.xml_document("info", texts.xml_items(title) + body)

    def thumbnail(self, entry, roots):
        for root in roots:
            if picture := svg.standalone(root, entry["thumbnail"], self.description):
                return picture
        raise DataError(self.description, f'no library of the folder has the symbol "{entry["thumbnail"]}"')

    def check_word_lists(self, entry, locale, table):
        """A word game's lists fit when each word has a clue and every character of every word is on a button."""
        keys = entry["wordLists"]
        letters, words, clues = (table.get(keys[name], "").split(",") for name in ("letters", "words", "clues"))
        words = [word for word in words if word]
        offered = {letter.lower() for letter in letters}
        fault = None
        if not words:
            fault = "there is no word"
        elif len(clues) != len(words):
            fault = f"{len(words)} words but {len(clues)} clues"
        else:
            fault = next((f'no letter offers the "{c}" of "{w}"' for w in words for c in w if c.lower() not in offered),
                         None)
        if fault:
            raise DataError(self.description, f"tool {entry['id']} in {locale}: {fault}")

    def check_figures(self, entry, locale, figures):
        """Every figure of a copying exercise is whole shapes of the palette, the same in every language, and each
        size range has enough figures to page through."""
        ranges = collections.Counter()
        for number, figure in enumerate(figures):
            entries = [part.split(",") for part in figure.get("figuren", "").split(";") if len(part) > 5]
            fault = next((f"entry {part} has not six fields" for part in entries if len(part) != 6), None)
            if not fault:
                fault = next((f"entry {part} names no shape 0 to 6 or colour 0 to 59" for part in entries
                              if not (part[2].strip().isdigit() and int(part[2]) <= 6
                                      and part[3].strip().isdigit() and int(part[3]) <= 59)), None)
            if not fault and not (4 <= len(entries) <= 24 and figure.get("vormen") == len(entries)):
                fault = f"{figure.get('vormen')} shapes are given and {len(entries)} drawn, of 4 to 24"
            if fault:
                raise DataError(self.description, f"tool {entry['id']} in {locale}, figure {number}: {fault}")
            ranges[0 if len(entries) <= 8 else 1 if len(entries) <= 16 else 2] += 1
        if short := [size for size in range(3) if ranges[size] < FIGURES_PER_RANGE]:
            raise DataError(self.description, f"tool {entry['id']} in {locale}: fewer than {FIGURES_PER_RANGE} "
                            f"figures of size range {short[0]}")

    def files(self):
        roots = [svg.load(path, self.sources.packages) for path in self.drawings]
        files = dict(self.made_data()[2])
        for entry in self.entries():
            figures = None
            for locale, table in entry["tables"].items():
                if "wordLists" in entry:
                    self.check_word_lists(entry, locale, table)
                # Texts that a tool keeps in ";"-ended fields of its saved state may not hold a ";".
                if ended := [key for key in entry.get("fieldTexts", []) if ";" in table.get(key, "")]:
                    raise DataError(self.description, f'tool {entry["id"]} in {locale}: "{ended[0]}" holds a ";"')
                folder = f"tablet_assets/tools/{entry['id']}/{locale}"
                files[f"{folder}/lang.json"] = to_json(table)
                # Lists and tables that a data script gives reach only lang.json.
                files[f"{folder}/lang.xml"] = texts.language_xml(
                    {key: text for key, text in table.items() if isinstance(text, str)})
                config = self.config(entry, locale)
                if "figuurVorm" in config:
                    if figures not in (None, config["figuurVorm"]):
                        raise DataError(self.description, f"tool {entry['id']} in {locale}: other figures than in "
                                        "another language")
                    figures = config["figuurVorm"]
                    self.check_figures(entry, locale, figures)
                if stray := [n for n in config.get("pieceAmounts", []) if n not in PIECE_AMOUNTS]:
                    raise DataError(self.description, f"tool {entry['id']} offers pieces that no grid has: {stray}")
                files[f"{folder}/config.json"] = to_json(config)
                if "info" in entry:
                    files[f"{folder}/info.xml"] = self.info_xml(entry, locale)
            if is_listed(entry):
                files[thumbnail_path(entry)] = self.thumbnail(entry, roots)
        return files

    def rows(self):
        for entry in filter(is_listed, self.entries()):
            yield {key: entry[key] for key in ("id", "category", "minAge", "maxAge")} | {
                "names": {locale: self.text(entry, "name", locale) for locale in texts.LOCALES},
                "thumbnail": thumbnail_path(entry),
            }


def is_listed(entry):
    return entry.get("listed", True)


def thumbnail_path(entry):
    return f"tools/thumbnails/{entry['id']}.svg"


def catalogue(folders):
    rows = sorted((row for folder in folders for row in folder.rows()), key=lambda row: row["id"])
    return {"tools/catalogue.json": to_json(rows)}


def jobs(sources):
    folders = [ToolFolder(sources, path) for path in sources.named("tool.json", "tools")]
    for folder in folders:
        inputs = [folder.description] + folder.text_files + folder.drawings + folder.embedded
        inputs += folder.made_inputs()
        yield Job(f"tool {folder.description.parent.name}", inputs, folder.files)
    inputs = [path for folder in folders for path in [folder.description] + folder.text_files]
    yield Job("tool catalogue", inputs, partial(catalogue, folders))
