"""Copies the font faces that fonts.json files name out of their packages, each with its licence."""

from sources import DataError, Job, read_json


def package_file(sources, table, name):
    path = sources.packages / name  # An absolute name is a file of a system package.
    if not path.is_file():
        raise DataError(table, f"{name} is missing; scripts/setup installs it")
    return path


def copy_faces(sources, tables):
    files = {}
    for table in tables:
        for family, entry in read_json(table).items():
            files[f"fonts/licences/{family}.txt"] = package_file(sources, table, entry["licence"]).read_bytes()
            for face, name in entry["faces"].items():
                path = package_file(sources, table, f"{entry['folder']}/{name}")
                files[f"fonts/{face}{path.suffix}"] = path.read_bytes()
    return files


def jobs(sources):
    tables = sources.named("fonts.json")
    yield Job("fonts", tables, lambda: copy_faces(sources, tables))
