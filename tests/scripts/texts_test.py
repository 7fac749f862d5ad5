"""Checks the texts of every locale: each sentence is translated, and the classroom's German addresses the teacher."""

import json
import re
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# The classroom window speaks to the teacher as "Sie"; the race games open inside it, so their texts must as well.
CLASSROOM = ("board/view/taviro", "board/taviro", "tools/taviroRace")
INFORMAL = re.compile(r"\b(du|dich|dir|dein\w*)\b|(^|[.!?:]\s+)(Wähle|Drücke|Klicke|Tippe|Gib|Starte|Schreib|Ziehe)\b")


LOCALES = ("da_DK", "de_DE", "nb_NO", "nl_NL", "sv_SE")
# A word of a sentence, as opposed to a name, an address or a pattern such as "%1x%2 (%3 sets)".
WORD = re.compile(r"[A-Za-z']+[.,!?:;]?")


class TranslationTest(unittest.TestCase):
    def test_no_locale_shows_an_english_sentence(self):
        english = {}
        for path in (PROJECT / "src").rglob("texts.json"):
            for key, texts in json.loads(path.read_text()).items():
                source = texts.get("en_GB") if isinstance(texts, dict) else None
                if not isinstance(source, str) or len([word for word in source.split() if WORD.fullmatch(word)]) < 3:
                    continue
                same = [locale for locale in LOCALES if texts.get(locale) == source]
                if same:
                    english[f"{path.relative_to(PROJECT)}: {key}"] = same
        self.assertEqual(english, {})


class GermanAddressTest(unittest.TestCase):
    def test_classroom_texts_never_say_du(self):
        informal = {}
        for folder in CLASSROOM:
            for path in (PROJECT / "src" / folder).rglob("texts.json"):
                for key, texts in json.loads(path.read_text()).items():
                    german = texts.get("de_DE", "") if isinstance(texts, dict) else ""
                    if INFORMAL.search(german):
                        informal[f"{path.relative_to(PROJECT)}: {key}"] = german
        self.assertEqual(informal, {})


if __name__ == "__main__":
    unittest.main()
