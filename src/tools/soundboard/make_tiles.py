"""Writes the letter tiles of the soundboard into tool.json, and what each tile says into sounds.json and texts.json.

Each language has its own alphabet; a tile's word marks in parentheses the part that sounds as its letter. The sound of
a tile speaks the letter and then the word."""

import json
import re
from pathlib import Path

FOLDER = Path(__file__).parent
TOOL_ID = 585
# The folder of each locale's sounds, and the voice that speaks them.
COUNTRIES = {"nl_NL": "nl", "de_DE": "de", "en_GB": "en", "sv_SE": "sv", "da_DK": "da", "nb_NO": "nb"}
FORMAT = ".mp3"
# File names stay plain ASCII.
SOUND_NAMES = {"ä": "ae", "ö": "oe", "ü": "ue", "å": "aa", "æ": "ae", "ø": "oe"}

WORDS = {
    "nl": "(a)ap (b)al (c)itroen (d)ak (e)end (f)iets (g)eit (h)ond (i)gel (j)as (k)at (l)amp (m)aan (n)eus (o)ma "
          "(p)oes (q)uiz (r)aket (s)ok (t)ent (u)il (v)is (w)olk ta(x)i (y)oghurt (z)on",
    "en": "(a)pple (b)all (c)at (d)og (e)gg (f)ish (g)oat (h)at (i)gloo (j)am (k)ite (l)ion (m)oon (n)est (o)range "
          "(p)ig (qu)een (r)ain (s)un (t)ent (u)mbrella (v)an (w)orm bo(x) (y)o-yo (z)ebra",
    "de": "(A)ffe (B)all (C)lown (D)ach (E)sel (F)isch (G)abel (H)und (I)gel (J)acke (K)atze (L)ampe (M)ond (N)ase "
          "(O)ma (P)ilz (Qu)alle (R)abe (S)onne (T)isch (U)hr (V)ogel (W)olke Ta(x)i (Y)acht (Z)ebra B(ä)r (Ö)l T(ü)r",
    "sv": "(a)pa (b)oll (c)ykel (d)ocka (e)lefant (f)isk (g)ris (h)und (i)gelkott (j)ordgubbe (k)att (l)ejon (m)åne "
          "(n)äsa (o)rm (p)enna (q)uiz (r)äv (s)ol (t)åg (u)ggla (v)al (w)ok ta(x)i (y)xa (z)ebra (å)ra (ä)pple (ö)ga",
    "da": "(a)be (b)old (c)ykel (d)ukke (e)lefant (f)isk (g)ris (h)und (i)s (j)ordbær (k)at (l)øve (m)åne (n)æse (o)st "
          "(p)ære (q)uiz (r)æv (s)ol (t)og (u)gle (v)and (w)ok ta(x)a (y)oghurt (z)ebra (æ)ble (ø)re (å)l",
    "nb": "(a)pe (b)all (c)ello (d)ukke (e)lefant (f)isk (g)ris (h)und (i)s (j)ordbær (k)att (l)øve (m)åne "
          "(n)ese (o)st (p)ære (q)uiz (r)ev (s)ol (t)og (u)gle (v)ann (w)ok ta(x)i (y)oghurt (z)ebra (æ)rt (ø)re (å)l",
}
ALPHABETS = {
    "nl": "abcdefghijklmnopqrstuvwxyz", "en": "abcdefghijklmnopqrstuvwxyz", "de": "abcdefghijklmnopqrstuvwxyzäöü",
    "sv": "abcdefghijklmnopqrstuvwxyzåäö", "da": "abcdefghijklmnopqrstuvwxyzæøå", "nb": "abcdefghijklmnopqrstuvwxyzæøå",
}


def tiles(country):
    words = WORDS[country].split()
    letters = ALPHABETS[country]
    assert len(words) == len(letters), country
    return [{"letter": letter, "word": word, "soundName": SOUND_NAMES.get(letter, letter)}
            for letter, word in zip(letters, words)]


def spoken(tile):
    return f'{tile["letter"]}... {tile["word"].replace("(", "").replace(")", "")}'


def write(name, value):
    text = json.dumps(value, ensure_ascii=False, indent=2)
    # One line for each tile and for each sound.
    text = re.sub(r"\{\n\s+(\"(?:letter|speak)\".*?)\n\s+\}", lambda m: "{" + re.sub(r"\n\s+", " ", m.group(1)) + "}",
                  text, flags=re.S)
    text = re.sub(r"\[ (.*?) \]", r"[\1]", text)
    (FOLDER / name).write_text(text + "\n", encoding="utf-8")


def main():
    tool = json.loads((FOLDER / "tool.json").read_text(encoding="utf-8"))
    texts = json.loads((FOLDER / "texts.json").read_text(encoding="utf-8"))
    texts = {key: text for key, text in texts.items() if not key.startswith("spoken_")}
    sounds = {}
    tool["localeConfig"] = {}
    for locale, country in COUNTRIES.items():
        board = tiles(country)
        tool["localeConfig"][locale] = {"tiles": board, "country": country}
        for tile in board:
            key = f'spoken_{country}_{tile["soundName"]}'
            texts[key] = spoken(tile)
            sounds[f'tools/{TOOL_ID}/assets/{country}/{tile["soundName"]}'] = {
                "speak": key, "locale": locale, "formats": [FORMAT.lstrip(".")]}
    write("tool.json", tool)
    write("texts.json", texts)
    write("sounds.json", sounds)


if __name__ == "__main__":
    main()
