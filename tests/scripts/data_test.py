"""Runs the data build on a small source tree."""

import json
import sys
import tempfile
import unittest
import wave
from pathlib import Path
from xml.etree import ElementTree

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "scripts/data"))

from build import build
from texts import TRANSLATED


def text(word):
    return {locale: f"{word} {locale}" for locale in TRANSLATED}


class DataBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "out"
        for name in ("node_modules", "package-lock.json"):
            (self.root / name).symlink_to(PROJECT / name)

    def build(self, files):
        for name, content in files.items():
            path = self.root / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content if isinstance(content, str) else json.dumps(content))
        return build(self.root, self.output)

    def json(self, name):
        return json.loads((self.output / name).read_text())

    def test_texts_merge_and_fall_back(self):
        files = {"board/texts.json": {"a": text('<"first">\n')}, "core/x/texts.json": {"a": text("second"), "b": "%"}}
        self.assertEqual(self.build(files), [])
        items = ElementTree.parse(self.output / "tablet_assets/language/vistrel_lang_nl_BE.xml").iter("langItem")
        self.assertEqual({item.get("id"): item.get("tekst") for item in items}, {"a": '<"first">\n nl_NL', "b": "%"})

    def test_a_missing_translation_fails_until_it_is_mended(self):
        self.assertIn("missing in da_DK", self.build({"core/texts.json": {"a": {"en_GB": "A"}}})[0])
        self.assertTrue(self.build({}))
        self.assertEqual(self.build({"core/texts.json": {"a": text("A")}}), [])

    def test_plugins_are_offered_by_locale_and_group(self):
        plugin = {"id": "tv", "locales": ["nl_NL"], "targetGroups": ["EDUP"], "config": {"n": 1}}
        self.build({"plugins/video/plugin.json": plugin, "plugins/video/texts.json": {"t": text("T")}})
        offered = self.json("tablet_assets/config/config_plugin_nl_NL_EDUP.json")
        self.assertEqual(offered["PLUGINS"], [{"pluginPath": "video/tv", "enabled": True}])
        self.assertEqual(offered["PLUGINSLANGUAGE"], [{"tv": {"t": "T nl_NL"}}])
        self.assertEqual(self.json("tablet_assets/config/config_plugin_nl_NL_BUSS.json")["PLUGINS"], [])

    def test_plugin_settings_are_translated_like_texts(self):
        plugin = {"id": "art", "config": {"IMAGE": {"IMAGES": [{"title": text("Leo"), "url": "/leo.jpg"}]}}}
        self.assertEqual(self.build({"plugins/art/plugin.json": plugin}), [])
        config = self.json("tablet_assets/config/config_plugin_nl_BE_EDUV.json")["PLUGINSCONFIG"][0]["art"]
        self.assertEqual(config["IMAGE"]["IMAGES"], [{"title": "Leo nl_NL", "url": "/leo.jpg"}])
        plugin["config"]["about"] = {"en_GB": "Leo"}
        self.assertIn("missing in da_DK", self.build({"plugins/art/plugin.json": plugin})[0])

    def test_a_tool_folder_gives_data_library_sound_and_catalogue(self):
        tool = {"category": "time", "minAge": 4, "maxAge": 9, "name": "name", "thumbnail": "face", "info": "name"}
        files = {
            "tools/egg/tool.json": tool | {"localeConfig": {"en_GB": {"n": 2}}, "tools": [{"id": 1}, {"id": 2}]},
            "tools/egg/texts.json": {"name": text("Egg"), "name@2": text("Hen")},
            "tools/egg/sounds.py": "from synth import *\ndef ping(note): return melody(note, 0.1) + noise(0.5)",
            "tools/egg/library.svg": """<svg xmlns="http://www.w3.org/2000/svg">
                <symbol id="shell"><use href="emoji:egg" width="30" height="30"/></symbol>
                <symbol id="face" viewBox="0 0 40 30"><use href="#shell"/><rect data-frame="2"/></symbol>
                <symbol id="ring" data-sound="ping C5"/></svg>""",
        }
        self.assertEqual(self.build(files), [])
        self.assertEqual(self.json("tablet_assets/tools/2/en_US/config.json"), {"assetLibrary": "egg_assets.svg", "n": 2})
        rows = self.json("tools/catalogue.json")
        self.assertEqual([row["names"]["sv_SE"] for row in rows], ["Egg sv_SE", "Hen sv_SE"])
        thumbnail = (self.output / rows[0]["thumbnail"]).read_text()
        self.assertIn('id="emoji.egg"', thumbnail)
        self.assertNotIn("data-frame", thumbnail)
        with wave.open(str(self.output / "tablet_assets/assetLibrary/egg_assets/ring.wav")) as sound:
            self.assertEqual(sound.getnframes(), sound.getframerate())

        self.build({"tools/egg/tool.json": tool | {"id": 1}})
        self.assertFalse((self.output / "tablet_assets/tools/2/en_US/config.json").exists())
        self.assertIn("both make", self.build({"tools/hen/tool.json": {"id": 1, "listed": False}})[0])

    def test_a_tool_folders_data_script_adds_to_its_configuration_and_texts(self):
        maker = ("INPUTS = []\n"
                 "def make(packages):\n"
                 "    rows = [{'n': n} for n in range(3)]\n"
                 "    return {'data': rows}, {'nl_NL': {'first': 'Eerste'}, 'en_GB': {'first': 'First'}}\n")
        files = {"tools/egg/tool.json": {"id": 7, "listed": False, "config": {"size": 2}},
                 "tools/egg/texts.json": {"name": text("Egg")}, "tools/egg/tooldata.py": maker}
        self.assertEqual(self.build(files), [])
        self.assertEqual(self.json("tablet_assets/tools/7/de_DE/config.json"),
                         {"data": [{"n": 0}, {"n": 1}, {"n": 2}], "size": 2})
        self.assertEqual(self.json("tablet_assets/tools/7/nl_BE/lang.json")["first"], "Eerste")
        self.assertEqual(self.json("tablet_assets/tools/7/en_US/lang.json")["first"], "First")
        [message] = self.build({"tools/egg/tooldata.py": "def make(packages):\n    return {}['missing']\n"})
        self.assertIn("tools/egg/tooldata.py", message)

    def test_a_document_of_the_folder_is_embedded_in_base64(self):
        tool = {"category": "time", "minAge": 4, "maxAge": 9, "name": "name", "id": 1, "listed": False,
                "config": {"start": {"base64File": "boards/start.xml"}}}
        files = {"tools/egg/tool.json": tool, "tools/egg/texts.json": {"name": text("Egg")},
                 "tools/egg/boards/start.xml": "<xml>\n\t<map/>\n</xml>\n"}
        self.assertEqual(self.build(files), [])
        config = self.json("tablet_assets/tools/1/nl_NL/config.json")
        self.assertEqual(config["start"], "PHhtbD4KCTxtYXAvPgo8L3htbD4K")
        tool["config"]["start"]["base64File"] = "boards/other.xml"
        self.assertIn('"boards/other.xml" is no XML file', self.build({"tools/egg/tool.json": tool})[0])

    def test_a_name_that_two_libraries_export_fails_until_one_lets_it_go(self):
        drawing = '<svg xmlns="http://www.w3.org/2000/svg"><symbol id="{}"/><symbol id="{}"/></svg>'
        files = {"tools/a/library.svg": drawing.format("a_scene", "scene"),
                 "tools/b/library.svg": drawing.format("b_scene", "scene")}
        [message] = self.build(files)
        expected = 'src/tools/b/library.svg: exports "scene", which tools/a/library.svg exports too'
        self.assertTrue(message.endswith(expected), message)
        self.assertEqual(self.build({"tools/b/library.svg": drawing.format("b_scene", "b_card")}), [])

    def test_speech_and_sounds_are_encoded_and_checked(self):
        declared = {
            "tools/7/assets/{locale}/hallo": {"speak": "hallo", "formats": ["mp3"]},
            "tools/7/assets/hallo": {"speak": "hallo", "locale": "nl_NL", "formats": ["ogg"]},
            "tools/7/assets/applause": {"sound": "applause 1"},
            "tools/7/assets/tick": {"sound": "tick"},
        }
        files = {"tools/a/sounds.json": declared, "tools/a/texts.json": {"hallo": text("hallo")}}
        self.assertEqual(self.build(files), [])
        folder = self.output / "tools/7/assets"
        made = {str(path.relative_to(folder)) for path in folder.rglob("*.*")}
        spoken = {f"{locale}/hallo.mp3" for locale in ("da_DK", "de_DE", "en_GB", "en_US", "nb_NO", "nl_NL", "sv_SE")}
        self.assertEqual(made, spoken | {"hallo.ogg", "applause.mp3", "applause.ogg", "tick.mp3", "tick.ogg"})
        self.assertTrue((self.output / "tools/7/assets/nl_NL/hallo.mp3").read_bytes().startswith((b"ID3", b"\xff")))
        self.assertTrue((self.output / "tools/7/assets/applause.ogg").read_bytes().startswith(b"OggS"))

    def test_a_silent_or_unknown_sound_fails(self):
        cases = {
            "t/hush is silent": {"t/hush": {"sound": "hush"}},
            'no sounds.py has a function "nothing"': {"t/x": {"sound": "nothing"}},
            '"{locale}"': {"t/hallo": {"speak": "hallo"}},
            'no "bye"': {"t/{locale}/bye": {"speak": "bye"}},
            "no voice for en_AU": {"t/bye": {"speak": "hallo", "locale": "en_AU"}},
            '"formats"': {"t/tick": {"sound": "tick", "formats": ["wav"]}},
        }
        for message, declared in cases.items():
            with self.subTest(message):
                files = {"s/sounds.json": declared, "s/texts.json": {"hallo": text("hallo")}}
                files["s/sounds.py"] = "def hush():\n    return [0.0] * 2000\n"
                errors = self.build(files)
                self.assertEqual(len(errors), 1)
                self.assertIn(message, errors[0])


if __name__ == "__main__":
    unittest.main()
