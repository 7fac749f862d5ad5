"""A whole lesson, as a new teacher gives it, on the release program in a real window.

Starts its own X server and the program with an empty home and data folder, and works the program with real pointer
and key events at the places its layout gives them: registers, signs in, writes, draws and erases, types a text, places
a picture, a sound, a background, a clock and a timer, rules a line, groups, links and locks, adds and sorts pages,
imports a PDF (not on a tablet, whose library takes pictures only) and saves the lesson. It then closes the program,
starts it again, reopens the lesson from the recent files and compares the board with the one before, changes the
language and signs out.

The desktop is laid out for 1366 by 768. A tablet's layout grows with its screen alike in both directions, so its places
are those of 1280 by 800 times the screen's width over 1280, for any screen of that shape (2560 by 1600, 1920 by 1200).

    python3 tests/e2e/lesson.py [--program build/release/bin/vistrel] [--variant desktop|tablet] [--screen WxH]
                                [--display N] [--shots DIR]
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
LAYOUTS = {"desktop": (1366, 768), "tablet": (1280, 800)}  # the size of the screen at which the places below hold
BLUE = (34, 102, 175)
YELLOW = (252, 195, 0)
PANEL = (222, 232, 243)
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


def layout_scale(variant, screen):
    """How many times as large as the variant's layout the screen is, or None where the places do not follow."""
    (width, height), (wide, high) = LAYOUTS[variant], screen
    if (wide, high) == (width, height):
        return 1
    if variant != "tablet" or abs(wide * height - high * width) > width:
        return None
    return wide / width


