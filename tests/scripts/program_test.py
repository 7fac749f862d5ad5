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

# The program's parts together, signing in and starting the board; built with the tests only.
BOARD_TESTS = os.path.join(os.path.dirname(PROGRAM), "..", "tests", "test-host")

# Loaded with their first use: the 3D scene, the quiz's spreadsheet and its crypto library, and mail; the street
# map is drawn by a program of its own.
LATE = {PROGRAM: ["libQt63D", "libxlsxwriter", "libcrypto"], SERVICES: ["libcurl", "libmapnik"]}


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=60).stdout


def mirror(source, target, missing):
    """Links `target` to the files of `source`, but for those whose paths below it `missing` holds."""
    for name in os.listdir(source):
        inner = [path.split("/", 1)[1] for path in missing if path.startswith(name + "/")]
        if name in missing:
            continue
        os.makedirs(target, exist_ok=True)
        if inner:
            mirror(os.path.join(source, name), os.path.join(target, name), inner)
        else:
            os.symlink(os.path.abspath(os.path.join(source, name)), os.path.join(target, name))


def first_lesson_without(folder, missing):
    """Gives what the board's first lesson said, run from `folder` with the program's data but for the files of
    `missing`."""
    mirror(os.path.join(os.path.dirname(PROGRAM), "..", "share", "vistrel"), os.path.join(folder, "share", "vistrel"),
           missing)
    os.mkdir(os.path.join(folder, "tests"))
    tests = os.path.join(folder, "tests", "test-host")
    try:
        os.link(BOARD_TESTS, tests)
    except OSError:
        shutil.copy(BOARD_TESTS, tests)
    ran = subprocess.run([tests, "--gtest_filter=FirstLessonTest.InkAndAToolAreBackAtTheNextSignIn"],
                         capture_output=True, text=True, timeout=600, env=dict(os.environ, HOME=folder))
    return ran.stdout + ran.stderr


