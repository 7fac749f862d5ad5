"""Checks that the drawings a tool's make_library.py writes are the ones kept beside it."""

import filecmp
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


class ToolArtTest(unittest.TestCase):
    def test_kept_drawings_are_what_their_script_writes(self):
        stale = {}
        for script in sorted((PROJECT / "src/tools").glob("*/make_library.py")):
            folder = script.parent
            with tempfile.TemporaryDirectory() as work:
                # The script runs on a copy, where the folders it reads beside the project's lie as they do there.
                root = Path(work)
                for shared in ("scripts", "node_modules"):
                    (root / shared).symlink_to(PROJECT / shared)
                copy = root / "src/tools" / folder.name
                shutil.copytree(folder, copy)
                run = subprocess.run([sys.executable, "-B", str(copy / script.name)], cwd=copy, capture_output=True,
                                     text=True)
                self.assertEqual(run.returncode, 0, f"{folder.name}: {run.stderr}")
                for written in copy.rglob("*"):
                    kept = folder / written.relative_to(copy)
                    if written.is_file() and not (kept.is_file() and filecmp.cmp(written, kept, shallow=False)):
                        stale.setdefault(folder.name, []).append(str(written.relative_to(copy)))
        self.assertEqual(stale, {})


if __name__ == "__main__":
    unittest.main()
