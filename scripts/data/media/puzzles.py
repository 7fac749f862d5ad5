"""The nineteen pictures of the jigsaw puzzle: cheerful square scenes of our own shapes and Fluent Emoji, 1200 by
1200, named by the media keys under which the services offer them. The tool's thumbnails are made from the same
scenes (src/tools/puzzle/make_library.py)."""

from pathlib import Path
from xml.etree import ElementTree

SIZE = 1200

KEYS = [
    "3764811.JKuCaKQHWdVeDdHRODQ5iAlVu5fpl05E.2702926", "1198886.ae45lls8CWPtscSavYoTqpfEJoD0o5r9.6260043",
    "6982669.Cid6ux7Rz8qDfAhGLwLu75N0VuoKAQvX.6633130", "1714468.miX5OAdnEmGIITu3XAYz5QKvtx5neRUe.9761473",
    "4821883.GPdtum1G4jBL6hb8y6lc1VZ2QjlL4FMr.4151411", "3918616.aGemG8Q7PmAhxW1ySkSWyRHfLqZnwtNy.2744406",
    "3423331.tZzCCidMPw6DtDVUVVJsBWksoIJB0lts.4589279", "8917722.QXmHFVnXmQscd8zsoWsgbGKtLHJ1qFUb.3784149",
    "2782894.OAbov5ms5P6JEnYHs5GAAFujapQvrjxo.1214495", "8254550.qFcLjNkxUM1AracB2xjudidMfJNQvWYN.1709716",
    "6618916.QbLwTzKmNcVhJrPxDsGyFaEuHiOkWnMq.1551052", "1826763.fVdlxi6rW69xPktgpGvXIirh08Hxpxza.1942882",
    "8722408.KekagVCDQTePTkcj3fXsqUslu5hqzw2m.6747073", "7241594.x2QmfR5a7HzCTXeGDjrCGk38z3y0upyF.6164292",
    "1530616.OxCTPoklONrJ4YowfSf8yJvj0AG5JRiU.4053751", "9392997.LFWNYohPVdrbEVvdpZcqyYaHKnHUKVoM.7472223",
    "7079580.Uha14IfzCAWiYggvRdxenEJbsUEAhIS2.1292042", "5155137.hxFRo5nxEuWW4RbAtpM1aZ3YXqUQEh4Z.5814655",
    "7354463.NzKN5zxfY9IIAYxBtNx010olQ3BdFUif.5188205",
]


def sky(top, bottom, horizon=SIZE):
    # SKY becomes an id of the picture's own, so that several pictures can share a file.
    return (f'<defs><linearGradient id="SKY" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{SIZE}" height="{horizon}" fill="url(#SKY)"/>')


