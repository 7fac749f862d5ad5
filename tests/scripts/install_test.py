"""Installs a build into a fresh prefix and checks what the desktop is told. Takes the build folder."""

import json
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/dev")


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        # A space in the prefix shows that the entry quotes the program's path.
        cls.prefix = Path(cls.folder.name) / "school programs"
        subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(cls.prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        cls.share = cls.prefix / "share"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def entry(self):
        lines = (self.share / "applications/vistrel.desktop").read_text().splitlines()
        return dict(line.split("=", 1) for line in lines if "=" in line)

    def test_the_entry_names_the_installed_program_by_its_full_path(self):
        program, argument = shlex.split(self.entry()["Exec"])
        self.assertEqual(Path(program), self.prefix / "bin/vistrel")
        self.assertTrue(Path(program).is_file())
        self.assertEqual(argument, "%u")
        if shutil.which("desktop-file-validate"):
            subprocess.run(["desktop-file-validate", str(self.share / "applications/vistrel.desktop")], check=True)

    def test_the_desktop_learns_the_lessons_and_the_links(self):
        if shutil.which("update-mime-database"):
            self.assertIn("*.vistrel", (self.share / "mime/globs2").read_text())
        if shutil.which("update-desktop-database"):
            handlers = (self.share / "applications/mimeinfo.cache").read_text()
            self.assertIn("x-scheme-handler/zendrikvistrel=vistrel.desktop;", handlers)
            self.assertIn("application/x-vistrel=vistrel.desktop;", handlers)

    def test_a_school_s_server_gets_a_unit_that_runs_the_installed_services(self):
        unit = self.prefix / "lib/systemd/system/vistrel-services.service"
        lines = unit.read_text().splitlines()
        settings = dict(line.split("=", 1) for line in lines if "=" in line and not line.startswith("#"))
        program, *arguments = shlex.split(settings["ExecStart"])
        self.assertEqual(Path(program), self.prefix / "bin/vistrel-services")
        self.assertTrue(Path(program).is_file())
        self.assertEqual(arguments[:2], ["--data-dir", "/var/lib/vistrel"])
        # A user of its own with its data folder, a restart after a failure, and the signal that lets saves finish.
        self.assertEqual((settings["DynamicUser"], settings["StateDirectory"]), ("yes", "vistrel"))
        self.assertEqual(settings["Restart"], "on-failure")
        self.assertEqual(settings["KillSignal"], "SIGTERM")
        self.assertGreaterEqual(int(settings["TimeoutStopSec"]), 15)
        if shutil.which("systemd-analyze"):
            checked = subprocess.run(["systemd-analyze", "verify", str(unit)], capture_output=True, text=True)
            self.assertNotIn("vistrel-services.service:", checked.stderr)

    def test_only_the_program_s_own_data_is_installed(self):
        data = self.share / "vistrel-program"
        self.assertTrue((data / "fonts").is_dir())
        self.assertFalse((data / ".outputs.json").exists())

    def test_the_data_stay_out_of_the_user_s_folder(self):
        # With the prefix ~/.local, share/vistrel is where the user's lessons and settings lie.
        self.assertFalse((self.share / "vistrel").exists())
        manifest = (BUILD / "install_manifest.txt").read_text().splitlines()
        self.assertFalse([path for path in manifest if path.startswith(str(self.share / "vistrel") + "/")])

    def test_the_installed_program_finds_its_data(self):
        # The services answer from the installed tool catalogue, which they find beside the program.
        with tempfile.TemporaryDirectory() as data:
            services = subprocess.Popen([str(self.prefix / "bin/vistrel-services"), "--data-dir", data, "--port", "0"],
                                        stdout=subprocess.PIPE, text=True)
            try:
                origin = services.stdout.readline().split("/preloader/")[0]
                with urllib.request.urlopen(origin + "/library/tools/list") as reply:
                    self.assertTrue(json.load(reply)["results"]["item"])
            finally:
                services.terminate()
                services.wait()
                services.stdout.close()


if __name__ == "__main__":
    unittest.main()
