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


# The categories that a country tool switches on as it opens, where their items lie deeper than the first level.
SWITCHED_ON = {401: (0, 1, 2), 595: (0, 1), 586: (0, 2)}


def first_position(description, picture):
    """Scale and offsets of the map as it opens: the start position at the first level, unless switching on a
    category whose items lie deeper zooms in, about the middle of the view, to the level of the nearest of them.
    Each such zoom replaces the one before, so the last category decides."""
    levels, (left, top) = description["zoomLevels"], picture["startPosition"]
    width, height = tooldata.VIEW
    scale = levels[0]
    for index in SWITCHED_ON.get(description["tool"], ()):
        deeper = [item["zoom"] for item in description["categories"][index]["items"] if item["zoom"] > 0]
        if deeper and levels[0] < levels[min(deeper)]:
            scale = levels[min(deeper)]
    middle = ((width / 2 - left) / levels[0], (height / 2 - top) / levels[0])
    return bounded(picture, scale, width / 2 - middle[0] * scale, height / 2 - middle[1] * scale)


def bounded(picture, scale, left, top):
    """Scale and offsets as the zoom map shows them: the picture covers the view, or stands in its middle along an
    axis where it is smaller than the view."""
    x0, y0, width, height = picture["frame"]
    axis = lambda offset, start, length, window: ((window - length * scale) / 2 - start * scale
                                                  if length * scale <= window else
                                                  min(max(offset, window - (start + length) * scale), -start * scale))
    return scale, axis(left, x0, width, tooldata.VIEW[0]), axis(top, y0, height, tooldata.VIEW[1])


def zoomed_out(picture, description, scale, left, top):
    """The positions that pressing zoom-out shows, one after another from the given one, down to the smallest scale:
    each zooms by 0.8 about the middle of the view."""
    smallest = tooldata.smallest_scale(description["zoomLevels"], picture["frame"])
    width, height = tooldata.VIEW
    while scale > smallest + 1e-9:
        step = max(scale * 0.8, smallest) / scale
        scale, left, top = bounded(picture, scale * step, width / 2 - (width / 2 - left) * step,
                                   height / 2 - (height / 2 - top) * step)
        yield scale, left, top


def pixels_of(picture, prefix, box, size):
    """The political picture of the map within `box` (left, top, width and height in the map's own units), drawn at
    `size`, as a function from a pixel to its colour."""
    width, height = size
    svg = picture["svg"].replace('<svg xmlns="http://www.w3.org/2000/svg">',
                                 f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                                 f'viewBox="{" ".join(str(each) for each in box)}" preserveAspectRatio="none">'
                                 f'<use href="#{prefix}_map_political"/>', 1)
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "map.svg").write_text(svg)
        subprocess.run(["rsvg-convert", "-o", f"{folder}/map.png", f"{folder}/map.svg"], check=True)
        raw = subprocess.run(["convert", f"{folder}/map.png", "-alpha", "off", "-depth", "8", "rgb:-"],
                             capture_output=True, check=True).stdout
    return lambda x, y: tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3])


def own_areas_at_the_edges(picture, prefix, box, size):
    """How many pixels along the edges of `box` drawn at `size` are of the map's own country colours: none where
    every area of its own lies whole inside."""
    width, height = size
    pixel = pixels_of(picture, prefix, box, size)
    edges = [(x, y) for x in range(width) for y in (0, height - 1)]
    edges += [(x, y) for y in range(height) for x in (0, width - 1)]
    return sum(pixel(x, y) in POLITICAL for x, y in edges)


def the_view(scale, left, top):
    """The part of the map in the view, in the map's own units, with the picture at `left`, `top` at `scale`."""
    width, height = tooldata.VIEW
    return -left / scale, -top / scale, width / scale, height / scale


def rows_of(description, picture):
    """The items of a map as its configuration gives them, category by category, each with the side it asks for."""
    return [[{"x": x, "y": y, "text": item["key"], "icon": f"{description['prefix']}_icon_{category['icon']}",
              "textPosition": item.get("place", "RIGHT"), "zoomLevel": item["zoom"], "free": "place" not in item}
             for item, (x, y) in zip(category["items"], positions)]
            for category, positions in zip(description["categories"], picture["items"])]


def names_of(description):
    return {item["key"]: list(tooldata.by_locale(item["n"]).values()) for category in description["categories"]
            for item in category["items"]}


