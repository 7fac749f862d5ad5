"""The source files of the data build, and the jobs that turn them into output."""

import json
import os
from collections import namedtuple
from pathlib import Path

# `run` returns the files to write, as a map from a path below the output folder to text or bytes.
Job = namedtuple("Job", "name inputs run")

SHARE_FOLDER = "share"


class DataError(Exception):
    """A fault in a source file, told in a way that lets its author mend it."""

    def __init__(self, path, message):
        super().__init__(f"{path}: {message}")


class Sources:
    """Every file below src/ that is not code, sorted by path."""

    def __init__(self, root):
        self.root = root
        self.src = root / "src"
        self.packages = root / "node_modules"
        found = sorted(
            Path(folder, name)
            for folder, _, names in os.walk(self.src)
            for name in names
            if not name.endswith((".cpp", ".h", ".pyc"))
        )
        self.shared = [path for path in found if SHARE_FOLDER in self.parts(path)]
        self.files = [path for path in found if SHARE_FOLDER not in self.parts(path)]

    def parts(self, path):
        return path.parts[len(self.src.parts) :]

    def named(self, name, *folders):
        """The files of that name below the given folders of src/, or anywhere when none is given."""
        prefixes = tuple(f"{self.src / folder}/" for folder in folders) or ("",)
        return [path for path in self.files if path.name == name and str(path).startswith(prefixes)]


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise DataError(path, error) from None


def to_json(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def read_entries(path, list_key, required):
    """The entries of a tool.json or plugin.json. The file's other members are the defaults of each entry."""
    defaults = read_json(path)
    entries = []
    for own in defaults.pop(list_key, [{}]):
        entry = defaults | own
        entry["config"] = defaults.get("config", {}) | own.get("config", {})
        if missing := [key for key in required if key not in entry]:
            raise DataError(path, f"an entry lacks {', '.join(missing)}")
        entries.append(entry)
    return entries