def said_at_start(command, environment, until, linger=0):
    """Starts the program and gives what it said on its error output once that holds each text of `until` (and
    `linger` seconds more), or it ended, or two minutes went by; and how it ended, if it did. Its message waits for a
    click, so it is stopped then."""
    started = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               env=environment)
    said = []
    reader = threading.Thread(target=lambda: said.extend(started.stderr), daemon=True)
    reader.start()
    end = time.monotonic() + 120
    while started.poll() is None and time.monotonic() < end and not all(text in "".join(said) for text in until):
        time.sleep(0.2)
    if started.poll() is None:
        time.sleep(linger)
    ended = started.poll()
    started.kill()
    started.wait()
    reader.join(10)
    started.stderr.close()
    return "".join(said), ended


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

    def test_nothing_half_built_paints_behind_the_message_of_a_program_without_its_files(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "bin"))
            copy = shutil.copy(PROGRAM, os.path.join(folder, "bin"))
            environment = dict(os.environ, HOME=folder, QT_QPA_PLATFORM="offscreen", LANGUAGE="en_GB")
            said, _ = said_at_start([copy, "--data-dir", os.path.join(folder, "data"), "--variant", "tablet",
                                     "--services", "http://127.0.0.1:9/preloader/desktop/"],
                                    environment, until=["own files is missing or damaged", ".svg"], linger=3)
            self.assertIn("own files is missing or damaged", said)
            self.assertNotIn("Uncaught error", said)

    def test_a_program_whose_services_do_not_start_says_why_in_the_teachers_language(self):
        cases = [
            # (how they fail, the programs copied without their files, what the teacher reads, what names the fault)
            ("their program is missing", [PROGRAM], "eine seiner eigenen Dateien fehlt", "bin/vistrel-services"),
            ("their own files are missing", [PROGRAM, SERVICES], "eine seiner eigenen Dateien fehlt",
             "share/vistrel/media/texts.json"),
            ("their data folder is taken", [], "weil seine Dienste nicht gestartet sind", "Not a directory"),
        ]
        for failure, copied, message, fault in cases:
            with self.subTest(failure), tempfile.TemporaryDirectory() as folder:
                program = PROGRAM
                if copied:
                    os.mkdir(os.path.join(folder, "bin"))
                    program = [shutil.copy(copy, os.path.join(folder, "bin")) for copy in copied][0]
                data = os.path.join(folder, "data")
                os.mkdir(data)
                if not copied:
                    with open(os.path.join(data, "services"), "w") as taken:
                        taken.write("not a folder")
                environment = dict(os.environ, HOME=folder, QT_QPA_PLATFORM="offscreen", LANGUAGE="de_DE",
                                   LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
                said, ended = said_at_start([program, "--data-dir", data], environment, until=[message, fault])
                self.assertFalse(ended is not None and ended < 0, f"ended by a signal ({ended}): {said[-2000:]}")
                self.assertIn("Vistrel kann nicht starten", said)
                self.assertIn(message, said)
                self.assertIn(fault, said)

    def test_the_message_of_services_that_said_much_shows_its_last_whole_lines(self):
        emoji = "\U0001F680"
        cases = [
            # (what the services print on their error output before they end, what the message must show)
            ("for i in $(seq 100 199); do echo \"warning $i\"; done; echo 'their port is taken'",
             "warning 199\ntheir port is taken"),
            # One line longer than all that is kept of it, ended as lines are.
            ("head -c 5000 /dev/zero | tr '\\0' x; echo", "x" * 500),
            ("echo 'Der Port ist belegt: Größe'; echo 'ポートは使用中です'; echo 'المنفذ مشغول'",
             "Der Port ist belegt: Größe\nポートは使用中です\nالمنفذ مشغول"),
            # Characters that take two places each, so that a cut may fall between their halves.
            (f"printf '{emoji * 1500}b\\n'", emoji * 250 + "b"),
            # A character whose bytes come apart.
            ("printf 'Gr\\303'; sleep 1; printf '\\266\\303\\237e\\n'", "Größe"),
        ]
        for printed, shown in cases:
            with self.subTest(printed=printed[:40]), tempfile.TemporaryDirectory() as folder:
                os.mkdir(os.path.join(folder, "bin"))
                program = shutil.copy(PROGRAM, os.path.join(folder, "bin"))
                services = os.path.join(folder, "bin", "vistrel-services")
                with open(services, "w", encoding="utf-8") as script:
                    script.write(f"#!/bin/bash\n{{ {printed}; }} >&2\nexit 1\n")
                os.chmod(services, 0o755)
                environment = dict(os.environ, HOME=folder, QT_QPA_PLATFORM="offscreen", LANGUAGE="en_GB",
                                   LC_ALL="C.UTF-8")
                said, _ = said_at_start([program, "--data-dir", os.path.join(folder, "data")], environment,
                                        until=["vistrel: Vistrel cannot start"], linger=1)
                message = said[said.index("vistrel: Vistrel cannot start"):]
                message = message[:message.index(shown) + len(shown)] if shown in message else message
                self.assertIn(shown, message)
                # A taller message would push its button, and the reason that comes last, off the screen.
                self.assertLessEqual(message.count("\n"), 16, message)
                self.assertLessEqual(len(message), 1200, message)
                self.assertNotRegex(message, r"\n\d", "a line is cut at its start")
                self.assertNotIn("\ufffd", message, "a character is cut in half")

    @unittest.skipUnless(os.path.exists(BOARD_TESTS), "built without the tests")
    def test_a_lesson_goes_on_without_the_plug_ins_pictures_and_names_them(self):
        # Those of the archives' search and of the save window, which the lesson of that test opens.
        pictures = [f"tablet_assets/assetLibrary/{name}_assets.svg" for name in ("archives", "vistrelLoadSave")]
        with tempfile.TemporaryDirectory() as folder:
            said = first_lesson_without(folder, pictures)
            errors = [line for line in said.splitlines() if line.startswith("Uncaught error: ")]
            # The lesson is made, saved and opened again: what fails is each missing file, named once.
            self.assertEqual(said.count(": Failure"), len(errors), said[-3000:])
            self.assertEqual(sorted(errors), sorted(
                f"Uncaught error: The file {os.path.join(folder, 'share', 'vistrel', picture)} could not be read"
                for picture in pictures))

    @unittest.skipUnless(os.path.exists(BOARD_TESTS), "built without the tests")
    def test_a_board_that_cannot_be_loaded_says_what_it_could_not_load(self):
        language = "tablet_assets/language/vistrel_lang_en_GB.xml"
        with tempfile.TemporaryDirectory() as folder:
            # Its sign-in waits for the board, and tells what the start screen shows instead.
            said = first_lesson_without(folder, [language])
            self.assertIn("Vistrel could not be loaded.", said, said[-3000:])
            self.assertIn(os.path.join(folder, "share", "vistrel", language), said, said[-3000:])


if __name__ == "__main__":
    unittest.main()
