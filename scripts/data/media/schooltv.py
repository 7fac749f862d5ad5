"""The school-TV samples: a picture for each age group, and three short films of our own with what the catalogue says
of them, and an edition of each kind of children's news. A school adds its own films to the "schooltv" folder of its
videos, each with a "<film>.json" beside it, and its news to "jeugdjournaal/<kind>"."""

import json
from pathlib import Path

import videos

AGE_PICTURES = ("baby", "child", "girl", "boy", "student", "person")
FILMS = (
    ("pinwheel", "De draaiende molen", "Kijk hoe de wieken rond draaien: tel je mee hoe vaak?", [1, 2],
     "De wieken van de molen draaien rond en rond. Tel hardop mee: hoe vaak gaat een wiek voorbij? "
     "Draait de molen snel of langzaam?"),
    ("circular", "Cirkels in cirkels", "Ringen van licht en donker: welke ring is het grootst?", [2, 3],
     "Een ring in een ring in een ring. Welke ring is het kleinst, welke het grootst? "
     "Wijs ze aan, van binnen naar buiten."),
    ("smpte", "Alle kleuren op een rij", "Welke kleuren zie je? Noem ze van links naar rechts.", [3, 4],
     "Strepen in alle kleuren naast elkaar. Noem de kleuren van links naar rechts. "
     "Welke kleur zie je het meest om je heen in de klas?"),
)

# One sample edition of each kind of children's news, which the news player asks for by the folder's name.
NEWS = (("ochtend", "spokes", "Ochtendjournaal"), ("middag", "gradient", "Middagjournaal"), ("avond", "colors", "Avondjournaal"))


def build(packages: Path, out: Path) -> None:
    icons = json.loads((packages / "@iconify-json/fluent-emoji-flat/icons.json").read_text(encoding="utf-8"))
    folder = out / "schooltv"
    folder.mkdir(parents=True, exist_ok=True)
    for name in AGE_PICTURES:
        picture = icons["icons"][name]
        size = f'{picture.get("width", 32)} {picture.get("height", 32)}'
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 {size}">{picture["body"]}</svg>\n'
        (folder / f"{name}.svg").write_text(svg, encoding="utf-8")
    for pattern, title, description, groups, about in FILMS:
        film = out / "videos/schooltv" / f"{title}.mp4"
        if videos.encode(film, pattern):
            card = {
                "title": title,
                "description": description,
                "agegroups": groups,
                "about": about,
                "duration": f"{videos.SECONDS // 60}:{videos.SECONDS % 60:02d}",
            }
            film.with_suffix(".json").write_text(json.dumps(card, ensure_ascii=False) + "\n", encoding="utf-8")
    for kind, pattern, title in NEWS:
        videos.encode(out / "videos/jeugdjournaal" / kind / f"{title}.mp4", pattern)
