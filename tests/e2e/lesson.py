"""A whole lesson, as a new teacher gives it, on the release program in a real window.

Starts its own X server and the program with an empty home and data folder, and works the program with real pointer
and key events at the places its layout gives them: registers, signs in, opens a classroom group that two pupils join
from the services' page in Chromium (through a plain TLS tunnel that passes no address on, as many schools reach their
services, so that both come from one address), sends them the page, on which both draw and which they send back, follows one
live, keeps their screens on the page, pauses one, stops the other and ends it, writes, draws and
erases, types a text, places a picture, a sound, a background, a clock and a timer, rules a line, groups, links and
locks, adds and sorts pages, imports a PDF (not on a tablet, whose library takes pictures only) and saves the lesson.
It then closes the program, starts it again, reopens the lesson from the recent files and compares the board with the
one before, opens the pupils' screens kept on the page, changes the language and signs out. Last it writes on a fresh
board, ends the program as the end of a desktop session does, with SIGTERM, starts it again and restores the lesson that
the next start offers back.

The desktop's board is laid out for 1366 by 768. A tablet's layout grows with its screen alike in both directions, so its
places are those of 1280 by 800 times the screen's width over 1280, for any screen of that shape (2560 by 1600, 1920 by
1200). The start screen draws its panel larger on a larger screen, in the middle: its places are taken from where the
panel is seen, on any screen. The program starts in the language of the locale given.

    python3 tests/e2e/lesson.py [--program build/release/bin/vistrel] [--variant desktop|tablet] [--screen WxH]
                                [--display N] [--shots DIR] [--locale en_GB|de_DE|nl_NL|…]
"""

import argparse
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from pupils import Pupils, Tunnel
from x11 import Screen

PROJECT = Path(__file__).resolve().parents[2]
LAYOUTS = {"desktop": (1366, 768), "tablet": (1280, 800)}  # the size of the screen at which the places below hold
BLUE = (34, 102, 175)
YELLOW = (252, 195, 0)
PANEL = (222, 232, 243)
START_PANEL = (233, 94, 900, 550)  # the start screen's panel at 1366 by 768: its left, top, width and height
EMAIL, PASSWORD = "ann@school.test", "Secret-pass1"


class Failure(Exception):
    pass


class DisplayLost(Failure):
    """The program could not open its X display: a fault of the machine that runs the lesson, not of the program."""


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


def allow_cores():
    """Lets the program leave a core when it crashes, as far as the system allows."""
    _, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))


def crash_report(program, folder):
    """The crashed thread's calls, from a core that the program left in the folder, where a debugger is installed."""
    cores = sorted(folder.glob("core*"), key=lambda core: core.stat().st_mtime)
    if not cores or not shutil.which("gdb"):
        return []
    answer = subprocess.run(["gdb", "-batch", "-nx", "-ex", "bt 40", str(program), str(cores[-1])],
                            capture_output=True, text=True, errors="replace", timeout=120, check=False)
    calls = [line for line in answer.stdout.splitlines() if line.startswith("#")]
    # The debugger shows the first call once as it opens the core, and again at the head of the calls.
    return ["where it crashed:"] + [line for at, line in enumerate(calls) if at == 0 or line != calls[at - 1]]


