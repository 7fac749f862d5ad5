"""Checks that the drawings a tool's make_library.py writes are the ones kept beside it."""

import filecmp
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "scripts/data"))

import tools  # noqa: E402
from sources import Sources  # noqa: E402

# Thumbnails are drawn this wide with as much room again around them; an edge's soft pixels may spill this far.
DRAWN_WIDTH = 160
SPILL = 1


def pixel_rows(png):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of bytes, and the bytes each pixel takes."""
    position, width, height, channels, packed = 8, 0, 0, 4, b""
    while position < len(png):
        (length,) = struct.unpack(">I", png[position:position + 4])
        kind, body = png[position + 4:position + 8], png[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            channels = 3 if body[9] == 2 else 4
        elif kind == b"IDAT":
            packed += body
    raw, stride, previous, rows = zlib.decompress(packed), width * channels, bytearray(width * channels), []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            back = x - channels
            left, up, corner = line[back] if back >= 0 else 0, previous[x], previous[back] if back >= 0 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return rows, channels


def alpha_rows(png):
    """The alpha of each pixel of an 8-bit RGBA PNG, as rows of bytes."""
    rows, _ = pixel_rows(png)
    return [row[3::4] for row in rows]


def blank_card_share(picture):
    """The share of the picture, drawn as in the toolbox, that is plain white inside a frame drawn round its edge;
    0 for a picture without such a frame, whose white is its own ground."""
    png = subprocess.run(["rsvg-convert", "-w", str(DRAWN_WIDTH), "-f", "png"], input=picture.encode(),
                         capture_output=True, check=True).stdout
    rows, channels = pixel_rows(png)
    pixel = lambda x, y: rows[y][x * channels:(x + 1) * channels]  # noqa: E731
    blank = lambda x, y: pixel(x, y)[:3] == b"\xff\xff\xff" and (channels == 3 or pixel(x, y)[3] > 40)  # noqa: E731
    width, height = len(rows[0]) // channels, len(rows)
    # The frame is looked for two pixels in from each edge, away from the rounded corners.
    edge = [(x, y) for x in range(width // 10, width - width // 10) for y in (2, height - 3)]
    edge += [(x, y) for y in range(height // 10, height - height // 10) for x in (2, width - 3)]
    framed = sum(1 for x, y in edge if not blank(x, y) and (channels == 3 or pixel(x, y)[3] > 40)) > 0.9 * len(edge)
    return sum(1 for y in range(height) for x in range(width) if blank(x, y)) / (width * height) if framed else 0


def spilt_pixels(picture):
    """The pixels that the picture draws outside its own box, seen with the box widened by half on every side."""
    box = re.search(r'viewBox="([^"]+)"', picture)
    left, top, width, height = map(float, box.group(1).split())
    widened = f'viewBox="{left - width / 2:g} {top - height / 2:g} {2 * width:g} {2 * height:g}"'
    opening = re.match(r"<svg[^>]*>", picture).group(0)
    opened = re.sub(r'\s(width|height)="[^"]*"', "", opening.replace(box.group(0), widened))
    drawn_height = round(DRAWN_WIDTH * height / width)
    png = subprocess.run(["rsvg-convert", "-w", str(2 * DRAWN_WIDTH), "-h", str(2 * drawn_height), "-f", "png"],
                         input=(opened + picture[len(opening):]).encode(), capture_output=True, check=True).stdout
    inside_x = range(DRAWN_WIDTH // 2 - SPILL, DRAWN_WIDTH // 2 + DRAWN_WIDTH + SPILL)
    inside_y = range(drawn_height // 2 - SPILL, drawn_height // 2 + drawn_height + SPILL)
    return sum(1 for y, row in enumerate(alpha_rows(png)) for x, alpha in enumerate(row)
               if alpha > 40 and not (x in inside_x and y in inside_y))


def inside(point, polygon):
    """Whether the point lies inside the closed polygon, by the crossings of a ray to its right."""
    x, y = point
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


def dot_drawing_gleams(library):
    """Each dot-to-dot drawing's finished outline, and where on the page the gleams of its eyes lie."""
    for name, body in re.findall(r'<symbol id="(dotToDot_mcDrawing_[^"]+)">(.*?)</symbol>', library, re.S):
        finished = re.search(r'<g data-name="mcFinished"><path d="M([^"]+)Z"(.*?)</g>\n', body).groups()
        outline = [tuple(map(float, point.split())) for point in finished[0].split("L")]
        place = lambda x, y: (x, y)  # noqa: E731
        own = re.search(r'transform="translate\(([-\d.]+) ([-\d.]+)\) scale\(([-\d.]+)\) '
                        r'translate\(([-\d.]+) ([-\d.]+)\)"', finished[1])
        if own:
            ax, ay, scale, bx, by = map(float, own.groups())
            place = lambda x, y: (ax + scale * (x + bx), ay + scale * (y + by))  # noqa: E731
        gleams = [place(float(x), float(y))
                  for x, y in re.findall(r'<circle cx="([-\d.]+)" cy="([-\d.]+)" r="[-\d.]+" fill="#fff"/>', finished[1])]
        yield name, outline, gleams


