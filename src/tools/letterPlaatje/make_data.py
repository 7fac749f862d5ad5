#!/usr/bin/env python3
"""Writes the words of each locale into texts.json with the lists that the tool reads from them (the letter groups,
one card for each letter and group that the words need, and the sound ids), and sounds.json: one spoken file per
word, card and instruction of each locale, where the tool's addresses find them (assets/<country><id><format>).
Run it again after a change of the words."""

import json
import pathlib
from collections import Counter

HERE = pathlib.Path(__file__).parent
LOCALES = ("da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE")
# The pages, in order, by the key of their word.
PAGES = ("bank", "bos", "buik", "doos", "duif", "ei", "geit", "huis", "ijs", "ik", "jas", "licht", "maan", "neus",
         "oog", "pen", "pijl", "poes", "riem", "ring", "roos", "schip", "sok", "tak", "teen", "uil", "vis", "vuur",
         "weg", "hout", "zeep")
WORDS = {
    "nl_NL": PAGES,
    "en_GB": ("bench", "wood", "belly", "box", "dove", "egg", "goat", "house", "ice", "me", "coat", "light", "moon",
              "nose", "eye", "pen", "arrow", "cat", "belt", "ring", "rose", "ship", "sock", "twig", "toe", "owl",
              "fish", "fire", "road", "log", "soap"),
    "de_DE": ("Bank", "Wald", "Bauch", "Paket", "Taube", "Ei", "Ziege", "Haus", "Eis", "ich", "Jacke", "Licht",
              "Mond", "Nase", "Auge", "Stift", "Pfeil", "Katze", "Gürtel", "Ring", "Rose", "Schiff", "Socke", "Ast",
              "Zeh", "Eule", "Fisch", "Feuer", "Weg", "Holz", "Seife"),
    "da_DK": ("bænk", "skov", "mave", "kasse", "due", "æg", "ged", "hus", "is", "jeg", "jakke", "lys", "måne",
              "næse", "øje", "pen", "pil", "kat", "bælte", "ring", "rose", "skib", "sok", "gren", "tå", "ugle",
              "fisk", "ild", "vej", "træ", "sæbe"),
    "nb_NO": ("benk", "skog", "mage", "eske", "due", "egg", "geit", "hus", "is", "jeg", "jakke", "lys", "måne",
              "nese", "øye", "penn", "pil", "katt", "belte", "ring", "rose", "skip", "sokk", "grein", "tå", "ugle",
              "fisk", "bål", "vei", "ved", "såpe"),
    "sv_SE": ("bänk", "skog", "mage", "låda", "duva", "ägg", "get", "hus", "glass", "jag", "jacka", "lampa", "måne",
              "näsa", "öga", "penna", "pil", "katt", "bälte", "ring", "ros", "skepp", "socka", "gren", "tå", "uggla",
              "fisk", "eld", "väg", "ved", "tvål"),
}
# Letter groups that take one box: what a beginning reader learns as one sound.
DOUBLES = {
    "nl_NL": "sch,ch,ij,ei,ui,oe,aa,ee,oo,uu,eu,ou,au,ie",
    "en_GB": "igh,sh,ch,th,ck,ng,ee,oo,oa,ai,ou,ow,ll,ss,ff,gg,rr",
    "de_DE": "Sch,sch,ch,Ei,ei,Au,au,Eu,eu,ie,ck,ff",
    "da_DK": "ng,kk,ss",
    "nb_NO": "ei,øy,au,gg,nn,tt,kk,ng",
    "sv_SE": "ng,ck,gg,ss,nn,tt,pp",
}
# How a group is said where the speech would spell it out: its sound in the speech's phonemes, or for a doubled
# consonant the name of its letter.
SOUNDS = {
    "nl_NL": {"ch": "[[x]]", "sch": "[[sx]]", "eu": "[[Y:]]"},
    "en_GB": {"ch": "[[tS]]", "sh": "[[S]]", "ng": "[[N]]", "igh": "[[aI]]", "ou": "[[aU]]", "ow": "[[aU]]",
              "oa": "[[oU]]", "ck": "k", "gg": "g", "ll": "l", "rr": "r"},
    "de_DE": {"Sch": "[[S]]", "sch": "[[S]]", "ch": "[[x]]", "ck": "k", "ff": "f"},
    "da_DK": {"ng": "[[N]]", "kk": "k", "ss": "s"},
    "nb_NO": {"ng": "[[N]]", "gg": "g", "kk": "k", "nn": "n", "tt": "t"},
    "sv_SE": {"ng": "[[N]]", "ck": "k", "gg": "g", "nn": "n", "pp": "p", "ss": "s", "tt": "t"},
}
INSTRUCTIONS = ("klikopplaatje", "klikopblauwevakjes")
# The tray: cards of 44 or 66 at three quarters, 10 apart, a new row once past 770, and room for three rows.
CARD, BIG_CARD, TRAY_ROWS = 44 * 0.75, 66 * 0.75, 3


