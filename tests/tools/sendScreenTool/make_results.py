"""Writes the kept inputs of saved pupils' screens (tool 566) that the fuzz replay reads: a document object and tool
states of the older format (an envelope without a page picture) and of the newer one (a group, a button offset of 64,
a page picture, cards with the pupils' and the teacher's objects, and names with &, <, > and ").

    python3 tests/tools/sendScreenTool/make_results.py

It needs GStreamer's gst-launch-1.0 for the page picture, and writes into fuzz/seeds.
"""

import base64
import json
import subprocess
import tempfile
from pathlib import Path

SEEDS = Path(__file__).resolve().parents[3] / "fuzz" / "seeds"
SAFE = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./")


def escape(text):
    """The escaping of tool states in documents, on UTF-16 units."""
    out = []
    for unit in text.encode("utf-16-le").hex(" ", 2).split():
        code = int(unit[2:4] + unit[0:2], 16)
        char = chr(code) if code < 0xD800 or code > 0xDFFF else None
        if char is not None and char in SAFE:
            out.append(char)
        elif code < 256:
            out.append(f"%{code:02X}")
        else:
            out.append(f"%u{code:04X}")
    return "".join(out)


def attribute(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def stroke(object_id, points, colour):
    coordinates = " ".join(f"{x} {y}" for x, y in points)
    commands = " ".join(["1"] + ["2"] * (len(points) - 1))
    return (f'<object objectID="{object_id}" objectType="drawPath" toolType="potlood" x="0" y="0" brushSize="12" '
            f'lineColor="{colour}" lineAlpha="1" fillColor="0" fillAlpha="1" fillOn="false" order="0">'
            f"<drawingData><commands>{commands}</commands><paths>{coordinates}</paths>"
            f"<pressure>false</pressure></drawingData></object>")


def text(object_id, words):
    html = escape(f'<p><font size="40" color="#2266AF">{attribute(words)}</font></p>')
    return (f'<object objectID="{object_id}" objectType="textObject" posX="600" posY="80" width="360" height="60" '
            f'order="1"><![CDATA[{html}]]></object>')


def screen(*elements):
    return base64.b64encode(("<screen>" + "".join(elements) + "</screen>").encode()).decode()


def page_picture():
    with tempfile.TemporaryDirectory() as folder:
        picture = Path(folder) / "page.jpg"
        subprocess.run(["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=1", "pattern=smpte", "!",
                        "video/x-raw,width=128,height=72", "!", "jpegenc", "quality=60", "!",
                        "filesink", f"location={picture}"], check=True)
        return base64.b64encode(picture.read_bytes()).decode()


def card(name, session, pupil, teacher=()):
    items = "<taviroItems>" + "".join(pupil) + "</taviroItems>" if pupil else ""
    drawings = "<vistrelItems>" + "".join(teacher) + "</vistrelItems>" if teacher else ""
    return (f'\t\t\t<object objectType="draggableScreenShot" name="{attribute(name)}" '
            f'sessionID="{attribute(session)}">{items}{drawings}</object>\n')


def version_1():
    state = {"scene": {"group": "12345678", "mode": "43", "background": ""},
             "view": [{"name": "Ann", "data": screen(stroke(3, [(100, 100), (700, 500)], 13369344))}],
             "inbox": [{"name": "Bo", "data": screen(text(4, "7 + 5 = 12"))}, {"name": "Cy", "data": ""}]}
    data = escape(json.dumps(state, separators=(",", ":")))
    return f'<saveState><savedData data="{data}" /></saveState>'


def version_2():
    line = stroke(3, [(100, 100), (500, 300), (900, 200)], 13369344)
    tick = stroke(0, [(200, 400), (240, 450), (330, 330)], 2254511)
    view = card('Ann & "Bo" <3>', "7338", [line, text(4, "x = 4")], [tick]) + card("Dee > Eve", "7339", [line])
    inbox = card("Fay", "7340", [text(5, "done")])
    group = attribute('4 "&" <5>')
    return (f'<sendScreenResults version="2" group="{group}" mode="169" buttonYOffset="64" '
            f'date="2019-03-14 09:05:31" >\n<inbox>\n{inbox}</inbox>\n<view>\n{view}</view>\n'
            f"<background>\n<![CDATA[{page_picture()}]]>\n</background>\n</sendScreenResults>\n")


def placed(state):
    return ('<object objectType="externalApplication" locked="true" linkTo="" id="566" domain="own" '
            'saveStateEnabled="true" x="0" y="0" scaleX="1" scaleY="1" rotation="0" order="0" >'
            f"{escape(state)}</object>")


def main():
    old, new = version_1(), version_2()
    (SEEDS / "toolState" / "sendScreenResults1").write_text(escape(old))
    (SEEDS / "toolState" / "sendScreenResults2").write_text(escape(new))
    (SEEDS / "document" / "sendScreenResults1").write_text(placed(old))
    (SEEDS / "document" / "sendScreenResults2").write_text(placed(new))


if __name__ == "__main__":
    main()
