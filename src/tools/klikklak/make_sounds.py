#!/usr/bin/env python3
"""Writes sounds.json: one spoken file per letter of each locale's rings, where the tool's address finds it
(assets/<country><letter><format>), and the say_ texts that the speech step speaks."""
import json
import pathlib

HERE = pathlib.Path(__file__).parent
LOCALES = ("da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE")


def main():
    texts = json.loads((HERE / "texts.json").read_text(encoding="utf-8"))
    sounds = {}
    spoken = {}
    for locale in LOCALES:
        country = texts["country"][locale]
        fmt = texts["format"] if isinstance(texts["format"], str) else texts["format"][locale]
        assert fmt == ".mp3", fmt
        for item in texts["characters"][locale].split(","):
            if not item:
                continue
            key = "say_" + item
            spoken[key] = item
            sounds[f"tools/531/assets/{country}{item}"] = {"speak": key, "locale": locale, "formats": ["mp3"]}
    for key in [key for key in texts if key.startswith("say_")]:
        del texts[key]
    texts.update(dict(sorted(spoken.items())))
    (HERE / "texts.json").write_text(
        "{\n" + ",\n".join(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}" for k, v in texts.items()) + "\n}\n",
        encoding="utf-8")
    (HERE / "sounds.json").write_text(json.dumps(sounds, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