class ToolArtTest(unittest.TestCase):
    def test_kept_drawings_are_what_their_script_writes(self):
        stale = {}
        for script in sorted((PROJECT / "src/tools").glob("*/make_library.py")):
            folder = script.parent
            with tempfile.TemporaryDirectory() as work:
                # The script runs on a copy, where the folders it reads beside the project's lie as they do there.
                root = Path(work)
                for shared in ("scripts", "node_modules"):
                    (root / shared).symlink_to(PROJECT / shared)
                copy = root / "src/tools" / folder.name
                shutil.copytree(folder, copy)
                run = subprocess.run([sys.executable, "-B", str(copy / script.name)], cwd=copy, capture_output=True,
                                     text=True)
                self.assertEqual(run.returncode, 0, f"{folder.name}: {run.stderr}")
                for written in copy.rglob("*"):
                    kept = folder / written.relative_to(copy)
                    if written.is_file() and not (kept.is_file() and filecmp.cmp(written, kept, shallow=False)):
                        stale.setdefault(folder.name, []).append(str(written.relative_to(copy)))
        self.assertEqual(stale, {})

    @classmethod
    def setUpClass(cls):
        cls.thumbnails = {name: picture for job in tools.jobs(Sources(PROJECT)) if job.name.startswith("tool ")
                          for name, picture in job.run().items() if name.startswith("tools/thumbnails/")}

    def test_thumbnails_draw_nothing_past_their_edge(self):
        cut = {}
        for name, picture in self.thumbnails.items():
            if spilt := spilt_pixels(picture):
                cut[name] = spilt
        self.assertEqual(cut, {})

    def test_thumbnails_are_pictures_not_blank_cards(self):
        # A white card holding a small picture and an empty bar reads as a missing picture from across the room;
        # the sparest framed thumbnails, diagrams on a white card, leave about two thirds of it white.
        blank = {name: round(share, 2) for name, picture in self.thumbnails.items()
                 if (share := blank_card_share(picture)) > 0.72}
        self.assertEqual(blank, {})


    def test_dot_drawings_look_out_from_inside_their_outline(self):
        library = (PROJECT / "src/tools/dotToDot/library.svg").read_text()
        drawings = list(dot_drawing_gleams(library))
        self.assertEqual(len(drawings), 18)
        outside = {name: [(round(x), round(y)) for x, y in gleams if not inside((x, y), outline)]
                   for name, outline, gleams in drawings}
        self.assertEqual({name: gleams for name, gleams in outside.items() if gleams}, {})
        self.assertGreaterEqual(sum(len(gleams) for _, _, gleams in drawings), 19)

    def test_dot_drawings_stay_on_their_sheet(self):
        library = (PROJECT / "src/tools/dotToDot/library.svg").read_text()
        width, height = re.search(r'<rect width="(\d+)" height="(\d+)" fill="#FFFDF5"/>', library).groups()
        cut = {}
        for name, body in re.findall(r'<symbol id="(dotToDot_mcDrawing_[^"]+)">(.*?)</symbol>', library, re.S):
            picture = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"><defs>'
                       f'<symbol id="{name}">{body}</symbol></defs><use href="#{name}"/></svg>')
            if spilt := spilt_pixels(picture):
                cut[name] = spilt
        self.assertEqual(cut, {})

if __name__ == "__main__":
    unittest.main()
