#!/usr/bin/env python3
"""Writes tool.json with the items of every locale, and the pictures that they name below share/: each item's
picture from the installed flat emoji, and the finish picture. Run it again after changing a list."""

import json
import re
from pathlib import Path

HERE = Path(__file__).parent
IMAGES = HERE / "share" / "tools" / "519" / "assets" / "image"

# Per locale: the category names of "Optielijst" (in texts.json) are in this order; each item is
# (whole word, picture, word with a gap, option 1, option 2, right option).
ITEMS = {
    "nl_NL": [
        [("trein", "locomotive", "tr_n", "ei", "ij", 1), ("ei", "egg", "_", "ei", "ij", 1),
         ("geit", "goat", "g_t", "ei", "ij", 1), ("zeilboot", "sailboat", "z_lboot", "ei", "ij", 1),
         ("eiland", "desert-island", "_land", "ei", "ij", 1), ("ijsje", "ice-cream", "_sje", "ei", "ij", 2),
         ("tijger", "tiger-face", "t_ger", "ei", "ij", 2), ("ijsbeer", "polar-bear", "_sbeer", "ei", "ij", 2),
         ("rijst", "cooked-rice", "r_st", "ei", "ij", 2), ("blij", "grinning-face", "bl_", "ei", "ij", 2)],
        [("koud", "cold-face", "k_d", "ou", "au", 1), ("hout", "wood", "h_t", "ou", "au", 1),
         ("zout", "salt", "z_t", "ou", "au", 1), ("touw", "knot", "t_w", "ou", "au", 1),
         ("kous", "socks", "k_s", "ou", "au", 1), ("auto", "automobile", "_to", "ou", "au", 2),
         ("pauw", "peacock", "p_w", "ou", "au", 2), ("blauw", "blue-circle", "bl_w", "ou", "au", 2),
         ("astronaut", "astronaut", "astron_t", "ou", "au", 2), ("applaus", "clapping-hands", "appl_s", "ou", "au", 2)],
        [("licht", "light-bulb", "li_t", "g", "ch", 2), ("nacht", "night-with-stars", "na_t", "g", "ch", 2),
         ("schip", "ship", "s_ip", "g", "ch", 2), ("schaap", "ewe", "s_aap", "g", "ch", 2),
         ("schildpad", "turtle", "s_ildpad", "g", "ch", 2), ("berg", "mountain", "ber_", "g", "ch", 1),
         ("vlag", "triangular-flag", "vla_", "g", "ch", 1), ("zaag", "carpentry-saw", "zaa_", "g", "ch", 1),
         ("vogel", "bird", "vo_el", "g", "ch", 1), ("vliegtuig", "airplane", "vliegtui_", "g", "ch", 1)],
        [("hond", "dog", "hon_", "d", "t", 1), ("paard", "horse", "paar_", "d", "t", 1),
         ("bed", "bed", "be_", "d", "t", 1), ("hoed", "top-hat", "hoe_", "d", "t", 1),
         ("brood", "bread", "broo_", "d", "t", 1), ("kat", "cat", "ka_", "d", "t", 2),
         ("hert", "deer", "her_", "d", "t", 2), ("boot", "speedboat", "boo_", "d", "t", 2)],
    ],
    "de_DE": [
        [("Mais", "ear-of-corn", "M_s", "ei", "ai", 2), ("Hai", "shark", "H_", "ei", "ai", 2),
         ("Kaiser", "crown", "K_ser", "ei", "ai", 2), ("Taifun", "cyclone", "T_fun", "ei", "ai", 2),
         ("Stein", "rock", "St_n", "ei", "ai", 1), ("Schwein", "pig", "Schw_n", "ei", "ai", 1),
         ("Leiter", "ladder", "L_ter", "ei", "ai", 1), ("Geige", "violin", "G_ge", "ei", "ai", 1)],
        [("Hund", "dog", "Hun_", "d", "t", 1), ("Kleid", "dress", "Klei_", "d", "t", 1),
         ("Pferd", "horse", "Pfer_", "d", "t", 1), ("Mond", "crescent-moon", "Mon_", "d", "t", 1),
         ("Brot", "bread", "Bro_", "d", "t", 2), ("Hut", "top-hat", "Hu_", "d", "t", 2),
         ("Bett", "bed", "Bet_", "d", "t", 2), ("Zelt", "camping", "Zel_", "d", "t", 2)],
        [("Korb", "basket", "Kor_", "b", "p", 1), ("Laub", "fallen-leaf", "Lau_", "b", "p", 1),
         ("Taube", "dove", "Tau_e", "b", "p", 1), ("Gabel", "fork-and-knife", "Ga_el", "b", "p", 1),
         ("Banane", "banana", "_anane", "B", "P", 1), ("Birne", "pear", "_irne", "B", "P", 1),
         ("Pilz", "mushroom", "_ilz", "B", "P", 2), ("Papagei", "parrot", "_apagei", "B", "P", 2),
         ("Pinguin", "penguin", "_inguin", "B", "P", 2)],
        [("Bär", "bear", "B_r", "e", "ä", 2), ("Käse", "cheese-wedge", "K_se", "e", "ä", 2),
         ("Käfer", "lady-beetle", "K_fer", "e", "ä", 2), ("Hände", "open-hands", "H_nde", "e", "ä", 2),
         ("Ente", "duck", "_nte", "E", "Ä", 1), ("Fenster", "window", "F_nster", "e", "ä", 1),
         ("Geld", "dollar-banknote", "G_ld", "e", "ä", 1), ("Herz", "red-heart", "H_rz", "e", "ä", 1)],
    ],
    "en_GB": [
        [("tree", "deciduous-tree", "tr_", "ee", "ea", 1), ("bee", "honeybee", "b_", "ee", "ea", 1),
         ("sheep", "ewe", "sh_p", "ee", "ea", 1), ("cheese", "cheese-wedge", "ch_se", "ee", "ea", 1),
         ("tea", "teacup-without-handle", "t_", "ee", "ea", 2), ("leaf", "leaf-fluttering-in-wind", "l_f", "ee", "ea", 2),
         ("peach", "peach", "p_ch", "ee", "ea", 2), ("seal", "seal", "s_l", "ee", "ea", 2)],
        [("rain", "cloud-with-rain", "r_n", "ai", "ay", 1), ("snail", "snail", "sn_l", "ai", "ay", 1),
         ("train", "locomotive", "tr_n", "ai", "ay", 1), ("paint", "artist-palette", "p_nt", "ai", "ay", 1),
         ("crayon", "crayon", "cr_on", "ai", "ay", 2), ("pray", "folded-hands", "pr_", "ai", "ay", 2),
         ("x-ray", "x-ray", "x-r_", "ai", "ay", 2), ("play", "playground-slide", "pl_", "ai", "ay", 2)],
        [("cat", "cat", "_at", "c", "k", 1), ("cake", "shortcake", "_ake", "c", "k", 1),
         ("cow", "cow", "_ow", "c", "k", 1), ("car", "automobile", "_ar", "c", "k", 1),
         ("kite", "kite", "_ite", "c", "k", 2), ("key", "key", "_ey", "c", "k", 2),
         ("kangaroo", "kangaroo", "_angaroo", "c", "k", 2), ("koala", "koala", "_oala", "c", "k", 2)],
        [("boat", "sailboat", "b_t", "oa", "ow", 1), ("goat", "goat", "g_t", "oa", "ow", 1),
         ("coat", "coat", "c_t", "oa", "ow", 1), ("soap", "soap", "s_p", "oa", "ow", 1),
         ("snow", "snowflake", "sn_", "oa", "ow", 2), ("bowl", "bowl-with-spoon", "b_l", "oa", "ow", 2),
         ("window", "window", "wind_", "oa", "ow", 2), ("arrow", "bow-and-arrow", "arr_", "oa", "ow", 2)],
    ],
    "da_DK": [
        [("æble", "red-apple", "_ble", "e", "æ", 2), ("næse", "nose", "n_se", "e", "æ", 2),
         ("jordbær", "strawberry", "jordb_r", "e", "æ", 2), ("træ", "deciduous-tree", "tr_", "e", "æ", 2),
         ("hest", "horse", "h_st", "e", "æ", 1), ("seng", "bed", "s_ng", "e", "æ", 1),
         ("fjer", "feather", "fj_r", "e", "æ", 1), ("telt", "camping", "t_lt", "e", "æ", 1)],
        [("båd", "sailboat", "b_d", "o", "å", 2), ("hånd", "open-hands", "h_nd", "o", "å", 2),
         ("får", "ewe", "f_r", "o", "å", 2), ("måne", "crescent-moon", "m_ne", "o", "å", 2),
         ("ost", "cheese-wedge", "_st", "o", "å", 1), ("sol", "sun", "s_l", "o", "å", 1),
         ("ko", "cow", "k_", "o", "å", 1), ("rose", "rose", "r_se", "o", "å", 1)],
        [("gris", "pig", "_ris", "g", "k", 1), ("gaffel", "fork-and-knife", "_affel", "g", "k", 1),
         ("giraf", "giraffe", "_iraf", "g", "k", 1), ("ged", "goat", "_ed", "g", "k", 1),
         ("kat", "cat", "_at", "g", "k", 2), ("kage", "shortcake", "_age", "g", "k", 2),
         ("krone", "crown", "_rone", "g", "k", 2), ("kanin", "rabbit", "_anin", "g", "k", 2)],
        [("hund", "dog", "hun_", "d", "t", 1), ("brød", "bread", "brø_", "d", "t", 1),
         ("fod", "foot", "fo_", "d", "t", 1), ("sild", "fish", "sil_", "d", "t", 1),
         ("hat", "top-hat", "ha_", "d", "t", 2), ("blyant", "pencil", "blyan_", "d", "t", 2),
         ("nat", "night-with-stars", "na_", "d", "t", 2), ("salat", "green-salad", "sala_", "d", "t", 2)],
    ],
    "nb_NO": [
        [("eple", "red-apple", "_ple", "e", "æ", 1), ("nese", "nose", "n_se", "e", "æ", 1),
         ("hest", "horse", "h_st", "e", "æ", 1), ("seng", "bed", "s_ng", "e", "æ", 1),
         ("telt", "camping", "t_lt", "e", "æ", 1), ("jordbær", "strawberry", "jordb_r", "e", "æ", 2),
         ("sæl", "seal", "s_l", "e", "æ", 2), ("fjær", "feather", "fj_r", "e", "æ", 2)],
        [("båt", "sailboat", "b_t", "o", "å", 2), ("hånd", "open-hands", "h_nd", "o", "å", 2),
         ("måne", "crescent-moon", "m_ne", "o", "å", 2), ("lås", "locked", "l_s", "o", "å", 2),
         ("ost", "cheese-wedge", "_st", "o", "å", 1), ("sol", "sun", "s_l", "o", "å", 1),
         ("rose", "rose", "r_se", "o", "å", 1), ("bok", "green-book", "b_k", "o", "å", 1)],
        [("gris", "pig", "_ris", "g", "k", 1), ("gaffel", "fork-and-knife", "_affel", "g", "k", 1),
         ("giraff", "giraffe", "_iraff", "g", "k", 1), ("geit", "goat", "_eit", "g", "k", 1),
         ("katt", "cat", "_att", "g", "k", 2), ("kake", "shortcake", "_ake", "g", "k", 2),
         ("krone", "crown", "_rone", "g", "k", 2), ("kanin", "rabbit", "_anin", "g", "k", 2)],
        [("kjole", "dress", "_ole", "kj", "skj", 1), ("kjeks", "cookie", "_eks", "kj", "skj", 1),
         ("kjede", "chains", "_ede", "kj", "skj", 1), ("kjøtt", "cut-of-meat", "_øtt", "kj", "skj", 1),
         ("skjell", "spiral-shell", "_ell", "kj", "skj", 2), ("skje", "spoon", "_e", "kj", "skj", 2),
         ("skjorte", "t-shirt", "_orte", "kj", "skj", 2), ("skjegg", "person-beard", "_egg", "kj", "skj", 2)],
    ],
    "sv_SE": [
        [("äpple", "red-apple", "_pple", "e", "ä", 2), ("näsa", "nose", "n_sa", "e", "ä", 2),
         ("säl", "seal", "s_l", "e", "ä", 2), ("häst", "horse", "h_st", "e", "ä", 2),
         ("ekorre", "chipmunk", "_korre", "e", "ä", 1), ("penna", "pen", "p_nna", "e", "ä", 1),
         ("ben", "bone", "b_n", "e", "ä", 1), ("get", "goat", "g_t", "e", "ä", 1)],
        [("båt", "sailboat", "b_t", "o", "å", 2), ("lås", "locked", "l_s", "o", "å", 2),
         ("måne", "crescent-moon", "m_ne", "o", "å", 2), ("får", "ewe", "f_r", "o", "å", 2),
         ("sko", "running-shoe", "sk_", "o", "å", 1), ("ost", "cheese-wedge", "_st", "o", "å", 1),
         ("sol", "sun", "s_l", "o", "å", 1), ("ko", "cow", "k_", "o", "å", 1)],
        [("gris", "pig", "_ris", "g", "k", 1), ("gaffel", "fork-and-knife", "_affel", "g", "k", 1),
         ("giraff", "giraffe", "_iraff", "g", "k", 1), ("gurka", "cucumber", "_urka", "g", "k", 1),
         ("katt", "cat", "_att", "g", "k", 2), ("kaka", "shortcake", "_aka", "g", "k", 2),
         ("krona", "crown", "_rona", "g", "k", 2), ("kanin", "rabbit", "_anin", "g", "k", 2)],
        [("hund", "dog", "hun_", "d", "t", 1), ("bröd", "bread", "brö_", "d", "t", 1),
         ("röd", "red-circle", "rö_", "d", "t", 1), ("blad", "leaf-fluttering-in-wind", "bla_", "d", "t", 1),
         ("sked", "spoon", "ske_", "d", "t", 1), ("fot", "foot", "fo_", "d", "t", 2),
         ("salt", "salt", "sal_", "d", "t", 2), ("tält", "camping", "täl_", "d", "t", 2)],
    ],
}

