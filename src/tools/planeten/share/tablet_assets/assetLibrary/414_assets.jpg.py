"""The globe's world picture again, where the tablet reads it."""

import runpy
from pathlib import Path

make = runpy.run_path(str(Path(__file__).parents[2] / "tools/414/414_assets.jpg.py"))["make"]
