"""Speaks the texts and encodes the sounds that sounds.json files declare, as .mp3 and .ogg files.

A declaration maps a path below the output, without extension, to what it holds:
{"speak": KEY} speaks the text of KEY from the folder's texts.json in every spoken locale, so its path holds
"{locale}", unless "locale" names the one to speak; {"sound": "RECIPE ARGUMENTS"} is a recipe of the sounds.py beside or of shared_sounds.py.
"formats" narrows the files made, ["mp3", "ogg"] by default. Every file is decoded again and checked: none may be
silent or clipped.
"""

import os
import re
import runpy
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

import shared_sounds
import synth
import texts
from sources import DataError, Job, read_json

FILE_NAME = "sounds.json"
FORMATS = ("mp3", "ogg")
# The voices of the locales that are spoken; the others take their fallback's files.
VOICES = {
    "da_DK": "da",
    "de_DE": "de",
    "en_GB": "en-gb",
    "en_US": "en-us",
    "nb_NO": "nb",
    "nl_NL": "nl",
    "sv_SE": "sv",
}
# Slowly and clearly, for children: words a minute, and a pause between words in tens of milliseconds.
SPEED, WORD_GAP = 125, 4
# Decoded, a file must reach this loudness somewhere, and stay below full scale everywhere.
QUIETEST_PEAK_DB, LOUDEST_PEAK_DB = -20.0, -0.05
PEAK_DB = -1


def run(command, what):
    try:
        return subprocess.run([str(part) for part in command], check=True, capture_output=True, text=True).stderr
    except FileNotFoundError:
        raise DataError(what, f"{command[0]} is missing; scripts/setup installs it") from None
    except subprocess.CalledProcessError as error:
        raise DataError(what, f"{command[0]} failed: {error.stderr.strip()[-300:]}") from None


def peak_db(path, what):
    """The loudest sample, in decibels below full scale."""
    found = re.search(r"^Pk lev dB\s+(-?[\d.]+|-inf)", run(["sox", path, "-n", "stats"], what), re.MULTILINE)
    if not found:
        raise DataError(what, "sox could not measure the sound")
    return float(found.group(1))


def check(path, name, what):
    peak = peak_db(path, what)
    if peak < QUIETEST_PEAK_DB:
        raise DataError(what, f"{name} is silent (its peak is {peak} dB)")
    if peak > LOUDEST_PEAK_DB:
        raise DataError(what, f"{name} is clipped")


def encode(clean, target, formats, what, folder):
    """Checks a WAV file, encodes it, and decodes and checks it again."""
    check(clean, target, what)
    files = {}
    for extension in formats:
        encoded, decoded = folder / f"sound.{extension}", folder / f"decoded-{extension}.wav"
        if extension == "mp3":
            run(["lame", "--quiet", "-V", "4", "-m", "m", clean, encoded], what)
            run(["lame", "--quiet", "--decode", encoded, decoded], what)
        else:
            run(["oggenc", "--quiet", "-q", "3", "-o", encoded, clean], what)
            run(["oggdec", "--quiet", "-o", decoded, encoded], what)
        check(decoded, f"{target}.{extension}", what)
        files[f"{target}.{extension}"] = encoded.read_bytes()
    return files


def spoken(text, voice, target, formats, what):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        raw, clean = folder / "raw.wav", folder / "clean.wav"
        run(["espeak-ng", "-v", voice, "-s", SPEED, "-g", WORD_GAP, "-w", raw, "--", text], what)
        # Without the silence at both ends, and all at one loudness.
        trim = ["silence", "1", "0.02", "0.5%"]
        run(["sox", raw, "-r", synth.RATE, "-c", "1", clean, *trim, "reverse", *trim, "reverse",
             "gain", "-n", PEAK_DB, "pad", "0.05", "0.1"], what)  # fmt: skip
        return encode(clean, target, formats, what, folder)


def synthesised(samples, target, formats, what):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        clean = folder / "clean.wav"
        clean.write_bytes(synth.to_wav(samples))
        return encode(clean, target, formats, what, folder)


def tasks(sources, table):
    """The files of one sounds.json, each as a call that makes it."""
    folder = table.parent
    tables = texts.read(sources.named(texts.FILE_NAME, *[str(Path(*sources.parts(folder)))]))
    recipes_file = folder / "sounds.py"
    recipes = None
    for target, entry in read_json(table).items():
        formats = entry.get("formats", FORMATS)
        if not formats or any(extension not in FORMATS for extension in formats):
            raise DataError(table, f'{target}: "formats" may hold {" and ".join(FORMATS)}')
        if "speak" in entry:
            locales = [entry["locale"]] if "locale" in entry else list(VOICES)
            if "locale" not in entry and "{locale}" not in target:
                raise DataError(table, f'{target}: a spoken file needs "{{locale}}" in its path, or a "locale"')
            for locale in locales:
                if locale not in VOICES:
                    raise DataError(table, f"{target}: there is no voice for {locale}")
                text = tables[locale].get(entry["speak"])
                if not text:
                    raise DataError(table, f'{target}: the texts beside have no "{entry["speak"]}" in {locale}')
                path = target.replace("{locale}", locale)
                yield partial(spoken, text, VOICES[locale], path, formats, table)
        elif "sound" in entry:
            if recipes is None:
                recipes = vars(shared_sounds) | (runpy.run_path(str(recipes_file)) if recipes_file.is_file() else {})
            name, *arguments = entry["sound"].split()
            if name not in recipes:
                raise DataError(table, f'{target}: no sounds.py has a function "{name}"')
            yield partial(synthesised, recipes[name](*arguments), target, formats, table)
        else:
            raise DataError(table, f'{target}: say "speak" or "sound"')


def make(sources, table):
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = [pool.submit(task) for task in tasks(sources, table)]
        files = {}
        for result in results:
            files |= result.result()
        return files


def jobs(sources):
    for table in sources.named(FILE_NAME):
        folder = table.parent
        inputs = [table] + sources.named(texts.FILE_NAME, str(Path(*sources.parts(folder))))
        inputs += [recipes for recipes in [folder / "sounds.py"] if recipes.is_file()]
        yield Job("/".join(sources.parts(table)), inputs, partial(make, sources, table))
