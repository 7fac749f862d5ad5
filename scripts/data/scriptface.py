#!/usr/bin/python3
"""Makes a superscript or subscript face of a TrueType face: scriptface.py SOURCE TARGET FAMILY superscript|subscript.

Every glyph is scaled to 60 % and raised or lowered by the offset of the source's own table of script sizes, so a run
in that face sits where a raised or lowered run of the source would. The line keeps the source's height. Kerning and
hinting are left out, since they were made for the glyphs' first size. Runs with the system's Python, which has
Debian's fontTools.
"""

import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

SCALE = 0.6
DROPPED = ("GPOS", "kern", "fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX", "DSIG")


def derive(source, target, family, kind):
    font = TTFont(source)
    metrics = font["OS/2"]
    rise = metrics.ySuperscriptYOffset if kind == "superscript" else -metrics.ySubscriptYOffset
    across = up = SCALE

    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.isComposite():
            # The parts are moved already; only their places scale.
            for part in glyph.components:
                part.x, part.y = round(part.x * across), round(part.y * up)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.transform(((across, 0), (0, up)))
            glyph.coordinates.translate((0, rise))
            glyph.coordinates.toInt()
        if hasattr(glyph, "program"):
            glyph.program = ttProgram.Program()
            glyph.program.fromBytecode(b"")
    for name in font.getGlyphOrder():
        glyphs[name].recalcBounds(glyphs)
    advances = font["hmtx"].metrics
    for name, (advance, bearing) in advances.items():
        advances[name] = (round(advance * across), round(bearing * across))
    for tag in DROPPED:
        if tag in font:
            del font[tag]
    if "maxp" in font:
        font["maxp"].maxSizeOfInstructions = 0

    names = font["name"]
    names.names = [record for record in names.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17, 21, 22)]
    for number, text in ((1, family), (2, "Regular"), (3, family), (4, family), (6, family.replace(" ", ""))):
        names.setName(text, number, 3, 1, 0x409)
        names.setName(text, number, 1, 0, 0)
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[4] not in ("superscript", "subscript"):
        sys.exit(__doc__)
    derive(*sys.argv[1:])
