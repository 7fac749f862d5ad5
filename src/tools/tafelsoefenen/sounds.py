"""The gong at the end of the practice time is the one that the timers sound."""

import runpy
from pathlib import Path

gong = runpy.run_path(str(Path(__file__).resolve().parent.parent / "timers" / "sounds.py"))["gong"]
