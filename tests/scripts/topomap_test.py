"""Draws the maps whose inner borders and insets come from the installed geodata, and looks at the political pictures
where the map's items are."""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
SCRIPT = PROJECT / "scripts/data/topomap.mjs"
sys.path[:0] = [str(PROJECT / "scripts/data"), str(PROJECT / "src/tools/topo2")]
import tooldata  # noqa: E402
MAPS = PROJECT / "src/tools/topo2/countries"
POLITICAL = {(246, 200, 159), (185, 219, 154), (243, 225, 139), (201, 182, 228), (156, 211, 208), (242, 168, 168)}


def drawn(name):
    run = subprocess.run(["node", str(SCRIPT), str(MAPS / name / "map.json"), str(PROJECT / "node_modules")],
                         capture_output=True, check=True)
    return json.loads(run.stdout)


def colours_at(picture, prefix, kind, points):
    """The colour of the map type's picture around each point, in the map's own units: the most common of five spots,
    since a river or a border may cross the point itself."""
    x0, y0, width, height = picture["frame"]
    svg = picture["svg"].replace('<svg xmlns="http://www.w3.org/2000/svg">',
                                 f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                                 f'viewBox="{x0} {y0} {width} {height}"><use href="#{prefix}_map_{kind}"/>', 1)
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "map.svg").write_text(svg)
        subprocess.run(["rsvg-convert", "-o", f"{folder}/map.png", f"{folder}/map.svg"], check=True)
        around = ((0, 0), (-3, 0), (3, 0), (0, -3), (0, 3))
        spots = "".join(f"%[pixel:p{{{round(x - x0 + dx)},{round(y - y0 + dy)}}}]\n"
                        for x, y in points for dx, dy in around)
        text = subprocess.run(["convert", f"{folder}/map.png", "-format", spots, "info:"], capture_output=True,
                              text=True, check=True).stdout
    colours = [tuple(int(part) for part in re.findall(r"\d+", line)[:3]) for line in text.splitlines()]
    return [max(set(five), key=five.count) for five in (colours[i:i + 5] for i in range(0, len(colours), 5))]


class NameSideTest(unittest.TestCase):
    def test_a_name_keeps_off_the_places_that_show_beside_it_at_its_own_zoom_levels(self):
        # "Aaaaa" shows from the second level on; its neighbours from the first. At the first level, where it does not
        # show, its right side would cover them, but at the second its right side is the only one clear of them.
        levels = [1, 3]
        rows = [{"text": "a", "x": 100, "y": 100, "zoomLevel": 1, "free": True},
                {"text": "b", "x": 76, "y": 93, "zoomLevel": 0, "free": False, "textPosition": "RIGHT"},
                {"text": "c", "x": 95, "y": 106, "zoomLevel": 0, "free": False, "textPosition": "RIGHT"}]
        names = {row["text"]: [row["text"] * 5] for row in rows}
        tooldata.choose_sides(rows, names, levels)
        name = rows[0]
        self.assertEqual(name["textPosition"], "RIGHT")
        left, top, right, bottom = tooldata.plate(name["textPosition"], 5 * tooldata.CHAR_WIDTH)
        x, y = name["x"] * levels[1], name["y"] * levels[1]
        for other in rows[1:]:
            ox, oy = other["x"] * levels[1], other["y"] * levels[1]
            icon = (ox - tooldata.ICON_HALF, oy - tooldata.ICON_HALF, ox + tooldata.ICON_HALF, oy + tooldata.ICON_HALF)
            self.assertEqual(tooldata.overlap((left + x, top + y, right + x, bottom + y), icon), 0, other["text"])


    def test_a_name_moves_off_a_name_that_was_placed_after_it(self):
        # "a" comes first and finds its right side free, but "b", whose side is fixed, writes its name there.
        rows = [{"text": "a", "x": 100, "y": 100, "zoomLevel": 0, "free": True},
                {"text": "b", "x": 200, "y": 100, "zoomLevel": 0, "free": False, "textPosition": "LEFT"}]
        names = {"a": ["aaaaa"], "b": ["bbbbbbbb"]}
        tooldata.choose_sides(rows, names, [1])
        a, b = (tooldata.plate(row["textPosition"], len(names[row["text"]][0]) * tooldata.CHAR_WIDTH) for row in rows)
        a = (a[0] + 100, a[1] + 100, a[2] + 100, a[3] + 100)
        b = (b[0] + 200, b[1] + 100, b[2] + 200, b[3] + 100)
        self.assertEqual(tooldata.overlap(a, b), 0, rows[0]["textPosition"])


class TopographyMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        names = ["netherlands", "unitedkingdom", "usa"]
        with ThreadPoolExecutor(len(names)) as pool:
            cls.pictures = dict(zip(names, pool.map(drawn, names)))

    def test_every_province_nation_and_state_is_an_area_of_its_own_colour_with_borders_on_every_map(self):
        for name, prefix, count in (("netherlands", "topoTool_NLD", 12), ("unitedkingdom", "topoTool_GBR", 4),
                                    ("usa", "topoTool_USA", 50)):
            with self.subTest(name):
                picture = self.pictures[name]
                areas = picture["items"][0]
                self.assertEqual(len(areas), count)
                colours = colours_at(picture, prefix, "political", areas)
                self.assertTrue(set(colours) <= POLITICAL, colours)
                # Only the lines of the borders are on every map type: those between countries, and these.
                lines = [set(re.findall(r' d="([^"]+)"', re.search(
                    rf'<symbol id="{prefix}_map_{kind}">(.*?)</symbol>', picture["svg"], re.S)[1]))
                    for kind in ("basic", "political", "relief", "night")]
                self.assertGreaterEqual(len(set.intersection(*lines)), 2)

        nations = colours_at(self.pictures["unitedkingdom"], "topoTool_GBR", "political",
                             self.pictures["unitedkingdom"]["items"][0])
        self.assertNotIn(nations[0], nations[1:3], "England differs from Scotland and Wales, which it meets")

    def test_alaska_and_hawaii_and_their_capitals_stand_in_insets_at_the_lower_left(self):
        picture = self.pictures["usa"]
        description = json.loads((MAPS / "usa/map.json").read_text())
        x0, y0, width, height = picture["frame"]
        for category, keys in ((0, ("Alaska", "Hawaii")), (1, ("Juneau (AK)", "Honolulu (HI)"))):
            items = [item["key"] for item in description["categories"][category]["items"]]
            for key, inset in zip(keys, description["insets"]):
                x, y = picture["items"][category][items.index(key)]
                left, top = inset["to"]
                self.assertTrue(left < x < width / 3 and top < y < y0 + height, (key, x, y))
        self.assertIn("Alaska", json.dumps(description["insets"]))

    def test_the_names_of_the_capitals_in_an_inset_stay_inside_its_frame(self):
        picture = self.pictures["usa"]
        description = json.loads((MAPS / "usa/map.json").read_text())
        frames = [tuple(float(number) for number in found) for found in re.findall(
            r'<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="none" stroke="#2266AF" '
            r'stroke-width="1.2"/>', picture["svg"])]
        self.assertEqual(len(set(frames)), 2)
        levels = description["zoomLevels"]
        rows = [{"x": x, "y": y, "text": item["key"], "textPosition": item.get("place", "RIGHT"),
                 "zoomLevel": item["zoom"], "free": "place" not in item}
                for category, positions in zip(description["categories"], picture["items"])
                for item, (x, y) in zip(category["items"], positions)]
        names = {item["key"]: list(tooldata.by_locale(item["n"]).values()) for category in description["categories"]
                 for item in category["items"]}
        tooldata.choose_sides(rows, names, levels)
        scale = levels[0]  # the plates keep their size while the map grows, so the first level is the tightest
        inside = 0
        capitals = {item["key"] for item in description["categories"][1]["items"]}
        for row in (row for row in rows if row["text"] in capitals):
            x, y = row["x"], row["y"]
            for left, top, width, height in set(frames):
                if not (left < x < left + width and top < y < top + height):
                    continue
                inside += 1
                plate = tooldata.plate(row["textPosition"],
                                       max(len(name) for name in names[row["text"]]) * tooldata.CHAR_WIDTH)
                self.assertTrue(left * scale <= x * scale + plate[0] and x * scale + plate[2] <= (left + width) * scale
                                and top * scale <= y * scale + plate[1] and y * scale + plate[3] <= (top + height) * scale,
                                row["text"])
        self.assertEqual(inside, 2, "the capitals of Alaska and Hawaii")


if __name__ == "__main__":
    unittest.main()
