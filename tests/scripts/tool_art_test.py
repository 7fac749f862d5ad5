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


def alpha_rows(png):
    """The alpha of each pixel of an 8-bit RGBA PNG, as rows of bytes."""
    position, width, height, packed = 8, 0, 0, b""
    while position < len(png):
        (length,) = struct.unpack(">I", png[position:position + 4])
        kind, body = png[position + 4:position + 8], png[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            packed += body
    raw, stride, previous, rows = zlib.decompress(packed), width * 4, bytearray(width * 4), []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left, up, corner = line[x - 4] if x >= 4 else 0, previous[x], previous[x - 4] if x >= 4 else 0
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
        rows.append(bytes(line[3::4]))
        previous = line
    return rows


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

    def test_thumbnails_draw_nothing_past_their_edge(self):
        sources = Sources(PROJECT)
        cut = {}
        for job in tools.jobs(sources):
            if job.name.startswith("tool "):
                for name, picture in job.run().items():
                    if name.startswith("tools/thumbnails/") and (spilt := spilt_pixels(picture)):
                        cut[name] = spilt
        self.assertEqual(cut, {})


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