def start_panel(shot):
    """The left and top edge of the start screen's panel on a screenshot of the screen's own pixels, and how many
    times as large as at 1366 by 768 it is drawn, or None while no panel shows on the plain sky around it."""
    sky = shot.pixel(0, 0)
    differs = lambda x, y: not near(shot.pixel(x, y), sky, 8)
    middle = shot.height // 2
    left = next((x for x in range(shot.width) if differs(x, middle)), None)
    right = next((x for x in reversed(range(shot.width)) if differs(x, middle)), None)
    if left is None or right - left < 100:
        return None
    centre = (left + right) // 2
    top = next(y for y in range(shot.height) if differs(centre, y))
    bottom = next(y for y in reversed(range(shot.height)) if differs(centre, y))
    scale = (right + 1 - left) / START_PANEL[2]
    if abs((bottom + 1 - top) / START_PANEL[3] - scale) > 0.02 * scale:
        return None
    return left, top, scale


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

    # Each place below is where to press, or where to look for a colour that tells what is showing; "seen" marks the
    # latter where the two differ.
    VARIANT = "desktop"
    IMPORTS = True  # whether the lesson imports a PDF
    BOARD = (70, 34, 1297, 722)
    CLOCKS = (443, 122, 923, 602)  # the clock and the timer on it, whose hands move
    # Where the folded notices show over the board until they hide themselves: "The presentation is open", or that a
    # picture or a background has loaded, which shows for a moment after each.
    NOTICES = (0, 34, 420, 140)
    TEXT = (800, 205, 1035, 242)  # the typed text on the board
    BOARD_SEEN = ((18, 258), BLUE)  # the bar of tools, once the board is ready
    TOOLS = {"select": (31, 231), "pencil": (31, 269), "eraser": (31, 306), "line": (31, 344), "shapes": (31, 381),
             "text": (31, 456)}
    STAR, STAR_SEEN = (176, 321), ((230, 270), (221, 232, 242))
    ADD, ADD_SEEN = (93, 746), (200, 530)
    MEDIA_SEEN = (990, 100)
    # Per kind: the item of the add menu, the category to press and where it is marked, the item, and where it shows.
    PICTURE = (564, (100, 294), (250, 294), (349, 200), (600, 280, 770, 450))
    # The image window's item of the add menu, its tab of the sky archive and where that is marked, the window's search
    # field, the next page of results, the first result and the grid of results.
    ARCHIVES = True  # whether the lesson searches a picture archive
    IMAGES_ITEM, SKY_TAB, SKY_TAB_SEEN = 524, (100, 226), (250, 226)
    SEARCH_FIELD, NEXT_RESULTS, FIRST_RESULT, RESULTS = (640, 86), (910, 671), (349, 200), (265, 115, 970, 645)
    SOUND = (685, (100, 158), (250, 158), (881, 180), (720, 482))
    BACKGROUND = (604, (100, 158), (250, 158), (526, 233), (1050, 300, 1290, 700))
    TOOLBOX, TOOLBOX_SEEN = (133, 746), (1000, 100)
    TIME_TOOLS, TIME_TOOLS_SEEN = (100, 124), (30, 130)
    TOOL_FRAME = (460, 140)  # the frame of a placed tool
    # The grid of the time tools: its first cell, from one cell to the next across and down, and the cells in a row; the
    # clock and the timer placed from it, and where the timer's digits show.
    TOOL_GRID = ((349, 200), (177, 233), 4)
    CLOCK, TIMER, TIMER_DIGITS = 368, 507, (640, 490, 730, 535)
    DESELECT, PREVIOUS_PAGE, NEXT_PAGE = (1100, 680), (1020, 746), (1088, 746)
    TO_TEXT_AFTER_SAVING = PREVIOUS_PAGE  # the imported page follows the page of the text
    PAGES, PAGES_SEEN, PAGES_CLOSE = (1055, 746), (1270, 80), (1262, 92)
    PAGE_UP, PAGE_LIST = (1222, 685), (1040, 120, 1285, 370)
    SELECTION_DRAG, SELECTION_SEEN = ((180, 130), (1045, 250)), (535, 116)
    EDIT, EDIT_SEEN, GROUP = (548, 104), (440, 200), (548, 330)
    ATTACH, ATTACH_SEEN, LINK = (586, 104), (700, 170), (566, 285)
    LINK_FIELD, ADD_LINK, ADD_LINK_SEEN = (964, 198), (839, 244), (752, 244)  # seen left of the label
    LOCK, LOCK_SEEN = (625, 104), (614, 116)
    FILE, FILE_SEEN, SAVE_AS, OPEN = (31, 746), (230, 470), 363, 443  # the file menu, and its items' heights
    PLACE_HERE, PLACE_HERE_SEEN, INFORMATION_SEEN = (1184, 678), (1140, 685), (1010, 685)
    FILE_NAME, DESCRIPTION, SAVE = (300, 177), (300, 300), (1177, 678)
    SAVED_SEEN, SAVED_CONTINUE = (860, 540), (905, 548)
    # "Yes" when asked whether to close, and "Continue" when asked whether to log out, beside their labels. The
    # questions are taller where their words take more lines, so the buttons are looked for up and down from here.
    CLOSE_SEEN = (692, 404)
    SETTINGS, SETTINGS_SEEN, LOG_OUT = (1232, 746), (1230, 358), (1230, 358)
    LOG_OUT_SEEN = (523, 411)
    # The classroom flyout and its group button, the getting-started wizard, the group's dialog, pupil management
    # with its first two pupils, and the stop button on the group button. The wizard, the dialog and pupil management
    # are centred on the screen.
    CLASSROOM, CLASSROOM_START, CLASSROOM_CLOSE = (229, 746), (229, 408), (338, 332)
    WIZARD_NEXT, WIZARD_PREVIOUS_SEEN, WIZARD_CLOSE_SEEN = (890, 625), (370, 640), (1009, 124)  # beside the labels
    CODE_SEEN, CODE_OK = (530, 330), (595, 393)
    CLOSED_SEEN, CLOSED_DIALOG = (560, 420), (838, 346)
    PARTICIPANTS, PAUSE, STOP, PARTICIPANTS_CLOSE = (229, 448), (445, 188), (639, 188), (1032, 136)
    FIRST_PUPIL, SECOND_PUPIL = (459, 260), (680, 260)
    END_GROUP, END_GROUP_SEEN = (338, 408), (342, 404)
    NOTICE_SEEN = (100, 62)
    SAVED_SCREENS_COVER = (20, 400)  # beside the opened screens of tool 566, on its white cover
    # The send screen: its item in the classroom flyout; the bar's send and received buttons while it is collapsed, and
    # its close button with the alert's "Continue"; beside the results its back, save and live buttons and the first
    # pupil; and the results' view and row of cards.
    SEND_SCREEN, SEND_SCREEN_SEND, SEND_SCREEN_RECEIVED = (243, 567), (1225, 109), (1225, 149)
    SEND_SCREEN_CLOSE, SEND_SCREEN_CONTINUE = (1337, 61), (598, 423)
    SEND_SCREEN_BACK, SEND_SCREEN_SAVE, SEND_SCREEN_LIVE = (1225, 116), (1225, 203), (1225, 283)
    SEND_SCREEN_FIRST_PUPIL = (1208, 371)
    SEND_SCREEN_SAVED_NOTICE = (533, 372, 833, 396)  # the words of the notice that the screens are saved, centred
    SEND_SCREEN_RESULTS_BUTTON = (480, 90)  # the button of the screens kept on the page, at the top of its box
    SEND_SCREEN_VIEW, SEND_SCREEN_ROW = (10, 10, 1075, 610), (10, 630, 1075, 755)
    SEND_SCREEN_SEEN, BAR_BUTTONS_SEEN, CONTINUE_SEEN = (330, 567), 1345, (553, 423)  # beside the labels
    # The vote: its button in the classroom flyout; in the classroom bar its start, results, save and close buttons;
    # the yes/no entry of the kinds; the question before closing; the saved vote's button on the page, the bar chart
    # tab and the close button of its window; and the way from the reopened lesson's last page to it.
    VOTE, VOTE_START, VOTE_RESULTS, VOTE_SAVE, VOTE_CLOSE = (229, 526), (1300, 108), (1290, 148), (1300, 236), (1336, 61)
    VOTE_YES_NO, VOTE_CONTINUE = (1040, 103), (540, 422)
    SAVED_VOTE, SAVED_VOTE_CHART, SAVED_VOTE_CLOSE = (532, 112), (410, 152), (631, 129)
    TO_SAVED_VOTE = None  # the reopened lesson ends on the imported page, which holds the vote
    # Ink written before the session ends, where it shows, and "Restore" in the question at the next start, left of its
    # label in every language.
    INK_AFTER_SESSION, INK_AFTER_SESSION_SEEN = ((200, 150), (420, 200)), (195, 140, 425, 220)
    RESTORE = (530, 425)

    def __init__(self, program, root, shots, screen=None, display=None, locale="en_GB"):
        self.program, self.root, self.shots, self.locale = program, root, shots, locale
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
        self.panel = None  # where the start screen's panel was last seen, as start_panel gives it
        self.step_name = ""

    # The X server and the program

    def start_server(self):
        read, write = os.pipe()
        where = [f":{self.display_number}"] if self.display_number is not None else ["-displayfd", str(write)]
        wide, high = self.size
        # An X server resets when its last client leaves, and a client that connects meanwhile is turned away: the
        # program, started after a screenshot or after the check that the display answers, would find no display.
        self.server = subprocess.Popen(
            ["Xvfb", *where, "-screen", "0", f"{wide}x{high}x24", "-nolisten", "tcp", "-noreset"],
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
        width, height = LAYOUTS[self.VARIANT] if self.scale else self.size
        self.screen = Screen(f":{number}", width, height, self.scale or 1)
        end = time.monotonic() + 30
        while not self.screen.answers():
            if self.server.poll() is not None or time.monotonic() > end:
                raise Failure(f"the X display :{number} did not answer")
            time.sleep(0.1)

    def start_program(self):
        env = {key: value for key, value in os.environ.items() if not key.startswith(("XDG_", "QT_", "WAYLAND"))}
        # The program starts in the language of the system's locale.
        locale = f"{self.locale}.UTF-8"
        # Its sockets for later starts and for other programs go in a runtime folder of this lesson's own, where they
        # would otherwise share one in /tmp with every other program of this user, another lesson's too.
        runtime = self.root / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        env.update(HOME=str(self.home), DISPLAY=self.screen.display, LANG=locale, LC_ALL=locale, LANGUAGE=self.locale,
                   QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime))
        self.log = open(self.root / "program.log", "ab")
        # A program that crashes leaves its core in the lesson's folder, for the report to show where it was.
        self.app = subprocess.Popen([str(self.program), "--data-dir", str(self.data), "--variant", self.VARIANT],
                                    env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True,
                                    cwd=self.root, preexec_fn=allow_cores)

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
                ended = f"the program ended (code {self.app.returncode}) while waiting for {what}"
                if "could not connect to display" in (self.root / "program.log").read_text(errors="replace"):
                    raise DisplayLost(f"{ended}: it could not open the display {self.screen.display}")
                raise Failure(ended)
            shot = self.screen.grab()
            if test(shot):
                return shot
            if time.monotonic() > end:
                raise Failure(f"waited {timeout} s for {what}")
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
        """A place on the start screen, given where it lies on the desktop's at 1366 by 768. The screen draws its
        panel larger on a larger screen, and the place is taken there from where the panel was last seen."""
        if self.panel is None:
            raise Failure("the start screen's panel was never seen")
        left, top, scale = self.panel
        return (round((left + (x - START_PANEL[0]) * scale) / self.screen.scale),
                round((top + (y - START_PANEL[1]) * scale) / self.screen.scale))

    def centred(self, x, y):
        """A place in a window that the board centres on the screen, given where it lies on the desktop's."""
        width, height = LAYOUTS["desktop"]
        return x + (self.screen.width - width) // 2, y + (self.screen.height - height) // 2

    def start_screen(self, what="start screen", timeout=120):
        """Waits for the start screen's panel, and for its blue button of the form that shows."""

        def ready(shot):
            self.panel = start_panel(self.screen.grab(real=True))
            return self.panel is not None and near(shot.pixel(*self.at(440, 392)), BLUE)

        return self.wait(what, ready, timeout)

    def at_box(self, left, top, right, bottom):
        return (*self.at(left, top), *self.at(right, bottom))

    def field(self, x, y, text):
        self.click(x, y)
        time.sleep(0.2)
        self.screen.type(text)

    # The steps

    def register(self):
        self.start_screen()
        self.settle()
        self.click(*self.at(555, 195))
        self.wait_colour("registration form", *self.at(705, 484), BLUE)
        self.field(*self.at(392, 314), "Ann")
        self.field(*self.at(392, 384), "Berg")
        # The date's three boxes follow its longer Dutch label: these places lie inside them in every language.
        self.field(*self.at(381, 419), "05")
        self.field(*self.at(429, 419), "05")
        self.field(*self.at(492, 419), "1985")
        self.field(*self.at(672, 349), EMAIL)
        self.field(*self.at(672, 384), PASSWORD)
        self.field(*self.at(672, 419), PASSWORD)
        self.click(*self.at(278, 450))
        self.click(*self.at(672, 314))
        self.wait_colour("list of user types", *self.at(700, 399), (255, 255, 255))
        self.click(*self.at(620, 399))
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-registration.png")
        self.click(*self.at(742, 477))
        self.wait_colour("the account to be made", *self.at(705, 484), PANEL)

    def sign_in(self):
        self.click(*self.at(392, 195))
        self.start_screen("sign-in form", timeout=60)
        self.field(*self.at(532, 287), EMAIL)
        self.field(*self.at(532, 322), PASSWORD)
        self.screen.key("Return")
        self.wait_colour("welcome", *self.at(532, 234), (107, 87, 113))
        self.settle()

    def start_board(self):
        self.click(*self.at(463, 347))
        self.wait("empty board", lambda s: self.board_ready(s) and near(s.pixel(600, 400), (255, 255, 255)))
        self.settle()

    def board_ready(self, shot):
        return near(shot.pixel(*self.BOARD_SEEN[0]), self.BOARD_SEEN[1])

    def answer(self, what, place, reach=40):
        """Waits for a question's blue button in the column through place, within reach above or below it, and
        presses the button's middle. Place lies left of the label."""
        x, y = place

        def button(shot):
            runs, start = [], None
            for row in range(y - reach, y + reach + 1):
                blue = near(shot.pixel(x, row), BLUE)
                if blue and start is None:
                    start = row
                if not blue and start is not None:
                    runs.append((start, row))
                    start = None
            # A button is wide: just below its top edge, above its label, it is blue to the right as well.
            wide = lambda run: all(near(shot.pixel(x + step, run[0] + 3), BLUE) for step in range(0, 40, 4))
            return max((run for run in runs if run[1] - run[0] >= 15 and wide(run)), key=lambda run: run[1] - run[0],
                       default=None)

        found = None

        def shown(shot):
            nonlocal found
            found = button(shot)
            return found is not None

        self.wait(what, shown)
        self.click(x, sum(found) // 2)

    def tool(self, name):
        x, y = self.TOOLS[name]
        self.click(x, y)
        self.wait_colour(f"the {name} tool", x, y - 14, YELLOW, timeout=60)

    def log_line(self, what, pattern, timeout=60):
        """Waits for a line of the program's log, which holds that of its own services too."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            found = re.search(pattern, (self.root / "program.log").read_text(errors="replace"))
            if found:
                return found
            time.sleep(0.3)
        raise Failure(f"the log never told of {what}")

    def group_code(self, known=()):
        """The code of a group that the services' log tells of, but for those already known."""
        end = time.monotonic() + 60
        while time.monotonic() < end:
            log = (self.root / "program.log").read_text(errors="replace")
            codes = [code for code in re.findall(r"room opened (\d{8})", log) if code not in known]
            if codes:
                return codes[-1]
            time.sleep(0.3)
        raise Failure("the log never told of the group's code")

    def show_code(self, code, tunnel=None):
        """Closes the group's dialog; the pupils open their page at the services, or through the tunnel when given."""
        self.wait_colour("the group's code", *self.centred(*self.CODE_SEEN), (232, 245, 232), timeout=30)
        self.click(*self.centred(*self.CODE_OK))
        return Pupils(tunnel.origin if tunnel else f"http://127.0.0.1:{self.services_port()}", Failure)

    def services_port(self):
        return int((self.data / "services" / "port").read_text().strip())

    def end_group(self, pupils, code, pupil):
        self.click(*self.CLASSROOM)
        self.wait_colour("the group's stop button", *self.END_GROUP_SEEN, (180, 0, 0), timeout=30)
        self.click(*self.END_GROUP)
        pupils.wait(pupil, "The group has ended.")
        return code

    def group_closed(self, code):
        self.log_line("the group's end", rf"room closed {code}")
        self.wait_colour("the group's end", *self.centred(*self.CLOSED_SEEN), BLUE)
        self.click(*self.centred(*self.CLOSED_DIALOG))
        self.click(*self.CLASSROOM_CLOSE)
        self.wait("the notices to go", lambda s: not near(s.pixel(*self.NOTICE_SEEN), BLUE), timeout=30)
        self.settle()

    def classroom(self):
        """Opens a group, whose code the services' log gives, has two pupils join it from the pupils' page in
        Chromium, sends them the page and keeps the screens they send back on it, pauses one and stops the other from
        pupil management, and ends the group."""
        self.click(*self.CLASSROOM)
        self.wait_colour("classroom flyout", *self.CLASSROOM_START, BLUE)
        self.click(*self.CLASSROOM_START)
        # The first group of a new user begins with the getting-started wizard.
        self.wait_colour("getting-started wizard", *self.centred(*self.WIZARD_NEXT), BLUE)
        self.click(*self.centred(*self.WIZARD_NEXT))
        self.wait_colour("the wizard's second page", *self.centred(*self.WIZARD_PREVIOUS_SEEN), BLUE)
        self.click(*self.centred(*self.WIZARD_NEXT))
        self.wait_colour("the wizard's last page", *self.centred(*self.WIZARD_CLOSE_SEEN), BLUE)
        self.click(*self.centred(*self.WIZARD_NEXT))
        code = self.group_code()
        self.codes = [code]
        tunnel = Tunnel(self.services_port(), Failure)
        pupils = self.show_code(code, tunnel)
        try:
            pupils.join("Ann", code[:4] + " " + code[4:])
            pupils.join("Bo", code)
            pupils.wait("Ann", "waiting")
            pupils.wait("Bo", "waiting")
            self.settle()
            self.send_screen(pupils)
            self.follow_live(pupils)
            self.save_screens_to_page()
            self.close_send_screen(pupils)
            self.click(*self.CLASSROOM)
            self.wait_colour("classroom flyout", *self.PARTICIPANTS, BLUE)
            self.click(*self.PARTICIPANTS)
            self.wait_colour("both pupils", *self.centred(*self.SECOND_PUPIL), BLUE)
            self.settle()
            self.click(*self.centred(*self.FIRST_PUPIL))
            self.click(*self.centred(*self.PAUSE))
            pupils.wait("Ann", "paused")
            pupils.screenshot("Ann", self.shots / f"{self.VARIANT}-pupil-paused.png")
            self.click(*self.centred(*self.SECOND_PUPIL))
            self.click(*self.centred(*self.STOP))
            pupils.wait("Bo", "You were disconnected by the teacher.")
            self.click(*self.centred(*self.PARTICIPANTS_CLOSE))
            self.settle()
            self.end_group(pupils, code, "Ann")
            pupils.screenshot("Ann", self.shots / f"{self.VARIANT}-pupil-ended.png")
        finally:
            pupils.close()
            tunnel.close()
        self.group_closed(code)

    def vote(self):
        """Opens a second group, puts a yes/no vote to two pupils in Chromium, who answer it (one changes her
        mind), saves the results to the page, stops the vote, closes its window and ends the group."""
        self.click(*self.CLASSROOM)
        self.wait_colour("classroom flyout", *self.CLASSROOM_START, BLUE)
        self.click(*self.CLASSROOM_START)
        code = self.group_code(self.codes)
        pupils = self.show_code(code)
        try:
            pupils.join("Cas", code)
            pupils.join("Dee", code)
            pupils.wait("Cas", "waiting")
            pupils.wait("Dee", "waiting")
            self.settle()
            self.click(*self.CLASSROOM)
            self.wait_colour("classroom flyout", *self.VOTE, BLUE)
            self.click(*self.VOTE)
            self.wait_colour("the vote window", *self.VOTE_START, BLUE)
            self.settle()
            self.click(*self.VOTE_START)
            self.wait_colour("the kinds of vote", *self.VOTE_YES_NO, BLUE)
            self.click(*self.VOTE_YES_NO)
            for pupil, answers in (("Cas", (1, 0)), ("Dee", (1,))):
                pupils.wait(pupil, "vote")
                for answer in answers:
                    pupils.run(pupil, "document.querySelectorAll('#vote-answers button')[arguments[0]].click();",
                               answer)
            pupils.screenshot("Cas", self.shots / f"{self.VARIANT}-pupil-vote.png")
            self.click(*self.VOTE_RESULTS)
            self.wait_colour("the results", *self.VOTE_SAVE, BLUE)
            self.settle()
            self.screen.save(self.shots / f"{self.VARIANT}-vote.png")
            self.click(*self.VOTE_SAVE)
            self.wait_colour("the saved vote on the page", *self.SAVED_VOTE, BLUE)
            self.settle()
            self.click(*self.VOTE_START)
            pupils.wait("Cas", "waiting")
            self.click(*self.VOTE_CLOSE)
            self.wait_colour("the question before closing", *self.VOTE_CONTINUE, BLUE)
            self.click(*self.VOTE_CONTINUE)
            self.wait("the vote window to go", lambda s: not near(s.pixel(*self.VOTE_START), BLUE))
            self.settle()
            self.end_group(pupils, code, "Cas")
        finally:
            pupils.close()
        self.group_closed(code)

    def open_saved_vote(self):
        """The reopened lesson still holds the saved vote, whose button opens its chart."""
        if self.TO_SAVED_VOTE:
            self.click(*self.TO_SAVED_VOTE)
        self.wait_colour("the saved vote", *self.SAVED_VOTE, BLUE)
        self.settle()
        self.click(*self.SAVED_VOTE)
        self.wait_colour("the saved vote's chart", *self.SAVED_VOTE_CHART, YELLOW)
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-saved-vote.png")
        self.click(*self.SAVED_VOTE_CLOSE)
        # The pointer rests on the button that comes back, which shows it in yellow.
        self.wait("the saved vote's button again", lambda s: not near(s.pixel(*self.SAVED_VOTE_CHART), YELLOW)
                  and (near(s.pixel(*self.SAVED_VOTE), BLUE) or near(s.pixel(*self.SAVED_VOTE), YELLOW)))

    def bar_button(self, what, y):
        """Waits for an enabled button of the send-screen bar at that height, blue or, under the pointer, yellow."""
        self.wait(what, lambda shot: any(near(shot.pixel(self.BAR_BUTTONS_SEEN, y), colour) for colour in (BLUE, YELLOW)))

    def send_screen(self, pupils):
        """Sends the page to both pupils, who draw on it and send it back, and shows the screens that came."""
        self.click(*self.CLASSROOM)
        self.wait_colour("classroom flyout", *self.SEND_SCREEN_SEEN, BLUE)
        self.click(*self.SEND_SCREEN)
        self.bar_button("the send-screen bar", self.SEND_SCREEN_SEND[1])
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-send-screen-bar.png")
        self.click(*self.SEND_SCREEN_SEND)
        for name, line in (("Ann", [(0.2, 0.3), (0.5, 0.7), (0.8, 0.3)]), ("Bo", [(0.15, 0.8), (0.85, 0.8)])):
            pupils.wait(name, "screen")
            pupils.draw(name, line)
        pupils.screenshot("Ann", self.shots / f"{self.VARIANT}-pupil-screen.png")
        self.settle()
        self.bar_button("the received screens", self.SEND_SCREEN_RECEIVED[1])
        self.click(*self.SEND_SCREEN_RECEIVED)
        self.bar_button("the results beside the bar", self.SEND_SCREEN_LIVE[1])
        self.settle()
        before = self.screen.grab()
        for name in ("Ann", "Bo"):
            pupils.press(name, "screen-send")
        self.wait_change("the pupils' screens in the row", before, self.SEND_SCREEN_ROW, share=0.002)
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-send-screen-results.png")

    def follow_live(self, pupils):
        """Follows Ann live: her screen rises into the view, and a new stroke of hers shows there while she draws."""
        self.click(*self.SEND_SCREEN_LIVE)
        self.settle(self.SEND_SCREEN_VIEW)
        before = self.screen.grab()
        self.click(*self.SEND_SCREEN_FIRST_PUPIL)
        self.wait_change("Ann's live screen", before, self.SEND_SCREEN_VIEW, share=0.002)
        self.settle(self.SEND_SCREEN_VIEW)
        before = self.screen.grab()
        pupils.draw("Ann", [(0.1, 0.1), (0.9, 0.9)])
        self.wait_change("Ann's live stroke", before, self.SEND_SCREEN_VIEW, share=0.001)
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-send-screen-live.png")
        self.click(*self.SEND_SCREEN_LIVE)
        self.settle()

    def save_screens_to_page(self):
        """Keeps the pupils' screens on the page, as a button of their own."""
        self.click(*self.SEND_SCREEN_SAVE)
        # A notice in the middle says so for a moment, and the bar beside it stays at hand.
        notice = lambda shot: shot.near(self.SEND_SCREEN_SAVED_NOTICE, BLUE) > 100
        self.wait("the notice that the screens are on the page", notice)
        self.screen.save(self.shots / f"{self.VARIANT}-send-screen-saved.png")
        self.wait("the notice to go", lambda shot: not notice(shot))
        self.settle()

    def close_send_screen(self, pupils):
        """Back on the board, the bar's close asks first, and the pupils return to waiting."""
        self.click(*self.SEND_SCREEN_BACK)
        self.wait("the collapsed send-screen bar",
                  lambda shot: not near(shot.pixel(self.BAR_BUTTONS_SEEN, self.SEND_SCREEN_LIVE[1]), BLUE))
        self.bar_button("the collapsed send-screen bar", self.SEND_SCREEN_RECEIVED[1])
        self.settle()
        self.click(*self.SEND_SCREEN_CLOSE)
        self.wait_colour("the close alert", *self.CONTINUE_SEEN, BLUE)
        self.click(*self.SEND_SCREEN_CONTINUE)
        for name in ("Ann", "Bo"):
            pupils.wait(name, "waiting")
        self.settle()

    def write_draw_erase(self):
        self.tool("pencil")
        self.stroke((200, 150), (420, 200), wave=15)
        self.wait("ink", lambda s: s.dark((195, 140, 425, 220)) > 100)
        self.click(*self.TOOLS["shapes"])
        self.wait_colour("shapes", *self.STAR_SEEN[0], self.STAR_SEEN[1])
        self.click(*self.STAR)
        self.stroke((500, 300), (650, 450), steps=8)
        self.wait("star", lambda s: s.pixel(575, 400)[1] > 150 and s.pixel(575, 400)[0] < 120)
        self.tool("eraser")
        self.stroke((390, 170), (400, 230), steps=8)
        self.wait("erased ink", self.erased)

    def erased(self, shot):
        return shot.dark((384, 150, 402, 225)) < 5 and shot.dark((195, 140, 370, 215)) > 50

    def type_text(self):
        self.tool("text")
        self.click(800, 200)
        self.wait_colour("text editor", 1195, 150, BLUE)
        time.sleep(0.5)
        self.screen.type("Fractions today")
        self.wait("typed text", lambda s: s.dark((10, 75, 300, 110)) > 100)
        self.click(1200, 167)
        self.wait("text on the board", lambda s: s.dark(self.TEXT) > 150 and self.board_ready(s))

    def add_media(self, kind):
        item, category, marked, place, _ = kind
        self.click(*self.ADD)
        self.wait_colour("add menu", *self.ADD_SEEN, BLUE)
        self.click(150, item)
        self.wait_colour("media window", *self.MEDIA_SEEN, BLUE)
        self.settle()
        self.click(*category)
        self.wait_colour("category", *marked, (249, 204, 15))
        self.settle()
        self.click(*place)

    def place_media(self):
        shown = lambda s: not near(s.pixel(*self.MEDIA_SEEN), BLUE)
        before = self.screen.grab()
        self.add_media(self.PICTURE)
        self.wait("picture", lambda s: shown(s) and s.differing(before, self.PICTURE[4]) > 0.3)
        self.settle()
        self.add_media(self.SOUND)
        self.wait("sound", lambda s: shown(s) and near(s.pixel(*self.SOUND[4]), BLUE))
        before = self.settle()
        self.add_media(self.BACKGROUND)
        self.wait("background", lambda s: shown(s) and s.differing(before, self.BACKGROUND[4]) > 0.03)
        self.settle()

    def search_an_archive(self):
        # The notices are left out of each look at the board: the background's notice that it has loaded may still
        # show when the board is first seen, and the picture brings one of its own.
        notices = [self.NOTICES]
        before = self.settle()
        self.click(*self.ADD)
        self.wait_colour("add menu", *self.ADD_SEEN, BLUE)
        self.click(150, self.IMAGES_ITEM)
        self.wait_colour("image window", *self.MEDIA_SEEN, BLUE)
        self.settle()
        self.click(*self.SKY_TAB)
        self.wait_colour("the sky archive's tab", *self.SKY_TAB_SEEN, (249, 204, 15))
        start = self.settle()
        self.click(*self.SEARCH_FIELD)
        self.screen.type("messier")
        self.screen.key("Return")
        self.wait_change("results", start, self.RESULTS, share=0.2)
        first = self.settle()
        self.click(*self.NEXT_RESULTS)
        self.wait_change("the next page of results", first, self.RESULTS, share=0.05)
        self.settle()
        self.click(*self.FIRST_RESULT)
        self.wait("the archive's picture on the page",
                  lambda s: not near(s.pixel(*self.MEDIA_SEEN), BLUE)
                  and s.differing(before, self.BOARD, notices) > 0.01)
        self.settle()
        self.screen.key("ctrl+z")
        self.wait("the picture to be taken back", lambda s: s.differing(before, self.BOARD, notices) < 0.001)

    def time_tool(self, tool):
        """Where the time tools show a tool: they are sorted by their names in the language shown, among those for
        the ages that the window shows at first, 2 to 12."""
        catalogue = json.loads((self.program.parents[1] / "share/vistrel/tools/catalogue.json").read_text())
        tools = sorted((entry for entry in catalogue if entry["category"] == "time"
                        and entry["minAge"] <= 12 and entry["maxAge"] >= 2),
                       key=lambda entry: entry["names"][self.locale].lower())
        place = [entry["id"] for entry in tools].index(tool)
        (x, y), (across, down), columns = self.TOOL_GRID
        return x + place % columns * across, y + place // columns * down

    def tools_window(self, tool):
        self.click(*self.TOOLBOX)
        self.wait_colour("tools window", *self.TOOLBOX_SEEN, BLUE)
        self.click(*self.TIME_TOOLS)
        self.wait_colour("time tools", *self.TIME_TOOLS_SEEN, (249, 204, 15))
        self.settle()
        self.click(*self.time_tool(tool))
        self.wait("the tool to be placed", lambda s: not near(s.pixel(*self.TOOLBOX_SEEN), BLUE)
                  and near(s.pixel(*self.TOOL_FRAME), (238, 243, 249), 16))
        self.settle(ignore=[self.CLOCKS])

    def place_clock_and_timer(self):
        self.tools_window(self.CLOCK)
        before = self.screen.grab()
        self.tools_window(self.TIMER)
        if self.screen.grab().differing(before, self.TIMER_DIGITS) < 0.2:
            raise Failure("the timer did not show")

    def rule_line(self):
        self.tool("line")
        self.stroke((150, 650), (400, 640), steps=8)
        self.wait("ruled line", lambda s: s.dark((150, 630, 400, 660)) > 200)

    def write_field(self, place, text):
        self.field(*place, text)

    def group_link_lock(self):
        self.tool("select")
        self.stroke(*self.SELECTION_DRAG, steps=8)
        self.wait_colour("selection", *self.SELECTION_SEEN, BLUE)
        self.click(*self.EDIT)
        self.wait_colour("edit menu", *self.EDIT_SEEN, BLUE)
        self.click(*self.GROUP)
        self.settle(ignore=[self.CLOCKS])
        self.click(*self.ATTACH)
        self.wait_colour("add menu", *self.ATTACH_SEEN, BLUE)
        self.click(*self.LINK)
        self.wait_colour("link form", *self.ADD_LINK_SEEN, BLUE)
        self.write_field(self.LINK_FIELD, "www.example.org/fractions")
        self.settle(ignore=[self.CLOCKS])
        self.click(*self.ADD_LINK)
        self.wait("the link to be added", lambda s: not near(s.pixel(*self.ADD_LINK_SEEN), BLUE))
        self.click(*self.LOCK)
        self.wait_colour("the selection to be locked", *self.LOCK_SEEN, YELLOW)

    def add_and_sort_pages(self):
        self.click(*self.DESELECT)
        time.sleep(0.5)
        self.click(*self.NEXT_PAGE)
        self.wait("new page", lambda s: s.dark(self.TEXT) < 5 and s.dark((150, 630, 400, 660)) < 5)
        self.tool("pencil")
        self.stroke((300, 300), (900, 500))
        self.wait("ink on the new page", lambda s: s.dark((590, 380, 610, 420)) > 3)
        self.click(*self.PAGES)
        self.wait_colour("pages", *self.PAGES_SEEN, BLUE)
        before = self.settle(ignore=[self.CLOCKS])
        self.click(*self.PAGE_UP)
        self.wait_change("the pages to be sorted", before, self.PAGE_LIST, share=0.05)
        self.click(*self.PAGES_CLOSE)
        self.wait("the pages to close", lambda s: not near(s.pixel(*self.PAGES_SEEN), BLUE))

    def file_menu(self, y):
        self.click(*self.FILE)
        self.wait_colour("file menu", *self.FILE_SEEN, BLUE)
        self.click(125, y)

    def import_pdf(self):
        self.file_menu(self.OPEN)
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
        # The dialog opens at least 860 by 480, in the middle: its grey lies between the name field and the type list.
        self.wait("file dialog", lambda s: near(s.pixel(938, 545), (238, 238, 238), 10))
        time.sleep(0.5)
        # The name field is clicked first: on a busy machine the dialog may not have focused it yet, and keys typed
        # into its file list pick an entry there instead.
        self.click(670, 530)
        self.screen.key("ctrl+a")
        self.screen.type(str(self.pdf))
        self.screen.key("Return")
        self.wait("imported page", lambda s: s.dark((480, 80, 760, 120)) > 300, timeout=120)

    def save_as(self):
        self.file_menu(self.SAVE_AS)
        self.wait_colour("save window", *self.PLACE_HERE_SEEN, BLUE)
        self.settle()
        self.click(*self.PLACE_HERE)
        self.wait_colour("file information", *self.INFORMATION_SEEN, BLUE)
        self.settle()
        self.field(*self.FILE_NAME, "Fractions lesson")
        self.field(*self.DESCRIPTION, "About fractions")
        self.click(*self.SAVE)
        self.wait_colour("the lesson to be saved", *self.SAVED_SEEN, BLUE, timeout=120)
        self.click(*self.SAVED_CONTINUE)
        self.wait("board", lambda s: not near(s.pixel(*self.SAVED_SEEN), BLUE))
        self.back_to_text(self.TO_TEXT_AFTER_SAVING)

    def back_to_text(self, button):
        """Goes to the page of the text and keeps how it looks, to hold the reopened lesson against."""
        self.click(*button)
        self.wait("the page of the text again", lambda s: s.dark(self.TEXT) > 150)
        self.before = self.settle(ignore=[self.CLOCKS])
        self.screen.save(self.shots / f"{self.VARIANT}-saved.png")

    def quit(self):
        windows = self.screen.windows("^Zendrik Vistrel$")
        if not windows:
            raise Failure("no window of the program")
        self.screen.close_window(windows[0])
        self.answer("question to close", self.CLOSE_SEEN)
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
        self.start_screen()
        self.settle()
        self.sign_in()
        self.wait("recent files", lambda s: s.near(self.at_box(265, 450, 400, 472), BLUE) > 40)
        self.settle()
        self.click(*self.at(346, 461))
        self.compare_reopened()

    def compare_reopened(self):
        self.wait("reopened lesson", lambda s: self.board_ready(s) and s.dark((590, 380, 610, 420)) > 3, timeout=120)
        self.click(*self.NEXT_PAGE)
        self.wait("the page of the text", lambda s: s.dark(self.TEXT) > 150)
        after = self.settle(ignore=[self.CLOCKS, self.NOTICES])
        self.screen.save(self.shots / f"{self.VARIANT}-reopened.png")
        outside = after.differing(self.before, self.BOARD, ignore=[self.CLOCKS, self.NOTICES])
        clocks = after.differing(self.before, self.CLOCKS)
        if outside > 0.002 or clocks > 0.08:
            raise Failure(f"the reopened page differs: {outside:.2%} of the board, {clocks:.2%} of the clocks")
        if self.IMPORTS:
            self.click(*self.NEXT_PAGE)
            self.wait("the imported page", lambda s: s.dark((480, 80, 760, 120)) > 300)

    def open_saved_screens(self):
        """Opens the pupils' screens that the classroom step kept on the page (tool 566) over a white cover, and
        closes them with a press on the cover."""
        if self.IMPORTS:
            self.click(*self.PREVIOUS_PAGE)
            self.wait("the page of the text", lambda s: s.dark(self.TEXT) > 150)
        # Right after reopening, "The presentation is open" may still show, and hides itself meanwhile.
        moving = [self.CLOCKS, self.NOTICES]
        before = self.settle(ignore=moving)
        self.click(*self.SEND_SCREEN_RESULTS_BUTTON)
        shot = self.wait_change("the saved screens", before, self.BOARD, share=0.05)
        if not near(shot.pixel(*self.SAVED_SCREENS_COVER), (255, 255, 255), tolerance=140):
            raise Failure("the saved screens opened without their cover")
        self.settle()
        self.screen.save(self.shots / f"{self.VARIANT}-saved-screens.png")
        self.click(*self.SAVED_SCREENS_COVER)
        self.wait("the saved screens to close", lambda s: s.differing(before, self.BOARD, moving) < 0.01)
        if self.IMPORTS:
            self.click(*self.NEXT_PAGE)
            self.wait("the imported page", lambda s: s.dark((480, 80, 760, 120)) > 300)

    def log_out(self):
        self.click(*self.SETTINGS)
        self.wait_colour("settings", *self.SETTINGS_SEEN, BLUE)
        self.click(*self.LOG_OUT)
        self.answer("question to log out", self.LOG_OUT_SEEN)

    def change_language(self):
        self.log_out()
        before = self.start_screen("sign-in screen", timeout=60)
        self.settle()
        self.click(*self.at(990, 133))
        self.wait_colour("languages", *self.at(1095, 347), (255, 255, 255))
        # German, or the Danish just above it where the lesson is given in German already.
        german = self.locale.startswith("de")
        self.click(*self.at(973, 317 if german else 347))
        self.wait_change("Danish texts" if german else "German texts", before, self.at_box(233, 174, 833, 214),
                         share=0.02)

    def sign_out(self):
        self.sign_in()
        self.settle()
        self.click(*self.at(601, 347))
        self.start_screen("sign-in screen", timeout=60)
        self.screen.close_window(self.screen.windows("^Zendrik Vistrel$")[0])
        try:
            self.app.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end from the start screen")
        self.app = None

    def session_end(self):
        """Writes on a fresh board and ends the program as the end of a desktop session does; the next start offers
        the lesson back, and restoring it brings the ink back."""
        self.start_program()
        self.start_screen()
        self.settle()
        self.sign_in()
        self.start_board()
        self.tool("pencil")
        self.stroke(*self.INK_AFTER_SESSION, wave=15)
        self.wait("ink", lambda s: s.dark(self.INK_AFTER_SESSION_SEEN) > 100)
        before = self.settle()
        signalled = time.monotonic()
        self.app.send_signal(signal.SIGTERM)
        try:
            self.app.wait(15)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 15 s of the signal")
        print(f"     ended {time.monotonic() - signalled:.2f} s after the signal, with code {self.app.returncode}",
              flush=True)
        self.app = None
        self.start_program()
        self.start_screen()
        self.settle()
        self.sign_in()
        self.click(*self.at(463, 347))
        self.wait_colour("the question to restore the lesson", *self.RESTORE, BLUE)
        self.screen.save(self.shots / f"{self.VARIANT}-restore.png")
        self.click(*self.RESTORE)
        self.wait("the ink again", lambda s: s.dark(self.INK_AFTER_SESSION_SEEN) > 100
                  and s.differing(before, self.INK_AFTER_SESSION_SEEN) < 0.02)

    def steps(self):
        steps = [("register", self.register), ("sign in", self.sign_in), ("start", self.start_board),
                 ("a classroom group with two pupils", self.classroom), ("write, draw a shape and erase", self.write_draw_erase), ("type a text", self.type_text),
                 ("picture, sound and background", self.place_media),
                 ("search the sky archive, page on and place a picture", self.search_an_archive),
                 ("clock and timer", self.place_clock_and_timer),
                 ("rule a line", self.rule_line), ("group, link and lock", self.group_link_lock),
                 ("add and sort pages", self.add_and_sort_pages), ("import a PDF", self.import_pdf),
                 ("a vote with two pupils, saved to the page", self.vote),
                 ("save as", self.save_as), ("quit", self.quit), ("reopen from the recent files", self.reopen),
                 ("open the saved screens", self.open_saved_screens),
                 ("the saved vote", self.open_saved_vote),
                 ("change the language", self.change_language), ("sign out", self.sign_out),
                 ("the session ends, and the next start restores the lesson", self.session_end)]
        left_out = {"import a PDF": not self.IMPORTS, "search the sky archive, page on and place a picture": not self.ARCHIVES}
        return [step for step in steps if not left_out.get(step[0])]

    def run(self):
        steps = self.steps()
        passed = failed = 0
        self.start_server()
        self.start_program()
        try:
            for name, step in steps:
                started = time.monotonic()
                try:
                    try:
                        step()
                    except DisplayLost as lost:
                        if passed:
                            raise
                        # Once, on a display of its own: what the program did with the first is all in the log.
                        print(f"     {lost}; the lesson starts again on a new display", flush=True)
                        self.stop_group(self.server)
                        self.start_server()
                        self.start_program()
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
    screen, and some text fields are written in a full-screen editor."""

    VARIANT = "tablet"
    IMPORTS = False  # a tablet's library adds pictures only; the file menu's import is tried by the board's tests
    ARCHIVES = False  # its image window fills the screen, and its archive tabs are tried by the board's tests
    CLASSROOM, CLASSROOM_START, CLASSROOM_CLOSE, PARTICIPANTS = (227, 778), (227, 418), (335, 339), (227, 460)
    END_GROUP, END_GROUP_SEEN, NOTICE_SEEN = (336, 418), (340, 414), (100, 29)
    SEND_SCREEN, SEND_SCREEN_SEND, SEND_SCREEN_RECEIVED = (241, 589), (1139, 76), (1139, 116)
    SEND_SCREEN_CLOSE, SEND_SCREEN_CONTINUE = (1251, 28), (555, 439)
    SEND_SCREEN_BACK, SEND_SCREEN_SAVE, SEND_SCREEN_LIVE = (1139, 116), (1139, 203), (1139, 283)
    SEND_SCREEN_FIRST_PUPIL = (1122, 371)
    SEND_SCREEN_SAVED_NOTICE = (490, 388, 790, 412)
    SEND_SCREEN_RESULTS_BUTTON = (430, 95)
    SEND_SCREEN_VIEW, SEND_SCREEN_ROW = (10, 10, 990, 640), (10, 665, 990, 785)
    SEND_SCREEN_SEEN, BAR_BUTTONS_SEEN, CONTINUE_SEEN = (328, 589), 1259, (510, 439)
    BOARD = (2, 20, 1278, 736)
    CLOCKS = (390, 128, 890, 628)
    NOTICES = (0, 20, 420, 140)
    TEXT = (800, 205, 1045, 242)
    BOARD_SEEN = ((518, 764), YELLOW)  # the hand, chosen once the board is ready
    TOOLS = {name: (x, 778) for name, x in
             {"select": 558, "pencil": 598, "eraser": 638, "line": 679, "shapes": 719, "text": 799}.items()}
    STAR, STAR_SEEN = (739, 553), ((739, 553), BLUE)
    ADD, ADD_SEEN = (91, 778), (150, 717)
    MEDIA_SEEN = (1240, 12)
    PICTURE = (589, (28, 131), (14, 131), (356, 150), (560, 290, 720, 460))
    SOUND = (717, (80, 97), (150, 97), (356, 130), (680, 492))
    BACKGROUND = (631, (80, 97), (150, 97), (356, 180), (1050, 300, 1270, 700))
    TOOLBOX, TOOLBOX_SEEN = (132, 778), (1240, 12)
    TIME_TOOLS, TIME_TOOLS_SEEN = (80, 63), (150, 63)
    TOOL_FRAME = (400, 140)
    TOOL_GRID = ((356, 150), (194, 245), 5)
    TIMER_DIGITS = (590, 515, 690, 560)
    DESELECT, PREVIOUS_PAGE, NEXT_PAGE = (1150, 700), (1039, 778), (1106, 778)
    TO_TEXT_AFTER_SAVING = NEXT_PAGE  # the new page was moved before it
    PAGES, PAGES_SEEN, PAGES_CLOSE = (1073, 778), (1244, 149), (1256, 161)
    PAGE_UP, PAGE_LIST = (1216, 717), (1040, 190, 1235, 395)
    # The menu of a selection grows a little less than the screen: these places hold on both.
    SELECTION_DRAG, SELECTION_SEEN = ((140, 110), (1060, 670)), (533, 99)
    EDIT, EDIT_SEEN, GROUP = (530, 86), (640, 305), (528, 310)
    ATTACH, ATTACH_SEEN, LINK = (568, 86), (640, 255), (547, 260)
    LINK_FIELD, ADD_LINK, ADD_LINK_SEEN = (944, 177), (820, 222), (905, 210)
    LOCK, LOCK_SEEN = (606, 86), (606, 99)
    FILE, FILE_SEEN, SAVE_AS = (31, 778), (240, 717), 375
    PLACE_HERE, PLACE_HERE_SEEN, INFORMATION_SEEN = (1216, 752), (1166, 740), (1025, 740)
    FILE_NAME, DESCRIPTION, SAVE = (300, 103), (300, 250), (1210, 752)
    SAVED_SEEN, SAVED_CONTINUE = (862, 535), (919, 547)
    CLOSE_SEEN = (650, 410)
    VOTE, VOTE_START, VOTE_RESULTS, VOTE_SAVE, VOTE_CLOSE = (227, 546), (1214, 76), (1200, 116), (1214, 203), (1250, 28)
    VOTE_YES_NO, VOTE_CONTINUE = (960, 70), (495, 439)
    SAVED_VOTE, SAVED_VOTE_CHART, SAVED_VOTE_CLOSE = (474, 114), (354, 159), (585, 135)
    TO_SAVED_VOTE = PREVIOUS_PAGE  # the vote lies on the new page, before the text
    SETTINGS, SETTINGS_SEEN, LOG_OUT = (1249, 778), (1262, 380), (1150, 390)
    LOG_OUT_SEEN = (480, 417)
    RESTORE = (490, 440)
    EDITOR_OK = (1173, 167)  # in the full-screen editor with its row of text options
    FIELD_OK = (1173, 113)  # in the full-screen editor of a plain field

    def erased(self, shot):
        # On a tablet the eraser takes away each stroke that it touches, whole.
        return shot.dark((195, 140, 425, 220)) < 5

    def in_editor(self, x, y, from_right=True):
        """A place in the full-screen editor, given where it lies at 1280 by 800. The editor keeps the size of its
        parts on any screen, and lies along the screen's top, with its buttons at the right."""
        scale = self.screen.scale
        if from_right:
            x = self.screen.width * scale - (LAYOUTS["tablet"][0] - x)
        return round(x / scale), round(y / scale)

    def write_in_editor(self, text, ok):
        seen = self.in_editor(ok[0] - 60, ok[1] - 15)
        self.wait_colour("full-screen editor", *seen, BLUE)
        time.sleep(0.5)
        self.screen.type(text)
        typed = (*self.in_editor(10, ok[1] - 100, False), *self.in_editor(400, ok[1] - 60, False))
        self.wait("typed text", lambda s: s.dark(typed) > 100)
        self.click(*self.in_editor(*ok))
        return seen

    def type_text(self):
        self.tool("text")
        self.click(800, 200)
        editor = self.write_in_editor("Fractions today", self.EDITOR_OK)
        self.wait("text on the board", lambda s: s.dark(self.TEXT) > 150 and not near(s.pixel(*editor), BLUE))

    def write_field(self, place, text):
        self.click(*place)
        self.write_in_editor(text, self.FIELD_OK)
        self.wait_colour("the field's window again", *self.ADD_LINK_SEEN, BLUE)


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
    parser.add_argument("--locale", default="en_GB", help="the system's locale, whose language the program starts in,"
                        " such as de_DE or nl_NL")
    arguments = parser.parse_args()
    # Stopped from outside, as an interrupted run of the tests stops it, the lesson still ends its own X server and
    # program, which run in sessions of their own, and removes its folder.
    for stop in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(stop, lambda number, _: sys.exit(128 + number))
    lesson = LESSONS[arguments.variant]
    screen = arguments.screen or LAYOUTS[arguments.variant]
    for needed in ("Xvfb", "xdotool", "import"):
        if not shutil.which(needed):
            sys.exit(f"lesson: {needed} is missing; scripts/setup installs it")
    with tempfile.TemporaryDirectory(prefix="vistrel-lesson-") as root:
        shots = arguments.shots or Path(root)
        shots.mkdir(parents=True, exist_ok=True)
        passed, failed = lesson(arguments.program.resolve(), Path(root), shots, screen, arguments.display,
                                arguments.locale).run()
        if failed:
            log = Path(root) / "program.log"
            if arguments.shots:
                shutil.copy(log, shots / f"{arguments.variant}-program.log")
            # What the program said last, so that a run elsewhere shows why it failed.
            lines = log.read_text(errors="replace").splitlines() if log.exists() else []
            print(f"     the program's last {min(len(lines), 40)} lines:", flush=True)
            for line in lines[-40:]:
                print(f"     | {line}", flush=True)
            for line in crash_report(arguments.program.resolve(), Path(root)):
                print(f"     | {line}", flush=True)
    print(f"lesson ({arguments.variant}, {screen[0]}x{screen[1]}, {arguments.locale}): {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
