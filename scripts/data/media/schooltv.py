"""The school-TV samples: a picture for each age group, and three short films of our own with what the catalogue says
of them. A school adds its own films to the "schooltv" folder of its videos, each with a "<film>.json" beside it."""

import json
from pathlib import Path

import videos

AGE_PICTURES = ("baby", "child", "girl", "boy", "student", "person")
FILMS = (
    ("pinwheel", "De draaiende molen", "Kijk hoe de wieken rond draaien: tel je mee hoe vaak?", [1, 2]),
    ("circular", "Cirkels in cirkels", "Ringen van licht en donker: welke ring is het grootst?", [2, 3]),
    ("smpte", "Alle kleuren op een rij", "Welke kleuren zie je? Noem ze van links naar rechts.", [3, 4]),
)


def build(packages: Path, out: Path) -> None:
    icons = json.loads((packages / "@iconify-json/fluent-emoji-flat/icons.json").read_text(encoding="utf-8"))
    folder = out / "schooltv"
    folder.mkdir(parents=True, exist_ok=True)
    for name in AGE_PICTURES:
        picture = icons["icons"][name]
        size = f'{picture.get("width", 32)} {picture.get("height", 32)}'
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 {size}">{picture["body"]}</svg>\n'
        (folder / f"{name}.svg").write_text(svg, encoding="utf-8")
    for pattern, title, description, groups in FILMS:
        film = out / "videos/schooltv" / f"{title}.mp4"
        if videos.encode(film, pattern):
            about = {"title": title, "description": description, "agegroups": groups}
            film.with_suffix(".json").write_text(json.dumps(about, ensure_ascii=False) + "\n", encoding="utf-8")
