"""The file browser names a tool's own files as the tool names itself, so a teacher finds them under that name."""

import json
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# File kind of the services → the tool folder that saves it.
TOOL_OF_KIND = {2: "quiz", 4: "timeline", 5: "flashCards", 6: "wordSearch", 7: "mindmap", 8: "openMemory"}


def tool_names(folder):
    tool = json.loads((PROJECT / "src/tools" / folder / "tool.json").read_text())
    texts = json.loads((PROJECT / "src/tools" / folder / "texts.json").read_text())
    return texts[tool["tools"][0].get("name", tool["name"])]


class FileKindsTest(unittest.TestCase):
    def test_every_tool_file_kind_is_named_as_its_tool_in_every_language(self):
        kinds = json.loads((PROJECT / "src/services/resources/texts/files.json").read_text())
        for kind, folder in TOOL_OF_KIND.items():
            with self.subTest(folder=folder):
                self.assertEqual(kinds[f"type{kind}"], tool_names(folder))


if __name__ == "__main__":
    unittest.main()