def rect(x, y, w, h, fill, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"/>'


def hill(y, fill, wave=80, phase=0):
    return (f'<path d="M0 {y} C {300 + phase} {y - wave} {500 + phase} {y + wave} {SIZE / 2 + phase} {y} '
            f'S {SIZE - 150} {y - wave} {SIZE} {y} V {SIZE} H 0z" fill="{fill}"/>')


def sun(x, y, r=90, fill="#FFD43B"):
    rays = "".join(f'<rect x="{x - 8}" y="{y - r - 60}" width="16" height="42" rx="8" fill="{fill}" '
                   f'transform="rotate({a} {x} {y})"/>' for a in range(0, 360, 30))
    return rays + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'


def cloud(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="#fff">'
            '<circle cx="0" cy="0" r="50"/><circle cx="60" cy="-25" r="62"/><circle cx="125" cy="0" r="48"/>'
            '<rect x="0" y="0" width="125" height="48"/></g>')


def stars(points, fill="#FFF6B0"):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>' for x, y, r in points)


def emoji(name, x, y, size):
    """An emoji centred on (x, y)."""
    return f'<use href="emoji:{name}" x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}"/>'


def many(items, grow=1.2):
    """Emoji as (name, x, y, size), a little larger than laid out, so that each piece holds something to see."""
    return "".join(emoji(name, x, y, size * grow) for name, x, y, size in items)


def stripes(y, h, colours, width=100):
    return "".join(rect(x, y, width, h, colours[i % len(colours)]) for i, x in enumerate(range(0, SIZE, width)))


SCENES = [
    # 1 A farm.
    sky("#7EC8F2", "#D7F0FF", 700) + sun(1020, 170) + cloud(140, 160) + cloud(520, 110, 0.8) + hill(620, "#8BD16B")
    + hill(760, "#6DBE4B", 60, 120) + rect(0, 1000, SIZE, 200, "#B8864B")
    + many([("house", 300, 520, 300), ("tractor", 820, 760, 260), ("cow", 260, 860, 240), ("pig", 560, 930, 170),
            ("chicken", 720, 1050, 140), ("ewe", 1000, 950, 190), ("horse", 980, 560, 200),
            ("sunflower", 80, 1000, 170), ("sunflower", 1130, 1080, 150), ("baby-chick", 860, 1110, 90),
            ("ear-of-corn", 450, 1100, 120), ("dog", 120, 760, 150)]),
    # 2 A beach.
    sky("#4FB7F0", "#CDEEFF", 520) + sun(180, 150, 80) + cloud(700, 120) + rect(0, 520, SIZE, 260, "#2E9BE0")
    + '<path d="M0 560 Q300 530 600 560 T1200 560 V600 H0z" fill="#8FD3FF"/>' + rect(0, 760, SIZE, 440, "#F7DC9A")
    + many([("sailboat", 820, 560, 200), ("palm-tree", 1040, 700, 360), ("beach-with-umbrella", 300, 850, 300),
            ("crab", 620, 1060, 160), ("spiral-shell", 900, 1100, 110), ("person-surfing", 500, 600, 180),
            ("dolphin", 180, 620, 170), ("soft-ice-cream", 120, 1080, 140), ("water-wave", 1050, 520, 130),
            ("tropical-fish", 680, 700, 110), ("volleyball", 820, 920, 120), ("bucket", 420, 1100, 120)]),
    # 3 A street.
    sky("#9AD6FF", "#E8F7FF", 640) + cloud(200, 130) + cloud(900, 90, 0.9) + rect(0, 640, SIZE, 560, "#9AA5B1")
    + rect(0, 860, SIZE, 200, "#5A6470") + stripes(950, 16, ["#FFFFFF", "#5A6470"], 120) + rect(0, 1060, SIZE, 140, "#C9CFD6")
    + many([("office-building", 180, 450, 380), ("house", 560, 500, 300), ("school", 930, 470, 360),
            ("bus", 330, 900, 280), ("police-car", 800, 990, 220), ("automobile", 1060, 890, 200),
            ("vertical-traffic-light", 640, 760, 200), ("person-biking", 560, 1110, 150),
            ("dog", 960, 1120, 120), ("deciduous-tree", 60, 720, 200), ("deciduous-tree", 1150, 700, 180)]),
    # 4 A forest.
    sky("#A5E1FF", "#E6F8FF", 520) + sun(600, 140, 70) + hill(500, "#7CC35A") + hill(640, "#4FA83A", 50, -100)
    + rect(0, 900, SIZE, 300, "#3E8E35")
    + many([("evergreen-tree", 130, 520, 360), ("evergreen-tree", 420, 470, 300), ("evergreen-tree", 1060, 500, 380),
            ("deciduous-tree", 760, 540, 320), ("fox", 300, 860, 200), ("deer", 840, 830, 260),
            ("hedgehog", 560, 1030, 150), ("mushroom", 160, 1080, 130), ("mushroom", 1000, 1090, 110),
            ("owl", 760, 360, 130), ("chipmunk", 1100, 980, 130), ("rabbit", 520, 800, 130),
            ("butterfly", 640, 660, 90)]),
    # 5 Space.
    sky("#0D1B4C", "#2A1E6E") + stars([(90, 120, 6), (300, 80, 4), (520, 180, 5), (880, 60, 6), (1100, 210, 4),
                                       (200, 420, 5), (700, 380, 4), (1000, 500, 6), (120, 760, 4), (640, 980, 5),
                                       (1140, 900, 5), (380, 1120, 4), (940, 1150, 6)])
    + many([("ringed-planet", 900, 260, 300), ("full-moon", 200, 250, 220), ("rocket", 560, 600, 320),
            ("astronaut", 260, 820, 240), ("alien", 940, 820, 200), ("comet", 620, 150, 160),
            ("satellite", 1050, 560, 150), ("glowing-star", 400, 420, 100), ("star", 760, 1050, 110),
            ("sun-with-face", 120, 1080, 180), ("flying-saucer", 860, 1060, 180)]),
    # 6 The fair.
    sky("#FFB8D9", "#FFE9C7", 760) + cloud(560, 120, 0.8) + rect(0, 760, SIZE, 440, "#7FD069")
    + many([("ferris-wheel", 300, 430, 520), ("roller-coaster", 880, 480, 420), ("circus-tent", 880, 880, 300),
            ("carousel-horse", 340, 900, 220), ("balloon", 620, 300, 140), ("balloon", 700, 380, 110),
            ("lollipop", 560, 1080, 120), ("popcorn", 120, 1100, 140), ("candy", 700, 1120, 90),
            ("ticket", 1100, 1110, 110), ("clown-face", 600, 820, 140)]),
    # 7 The pond.
    sky("#8FD8FF", "#E2F6FF", 500) + sun(1060, 150, 70) + rect(0, 500, SIZE, 700, "#79C75B")
    + '<ellipse cx="600" cy="830" rx="520" ry="280" fill="#3DA4E0"/><ellipse cx="600" cy="830" rx="470" ry="240" fill="#63BDF0"/>'
    + many([("duck", 420, 760, 200), ("swan", 780, 860, 210), ("frog", 300, 950, 150), ("lotus", 560, 1000, 130),
            ("lotus", 900, 700, 100), ("fish", 660, 880, 110), ("turtle", 1000, 1050, 150),
            ("butterfly", 800, 600, 110), ("tulip", 90, 600, 120), ("blossom", 1120, 620, 110),
            ("snail", 160, 1120, 110), ("deciduous-tree", 150, 420, 300), ("lady-beetle", 1080, 1140, 80)]),
    # 8 The kitchen.
    rect(0, 0, SIZE, SIZE, "#FFF3D6") + stripes(0, 560, ["#FFE2A8", "#FFF3D6"], 80) + rect(0, 640, SIZE, 560, "#E8B36A")
    + rect(0, 600, SIZE, 60, "#C98A3E") + rect(780, 120, 320, 260, "#BFE7FF", 14)
    + many([("cooking", 300, 520, 200), ("teapot", 560, 520, 170), ("bread", 820, 540, 150),
            ("cheese-wedge", 1040, 540, 130), ("pizza", 300, 820, 230), ("birthday-cake", 700, 830, 240),
            ("red-apple", 980, 800, 120), ("banana", 1080, 900, 120), ("carrot", 160, 1040, 130),
            ("tomato", 500, 1040, 110), ("strawberry", 880, 1050, 100), ("cat", 1060, 1100, 150),
            ("potted-plant", 940, 250, 150)]),
    # 9 Winter.
    sky("#BFE3FF", "#F4FBFF", 620) + hill(560, "#FFFFFF", 70) + rect(0, 800, SIZE, 400, "#F2F8FF")
    + stars([(120, 100, 10), (400, 220, 8), (700, 90, 10), (980, 260, 8), (1120, 120, 9), (260, 400, 8)], "#FFFFFF")
    + many([("snowman", 300, 780, 320), ("christmas-tree", 900, 640, 320), ("penguin", 620, 900, 170),
            ("polar-bear", 1000, 980, 220), ("ice-skate", 160, 1080, 130), ("snowflake", 560, 220, 110),
            ("snowflake", 850, 160, 80), ("snow-capped-mountain", 560, 500, 300), ("sled", 560, 1100, 160),
            ("house", 120, 560, 200)]),
    # 10 Under the sea.
    sky("#2BA7E0", "#0B4F8A") + rect(0, 1040, SIZE, 160, "#E9D08E")
    + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#CFF3FF" stroke-width="5"/>'
              for x, y, r in [(200, 300, 18), (230, 240, 12), (950, 420, 16), (980, 360, 10), (600, 160, 14)])
    + many([("whale", 820, 260, 320), ("octopus", 300, 640, 240), ("tropical-fish", 700, 560, 160),
            ("fish", 560, 780, 130), ("blowfish", 950, 700, 170), ("shark", 280, 240, 240),
            ("crab", 820, 1060, 150), ("spiral-shell", 420, 1090, 110), ("turtle", 1000, 960, 180),
            ("coral", 120, 1000, 200), ("coral", 620, 1020, 160), ("squid", 1080, 520, 140)]),
    # 11 The garden.
    sky("#86D3FF", "#E4F6FF", 560) + sun(180, 170, 90) + cloud(560, 120) + cloud(920, 200, 0.8)
    + hill(540, "#9BDB76") + rect(0, 720, SIZE, 480, "#6CC24A")
    + '<path d="M520 1200 Q600 900 560 720 H660 Q720 900 760 1200z" fill="#E3C48F"/>'
    + many([("house", 620, 500, 300), ("deciduous-tree", 200, 560, 320), ("sunflower", 960, 640, 220),
            ("tulip", 120, 900, 130), ("tulip", 250, 960, 110), ("rose", 380, 900, 120), ("blossom", 880, 900, 120),
            ("honeybee", 1000, 460, 100), ("butterfly", 420, 700, 110), ("rabbit", 300, 1080, 170),
            ("cat", 900, 1080, 180), ("snail", 1100, 1000, 110), ("lady-beetle", 500, 1020, 80),
            ("bird", 820, 200, 100), ("potted-plant", 1080, 820, 130)]),
    # 12 The zoo.
    sky("#9EDCFF", "#FFF2C2", 620) + sun(1040, 160, 80) + rect(0, 620, SIZE, 580, "#E9C982") + hill(660, "#A9D86E", 40)
    + many([("elephant", 300, 560, 320), ("giraffe", 820, 480, 400), ("lion", 260, 900, 240), ("zebra", 720, 880, 240),
            ("monkey", 1080, 760, 180), ("parrot", 1060, 420, 130), ("palm-tree", 540, 450, 260),
            ("hippopotamus", 1000, 1060, 200), ("flamingo", 520, 1080, 170), ("panda", 110, 1100, 160)]),
    # 13 A fairy tale.
    sky("#C9B8FF", "#FFE0F2", 700) + cloud(120, 140, 0.9) + cloud(900, 100, 0.7) + hill(680, "#9FD98A")
    + rect(0, 960, SIZE, 240, "#8BCB73")
    + many([("castle", 600, 460, 480), ("rainbow", 980, 260, 260), ("unicorn", 300, 860, 260),
            ("dragon", 960, 820, 280), ("princess", 620, 930, 200), ("man-mage", 160, 600, 180),
            ("crown", 620, 140, 130), ("sparkles", 380, 220, 110), ("mushroom", 1100, 1100, 110),
            ("woman-fairy", 420, 1080, 150)]),
    # 14 Building a house.
    sky("#9FD6FF", "#FFF0C8", 640) + cloud(200, 120) + rect(0, 640, SIZE, 560, "#D9A45B")
    + many([("building-construction", 360, 480, 380), ("construction-worker", 700, 760, 220),
            ("articulated-lorry", 300, 900, 280), ("fire-engine", 920, 1040, 240), ("construction", 900, 720, 140),
            ("brick", 560, 1080, 120), ("hammer", 180, 1090, 110), ("toolbox", 1080, 860, 120),
            ("house", 900, 440, 260), ("ambulance", 1060, 620, 130)]),
    # 15 Camping.
    sky("#1D2B64", "#F8A170", 620) + stars([(100, 90, 5), (340, 60, 4), (620, 120, 5), (900, 70, 4), (1120, 130, 5)])
    + many([("crescent-moon", 1030, 180, 160)]) + hill(600, "#3D6B4B") + rect(0, 800, SIZE, 400, "#4E8A57")
    + many([("snow-capped-mountain", 300, 500, 320), ("tent", 400, 800, 300), ("fire", 700, 900, 160),
            ("evergreen-tree", 1040, 620, 320), ("evergreen-tree", 100, 720, 260), ("canoe", 900, 1080, 220),
            ("owl", 980, 430, 110), ("bear", 200, 1050, 180), ("flashlight", 560, 1100, 110),
            ("deer", 1120, 920, 150)]),
    # 16 The market.
    sky("#A8E2FF", "#FFF6DA", 420) + rect(0, 420, SIZE, 780, "#F3D9A8")
    + "".join(rect(x, 260, 280, 60, c, 10) + stripes(0, 0, ["#fff"]) for x, c in [(40, "#E85D75"), (460, "#4FA3E0"), (880, "#6CC24A")])
    + "".join(rect(x, 560, 300, 200, "#B7834A", 12) for x in (30, 450, 870))
    + many([("red-apple", 100, 520, 120), ("banana", 220, 520, 130), ("grapes", 520, 510, 130),
            ("watermelon", 660, 520, 140), ("strawberry", 940, 520, 110), ("carrot", 1080, 510, 130),
            ("shopping-cart", 300, 980, 240), ("woman-teacher", 700, 940, 220), ("cheese-wedge", 1000, 980, 140),
            ("bread", 140, 1120, 120), ("tomato", 880, 1120, 110), ("bell-pepper", 1100, 1110, 110)]),
    # 17 Dinosaurs.
    sky("#FFD08A", "#FFF3D2", 620) + sun(1000, 160, 90, "#FF9F43") + hill(560, "#C59A5B", 70)
    + rect(0, 780, SIZE, 420, "#8FBF5A")
    + many([("volcano", 560, 420, 380), ("sauropod", 300, 680, 380), ("t-rex", 880, 780, 320),
            ("palm-tree", 1100, 520, 240), ("palm-tree", 80, 560, 200), ("egg", 560, 1060, 110),
            ("egg", 640, 1080, 90), ("lizard", 300, 1080, 150), ("turtle", 1040, 1080, 150), ("herb", 760, 1100, 130)]),
    # 18 Pets at home.
    rect(0, 0, SIZE, SIZE, "#FFE7EF") + rect(0, 760, SIZE, 440, "#E0B07A") + rect(80, 120, 360, 300, "#BDE6FF", 16)
    + rect(700, 140, 380, 240, "#FFD36E", 12)
    + many([("couch-and-lamp", 780, 640, 380), ("dog", 300, 880, 260), ("cat", 760, 920, 220),
            ("rabbit", 1040, 1000, 160), ("hamster", 520, 1070, 130), ("parrot", 260, 260, 150),
            ("fish", 900, 260, 120), ("tropical-fish", 980, 300, 90), ("bone", 120, 1110, 100),
            ("yarn", 1080, 1120, 100), ("potted-plant", 520, 620, 160)]),
    # 19 In the sky.
    sky("#5BC0F8", "#E9F8FF") + cloud(80, 900, 1.4) + cloud(740, 1000, 1.2) + cloud(500, 300, 1.0)
    + many([("airplane", 820, 200, 280), ("rainbow", 300, 520, 380), ("kite", 980, 620, 200),
            ("parachute", 600, 660, 200), ("helicopter", 220, 200, 200), ("bird", 520, 160, 90),
            ("bird", 640, 220, 70), ("sun-with-face", 1070, 980, 180), ("balloon", 420, 900, 130),
            ("balloon", 500, 960, 110), ("eagle", 900, 440, 150)]),
]


def body(number):
    """What picture number, from 1, is made of, with package pictures still to resolve."""
    return SCENES[number - 1].replace("SKY", f"puzzleSky{number}")


def scene(number):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f'{body(number)}</svg>')


def build(packages: Path, out: Path) -> None:
    import svg  # noqa: PLC0415 - the data build's own module, on its path only when it runs

    assert len(SCENES) == len(KEYS)
    folder = out / "puzzles"
    folder.mkdir(parents=True, exist_ok=True)
    for number, key in enumerate(KEYS, 1):
        root = svg.without_namespaces(ElementTree.fromstring(scene(number)))
        svg.resolve_pictures(root, packages, f"puzzle picture {number}")
        (folder / f"{key}.svg").write_text(svg.to_text(root), encoding="utf-8")
