"""Writes the asset libraries with their sounds, and copies the share folders."""

import runpy
import subprocess
from functools import partial

import svg
import synth
from sources import SHARE_FOLDER, DataError, Job

FOLDER = "tablet_assets/assetLibrary"
OWN_LIBRARY = "library.svg"
ICON_DRAWINGS = "icons.svg"
RECIPES = "sounds.py"


def output_name(path):
    return f"{path.parent.name}_assets.svg" if path.name == OWN_LIBRARY else path.name


def synthesise(path, root):
    """Makes the sounds that a library declares, and points the declarations at their files."""
    declarations = root.findall(".//symbol[@data-sound]")
    script = path.with_name(RECIPES)
    recipes = runpy.run_path(str(script)) if declarations and script.is_file() else {}
    files = {}
    for symbol in declarations:
        name, *arguments = symbol.get("data-sound").split()
        if name not in recipes:
            raise DataError(path, f'{RECIPES} has no function "{name}"')
        target = f"{FOLDER}/{output_name(path).removesuffix('.svg')}/{symbol.get('id')}.wav"
        files[target] = synth.to_wav(recipes[name](*arguments))
        symbol.set("data-sound", target)
    return files


def library_files(sources, path):
    root = svg.load(path, sources.packages)
    return synthesise(path, root) | {f"{FOLDER}/{output_name(path)}": svg.to_text(root)}


def rendered(path, text):
    """A picture file that a tool loads as such, drawn by librsvg at the size that the drawing gives."""
    try:
        return subprocess.run(["rsvg-convert", "--format=png"], input=text.encode(), capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise DataError(path, f"rsvg-convert cannot draw it: {getattr(error, 'stderr', b'').decode() or error}") from None


def shared_file(sources, path):
    parts = sources.parts(path)
    name = "/".join(parts[parts.index(SHARE_FOLDER) + 1 :])
    if path.name.endswith(".png.svg"):
        return {name.removesuffix(".svg"): rendered(path, svg.to_text(svg.load(path, sources.packages)))}
    content = svg.to_text(svg.load(path, sources.packages)) if path.suffix == ".svg" else path.read_bytes()
    return {name: content}


def check_names(sources, paths):
    """All libraries share one space of names, in which the first definition stays: so each name has one library."""
    exporters = {}
    for path in paths:
        for name in dict.fromkeys(symbol.get("id") for symbol in svg.parse(path).iter("symbol") if symbol.get("id")):
            if (first := exporters.setdefault(name, path)) != path:
                raise DataError(path, f'exports "{name}", which {"/".join(sources.parts(first))} exports too')
    return {}


def jobs(sources):
    paths = [path for path in sources.files
             if path.suffix == ".svg" and path.name != ICON_DRAWINGS and sources.parts(path)[0] != "services"]
    for path in paths:
        inputs = [path] + [script for script in [path.with_name(RECIPES)] if script.is_file()]
        yield Job("/".join(sources.parts(path)), inputs, partial(library_files, sources, path))
    yield Job("library names", paths, partial(check_names, sources, paths))
    for path in sources.shared:
        yield Job("/".join(sources.parts(path)), [path], partial(shared_file, sources, path))
