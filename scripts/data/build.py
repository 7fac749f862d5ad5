#!/usr/bin/env python3
"""Builds the files that Vistrel reads at run time: build.py ROOT OUTPUT. See docs/data.md."""

import json
import os
import sys
from pathlib import Path

import fonts
import icons
import libraries
import memoryPresets
import plugins
import speech
import texts
import timelines
import tools
from sources import DataError, Sources

STATE_FILE = ".outputs.json"


def fingerprint(paths):
    return [[str(path), (status := path.stat()).st_mtime_ns, status.st_size] for path in paths]


def write_if_changed(path, content):
    data = content.encode() if isinstance(content, str) else content
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".new")
    temporary.write_bytes(data)
    if data.startswith(b"#!"):
        temporary.chmod(0o755)
    temporary.replace(path)


def remove_stale(output, before, after):
    kept = {name for job in after.values() for name in job["outputs"]}
    for name in {name for job in before.values() for name in job["outputs"]} - kept:
        (output / name).unlink(missing_ok=True)


def build(root, output):
    """Runs the jobs whose inputs changed since the last build and returns the messages of those that failed."""
    sources = Sources(root)
    state_path = output / STATE_FILE
    before = json.loads(state_path.read_text()) if state_path.is_file() else {}
    common = fingerprint(sorted(Path(__file__).parent.glob("*.py")) + [root / "package-lock.json"])
    after, errors, makers = {}, [], {}
    for job in (job for module in (texts, fonts, icons, libraries, plugins, speech, timelines, memoryPresets, tools) for job in module.jobs(sources)):
        inputs = common + fingerprint(job.inputs)
        record = before.get(job.name, {"inputs": None, "outputs": []})
        if record["inputs"] != inputs or not all(os.path.exists(f"{output}/{name}") for name in record["outputs"]):
            try:
                files = job.run()
                for name, content in files.items():
                    write_if_changed(output / name, content)
                record = {"inputs": inputs, "outputs": list(files)}
            except DataError as error:
                errors.append(str(error))
        after[job.name] = record
        clashes = [name for name in record["outputs"] if makers.setdefault(name, job.name) != job.name]
        if clashes:
            errors.append(f"{job.name} and {makers[clashes[0]]} both make {clashes[0]}")
            record["inputs"] = after[makers[clashes[0]]]["inputs"] = None
    remove_stale(output, before, after)
    write_if_changed(state_path, json.dumps(after))
    return errors


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    messages = build(Path(sys.argv[1]).resolve(), Path(sys.argv[2]))
    sys.exit("\n".join(f"error: {message}" for message in dict.fromkeys(messages)) or 0)