class NameSideTest(unittest.TestCase):
    SIZE = (40, 17)

    def test_a_name_keeps_off_the_places_that_show_beside_it_at_its_own_zoom_levels(self):
        # "a" shows from the second level on; its neighbours from the first. At the first level, where it does not
        # show, its right side would cover them, but at the second its right side is the only one clear of them.
        levels = [1, 3]
        rows = [{"text": "a", "x": 100, "y": 100, "zoomLevel": 1, "free": True},
                {"text": "b", "x": 76, "y": 93, "zoomLevel": 0, "free": False, "textPosition": "RIGHT"},
                {"text": "c", "x": 95, "y": 106, "zoomLevel": 0, "free": False, "textPosition": "RIGHT"}]
        sizes = {row["text"]: self.SIZE for row in rows}
        tooldata.choose_sides(rows, sizes, levels)
        self.assertEqual(rows[0]["textPosition"], "RIGHT")
        self.assertEqual([found for found in tooldata.covered(rows, sizes, levels, 1) if found[0] == "a"], [])

    def test_a_name_moves_off_a_name_that_was_placed_after_it(self):
        # "a" comes first and finds its right side free, but "b", whose side is fixed, writes its name there.
        rows = [{"text": "a", "x": 100, "y": 100, "zoomLevel": 0, "free": True},
                {"text": "b", "x": 175, "y": 100, "zoomLevel": 0, "free": False, "textPosition": "LEFT"}]
        sizes = {"a": self.SIZE, "b": (50, 17)}
        tooldata.choose_sides(rows, sizes, [1])
        self.assertNotEqual(rows[0]["textPosition"], "RIGHT")
        self.assertEqual(tooldata.covered(rows, sizes, [1], 1), [])

    def test_a_name_stands_further_out_where_no_side_beside_its_icon_is_clear(self):
        # "c" is ringed by icons close on every side, at both levels: its name stands further out, clear of them all.
        levels = [1, 2]
        ring = [{"text": f"r{i}", "x": 300 + dx, "y": 300 + dy, "zoomLevel": 0, "free": False, "textPosition": "TOP"}
                for i, (dx, dy) in enumerate(((-12, 0), (12, 0), (0, -9), (0, 9), (-12, -9), (12, -9), (-12, 9),
                                              (12, 9), (-30, 0), (30, 0)))]
        rows = [{"text": "c", "x": 300, "y": 300, "zoomLevel": 0, "free": True}] + ring
        sizes = {"c": self.SIZE} | {row["text"]: (0, 0) for row in ring}
        tooldata.choose_sides(rows, sizes, levels)
        self.assertTrue(all(rows[0].get("textDistances", [0])), rows[0])
        self.assertEqual([found for found in tooldata.covered(rows, sizes, levels, 1) if found[0] == "c"], [])

    def test_the_names_are_measured_in_the_face_the_map_draws_them_in(self):
        sizes = tooldata.name_sizes({"narrow": ["iiii"], "wide": ["WWWW", "W"], "hague": ["The Hague", "Den Haag"]},
                                    PROJECT / "node_modules")
        self.assertLess(sizes["narrow"][0], 20)
        self.assertGreater(sizes["wide"][0], 45)
        self.assertGreater(sizes["hague"][0], sizes["narrow"][0] * 2)
        self.assertTrue(16 < sizes["hague"][1] < 19)


class TopographyMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        names = sorted(path.name for path in MAPS.iterdir() if (path / "map.json").is_file())
        with ThreadPoolExecutor(4) as pool:
            cls.pictures = dict(zip(names, pool.map(drawn, names)))

    def test_a_map_drawn_further_out_keeps_its_places_and_first_view_where_saved_lessons_have_them(self):
        # A lesson saves the map's offsets and scale: a picture that grew on its left or top, and so moved everything
        # on it, would open a saved lesson somewhere else.
        for name, first_item, start in (("belgium", [190.31, 121.55], [3.93, 0.66]),
                                        ("germany", [324.1, 60], [13.42, -7.5]),
                                        ("unitedkingdom", [407.12, 313.04], [-20.96, 2.89])):
            with self.subTest(name):
                picture = self.pictures[name]
                self.assertEqual(picture["items"][0][0], first_item)
                self.assertEqual(picture["startPosition"], start)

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
        rows = [row for category in rows_of(description, picture) for row in category]
        names = names_of(description)
        sizes = tooldata.name_sizes(names, PROJECT / "node_modules")
        tooldata.choose_sides(rows, sizes, levels)
        scale = levels[0]  # the plates keep their size while the map grows, so the first level is the tightest
        inside = 0
        capitals = {item["key"] for item in description["categories"][1]["items"]}
        for row in (row for row in rows if row["text"] in capitals):
            x, y = row["x"], row["y"]
            for left, top, width, height in set(frames):
                if not (left < x < left + width and top < y < top + height):
                    continue
                inside += 1
                plate = tooldata.plate(*tooldata.place_at(row, 0), sizes[row["text"]], tooldata.icon_bounds(row))
                self.assertTrue(left * scale <= x * scale + plate[0] and x * scale + plate[2] <= (left + width) * scale
                                and top * scale <= y * scale + plate[1] and y * scale + plate[3] <= (top + height) * scale,
                                row["text"])
        self.assertEqual(inside, 2, "the capitals of Alaska and Hawaii")

    def test_every_area_of_its_own_and_every_name_that_shows_lies_inside_the_view_as_each_map_opens(self):
        # Australia opened with Cape York and Tasmania cut off, and the names of its seas past the view's edges.
        for name, picture in self.pictures.items():
            with self.subTest(name):
                description = json.loads((MAPS / name / "map.json").read_text())
                levels = description["zoomLevels"]
                categories = rows_of(description, picture)
                rows = [row for category in categories for row in category]
                sizes = tooldata.name_sizes(names_of(description), PROJECT / "node_modules")
                first = tooldata.first_view(description["tool"], categories)
                tooldata.choose_sides(rows, sizes, levels, tooldata.smallest_scale(levels, picture["frame"]), first)
                scale, left, top = first_position(description, picture)
                level = max(index for index, each in enumerate(levels) if each <= scale or index == 0)
                width, height = tooldata.VIEW
                outside = []
                for row in (row for row in rows if id(row) in first and row["zoomLevel"] <= level):
                    x, y = left + row["x"] * scale, top + row["y"] * scale
                    box = tooldata.icon_bounds(row)
                    if first[id(row)] == tooldata.NAMED:
                        plate = tooldata.plate(*tooldata.place_at(row, level), sizes[row["text"]], box)
                        box = [min(a, b) if i < 2 else max(a, b) for i, (a, b) in enumerate(zip(box, plate))]
                    if x + box[0] < 0 or y + box[1] < 0 or x + box[2] > width or y + box[3] > height:
                        outside.append(row["text"])
                self.assertEqual(outside, [])
                if description.get("units"):
                    self.assertEqual(own_areas_at_the_edges(picture, description["prefix"],
                                                            the_view(scale, left, top), tooldata.VIEW), 0)

    def test_zoom_out_shows_more_of_each_map_than_its_first_view_unless_that_shows_the_whole_earth_across(self):
        # Australia opened at 0.82 and zoomed out no further than 0.79, which a teacher hardly sees change.
        for name, picture in self.pictures.items():
            with self.subTest(name):
                description = json.loads((MAPS / name / "map.json").read_text())
                scale, left, top = first_position(description, picture)
                smallest = tooldata.smallest_scale(description["zoomLevels"], picture["frame"])
                (west, _), (east, _) = description["extent"]
                all_across = east - west >= 360 and picture["frame"][2] * scale <= tooldata.VIEW[0] + 1
                self.assertTrue(smallest <= 0.8 * scale or all_across, (scale, smallest))

    def test_no_area_of_its_own_is_cut_by_the_edges_of_the_picture_or_of_the_view_zoomed_out(self):
        # Alaska's panhandle stood, cut off, at the top of the map of the United States besides in its inset, and
        # Puerto Rico was cut by the lower edge a press of zoom-out after the map opened.
        for name, picture in self.pictures.items():
            description = json.loads((MAPS / name / "map.json").read_text())
            if not description.get("units"):
                continue
            with self.subTest(name):
                x0, y0, width, height = picture["frame"]
                self.assertEqual(own_areas_at_the_edges(picture, description["prefix"], picture["frame"],
                                                        (width, height)), 0)
                for position in zoomed_out(picture, description, *first_position(description, picture)):
                    self.assertEqual(own_areas_at_the_edges(picture, description["prefix"], the_view(*position),
                                                            tooldata.VIEW), 0, position)

    def test_the_open_key_covers_none_of_the_maps_own_areas_as_each_map_opens(self):
        # The key stands in the lower left corner of the view; it opens folded where the map opens past its first
        # level. On the world it lay over Chile and Argentina.
        left, bottom = 40, tooldata.VIEW[1] - 12
        for name, picture in self.pictures.items():
            description = json.loads((MAPS / name / "map.json").read_text())
            scale, x, y = first_position(description, picture)
            if len(description["zoomLevels"]) > 1 and scale >= description["zoomLevels"][1]:
                continue
            with self.subTest(name):
                width, height = 170, 22 + 2 * 19 + 6  # the political map's key has two rows
                view = the_view(scale, x, y)
                box = (view[0] + left / scale, view[1] + (bottom - height) / scale, width / scale, height / scale)
                pixel = pixels_of(picture, description["prefix"], box, (width, height))
                covered = sum(pixel(i, j) in POLITICAL for i in range(width) for j in range(height))
                self.assertLess(covered, width * height * 0.02, "parts of the key's area that are the map's own")

    def test_no_name_covers_another_place_or_name_at_any_zoom_level_as_each_map_opens(self):
        # The names that show as each map opens, at each of its levels and zoomed out as far as it goes, measured in
        # the face they are drawn in: The Hague stood over Utrecht's capital, Harrisburg and Albany over the marks
        # beside them.
        for name, picture in self.pictures.items():
            with self.subTest(name):
                description = json.loads((MAPS / name / "map.json").read_text())
                categories = rows_of(description, picture)
                rows = [row for category in categories for row in category]
                sizes = tooldata.name_sizes(names_of(description), PROJECT / "node_modules")
                levels = description["zoomLevels"]
                smallest = tooldata.smallest_scale(levels, picture["frame"])
                first = tooldata.first_view(description["tool"], categories)
                tooldata.choose_sides(rows, sizes, levels, smallest, first)
                self.assertEqual(tooldata.covered(rows, sizes, levels, smallest, first), [])


if __name__ == "__main__":
    unittest.main()
