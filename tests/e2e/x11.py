"""Real pointer and key events, screenshots and window closing on an X display, for the lesson."""

import ctypes
import os
import subprocess
import time

_xlib = ctypes.CDLL("libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XInternAtom.restype = ctypes.c_ulong
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_xlib.XFlush.argtypes = [ctypes.c_void_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Screen:
    """One X display, worked as a user would: the pointer, the keys, and what can be seen.

    Places are given on a layout of width by height; the real screen is scale times as large in both directions, and
    every place is taken to the real pixel under it.
    """

    def __init__(self, display, width, height, scale=1):
        self.display, self.width, self.height, self.scale = display, width, height, scale
        self.env = dict(os.environ, DISPLAY=display)

    def answers(self):
        """Whether a client can open the display now."""
        connection = _xlib.XOpenDisplay(self.display.encode())
        if not connection:
            return False
        _xlib.XCloseDisplay(connection)
        return True

    def real(self, x, y):
        return int(x * self.scale), int(y * self.scale)

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, timeout=30)

    def click(self, x, y):
        self._xdotool("mousemove", *self.real(x, y))
        time.sleep(0.05)
        self._xdotool("click", 1)

    def drag(self, points, pause=0.03):
        """Presses at the first point, moves through the others and lets go at the last."""
        self._xdotool("mousemove", *self.real(*points[0]))
        self._xdotool("mousedown", 1)
        for point in points[1:]:
            time.sleep(pause)
            self._xdotool("mousemove", *self.real(*point))
        time.sleep(pause)
        self._xdotool("mouseup", 1)

    def type(self, text):
        self._xdotool("type", "--delay", 40, text)

    def key(self, *names):
        self._xdotool("key", *names)

    def grab(self, real=False):
        """The whole screen as rows of RGB bytes, one pixel a place of the layout, or of the screen itself if real."""
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env, check=True,
                             capture_output=True, timeout=60).stdout
        if real:
            wide, high = self.real(self.width, self.height)
            if len(raw) != wide * high * 3:
                raise RuntimeError(f"a screenshot of {len(raw)} bytes")
            return Shot(raw, wide, high)
        if self.scale != 1:
            wide, high = self.real(self.width, self.height)
            raw = subprocess.run(["convert", "-size", f"{wide}x{high}", "-depth", "8", "rgb:-", "-sample",
                                  f"{self.width}x{self.height}!", "rgb:-"], input=raw, check=True,
                                 capture_output=True, timeout=60).stdout
        if len(raw) != self.width * self.height * 3:
            raise RuntimeError(f"a screenshot of {len(raw)} bytes")
        return Shot(raw, self.width, self.height)

    def save(self, path):
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True, timeout=60)

    def windows(self, name):
        found = subprocess.run(["xdotool", "search", "--name", name], env=self.env, capture_output=True, text=True)
        return [int(line) for line in found.stdout.split()]

    def close_window(self, window):
        """Asks the window to close, as the close button of a window manager does."""
        connection = _xlib.XOpenDisplay(self.display.encode())
        if not connection:
            raise RuntimeError(f"cannot open display {self.display}")
        try:
            event = _Event()
            event.message.type = 33  # ClientMessage
            event.message.window = window
            event.message.message_type = _xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
            event.message.format = 32
            event.message.data[0] = _xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
            _xlib.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
            _xlib.XFlush(connection)
        finally:
            _xlib.XCloseDisplay(connection)


def _covered(spans, left, right):
    """How many of the places from left to right the spans cover, each counted once."""
    covered, end = 0, left
    for start, stop in sorted(spans):
        start, stop = max(start, end), min(stop, right)
        if stop > start:
            covered += stop - start
            end = stop
    return covered


class Shot:
    def __init__(self, raw, width, height):
        self.raw, self.width, self.height = raw, width, height

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.raw[at:at + 3])

    def region(self, left, top, right, bottom):
        return b"".join(self.raw[(y * self.width + left) * 3:(y * self.width + right) * 3] for y in range(top, bottom))

    def differing(self, other, box, ignore=(), tolerance=24):
        """The share of pixels in box that differ from other by more than tolerance, outside the ignored boxes."""
        left, top, right, bottom = box
        counted = differ = 0
        for y in range(top, bottom):
            row = (y * self.width) * 3
            skip = [(l, r) for (l, t, r, b) in ignore if t <= y < b]
            if self.raw[row + left * 3:row + right * 3] == other.raw[row + left * 3:row + right * 3]:
                counted += right - left - _covered(skip, left, right)
                continue
            for x in range(left, right):
                if any(l <= x < r for l, r in skip):
                    continue
                counted += 1
                at = row + x * 3
                a, b = self.raw[at:at + 3], other.raw[at:at + 3]
                if abs(a[0] - b[0]) > tolerance or abs(a[1] - b[1]) > tolerance or abs(a[2] - b[2]) > tolerance:
                    differ += 1
        return differ / max(counted, 1)

    def near(self, box, colour, tolerance=40):
        """How many pixels in box are near colour."""
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if all(abs(a - b) <= tolerance for a, b in zip(self.pixel(x, y), colour)))

    def dark(self, box, below=80):
        """How many pixels in box are nearly black."""
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for x in range(left, right) if max(self.pixel(x, y)) < below)