PICTURE = ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">'
           '<use href="emoji:{name}" x="20" y="20" width="260" height="260"/></svg>\n')

# A rosette with a cup: the series is done.
FINISH = '''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">
  <circle cx="150" cy="150" r="128" fill="#FFF3C4" stroke="#FCC300" stroke-width="8"/>
  <g fill="#FCC300" opacity="0.55">
    <path d="M150 8L162 40H138Z"/><path d="M150 292L138 260H162Z"/><path d="M8 150L40 138V162Z"/><path d="M292 150L260 162V138Z"/>
  </g>
  <use href="emoji:trophy" x="60" y="50" width="180" height="180"/>
  <path d="M92 246L150 232L208 246" fill="none" stroke="#54AE03" stroke-width="10" stroke-linecap="round"/>
</svg>
'''


def rows(locale):
    return [[category, word, f"{picture}.svg", gap, one, two, right]
            for category, items in enumerate(ITEMS[locale]) for word, picture, gap, one, two, right in items]


def main():
    for locale, categories in ITEMS.items():
        for items in categories:
            for word, _, gap, one, two, right in items:
                assert gap.count("_") == 1 and gap.replace("_", one if right == 1 else two) == word, (locale, word)
    tool = {
        "category": "language", "minAge": 5, "maxAge": 9, "name": "toolName",
        "config": {"images": rows("en_GB")},
        "localeConfig": {locale: {"images": rows(locale)} for locale in ITEMS if locale != "en_GB"},
        "tools": [{"id": 519, "thumbnail": "ofof_thumbnail"}],
    }
    text = json.dumps(tool, ensure_ascii=False, indent=1)
    # One item a line.
    text = re.sub(r"\[\n\s+(\d+),\n\s+(.*?)\n\s+\]", lambda m: "[" + m[1] + ", " + re.sub(r",\n\s+", ", ", m[2]) + "]",
                  text, flags=re.S)
    (HERE / "tool.json").write_text(text + "\n", encoding="utf-8")
    IMAGES.mkdir(parents=True, exist_ok=True)
    for old in IMAGES.glob("*.svg"):
        old.unlink()
    names = {picture for categories in ITEMS.values() for items in categories for _, picture, *_ in items}
    for name in sorted(names):
        (IMAGES / f"{name}.svg").write_text(PICTURE.format(name=name), encoding="utf-8")
    (IMAGES / "finish.svg").write_text(FINISH, encoding="utf-8")


if __name__ == "__main__":
    main()
