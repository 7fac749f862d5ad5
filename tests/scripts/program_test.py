"""Looks at how the programs of a build start: what the loader must do and which libraries come with them. Takes the
program and the services' program."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM, SERVICES = (sys.argv.pop(1), sys.argv.pop(1)) if len(sys.argv) > 2 else (
    "build/dev/bin/vistrel", "build/dev/bin/vistrel-services")

# Loaded with their first use: the 3D scene, the quiz's spreadsheet and its crypto library, and mail; the street
# map is drawn by a program of its own.
LATE = {PROGRAM: ["libQt63D", "libxlsxwriter", "libcrypto"], SERVICES: ["libcurl", "libmapnik"]}


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=60).stdout


class ProgramTest(unittest.TestCase):
    def test_the_program_starts_with_its_relative_relocations_packed(self):
        self.assertTrue("(RELR)" in run("readelf", "-d", PROGRAM), "the relocations are not packed")
        # Run without a display, it shows that the system's loader takes the packed form.
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        usage = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, timeout=60, env=environment)
        self.assertEqual(usage.returncode, 0, usage.stderr)
        self.assertIn("--data-dir", usage.stdout)

    def test_libraries_for_later_are_not_loaded_at_the_start(self):
        for program, libraries in LATE.items():
            needed = run("ldd", program)
            for library in libraries:
                with self.subTest(program=os.path.basename(program), library=library):
                    self.assertNotIn(library, needed)

    def test_a_program_without_its_files_says_so_and_does_not_crash(self):
        # Copied where its own files are not, as an installation that lost some of them.
        with tempfile.TemporaryDirectory() as folder:
            programs = os.path.join(folder, "bin")
            os.mkdir(programs)
            copy = shutil.copy(PROGRAM, programs)
            environment = dict(os.environ, HOME=folder, QT_QPA_PLATFORM="offscreen", LANGUAGE="en_GB")
            started = subprocess.Popen([copy, "--data-dir", os.path.join(folder, "data"), "--variant", "tablet",
                                        "--services", "http://127.0.0.1:9/preloader/desktop/"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=environment)
            said = []
            reader = threading.Thread(target=lambda: said.extend(started.stderr), daemon=True)
            reader.start()
            end = time.monotonic() + 120
            while started.poll() is None and time.monotonic() < end and not any(
                    "own files is missing or damaged" in line for line in said):
                time.sleep(0.2)
            ended = started.poll()
            started.kill()
            started.wait()
            reader.join(10)
            started.stderr.close()
            self.assertFalse(ended is not None and ended < 0, f"ended by a signal ({ended}): {''.join(said)[-2000:]}")
            self.assertTrue(any("own files is missing or damaged" in line for line in said), "".join(said)[-2000:])
            # The teacher, or whoever helps her, learns which file it is.
            self.assertRegex("".join(said), re.escape(folder) + r"\S*\.svg", "the message names no file")


if __name__ == "__main__":
    unittest.main()
