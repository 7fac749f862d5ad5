"""Checks how the German texts of the classroom address the teacher."""

import json
import re
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# The classroom window speaks to the teacher as "Sie"; the race games open inside it, so their texts must as well.
CLASSROOM = ("board/view/taviro", "board/taviro", "tools/taviroRace")
INFORMAL = re.compile(r"\b(du|dich|dir|dein\w*)\b|(^|[.!?:]\s+)(Wähle|Drücke|Klicke|Tippe|Gib|Starte|Schreib|Ziehe)\b")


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