def split(word, doubles):
    """The word's letter groups, as the tool cuts them: three characters, else two, else one."""
    groups, at = [], 0
    while at < len(word):
        size = next((n for n in (3, 2) if at + n <= len(word) and word[at:at + n] in doubles), 1)
        groups.append(word[at:at + size])
        at += size
    return groups


def cards(words, doubles):
    """One card per letter and group, as many of each as one word needs: single letters first."""
    most = Counter()
    for word in words:
        for group, count in Counter(split(word, doubles)).items():
            most[group] = max(most[group], count)
    order = sorted(most, key=lambda group: (len(group) > 1, group.lower(), group))
    return [group for group in order for _ in range(most[group])]


def tray_rows(letters):
    x, rows = 40, 1
    for letter in letters:
        x += (BIG_CARD if len(letter) > 1 else CARD) + 10
        if x > 770:
            x, rows = 40, rows + 1
    return rows - (x == 40)


def main():
    texts = json.loads((HERE / "texts.json").read_text(encoding="utf-8"))
    for key in [key for key in texts if key.startswith("say_") or key in PAGES]:
        del texts[key]
    by_locale = {key: {} for key in ("dubbelen", "letters", "woordIDS", "letterIDS")}
    spoken, sounds = {}, {}
    for locale in LOCALES:
        words, doubles = WORDS[locale], DOUBLES[locale].split(",")
        assert len(words) == len(PAGES), locale
        letters = cards(words, doubles)
        assert tray_rows(letters) <= TRAY_ROWS, f"{locale}: the cards take {tray_rows(letters)} rows"
        by_locale["dubbelen"][locale] = DOUBLES[locale]
        by_locale["letters"][locale] = ",".join(letters)
        by_locale["woordIDS"][locale] = ",".join("woord_" + key for key in PAGES)
        by_locale["letterIDS"][locale] = ",".join(letters)
        country = texts["country"][locale]
        for key in PAGES:
            sounds[f"tools/518/assets/{country}woord_{key}"] = {"speak": key, "locale": locale, "formats": ["mp3"]}
        for letter in dict.fromkeys(letters):
            spoken.setdefault("say_" + letter, {})[locale] = SOUNDS[locale].get(letter, letter.lower())
            sounds[f"tools/518/assets/{country}{letter}"] = {"speak": "say_" + letter, "locale": locale,
                                                             "formats": ["mp3"]}
        for key in INSTRUCTIONS:
            sounds[f"tools/518/assets/{country}{key}"] = {"speak": key, "locale": locale, "formats": ["mp3"]}
    texts.update(by_locale)
    texts.update({key: {locale: WORDS[locale][index] for locale in LOCALES} for index, key in enumerate(PAGES)})
    for key, said in spoken.items():
        # One text for all where every locale says it alike; a locale without the card says its text.
        letter = key.removeprefix("say_").lower()
        whole = {locale: said.get(locale, letter) for locale in LOCALES}
        spoken[key] = whole[LOCALES[0]] if len(set(whole.values())) == 1 else whole
    texts.update(dict(sorted(spoken.items())))
    (HERE / "texts.json").write_text(
        "{\n" + ",\n".join(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}"
                           for k, v in texts.items()) + "\n}\n", encoding="utf-8")
    sounds |= {"tools/518/assets/foutOrganNew": {"sound": "wrongOrgan", "formats": ["mp3"]},
               "tools/518/assets/tick": {"sound": "tick", "formats": ["mp3"]}}
    (HERE / "sounds.json").write_text(json.dumps(sounds, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
