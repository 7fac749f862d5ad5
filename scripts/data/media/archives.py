"""Pictures for the picture archives, picked from installed packages and scaled: photos of the sky with their credits,
maps of the planets, nature photos, and drawings of the constellations from a manuscript and from a modern star atlas.

Each account is a folder of the output's archives/: "<name>.jpg", its "<name>_thumb.jpg" and "<name>.json" with title,
search words and credit. A package that is not installed leaves its pictures out, with a warning."""

import json
import os
import re
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

STELLARIUM = Path("/usr/share/stellarium")
NATURE = Path("/usr/share/backgrounds/mate/nature")
PICTURE, THUMBNAIL = "1024x1024>", "256x256>"
SKY_PHOTOS = 160

BRITISH_LIBRARY, NATIONAL_ARCHIVES, SCOTLAND = "12403504@N02", "31575009@N05", "14456531@N07"
NORTHERN_IRELAND, IRELAND, SPACE, MUSEUM = "54403180@N04", "47290943@N03", "44494372@N05", "rijksmuseum"
MANUSCRIPT_ACCOUNTS = (BRITISH_LIBRARY, NORTHERN_IRELAND, IRELAND)
NATURE_ACCOUNTS = {
    "YellowFlower": BRITISH_LIBRARY, "Garden": BRITISH_LIBRARY,
    "LadyBird": NATIONAL_ARCHIVES, "TwoWings": NATIONAL_ARCHIVES, "GreenMeadow": NATIONAL_ARCHIVES, "Wood": NATIONAL_ARCHIVES,
    "Dune": SCOTLAND, "Storm": SCOTLAND, "Aqua": SCOTLAND, "RainDrops": SCOTLAND,
    "FreshFlower": NORTHERN_IRELAND, "Blinds": NORTHERN_IRELAND,
}
NATURE_WORDS = {
    "YellowFlower": "flower plant yellow", "Garden": "garden flower plant", "LadyBird": "ladybird insect beetle",
    "TwoWings": "butterfly insect wings", "GreenMeadow": "meadow grass field green", "Wood": "wood tree forest",
    "Dune": "dune sand desert", "Storm": "storm sky weather clouds", "Aqua": "water sea", "RainDrops": "rain drops water",
    "FreshFlower": "flower plant", "Blinds": "window light",
}
PLANETS = ("mercury", "venus", "earth", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto")


def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def scale(source, picture, thumbnail):
    """The picture and its thumbnail in one pass. Some packaged photos carry broken XMP, of which ImageMagick warns on
    every read: the warning is hushed and the metadata left behind, while a file that cannot be read still fails."""
    subprocess.run(["convert", "-quiet", str(source), "-background", "black", "-flatten", "-strip",
                    "-resize", PICTURE, "-quality", "85", "-write", str(picture), "-resize", THUMBNAIL, str(thumbnail)],
                   check=True)


def add(out, account, title, source, words, credit, pending):
    folder = out / "archives" / account
    folder.mkdir(parents=True, exist_ok=True)
    name = slug(title)
    pending.append((source, folder / f"{name}.jpg", folder / f"{name}_thumb.jpg"))
    about = {"title": title, "words": words, "credit": credit}
    (folder / f"{name}.json").write_text(json.dumps(about, ensure_ascii=False) + "\n", encoding="utf-8")


def names(table):
    """Abbreviation to name, from a constellation_names file."""
    found = {}
    for line in table.read_text(encoding="utf-8").splitlines():
        if match := re.match(r'\s*(\S+)\s+"([^",]+)', line):
            found[match[1]] = match[2].strip()
    return found


def art(culture):
    """Each drawing of a sky culture with the name of its constellation."""
    folder = STELLARIUM / "skycultures" / culture
    named = names(folder / "constellation_names.eng.fab")
    for line in (folder / "constellationsart.fab").read_text(encoding="utf-8").splitlines():
        parts = line.split()
        if len(parts) >= 2 and (folder / parts[1]).is_file():
            title = " and ".join(named.get(part, part) for part in parts[0].split("+"))
            yield title, folder / parts[1]


def sky_title(file):
    stem = re.sub(r"[-_](vasey|dumont|dss|hst|gendler)\w*$", "", file.stem, flags=re.I)
    if match := re.fullmatch(r"(m|ngc|ic)\s*(\d+)\w*", stem, flags=re.I):
        return {"m": "Messier", "ngc": "NGC", "ic": "IC"}[match[1].lower()] + " " + match[2]
    return re.sub(r"(?<=[a-z])(?=[A-Z0-9])", " ", stem).replace("_", " ").strip().title()


def sky(out, pending):
    text = (STELLARIUM / "nebulae/default/textures.json").read_text(encoding="utf-8")
    # The file writes numbers such as "-.97", which JSON does not allow.
    textures = json.loads(re.sub(r"([\[,:\s])(-?)\.(\d)", r"\g<1>\g<2>0.\3", text))
    seen = set()
    for tile in textures.get("subTiles", []):
        file = STELLARIUM / "nebulae/default" / tile.get("imageUrl", "")
        title = sky_title(file)
        if not file.is_file() or title in seen or len(seen) >= SKY_PHOTOS:
            continue
        seen.add(title)
        credit = tile.get("imageCredits", {}).get("short", "Stellarium")
        add(out, SPACE, title, file, "sky space galaxy nebula star cluster", f"Photo: {credit}", pending)
    for planet in PLANETS:
        file = STELLARIUM / "textures" / ("earthmap.png" if planet == "earth" else f"{planet}.png")
        if file.is_file():
            add(out, SPACE, planet.title(), file, "planet map solar system", "Map: Stellarium", pending)


def build(out: Path) -> None:
    if not shutil.which("convert"):
        print("warning: ImageMagick is missing, so the picture archives are left out")
        return
    pending = []
    if STELLARIUM.is_dir():
        sky(out, pending)
        credit = "Leiden Aratea, drawn for Stellarium by Susanne M. Hoffmann (CC BY-ND 4.0)"
        for index, (title, file) in enumerate(art("greek_leidenAratea")):
            account = MANUSCRIPT_ACCOUNTS[index % len(MANUSCRIPT_ACCOUNTS)]
            add(out, account, title, file, "constellation star manuscript drawing", credit, pending)
        for title, file in art("western"):
            add(out, MUSEUM, title, file, "constellation star drawing", "Stellarium's team (Free Art License)", pending)
    else:
        print("warning: stellarium-data is missing, so the sky pictures are left out")
    if NATURE.is_dir():
        for stem, account in NATURE_ACCOUNTS.items():
            file = NATURE / f"{stem}.jpg"
            if file.is_file():
                title = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", stem).capitalize()
                add(out, account, title, file, NATURE_WORDS[stem], "Photo: MATE backgrounds (GPL-2+)", pending)
    else:
        print("warning: mate-backgrounds is missing, so the nature photos are left out")
    # A few hundred pictures: three at a time, as the rest of the build runs beside them.
    with ThreadPoolExecutor(max_workers=min(3, os.cpu_count() or 1)) as pool:
        for done in [pool.submit(scale, *job) for job in pending]:
            done.result()