class Lesson:
    """The lesson on the desktop, whose places are those at 1366 by 768."""

    VARIANT = "desktop"
    START = (0, 0)  # how far the start screen's form lies from where it lies on the desktop
    CLOSE_QUESTION = CLOSE_SEEN = (766, 404)  # "Yes" when asked whether to close, and a place of its blue
    BOARD = (70, 34, 1297, 722)
    CLOCKS = (443, 122, 923, 602)  # the clock and the timer on it, whose hands move
    NOTICES = (0, 34, 420, 140)  # where "The presentation is open" may still show, until it hides itself

    def __init__(self, program, root, shots, screen=None, display=None):
        self.program, self.root, self.shots = program, root, shots
        self.size = screen or LAYOUTS[self.VARIANT]
        self.scale = layout_scale(self.VARIANT, self.size)
        self.display_number = display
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
        where = [f":{self.display_number}"] if self.display_number is not None else ["-displayfd", str(write)]
        wide, high = self.size
        self.server = subprocess.Popen(
            ["Xvfb", *where, "-screen", "0", f"{wide}x{high}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        if self.display_number is None:
            with os.fdopen(read) as answer:
                number = answer.readline().strip()
        else:
            os.close(read)
            number = str(self.display_number)
            socket = Path(f"/tmp/.X11-unix/X{number}")
            end = time.monotonic() + 30
            while not socket.exists() and self.server.poll() is None and time.monotonic() < end:
                time.sleep(0.1)
            number = number if socket.exists() and self.server.poll() is None else ""
        if not number:
            raise Failure("Xvfb did not start")
        width, height = LAYOUTS[self.VARIANT]
        self.screen = Screen(f":{number}", width, height, self.scale)

    def start_program(self):
        env = {key: value for key, value in os.environ.items() if not key.startswith(("XDG_", "QT_", "WAYLAND"))}
        env.update(HOME=str(self.home), DISPLAY=self.screen.display, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        self.log = open(self.root / "program.log", "ab")
        self.app = subprocess.Popen([str(self.program), "--data-dir", str(self.data), "--variant", self.VARIANT], env=env,
                                    stdout=self.log,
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

    def settle(self, box=None, ignore=(), timeout=30):
        """Waits until two screenshots a moment apart agree: lists are filled and animations have ended."""
        box = box or (0, 0, self.screen.width, self.screen.height)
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

    def at(self, x, y):
        """A place on the start screen, given where it lies on the desktop's."""
        return x + self.START[0], y + self.START[1]

    def at_box(self, left, top, right, bottom):
        return (*self.at(left, top), *self.at(right, bottom))

    def field(self, x, y, text):
        self.click(x, y)
        time.sleep(0.2)
        self.screen.type(text)

    # The steps

    def register(self):
        self.wait_colour("start screen", *self.at(440, 392), BLUE, timeout=120)
        self.settle()
        self.click(*self.at(555, 195))
        self.wait_colour("registration form", *self.at(705, 484), BLUE)
        self.field(*self.at(392, 314), "Ann")
        self.field(*self.at(392, 384), "Berg")
        self.field(*self.at(371, 419), "05")
        self.field(*self.at(419, 419), "14")
        self.field(*self.at(482, 419), "1985")
        self.field(*self.at(672, 349), EMAIL)
        self.field(*self.at(672, 384), PASSWORD)
        self.field(*self.at(672, 419), PASSWORD)
        self.click(*self.at(278, 450))
        self.click(*self.at(672, 314))
        self.wait_colour("list of user types", *self.at(700, 399), (255, 255, 255))
        self.click(*self.at(620, 399))
        self.settle()
        self.click(*self.at(742, 477))
        self.wait_colour("account made", *self.at(705, 484), PANEL)

    def sign_in(self):
        self.click(*self.at(392, 195))
        self.wait_colour("sign-in form", *self.at(440, 392), BLUE)
        self.field(*self.at(532, 287), EMAIL)
        self.field(*self.at(532, 322), PASSWORD)
        self.screen.key("Return")
        self.wait_colour("welcome", *self.at(532, 234), (107, 87, 113))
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
        self.settle(ignore=[self.CLOCKS])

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
        self.settle(ignore=[self.CLOCKS])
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
        before = self.settle(ignore=[self.CLOCKS])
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
        self.before = self.settle(ignore=[self.CLOCKS])
        self.screen.save(self.shots / f"{self.VARIANT}-saved.png")

    def quit(self):
        windows = self.screen.windows("^Zendrik Vistrel$")
        if not windows:
            raise Failure("no window of the program")
        self.screen.close_window(windows[0])
        self.wait_colour("question to close", *self.CLOSE_SEEN, BLUE)
        self.click(*self.CLOSE_QUESTION)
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
        self.wait_colour("start screen", *self.at(440, 392), BLUE, timeout=120)
        self.settle()
        self.sign_in()
        self.wait("recent files", lambda s: s.near(self.at_box(265, 450, 400, 472), BLUE) > 40)
        self.settle()
        self.click(*self.at(346, 461))
        self.compare_reopened()

    def compare_reopened(self):
        self.wait("reopened lesson", lambda s: near(s.pixel(18, 258), BLUE) and s.dark((590, 380, 610, 420)) > 3,
                  timeout=120)
        self.click(1088, 746)
        self.wait("the first page", lambda s: s.dark((800, 205, 1035, 242)) > 150)
        after = self.settle(ignore=[self.CLOCKS, self.NOTICES])
        self.screen.save(self.shots / f"{self.VARIANT}-reopened.png")
        outside = after.differing(self.before, self.BOARD, ignore=[self.CLOCKS, self.NOTICES])
        clocks = after.differing(self.before, self.CLOCKS)
        if outside > 0.002 or clocks > 0.08:
            raise Failure(f"the reopened page differs: {outside:.2%} of the board, {clocks:.2%} of the clocks")
        self.click(1088, 746)
        self.wait("the imported page", lambda s: s.dark((480, 80, 760, 120)) > 300)

    def log_out(self):
        self.click(1232, 746)
        self.wait_colour("settings", 1230, 358, BLUE)
        self.click(1230, 358)
        self.wait_colour("question to log out", 597, 411, BLUE)
        self.click(597, 411)

    def change_language(self):
        self.log_out()
        english = self.wait_colour("sign-in screen", *self.at(440, 392), BLUE)
        self.settle()
        self.click(*self.at(990, 133))
        self.wait_colour("languages", *self.at(1095, 347), (255, 255, 255))
        self.click(*self.at(973, 347))
        self.wait_change("German texts", english, self.at_box(233, 174, 833, 214), share=0.02)

    def sign_out(self):
        self.sign_in()
        self.settle()
        self.click(*self.at(601, 347))
        self.wait_colour("sign-in screen", *self.at(440, 392), BLUE)
        self.screen.close_window(self.screen.windows("^Zendrik Vistrel$")[0])
        try:
            self.app.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end from the start screen")
        self.app = None

    def steps(self):
        return [("register", self.register), ("sign in", self.sign_in), ("start", self.start_board),
                ("write, draw a shape and erase", self.write_draw_erase), ("type a text", self.type_text),
                ("picture, sound and background", self.place_media), ("clock and timer", self.place_clock_and_timer),
                ("rule a line", self.rule_line), ("group, link and lock", self.group_link_lock),
                ("add and sort pages", self.add_and_sort_pages), ("import a PDF", self.import_pdf),
                ("save as", self.save_as), ("quit", self.quit), ("reopen from the recent files", self.reopen),
                ("change the language", self.change_language), ("sign out", self.sign_out)]

    def run(self):
        steps = self.steps()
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
                    shot = self.shots / f"{self.VARIANT}-failed-{passed + 1:02d}.png"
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
                if self.app is not None:
                    self.screen.save(self.shots / f"{self.VARIANT}-{passed:02d}.png")
        finally:
            self.stop_group(self.app)
            self.stop_group(self.server)
        return passed, failed


class TabletLesson(Lesson):
    """The lesson on a tablet, whose places are those at 1280 by 800: the tools lie in the bottom bar, windows fill the
    screen, and a text field is written in the full-screen editor."""

    VARIANT = "tablet"
    START = (-43, 16)
    BAR = 778  # the middle of the bottom bar
    TOOLS = {"select": 558, "pencil": 598, "eraser": 638, "line": 679, "shapes": 719, "text": 799}
    CLOSE_QUESTION, CLOSE_SEEN = (723, 420), (650, 410)
    BOARD = (2, 20, 1278, 736)
    CLOCKS = (390, 128, 890, 628)
    NOTICES = (0, 20, 420, 140)
    EDITOR_OK = (1173, 167)  # in the full-screen editor with its row of text options
    FIELD_OK = (1173, 113)  # in the full-screen editor of a plain field

    def tool(self, name):
        self.click(self.TOOLS[name], self.BAR)
        self.wait_colour(f"the {name} tool", self.TOOLS[name], self.BAR - 14, YELLOW, timeout=10)

    def start_board(self):
        self.click(*self.at(463, 347))
        self.wait("empty board", lambda s: near(s.pixel(518, self.BAR - 14), YELLOW)
                  and near(s.pixel(600, 400), (255, 255, 255)))
        self.settle()

    def write_draw_erase(self):
        self.tool("pencil")
        self.stroke((200, 150), (420, 200), wave=15)
        self.wait("ink", lambda s: s.dark((195, 140, 425, 220)) > 100)
        self.click(self.TOOLS["shapes"], self.BAR)
        self.wait_colour("shapes", 739, 553, BLUE)
        self.click(739, 553)
        self.stroke((500, 300), (650, 450), steps=8)
        self.wait("star", lambda s: s.pixel(575, 400)[1] > 150 and s.pixel(575, 400)[0] < 120)
        self.tool("eraser")
        self.stroke((390, 170), (400, 230), steps=8)
        # On a tablet the eraser takes away each stroke that it touches, whole.
        self.wait("erased ink", lambda s: s.dark((195, 140, 425, 220)) < 5)

    def write_in_editor(self, text, ok):
        self.wait_colour("full-screen editor", ok[0] - 60, ok[1] - 15, BLUE)
        time.sleep(0.5)
        self.screen.type(text)
        self.wait("typed text", lambda s: s.dark((10, ok[1] - 100, 400, ok[1] - 60)) > 100)
        self.click(*ok)

    def type_text(self):
        self.tool("text")
        self.click(800, 200)
        self.write_in_editor("Fractions today", self.EDITOR_OK)
        self.wait("text on the board", lambda s: s.dark((800, 205, 1045, 242)) > 150
                  and not near(s.pixel(self.EDITOR_OK[0] - 60, self.EDITOR_OK[1] - 15), BLUE))

    def add_menu(self, y, category, marked):
        self.click(91, self.BAR)
        self.wait_colour("add menu", 150, 717, BLUE)
        self.click(150, y)
        self.wait_colour("media window", 1240, 12, BLUE)
        self.settle()
        self.click(*category)
        self.wait_colour("category", *marked, (249, 204, 15))
        self.settle()

    def place_media(self):
        before = self.screen.grab()
        self.add_menu(589, (28, 131), (14, 131))
        self.click(356, 150)
        self.wait("picture", lambda s: s.differing(before, (560, 290, 720, 460)) > 0.3
                  and not near(s.pixel(1240, 12), BLUE))
        self.settle()
        self.add_menu(717, (80, 97), (150, 97))
        self.click(356, 130)
        self.wait("sound", lambda s: near(s.pixel(680, 492), BLUE) and not near(s.pixel(1240, 12), BLUE))
        before = self.settle()
        self.add_menu(631, (80, 97), (150, 97))
        self.click(356, 180)
        self.wait("background", lambda s: not near(s.pixel(1240, 12), BLUE)
                  and s.differing(before, (1050, 300, 1270, 700)) > 0.03)
        self.settle()

    def tools_window(self, x, y):
        self.click(132, self.BAR)
        self.wait_colour("tools window", 1240, 12, BLUE)
        self.click(80, 63)
        self.wait_colour("time tools", 150, 63, (249, 204, 15))
        self.settle()
        self.click(x, y)
        self.wait("tool placed", lambda s: not near(s.pixel(1240, 12), BLUE)
                  and near(s.pixel(400, 140), (238, 243, 249), 16))
        self.settle(ignore=[self.CLOCKS])

    def place_clock_and_timer(self):
        self.tools_window(550, 150)
        before = self.screen.grab()
        self.tools_window(550, 395)
        if self.screen.grab().differing(before, (590, 515, 690, 560)) < 0.2:
            raise Failure("the timer did not show")

    def rule_line(self):
        self.tool("line")
        self.stroke((150, 650), (400, 640), steps=8)
        self.wait("ruled line", lambda s: s.dark((150, 630, 400, 660)) > 200)

    def group_link_lock(self):
        self.tool("select")
        self.stroke((140, 110), (1060, 670), steps=8)
        self.wait_colour("selection", 515, 70, BLUE)
        self.click(528, 83)
        self.wait_colour("edit menu", 640, 305, BLUE)
        self.click(528, 316)
        self.settle(ignore=[self.CLOCKS])
        self.click(567, 83)
        self.wait_colour("add menu", 640, 255, BLUE)
        self.click(547, 263)
        self.wait_colour("link form", 905, 210, BLUE)
        self.click(944, 177)
        self.write_in_editor("www.example.org/fractions", self.FIELD_OK)
        self.wait_colour("link form again", 905, 210, BLUE)
        self.settle(ignore=[self.CLOCKS])
        self.click(820, 222)
        self.wait("link added", lambda s: not near(s.pixel(905, 210), BLUE))
        self.click(606, 83)
        self.wait_colour("locked", 592, 70, YELLOW)

    def add_and_sort_pages(self):
        self.click(1150, 700)
        time.sleep(0.5)
        self.click(1106, self.BAR)
        self.wait("new page", lambda s: s.dark((800, 205, 1045, 242)) < 5 and s.dark((150, 630, 400, 660)) < 5)
        self.tool("pencil")
        self.stroke((300, 300), (900, 500))
        self.wait("ink on the new page", lambda s: s.dark((590, 380, 610, 420)) > 3)
        self.click(1073, self.BAR)
        self.wait_colour("pages", 1244, 149, BLUE)
        before = self.settle(ignore=[self.CLOCKS])
        self.click(1216, 717)
        self.wait_change("pages sorted", before, (1040, 190, 1235, 395), share=0.05)
        self.click(1256, 161)
        self.wait("pages closed", lambda s: not near(s.pixel(1244, 149), BLUE))

    def file_menu(self, y):
        self.click(31, self.BAR)
        self.wait_colour("file menu", 240, 717, BLUE)
        self.click(125, y)

    def compare_reopened(self):
        self.wait("reopened lesson", lambda s: near(s.pixel(518, self.BAR - 14), YELLOW)
                  and s.dark((590, 380, 610, 420)) > 3, timeout=120)
        self.click(1106, self.BAR)
        self.wait("the page of the text", lambda s: s.dark((800, 205, 1045, 242)) > 150)
        after = self.settle(ignore=[self.CLOCKS, self.NOTICES])
        self.screen.save(self.shots / f"{self.VARIANT}-reopened.png")
        outside = after.differing(self.before, self.BOARD, ignore=[self.CLOCKS, self.NOTICES])
        clocks = after.differing(self.before, self.CLOCKS)
        if outside > 0.002 or clocks > 0.08:
            raise Failure(f"the reopened page differs: {outside:.2%} of the board, {clocks:.2%} of the clocks")

    def log_out(self):
        self.click(1249, self.BAR)
        self.wait_colour("settings", 1262, 380, BLUE)
        self.click(1150, 390)
        self.wait_colour("question to log out", 480, 417, BLUE)
        self.click(554, 427)

    def steps(self):
        # A tablet's library adds pictures only, and it has no other way to import a file.
        return [step for step in super().steps() if step[0] != "import a PDF"]

    def save_as(self):
        self.file_menu(589)
        self.wait_colour("save window", 1166, 740, BLUE)
        self.settle()
        self.click(1216, 752)
        self.wait_colour("file information", 1025, 740, BLUE)
        self.settle()
        self.field(300, 103, "Fractions lesson")
        self.field(300, 250, "About fractions")
        self.click(1210, 752)
        self.wait_colour("saved", 862, 535, BLUE, timeout=120)
        self.click(919, 547)
        self.wait("board", lambda s: not near(s.pixel(862, 535), BLUE))
        self.click(1106, self.BAR)
        self.wait("the page of the text again", lambda s: s.dark((800, 205, 1045, 242)) > 150)
        self.before = self.settle(ignore=[self.CLOCKS])
        self.screen.save(self.shots / f"{self.VARIANT}-saved.png")


LESSONS = {"desktop": Lesson, "tablet": TabletLesson}


def screen_size(text):
    try:
        wide, high = (int(part) for part in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"{text!r} is not a size such as 2560x1600") from None
    if wide < 640 or high < 480:
        raise argparse.ArgumentTypeError(f"{text} is smaller than a screen")
    return wide, high


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=Path, default=PROJECT / "build/release/bin/vistrel")
    parser.add_argument("--variant", choices=sorted(LESSONS), default="desktop")
    parser.add_argument("--screen", type=screen_size, help="the screen's size, such as 2560x1600")
    parser.add_argument("--display", type=int, help="the X display's number (a free one by default)")
    parser.add_argument("--shots", type=Path, help="keep the screenshots and the program's log here")
    arguments = parser.parse_args()
    lesson = LESSONS[arguments.variant]
    screen = arguments.screen or LAYOUTS[arguments.variant]
    if layout_scale(arguments.variant, screen) is None:
        wide, high = LAYOUTS[arguments.variant]
        known = f"{wide}x{high}" + (f" or a screen of its shape" if arguments.variant == "tablet" else "")
        parser.error(f"the places of the {arguments.variant} are known at {known}, not at {screen[0]}x{screen[1]}")
    for needed in ("Xvfb", "xdotool", "import"):
        if not shutil.which(needed):
            sys.exit(f"lesson: {needed} is missing; scripts/setup installs it")
    with tempfile.TemporaryDirectory(prefix="vistrel-lesson-") as root:
        shots = arguments.shots or Path(root)
        shots.mkdir(parents=True, exist_ok=True)
        passed, failed = lesson(arguments.program.resolve(), Path(root), shots, screen, arguments.display).run()
        if failed and arguments.shots:
            shutil.copy(Path(root) / "program.log", shots / f"{arguments.variant}-program.log")
    print(f"lesson ({arguments.variant}, {screen[0]}x{screen[1]}): {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
