"""Copies the font faces that fonts.json files name out of their packages, each with its licence, and derives the
raised and lowered faces that they ask for with scriptface.py."""

import subprocess
import tempfile
from pathlib import Path

from sources import DataError, Job, read_json

SCRIPT_FACE = Path(__file__).with_name("scriptface.py")
# Debian's fontTools belongs to the system's Python.
SYSTEM_PYTHON = "/usr/bin/python3"


def package_file(sources, table, name):
    path = sources.packages / name  # An absolute name is a file of a system package.
    if not path.is_file():
        raise DataError(table, f"{name} is missing; scripts/setup installs it")
    return path


def derived_face(table, path, face, kind):
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / f"face{path.suffix}"
        try:
            subprocess.run([SYSTEM_PYTHON, SCRIPT_FACE, path, target, face, kind], check=True, capture_output=True)
        except (OSError, subprocess.CalledProcessError) as error:
            detail = getattr(error, "stderr", b"").decode(errors="replace").strip().splitlines()[-1:]
            raise DataError(table, f'"{face}" could not be made: {detail or error}; scripts/setup installs fontTools')
        return target.read_bytes()


def copy_faces(sources, tables):
    files = {}
    for table in tables:
        for family, entry in read_json(table).items():
            files[f"fonts/licences/{family}.txt"] = package_file(sources, table, entry["licence"]).read_bytes()
            derived = entry.get("derived", {})
            for face, name in entry["faces"].items():
                path = package_file(sources, table, f"{entry['folder']}/{name}")
                content = derived_face(table, path, face, derived[face]) if face in derived else path.read_bytes()
                files[f"fonts/{face}{path.suffix}"] = content
    return files


def jobs(sources):
    tables = sources.named("fonts.json")
    yield Job("fonts", tables, lambda: copy_faces(sources, tables))
