"""Turns texts.json files into the language files of the program and of the start screen."""

from xml.sax.saxutils import quoteattr

from sources import DataError, Job, read_json

TRANSLATED = ("da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE")
FALLBACKS = {"en_AU": "en_GB", "en_US": "en_GB", "nl_BE": "nl_NL"}
LOCALES = tuple(sorted(TRANSLATED + tuple(FALLBACKS)))
PROGRAM_FOLDERS = ("platform", "core", "widgets", "toolFramework", "board", "host")
FILE_NAME = "texts.json"


def translations(path, key, value):
    """One text in all nine locales."""
    if isinstance(value, str):
        return dict.fromkeys(LOCALES, value)
    if not isinstance(value, dict) or not all(isinstance(text, str) for text in value.values()):
        raise DataError(path, f'"{key}" must be a text or a map from locale to text')
    if unknown := [locale for locale in value if locale not in LOCALES]:
        raise DataError(path, f'"{key}" names the unknown locale {unknown[0]}')
    if missing := [locale for locale in TRANSLATED if locale not in value]:
        raise DataError(path, f'"{key}" is missing in {", ".join(missing)}')
    return {locale: value[locale if locale in value else FALLBACKS[locale]] for locale in LOCALES}


def read(paths):
    """Merges text files into one table of locale, key and text. The first file that has a key decides."""
    tables = {locale: {} for locale in LOCALES}
    for path in paths:
        for key, value in read_json(path).items():
            for locale, text in translations(path, key, value).items():
                tables[locale].setdefault(key, text)
    return tables


def config_for(entry, locale):
    """The "config" of a tool or plug-in with its "localeConfig" for the locale laid over it."""
    by_locale = entry.get("localeConfig", {})
    return entry["config"] | by_locale.get(FALLBACKS.get(locale), {}) | by_locale.get(locale, {})


def xml_items(table):
    return "".join(f"    <langItem id={quoteattr(key)} tekst={quoteattr(text)}/>\n" for key, text in table.items())


def xml_document(element, body):
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<xml>\n  <{element}>\n{body}  </{element}>\n</xml>\n'


def language_xml(table):
    return xml_document("language", xml_items(table))


def language_job(name, paths, pattern, write):
    return Job(name, paths, lambda: {pattern.format(locale): write(table) for locale, table in read(paths).items()})


def jobs(sources):
    program = sources.named(FILE_NAME, *PROGRAM_FOLDERS)
    yield language_job("texts", program, "tablet_assets/language/vistrel_lang_{}.xml", language_xml)
