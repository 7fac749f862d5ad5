#!/usr/bin/env python3
"""Writes the libraries that the media services offer. Usage: build.py NODE_MODULES OUTPUT_FOLDER"""

import shutil
import sys
from pathlib import Path

import archives
import backgrounds
import illustrations
import keyboards
import menus
import puzzles
import schooltv
import seasonal
import shapes
import sounds
import streetmap
import videos

if __name__ == "__main__":
    packages, out = map(Path, sys.argv[1:])
    shutil.rmtree(out, ignore_errors=True)
    illustrations.build(packages, out)
    puzzles.build(packages, out)
    schooltv.build(packages, out)
    streetmap.build(packages, out)
    for library in (archives, seasonal, backgrounds, sounds, videos, keyboards, shapes, menus):
        library.build(out)
