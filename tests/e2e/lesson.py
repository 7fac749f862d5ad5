"""A whole lesson, as a new teacher gives it, on the release program in a real window.

Starts its own X server and the program with an empty home and data folder, and works the program with real pointer
and key events at the places the layout gives them at 1366 by 768: registers, signs in, writes, draws and erases, types
a text, places a picture, a sound, a background, a clock and a timer, rules a line, groups, links and locks, adds and
sorts pages, imports a PDF and saves the lesson. It then closes the program, starts it again, reopens the lesson from the
recent files and compares the board with the one before, changes the language and signs out.

    python3 tests/e2e/lesson.py [--program build/release/bin/vistrel] [--shots DIR]
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from x11 import Screen

PROJECT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 1366, 768
BLUE = (34, 102, 175)
YELLOW = (252, 195, 0)
PANEL = (222, 232, 243)
BOARD = (70, 34, 1297, 722)
CLOCKS = (443, 122, 923, 602)  # the clock and the timer on it, whose hands move
NOTICES = (0, 34, 420, 140)  # where "The presentation is open" may still show, until it hides itself
EMAIL, PASSWORD = "ann@school.test", "Secret-pass1"


class Failure(Exception):
    pass


def near(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def minimal_pdf(path, text):
    """A PDF of one page with one line of text."""
    stream = f"BT /F1 48 Tf 72 700 Td ({text}) Tj ET".encode()
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
               b" /Resources << /Font << /F1 5 0 R >> >> >>",
               b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    out, offsets = b"%PDF-1.4\n", []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    table = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, table)
    path.write_bytes(out)


class Lesson:
    def __init__(self, program, root, shots):
        self.program, self.root, self.shots = program, root, shots
        self.home, self.data = root / "home", root / "data"
        self.home.mkdir()
        (self.home / "Documents").mkdir()
        self.pdf = self.home / "Documents" / "worksheet.pdf"
        minimal_pdf(self.pdf, "Worksheet one")
        self.server = self.app = None
        self.screen = None
        self.step_name = ""

    # The X server and the program

    def start_server(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.screen = Screen(f":{number}", WIDTH, HEIGHT)

    def start_program(self):
        env = {key: value for key, value in os.environ.items() if not key.startswith(("XDG_", "QT_", "WAYLAND"))}
        env.update(HOME=str(self.home), DISPLAY=self.screen.display, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        self.log = open(self.root / "program.log", "ab")
        self.app = subprocess.Popen([str(self.program), "--data-dir", str(self.data)], env=env, stdout=self.log,
                                    stderr=subprocess.STDOUT, start_new_session=True)

    def stop_group(self, process, grace=10):
        if process is None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()

    def group_alive(self, process):
        try:
            os.killpg(process.pid, 0)
            return True
        except ProcessLookupError:
            return False

    # Waiting for the screen

    def wait(self, what, test, timeout=60):
        """Polls the screen until test(shot) holds."""
        end = time.monotonic() + timeout
        while True:
            if self.app is not None and self.app.poll() is not None:
                raise Failure(f"the program ended (code {self.app.returncode}) while waiting for {what}")
            shot = self.screen.grab()
            if test(shot):
                return shot
            if time.monotonic() > end:
                raise Failure(f"no {what} after {timeout} s")
            time.sleep(0.25)

    def wait_colour(self, what, x, y, colour, timeout=60):
        return self.wait(what, lambda shot: near(shot.pixel(x, y), colour), timeout)

    def wait_change(self, what, before, box, share=0.01, timeout=60):
        return self.wait(what, lambda shot: shot.differing(before, box) >= share, timeout)

    def settle(self, box=(0, 0, WIDTH, HEIGHT), ignore=(), timeout=30):
        """Waits until two screenshots a moment apart agree: lists are filled and animations have ended."""
        last = self.screen.grab()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            time.sleep(0.4)
            shot = self.screen.grab()
            if shot.differing(last, box, ignore) < 0.0005:
                return shot
            last = shot
        raise Failure("the screen did not come to rest")

    # Input

    def click(self, x, y):
        self.screen.click(x, y)

    def stroke(self, start, end, steps=10, wave=0):
        points = [(start[0] + (end[0] - start[0]) * i // steps,
                   start[1] + (end[1] - start[1]) * i // steps + (wave if i % 2 else 0)) for i in range(steps + 1)]
        self.screen.drag(points)

    def field(self, x, y, text):
        self.click(x, y)
        time.sleep(0.2)
        self.screen.type(text)

    # The steps

    def register(self):
        self.wait_colour("start screen", 440, 392, BLUE, timeout=120)
        self.settle()
        self.click(555, 195)
        self.wait_colour("registration form", 705, 484, BLUE)
        self.field(392, 314, "Ann")
        self.field(392, 384, "Berg")
        self.field(371, 419, "05")
        self.field(419, 419, "14")
        self.field(482, 419, "1985")
        self.field(672, 349, EMAIL)
        self.field(672, 384, PASSWORD)
        self.field(672, 419, PASSWORD)
        self.click(278, 450)
        self.click(672, 314)
        self.wait_colour("list of user types", 700, 399, (255, 255, 255))
        self.click(620, 399)
        self.settle()
        self.click(742, 477)
        self.wait_colour("account made", 705, 484, PANEL)

    def sign_in(self):
        self.click(392, 195)
        self.wait_colour("sign-in form", 440, 392, BLUE)
        self.field(532, 287, EMAIL)
        self.field(532, 322, PASSWORD)
        self.screen.key("Return")
        self.wait_colour("welcome", 532, 234, (107, 87, 113))
        self.settle()

    def start_board(self):
        self.click(463, 347)
        self.wait("empty board", lambda s: near(s.pixel(18, 258), BLUE) and near(s.pixel(600, 400), (255, 255, 255)))
        self.settle()

    def tool(self, y):
        self.click(31, y)
        time.sleep(0.3)

    def write_draw_erase(self):
        self.tool(269)
        self.stroke((200, 150), (420, 200), wave=15)
        self.wait("ink", lambda s: s.dark((195, 140, 425, 220)) > 100)
        self.tool(381)
        self.wait_colour("shapes", 230, 270, (221, 232, 242))
        self.click(176, 321)
        self.stroke((500, 300), (650, 450), steps=8)
        self.wait("star", lambda s: s.pixel(575, 400)[1] > 150 and s.pixel(575, 400)[0] < 120)
        self.tool(306)
        self.stroke((390, 170), (400, 230), steps=8)
        self.wait("erased ink", lambda s: s.dark((384, 150, 402, 225)) < 5 and s.dark((195, 140, 370, 215)) > 50)

    def type_text(self):
        self.tool(456)
        self.click(800, 200)
        self.wait_colour("text editor", 1195, 150, BLUE)
        time.sleep(0.5)
        self.screen.type("Fractions today")
        self.wait("typed text", lambda s: s.dark((10, 75, 300, 110)) > 100)
        self.click(1200, 167)
        self.wait("text on the board", lambda s: s.dark((800, 205, 1035, 242)) > 150 and near(s.pixel(18, 258), BLUE))

    def add_menu(self, y, category):
        self.click(93, 746)
        self.wait_colour("add menu", 200, 530, BLUE)
        self.click(150, y)
        self.wait_colour("media window", 990, 100, BLUE)
        self.settle()
        self.click(100, category)
        self.wait_colour("category", 250, category, (249, 204, 15))
        self.settle()

    def place_media(self):
        before = self.screen.grab()
        self.add_menu(564, 294)
        self.click(349, 200)
        self.wait("picture", lambda s: s.differing(before, (600, 280, 770, 450)) > 0.3 and not near(s.pixel(990, 100), BLUE))
        before = self.settle()
        self.add_menu(685, 158)
        self.click(881, 180)
        self.wait("sound", lambda s: near(s.pixel(720, 482), BLUE) and not near(s.pixel(990, 100), BLUE))
        before = self.settle()
        self.add_menu(604, 158)
        self.click(526, 233)
        self.wait("background", lambda s: not near(s.pixel(990, 100), BLUE)
                  and s.differing(before, (1050, 300, 1290, 700)) > 0.03)
        self.settle()

    def tools_window(self, x, y):
        self.click(133, 746)
        self.wait_colour("tools window", 1000, 100, BLUE)
        self.click(100, 124)
        self.wait_colour("time tools", 30, 130, (249, 204, 15))
        self.settle()
        self.click(x, y)
        self.wait("tool placed", lambda s: not near(s.pixel(1000, 100), BLUE) and near(s.pixel(460, 140), (238, 243, 249), 16))
        self.settle(ignore=[CLOCKS])

    def place_clock_and_timer(self):
        self.tools_window(526, 200)
        before = self.screen.grab()
        self.tools_window(703, 433)
        if self.screen.grab().differing(before, (640, 490, 730, 535)) < 0.2:
            raise Failure("the timer did not show")

    def rule_line(self):
        self.tool(344)
        self.stroke((150, 650), (400, 640), steps=8)
        self.wait("ruled line", lambda s: s.dark((150, 630, 400, 660)) > 200)

    def group_link_lock(self):
        self.tool(231)
        self.stroke((180, 130), (1045, 250), steps=8)
        self.wait_colour("selection", 535, 116, BLUE)
        self.click(548, 104)
        self.wait_colour("edit menu", 440, 200, BLUE)
        self.click(548, 330)
        self.settle(ignore=[CLOCKS])
        self.click(586, 104)
        self.wait_colour("add menu", 700, 170, BLUE)
        self.click(566, 285)
        self.wait_colour("link form", 800, 244, BLUE)
        self.field(964, 198, "www.example.org/fractions")
        self.click(839, 244)
        self.wait("link added", lambda s: not near(s.pixel(800, 244), BLUE))
        self.click(625, 104)
        self.wait_colour("locked", 614, 116, YELLOW)

    def add_and_sort_pages(self):
        self.click(1100, 680)
        time.sleep(0.5)
        self.click(1088, 746)
        self.wait("new page", lambda s: s.dark((195, 140, 425, 220)) < 5 and s.dark((800, 205, 1035, 242)) < 5)
        self.tool(269)
        self.stroke((300, 300), (900, 500))
        self.wait("ink on the new page", lambda s: s.dark((590, 380, 610, 420)) > 3)
        self.click(1055, 746)
        self.wait_colour("pages", 1270, 80, BLUE)
        before = self.settle(ignore=[CLOCKS])
        self.click(1222, 685)
        self.wait_change("pages sorted", before, (1040, 120, 1285, 370), share=0.05)
        self.click(1262, 92)
        self.wait("pages closed", lambda s: not near(s.pixel(1270, 80), BLUE))

    def file_menu(self, y):
        self.click(31, 746)
        self.wait_colour("file menu", 230, 470, BLUE)
        self.click(125, y)

    def import_pdf(self):
        self.file_menu(645)
        self.wait_colour("open window", 1212, 82, BLUE)
        self.settle()
        self.click(77, 265)
        self.wait_colour("library", 240, 130, (255, 255, 255))
        self.settle()
        self.click(827, 300)
        self.wait_colour("imported files", 800, 190, BLUE)
        self.click(880, 192)
        self.wait_colour("import window", 40, 670, BLUE)
        self.click(44, 219)
        self.click(119, 670)
        self.wait("file dialog", lambda s: near(s.pixel(938, 535), (238, 238, 238), 20))
        time.sleep(0.5)
        self.screen.type(str(self.pdf))
        self.screen.key("Return")
        self.wait("imported page", lambda s: s.dark((480, 80, 760, 120)) > 300, timeout=120)

    def save_as(self):
        self.file_menu(564)
        self.wait_colour("save window", 1140, 685, BLUE)
        self.settle()
        self.click(1184, 678)
        self.wait_colour("file information", 1010, 685, BLUE)
        self.field(300, 177, "Fractions lesson")
        self.field(300, 300, "About fractions")
        self.click(1177, 678)
        self.wait_colour("saved", 860, 540, BLUE, timeout=120)
        self.click(905, 548)
        self.wait("board", lambda s: not near(s.pixel(860, 540), BLUE))
        self.click(1020, 746)
        self.wait("the first page again", lambda s: s.dark((800, 205, 1035, 242)) > 150)
        self.before = self.settle(ignore=[CLOCKS])
        self.screen.save(self.shots / "lesson-saved.png")

    def quit(self):
        windows = self.screen.windows("^Zendrik Vistrel$")
        if not windows:
            raise Failure("no window of the program")
        self.screen.close_window(windows[0])
        self.wait_colour("question to close", 766, 404, BLUE)
        self.click(766, 404)
        try:
            self.app.wait(60)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        if self.app.returncode != 0:
            raise Failure(f"the program ended with code {self.app.returncode}")
        end = time.monotonic() + 30
        while self.group_alive(self.app):
            if time.monotonic() > end:
                raise Failure("the program's helpers outlived it")
            time.sleep(0.2)
        self.app = None

    def reopen(self):
        self.start_program()
        self.wait_colour("start screen", 440, 392, BLUE, timeout=120)
        self.settle()
        self.sign_in()
        self.wait("recent files", lambda s: s.near((265, 450, 400, 472), BLUE) > 40)
        self.settle()
        self.click(346, 461)
        self.wait("reopened lesson", lambda s: near(s.pixel(18, 258), BLUE) and s.dark((590, 380, 610, 420)) > 3,
                  timeout=120)
        self.click(1088, 746)
        self.wait("the first page", lambda s: s.dark((800, 205, 1035, 242)) > 150)
        after = self.settle(ignore=[CLOCKS, NOTICES])
        self.screen.save(self.shots / "lesson-reopened.png")
        outside = after.differing(self.before, BOARD, ignore=[CLOCKS, NOTICES])
        clocks = after.differing(self.before, CLOCKS)
        if outside > 0.002 or clocks > 0.08:
            raise Failure(f"the reopened page differs: {outside:.2%} of the board, {clocks:.2%} of the clocks")
        self.click(1088, 746)
        self.wait("the imported page", lambda s: s.dark((480, 80, 760, 120)) > 300)

    def change_language(self):
        self.click(1232, 746)
        self.wait_colour("settings", 1230, 358, BLUE)
        self.click(1230, 358)
        self.wait_colour("question to log out", 597, 411, BLUE)
        self.click(597, 411)
        english = self.wait_colour("sign-in screen", 440, 392, BLUE)
        self.settle()
        self.click(990, 133)
        self.wait_colour("languages", 1095, 347, (255, 255, 255))
        self.click(973, 347)
        self.wait_change("German texts", english, (233, 174, 833, 214), share=0.02)

    def sign_out(self):
        self.sign_in()
        self.settle()
        self.click(601, 347)
        self.wait_colour("sign-in screen", 440, 392, BLUE)
        self.screen.close_window(self.screen.windows("^Zendrik Vistrel$")[0])
        try:
            self.app.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end from the start screen")
        self.app = None

    def run(self):
        steps = [("register", self.register), ("sign in", self.sign_in), ("start", self.start_board),
                 ("write, draw a shape and erase", self.write_draw_erase), ("type a text", self.type_text),
                 ("picture, sound and background", self.place_media), ("clock and timer", self.place_clock_and_timer),
                 ("rule a line", self.rule_line), ("group, link and lock", self.group_link_lock),
                 ("add and sort pages", self.add_and_sort_pages), ("import a PDF", self.import_pdf),
                 ("save as", self.save_as), ("quit", self.quit), ("reopen from the recent files", self.reopen),
                 ("change the language", self.change_language), ("sign out", self.sign_out)]
        passed = failed = 0
        self.start_server()
        self.start_program()
        try:
            for name, step in steps:
                started = time.monotonic()
                try:
                    step()
                except Exception as fault:  # noqa: BLE001 - every fault of a step is reported, and ends the lesson
                    failed = 1
                    shot = self.shots / f"lesson-failed-{passed + 1:02d}.png"
                    try:
                        self.screen.save(shot)
                    except Exception:  # noqa: BLE001
                        pass
                    detail = str(fault) if isinstance(fault, Failure) else traceback.format_exc()
                    print(f"FAIL {name}: {detail} (see {shot})", flush=True)
                    print(f"     {len(steps) - passed - 1} later steps not run", flush=True)
                    break
                passed += 1
                print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
        finally:
            self.stop_group(self.app)
            self.stop_group(self.server)
        return passed, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=Path, default=PROJECT / "build/release/bin/vistrel")
    parser.add_argument("--shots", type=Path, help="keep the screenshots and the program's log here")
    arguments = parser.parse_args()
    for needed in ("Xvfb", "xdotool", "import"):
        if not shutil.which(needed):
            sys.exit(f"lesson: {needed} is missing; scripts/setup installs it")
    with tempfile.TemporaryDirectory(prefix="vistrel-lesson-") as root:
        shots = arguments.shots or Path(root)
        shots.mkdir(parents=True, exist_ok=True)
        passed, failed = Lesson(arguments.program.resolve(), Path(root), shots).run()
        if failed and arguments.shots:
            shutil.copy(Path(root) / "program.log", shots / "program.log")
    print(f"lesson: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
