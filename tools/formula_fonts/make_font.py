#!/usr/bin/python3
"""Builds one of the two formula fonts from a character table and DejaVu outlines.

usage: make_font.py TABLE DEJAVU_DIRECTORY OUTPUT
       make_font.py --characters HEADER TABLE...

The second form writes a C++ header with each table's font name and the character that each code shows.

A table starts with the line "family NAME". Every other line is "CODE SOURCE CHARACTERS": the
characters, taken from the named source font, fill consecutive codes of code page 1252 from CODE on.
"""

import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SOURCES = {"math": "DejaVuMathTeXGyre.ttf", "serif": "DejaVuSerif.ttf", "sans": "DejaVuSans.ttf"}

# The vertical metrics of the Times substitute: chemistry computes its indices from them.
UNITS_PER_EM, ASCENT, DESCENT, LINE_GAP = 2048, 1825, 443, 87

# DejaVu runs large; this brings its capitals down to the height of those of Times.
SCALE = 0.9

# 1 January 2024 in the font epoch, so that a rebuild gives the same bytes.
TIMESTAMP = 3786912000


def read_table(path):
    """Returns the family name and {code: (source, character)}."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
    family = lines[0].removeprefix("family ")
    table = {}
    for line in lines[1:]:
        first, source, characters = line.split(maxsplit=2)
        for code, character in enumerate(characters, int(first)):
            if code in table or code > 255:
                sys.exit(f"{path}: code {code} is used twice or out of range")
            table[code] = (source, character)
    return family, table


def code_points(code):
    """The Unicode values under which a byte of code page 1252 is looked up."""
    return {code, ord(bytes([code]).decode("cp1252", errors="ignore") or chr(code))}


def copy_glyph(font, character):
    """Returns the scaled outline and its advance width."""
    name = font.getBestCmap().get(ord(character))
    if name is None:
        sys.exit(f"{font.reader.file.name} has no U+{ord(character):04X}")
    glyphs = font.getGlyphSet()
    outline = DecomposingRecordingPen(glyphs)
    glyphs[name].draw(outline)
    scale = SCALE * UNITS_PER_EM / font["head"].unitsPerEm
    pen = TTGlyphPen(None)
    outline.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
    return pen.glyph(), round(glyphs[name].width * scale)


def build(family, table, fonts, output):
    blank = UNITS_PER_EM // 4
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "space": TTGlyphPen(None).glyph()}
    widths = {".notdef": blank, "space": blank}
    cmap = {}
    for code in range(32, 256):
        name = "space"
        if code in table:
            source, character = table[code]
            name = f"c{code}"
            glyphs[name], widths[name] = copy_glyph(fonts[source], character)
        cmap.update(dict.fromkeys(code_points(code), name))

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (widths[name], getattr(glyph, "xMin", 0)) for name, glyph in glyphs.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=LINE_GAP)
    builder.setupNameTable({
        "copyright": "Outlines from the DejaVu fonts. " + fonts["serif"]["name"].getDebugName(0),
        "licenseDescription": fonts["serif"]["name"].getDebugName(13),
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"MORVEK IV {family}",
        "fullName": family,
        "psName": family.replace(" ", ""),
        "version": "Version 1.0",
    })
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=LINE_GAP, usWinAscent=ASCENT,
                     usWinDescent=DESCENT, fsType=0, fsSelection=0x40, ulCodePageRange1=1, ulCodePageRange2=0)
    builder.setupPost(underlinePosition=-223, underlineThickness=100)
    builder.save(output)


def write_characters(output, paths):
    """The fonts by the PostScript names under which they are embedded, each with the characters of codes 0 to 255
    (0 where the code shows none)."""
    fonts = []
    for path in paths:
        family, table = read_table(Path(path))
        characters = ", ".join(f"0x{ord(table[code][1]) if code in table else 0:X}" for code in range(256))
        fonts.append(f'    {{"{family.replace(" ", "")}", {{{characters}}}}},\n')
    Path(output).write_text("// Written by tools/formula_fonts/make_font.py from the formula fonts' tables.\n"
                            "#pragma once\n\n#include <array>\n#include <string_view>\n\n"
                            "struct Formelschrift {\n    std::string_view name;\n"
                            "    std::array<char32_t, 256> zeichen;\n};\n\n"
                            "inline constexpr Formelschrift c_formelschriften[] = {\n" + "".join(fonts) + "};\n",
                            encoding="utf-8")


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--characters":
        write_characters(sys.argv[2], sys.argv[3:])
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    family, table = read_table(Path(sys.argv[1]))
    fonts = {source: TTFont(Path(sys.argv[2]) / file) for source, file in SOURCES.items()}
    build(family, table, fonts, sys.argv[3])


if __name__ == "__main__":
    main()
