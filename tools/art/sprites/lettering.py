"""The few heavy letters and digits that pictures carry, drawn as strokes 100 units high."""
from svg import WHITE, line, place, transform

# character: (width, centre line)
GLYPHS = {
    "B": (58, "M0 48H30C62 48 62 0 30 0H0V100H32C68 100 68 48 32 48"),
    "H": (58, "M0 0V100M58 0V100M0 50H58"),
    "I": (0, "M0 0V100"),
    "O": (70, "M35 0C12 0 0 18 0 50S12 100 35 100 70 82 70 50 58 0 35 0Z"),
    "P": (56, "M0 100V0H28C66 0 66 58 28 58H0"),
    "R": (58, "M0 100V0H28C66 0 66 54 28 54H0M28 54L58 100"),
    "S": (56, "M52 10C36-6 2-2 2 24 2 56 56 42 56 74 56 104 16 106 0 88"),
    "T": (64, "M0 0H64M32 0V100"),
    "U": (60, "M0 0V66C0 112 60 112 60 66V0"),
    "V": (68, "M0 0L34 100 68 0"),
    "W": (108, "M0 0L24 100 54 20 84 100 108 0"),
    "X": (64, "M0 0L64 100M64 0L0 100"),
    "0": (60, "M30 0C10 0 0 18 0 50S10 100 30 100 60 82 60 50 50 0 30 0Z"),
    "1": (34, "M0 18L26 0V100"),
    "2": (58, "M2 20C8-8 56-8 56 26 56 52 22 68 0 100H58"),
    "3": (56, "M2 10C22-8 54 0 54 24 54 40 40 47 24 47 44 47 56 56 56 72 56 102 18 108 0 88"),
    "4": (68, "M50 100V0L0 72H68"),
    "5": (56, "M52 0H8L4 44C30 32 56 42 56 68 56 102 18 108 0 88"),
    "6": (60, "M48 2C16-4 0 24 0 66 0 112 60 110 60 70 60 34 8 32 0 66"),
    "?": (54, "M0 18C6-8 54-8 54 22 54 46 27 42 27 64M27 99V100"),
}
SPACING = 40


def word(text, x, y, height, colour=WHITE, weight=24, edge=None, slant=0):
    """A word centred on (x, y). `edge` is (colour, width) of a border, which also drops below as a shadow."""
    def strokes(paint, width, drop=0):
        body, left = "", 0
        for character in text:
            body += place(line(GLYPHS[character][1], paint, width), left, drop)
            left += GLYPHS[character][0] + SPACING
        return body

    body = strokes(colour, weight)
    if edge:
        border = weight + 2 * edge[1]
        body = strokes(edge[0], border, edge[1] * 0.7) + strokes(edge[0], border) + body
    length = sum(GLYPHS[character][0] + SPACING for character in text) - SPACING
    return place(transform(f"skewX({-slant})", place(body, -length / 2, -50)), x, y, height / 100)
